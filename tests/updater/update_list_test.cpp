/*
 * Checks the rules the updater applies to what an update list says before it acts on it: the
 * count, digests, addresses, the host, and the locations of files. A location must resolve to a
 * path inside the program folder, with links followed and existing names matched whatever their
 * case. The last tests cover the steps that follow, making parent folders and putting a new file
 * in place of the old one.
 */
#include "updater/update_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "support/temp_folder.h"
#include "tarvolis_settings.h"

namespace fs = std::filesystem;
using updater::resolveUpdateLocation;

namespace {

// The limit is on the value, not the length: a long run of zeros before 10000 is read, while the
// same before 10001 is refused. A sign, a space or an empty text gives no value at all, which is
// different from a count of 0.
TEST(UpdateCount, OnlyWholeNumbersFromZeroToTenThousandAreRead) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"0", 0},
      {"1", 1},
      {"10000", 10000},
      {"00", 0},
      {"00003", 3},
      {"000003", 3},
      {"0000000000000010000", 10000},
      {"0000000000000010001", std::nullopt},
      {"10001", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+3", std::nullopt},
      {"3a", std::nullopt},
      {"1e3", std::nullopt},
      {"2.0", std::nullopt},
      {" 5", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(updater::parseUpdateCount(c.text), c.value) << '"' << c.text << '"';
}

TEST(UpdateDigest, OnlyThirtyTwoHexDigitsAreWellFormed) {
  EXPECT_TRUE(updater::isWellFormedDigest("0123456789ABCDEF0123456789abcdef"));
  // In turn: empty, one digit short, one too many, a letter past F, and a space in place of the
  // first digit.
  for (const char* bad : {"", "0123456789ABCDEF0123456789ABCDE", "0123456789ABCDEF0123456789ABCDEF0",
                          "0123456789ABCDEF0123456789ABCDEG", " 123456789ABCDEF0123456789ABCDEF"})
    EXPECT_FALSE(updater::isWellFormedDigest(bad)) << bad;
}

TEST(UpdateAddress, HttpsAlwaysAndPlainHttpOnlyForLoopbackHosts) {
  ASSERT_FALSE(settings::UpdateAllowHttp) << "the cases below assume the default";
  const struct {
    const char* address;
    bool allowed;
  } cases[] = {
      {"https://tarvolis.example/gfx/a.kvx", true},
      {"HTTPS://tarvolis.example/a", true},
      {"http://127.0.0.1:8080/a", true},
      {"http://localhost/a", true},
      {"http://[::1]/a", true},
      {"http://tarvolis.example/a", false},
      {"http://192.0.2.1/a", false},
      {"file:///etc/passwd", false},
      {"ftp://127.0.0.1/a", false},
      {"javascript:alert(1)", false},
      {"/update/a", false},
      {"", false},
      {"https:///nohost", false},
  };
  for (const auto& c : cases) EXPECT_EQ(updater::isAllowedAddress(c.address), c.allowed) << c.address;
}

// A value that is not a plain loopback address falls back to the built-in host, even a loopback
// one with a path. A lone slash at the end is accepted and dropped.
TEST(UpdateHost, TheEnvironmentMayNameOnlyALoopbackHost) {
  const struct {
    const char* value;
    std::string host;
  } cases[] = {
      {"http://127.0.0.1:4321", "http://127.0.0.1:4321"},    {"http://localhost:1/", "http://localhost:1"},
      {"http://evil.example", settings::UpdateHost},         {"file:///tmp", settings::UpdateHost},
      {"http://127.0.0.1/other/path", settings::UpdateHost}, {"", settings::UpdateHost},
  };
  for (const auto& c : cases) {
    setenv("TARVOLIS_UPDATE_HOST", c.value, 1);
    EXPECT_EQ(updater::updateHost(), c.host) << c.value;
  }
  // The variable belongs to the whole process and would otherwise reach the tests that follow.
  unsetenv("TARVOLIS_UPDATE_HOST");
  EXPECT_EQ(updater::updateListAddress(), std::string(settings::UpdateHost) + "/update/updates.txt");
}

class UpdateLocationTest : public ::testing::Test {
 protected:
  // Resolved paths have their links followed, so they must be compared with the folder's canonical
  // path; the temporary folder may itself be reached through a link.
  fs::path real() const { return fs::canonical(folder.path()); }
  testsupport::TempProgramFolder folder;
};

// Parts that exist take their spelling from the disk and the rest keep the list's:
// \gfx\nowy\plik.dat becomes GFX/nowy/plik.dat, since only GFX is there.
TEST_F(UpdateLocationTest, LocationsFindTheirFileInsideTheProgramFolderWhateverTheCase) {
  folder.write("GFX/Tiles/1.kvx", "x");
  const struct {
    const char* location;
    fs::path expected;
  } cases[] = {
      {"\\gfx\\tiles\\1.kvx", "GFX/Tiles/1.kvx"},
      {"/GFX/TILES/1.KVX", "GFX/Tiles/1.kvx"},
      {"\\gfx\\nowy\\plik.dat", "GFX/nowy/plik.dat"},
      {"\\game.kvx", "game.kvx"},
  };
  for (const auto& c : cases) {
    const auto found = resolveUpdateLocation(c.location);
    ASSERT_TRUE(found) << c.location;
    EXPECT_EQ(*found, real() / c.expected) << c.location;
  }
}

TEST_F(UpdateLocationTest, LocationsThatWouldLeaveTheFolderOrAreMalformedAreRefused) {
  // The outside folder's name begins with the program folder's whole name, so a check that
  // compared the start of the path without a closing slash would take it for inside.
  const fs::path outside = folder.path().parent_path() / (folder.path().filename().string() + "-outside");
  fs::create_directories(outside);
  fs::create_symlink(outside, folder.file("link"));
  // The target is never created, so a link that leads nowhere yet must be refused as well.
  fs::create_symlink(outside / "file.txt", folder.file("filelink"));
  // Used for a location that climbs out and comes straight back in: it is refused for its ".."
  // although it would end inside.
  const std::string folderName = folder.path().filename().string();
  const std::vector<std::string> refused = {
      "",
      "\\",
      "game.kvx",  // no leading backslash: it would name a sibling of the folder
      "\\..\\x.txt",
      "\\gfx\\..\\..\\x.txt",
      "\\.\\x.txt",
      "\\gfx\\.\\x.txt",
      "\\\\server\\share\\x.txt",
      "\\gfx\\\\x.txt",
      "\\gfx\\",
      "\\C:\\Windows\\x.txt",
      "C:\\x.txt",
      "\\x\ty.txt",
      std::string("\\x\x01.txt"),
      "\\x\x7f.txt",
      "\\link\\x.txt",
      "\\LINK\\x.txt",
      "\\filelink",
      "\\..\\" + folderName + "\\x.txt",
      // As long as the list's reader gives: it may have been cut short.
      "\\" + std::string(253, 'a'),
      "\\gfx\\" + std::string(300, 'a'),
  };
  for (const std::string& location : refused) EXPECT_FALSE(resolveUpdateLocation(location)) << location;
  fs::remove_all(outside);
}

TEST_F(UpdateLocationTest, OneResolverForAWholeListFindsWhatEachLocationFindsAlone) {
  // Two folders whose names differ only in case, a link that stays inside,
  // a file where a folder is expected, and names the list spells otherwise.
  folder.write("GFX/Tiles/1.kvx", "x");
  // With Data and DATA both present, a list's "data" fits either. The test fixes no winner; it
  // demands that the shared resolver, the single call and the general way agree.
  folder.write("Data/a.dat", "a");
  folder.write("DATA/b.dat", "b");
  folder.write("plik.txt", "p");
  fs::create_symlink(folder.file("GFX"), folder.file("inner"));
  // The last one is 253 characters with its backslash, the longest accepted; the test above
  // refuses 254.
  const std::vector<std::string> locations = {
      "\\gfx\\tiles\\1.kvx", "\\GFX\\TILES\\2.kvx",        "\\data\\a.dat",         "\\data\\b.dat", "\\Data\\A.DAT",
      "\\DATA\\B.DAT",       "\\inner\\Tiles\\1.kvx",      "\\INNER\\tiles\\1.kvx", "\\plik.txt\\x", "\\nowy\\x\\y.dat",
      "\\PLIK.TXT",          "\\" + std::string(252, 'a'),
  };
  updater::LocationResolver list;
  // The second pass puts the same questions to a resolver that has answered them before, so
  // anything it remembers must not change an answer.
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& location : locations) {
      // What the general way gives: each part found whatever its case, then
      // every link followed.
      std::string rest = location.substr(1);
      // The general way takes a relative path with slashes: \gfx\tiles\1.kvx is passed as
      // gfx/tiles/1.kvx.
      for (char& c : rest)
        if (c == '\\') c = '/';
      const fs::path expected = fs::weakly_canonical(*platform::resolveUnder(real(), rest));
      // Guards the test itself: an expected path outside the folder would make the comparisons
      // below meaningless.
      ASSERT_TRUE(expected.string().rfind(real().string() + "/", 0) == 0) << expected;
      EXPECT_EQ(list.resolve(location), expected) << location;
      EXPECT_EQ(resolveUpdateLocation(location), expected) << location;
    }
  }
}

