/*
 * Runs the remembered password through its whole path: SavedPassword is sealed into the data file
 * with a per-user key, read back by LoadSavedPassword, and copied into the login fields by
 * LoadConfig. The fixture gives each test its own program folder and its own home, so the file and
 * the key start out absent. The tests share the client's globals SavedPassword and GuiElement,
 * which SetUp clears before each run. The last tests cover the older byte-shifting layout on its
 * own, which is still read but replaced by the sealed one at the next save.
 */
#include "core/saved_login.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "core/password_scrambler.h"
#include "platform/codepage.h"
#include "platform/data_protection.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// An environment variable set for one test and put back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // need not survive a change to the environment.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // An empty optional means the variable was not set before, which is restored by removing it,
    // not by setting it to an empty string.
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the fixture passes string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

// A program folder with its Data folder, and a home of its own for the key.
class SavedLogin : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder.file("Data"));
    SavedPassword.clear();
    GuiElement.fill(GuiElementRec{});
    // The handler captures this fixture and counts boxes instead of showing them; TearDown has to
    // take it out before the fixture is destroyed.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest&) {
      ++boxes;
      return static_cast<int>(platform::MbOk);
    });
  }
  void TearDown() override {
    platform::setMessageBoxHandler({});
    fs::remove_all(home);
  }
  std::string fileBytes() const { return testsupport::readFile(core::savedPasswordFile()); }
  void writeFile(const std::string& bytes) const { folder.write("Data/data1.kvx", bytes); }
  std::string reload() {
    // Starting from a value that no test expects shows that the load itself set the result, also
    // where the expected result is an empty password.
    SavedPassword = "stale";
    LoadSavedPassword();
    return SavedPassword;
  }

  testsupport::TempProgramFolder folder;
  // Declared before the two variables below because their initialisers use it; members are built
  // in declaration order.
  fs::path home = testsupport::makeTempFolder("home");
  ScopedEnv homeEnv{"HOME", home.string()};
  ScopedEnv configEnv{"XDG_CONFIG_HOME", (home / "config").string()};
  int boxes = 0;
};