TEST_F(UpdateLocationTest, ParentFoldersAreMadeInsideOnly) {
  // The location resolves although neither a nor b exists yet; making them is left to
  // ensureParentFolders.
  const auto file = resolveUpdateLocation("\\a\\b\\c.dat");
  ASSERT_TRUE(file);
  EXPECT_TRUE(updater::ensureParentFolders(*file));
  EXPECT_TRUE(fs::is_directory(folder.file("a/b")));
  EXPECT_FALSE(updater::ensureParentFolders(folder.path().parent_path() / "elsewhere" / "c.dat"));
  // A refusal must come before anything is created, not after.
  EXPECT_FALSE(fs::exists(folder.path().parent_path() / "elsewhere"));
}

TEST_F(UpdateLocationTest, ReplacementKeepsTheTargetsPermissionBitsAndLeavesNoTemporaryFile) {
  folder.write("game.kvx", "old");
  folder.write("data.txt", "old");
  folder.write("side", "new");
  chmod(folder.file("game.kvx").c_str(), 0750);
  chmod(folder.file("data.txt").c_str(), 0640);
  // The source's 0600 differs from both targets, so bits carried over from it would show: game.kvx
  // must stay 0750 and data.txt 0640.
  chmod(folder.file("side").c_str(), 0600);
  for (const char* name : {"game.kvx", "data.txt"}) {
    struct stat before {};
    stat(folder.file(name).c_str(), &before);
    ASSERT_TRUE(updater::replaceFile(folder.file("side"), folder.file(name))) << name;
    struct stat after {};
    stat(folder.file(name).c_str(), &after);
    // The mask 07777 leaves out the file type and compares the permission and special bits.
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777) << name;
    EXPECT_EQ(folder.read(name), "new");
  }
  // A new file takes the downloaded copy's bits.
  ASSERT_TRUE(updater::replaceFile(folder.file("side"), folder.file("fresh.dat")));
  struct stat fresh {};
  stat(folder.file("fresh.dat").c_str(), &fresh);
  EXPECT_EQ(fresh.st_mode & 07777, 0600u);
  // A folder in the way, or a missing source, replaces nothing.
  fs::create_directories(folder.file("dir"));
  // Failing must leave the target as it was, which the text of data.txt confirms after the missing
  // source.
  EXPECT_FALSE(updater::replaceFile(folder.file("side"), folder.file("dir")));
  EXPECT_FALSE(updater::replaceFile(folder.file("missing"), folder.file("data.txt")));
  EXPECT_EQ(folder.read("data.txt"), "new");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // A directory is read in no fixed order, hence the sort. The exact list shows that no temporary
  // file stays behind and that the source, used for several replacements, is still there.
  EXPECT_EQ(names, (std::vector<std::string>{"data.txt", "dir", "fresh.dat", "game.kvx", "side"}));
}

}  // namespace