TEST_F(SavedLogin, APasswordComesBackFromTheSealedFileWhichNeverHoldsItsBytes) {
  const std::string password = platform::cp("Tajne hasło żółw 123");
  SavedPassword = password;
  SaveSavedPassword();
  const std::string bytes = fileBytes();
  ASSERT_TRUE(bytes.starts_with(core::SealedPasswordMarker));
  EXPECT_EQ(bytes.find(password), std::string::npos);
  // The first word is looked for as well, since a file could hold part of the password without
  // holding all of it.
  EXPECT_EQ(bytes.find("Tajne"), std::string::npos);
  EXPECT_EQ(reload(), password);

  // Two saves of one password give different files: a fresh nonce each time.
  SaveSavedPassword();
  EXPECT_NE(fileBytes(), bytes);
  EXPECT_EQ(reload(), password);

  const fs::path key = home / "config" / "tarvolis" / "password.key";
  ASSERT_TRUE(fs::exists(key));
  // Masking with perms::all leaves just the permission bits: 0600 for the key and the password
  // file, 0700 for the key's folder.
  EXPECT_EQ(fs::status(key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(key.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(fs::status(core::savedPasswordFile()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(platform::userKeyFile(), key);
}

TEST_F(SavedLogin, WithoutXdgConfigHomeTheKeyLivesUnderHome) {
  ::unsetenv("XDG_CONFIG_HOME");
  SavedPassword = "abc";
  SaveSavedPassword();
  EXPECT_TRUE(fs::exists(home / ".config" / "tarvolis" / "password.key"));
  EXPECT_EQ(reload(), "abc");
}

TEST_F(SavedLogin, AnEmptyPasswordIsRememberedAsEmpty) {
  SavedPassword.clear();
  SaveSavedPassword();
  // An empty password still produces a sealed file, so it is stored as a value of its own and not
  // as a missing file.
  EXPECT_TRUE(fileBytes().starts_with(core::SealedPasswordMarker));
  EXPECT_EQ(reload(), "");
}

TEST_F(SavedLogin, TheOldScrambledLayoutIsReadAndTheNextSaveSealsIt) {
  // "abc" scrambled by hand: n = 3, shifts 3 * 3 + i + 7 = 17, 18, 19; the
  // bytes after the first three are a longer earlier password's tail.
  writeFile(std::string("\x03\x00PPPQQQQ", 9));
  EXPECT_EQ(reload(), "abc");
  SaveSavedPassword();
  EXPECT_TRUE(fileBytes().starts_with(core::SealedPasswordMarker));
  EXPECT_EQ(reload(), "abc");
}

TEST_F(SavedLogin, FilesThatCannotBeOpenedReadAsNoPasswordWithoutAMessage) {
  SavedPassword = "sekret";
  SaveSavedPassword();
  const std::string sealed = fileBytes();
  const std::string key = testsupport::readFile(platform::userKeyFile());

  // Each case replaces the password file and expects an empty password. The case with keepKey
  // false has to stay last, because the changed key is not put back for later ones.
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nullopt: no file
    bool keepKey;
  } cases[] = {
      {"no file", std::nullopt, true},
      {"an empty file", std::string(), true},
      {"one byte", std::string("\x05"), true},
      {"old layout with length 0", std::string("\x00\x00xyz", 5), true},
      {"old layout cut short", std::string("\x09\x00PPP", 5), true},
      {"sealed, cut short", sealed.substr(0, sealed.size() - 1), true},
      {"sealed, only the marker", std::string(core::SealedPasswordMarker), true},
      {"sealed, one byte changed",
       [&] {
         std::string s = sealed;
         // Flips a single bit in the middle and keeps the size, so the damage can't be noticed by
         // length alone.
         s[s.size() / 2] ^= 0x40;
         return s;
       }(),
       true},
      {"sealed under another key", sealed, false},
  };
  for (const auto& c : cases) {
    // Removed first so that the case without a file does not find the previous case's file.
    fs::remove(core::savedPasswordFile());
    if (c.file) writeFile(*c.file);
    if (!c.keepKey) {
      std::string other = key;
      // One flipped bit keeps the key's length, so the key still looks well formed but no longer
      // opens the file.
      other[0] ^= 1;
      ASSERT_TRUE(platform::writeFileAtomic(platform::userKeyFile(), other, fs::perms::owner_read));
    }
    EXPECT_EQ(reload(), "") << c.what;
  }
  // A missing key opens nothing and is not made by reading.
  writeFile(sealed);
  fs::remove(platform::userKeyFile());
  EXPECT_EQ(reload(), "");
  EXPECT_FALSE(fs::exists(platform::userKeyFile()));
  // Covers all the loads above: none of the failures may have raised a message box.
  EXPECT_EQ(boxes, 0);
}

TEST_F(SavedLogin, TheRememberedAccountFillsTheLoginFields) {
  SavedPassword = platform::cp("pięć5");
  SaveSavedPassword();
  // The blanks around the account name are there to show that they are trimmed before the name
  // reaches the field.
  folder.write("config.ini", "[CONFIG]\r\nSavePassword=1\r\nAccount=  Gracz  \r\n");
  SavedPassword.clear();
  LoadConfig();
  EXPECT_EQ(GuiElement[1].Caption, "Gracz");
  EXPECT_EQ(SavedPassword, platform::cp("pięć5"));
  // One bullet for each character: the password has five characters, although it takes seven bytes
  // in UTF-8.
  EXPECT_EQ(GuiElement[2].Caption, platform::cp("•••••"));

  // With the box off nothing is read, not even a damaged file.
  GuiElement.fill(GuiElementRec{});
  SavedPassword.clear();
  writeFile("garbage");
  folder.write("config.ini", "[CONFIG]\r\nSavePassword=0\r\nAccount=Gracz\r\n");
  LoadConfig();
  EXPECT_EQ(GuiElement[1].Caption, "");
  EXPECT_EQ(GuiElement[2].Caption, "");
  EXPECT_EQ(SavedPassword, "");
}

TEST(PasswordScrambler, DecodingUndoesEncodingForEveryPrintableByte) {
  for (size_t length : {1u, 2u, 7u, 20u, 64u, 100u}) {
    for (int start = 32; start < 256; start += 7) {
      std::string text;
      // Steps by 13 and wraps within 224 values, so each byte stays between 32 and 255. With start
      // 249, the second byte is 32 + (217 + 13) % 224 = 38.
      for (size_t i = 0; i < length; ++i) text += static_cast<char>(32 + (start - 32 + static_cast<int>(i) * 13) % 224);
      EXPECT_EQ(DecodeSavedPassword(EncodeSavedPassword(text)), text) << length << " " << start;
    }
  }
  EXPECT_EQ(EncodeSavedPassword(""), "");
  EXPECT_EQ(DecodeSavedPassword(""), "");
}

TEST(PasswordScrambler, TheShiftGrowsWithThePositionAndTheLength) {
  // Two equal letters, so a difference in the output can only come from their positions.
  const std::string twice = EncodeSavedPassword("aa");
  EXPECT_NE(twice[0], twice[1]);
  // Both texts begin with "ab", so the first two bytes differ only because the lengths do.
  EXPECT_NE(EncodeSavedPassword("ab").substr(0, 2), EncodeSavedPassword("abcdef").substr(0, 2));
  // A shift of 0 takes the zero default, one above the cap is lowered to it.
  EXPECT_EQ(ShiftCharsDown("d", 0), ShiftCharsDown("d", 13));
  EXPECT_EQ(ShiftCharsUp("d", 300), ShiftCharsUp("d", 200));
  // 5 - 10 is -5, which wraps to 251, or 0xFB; the next check takes the same step back.
  EXPECT_EQ(ShiftCharsDown("\x05", 10), "\xFB");  // wraps below 0
  EXPECT_EQ(ShiftCharsUp("\xFB", 10), "\x05");    // and back above 255
}

}  // namespace
