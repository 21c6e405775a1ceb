/*
 * Checks how names written with backslashes and in any case are mapped to real paths inside the
 * program folder. Existing parts take their spelling on disk, missing parts keep the one given,
 * and names that lead outside are refused. Each test works in a temporary program folder.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace fs = std::filesystem;
using testsupport::TempProgramFolder;

TEST(Paths, ExistingComponentsAreFoundWhateverTheirCase) {
  TempProgramFolder dir;
  dir.write("gfx/Tiles/1.kvx", "x");
  auto p = platform::resolveInProgramFolder("GFX\\tiles\\1.KVX");
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, dir.path() / "gfx" / "Tiles" / "1.kvx");
}

TEST(Paths, MissingComponentsAreKeptAsWritten) {
  TempProgramFolder dir;
  fs::create_directory(dir.path() / "maps");
  EXPECT_EQ(*platform::resolveInProgramFolder("Maps\\new\\map1.dat"), dir.path() / "maps" / "new" / "map1.dat");
}

TEST(Paths, NamesThatLeaveTheFolderAreRefused) {
  TempProgramFolder dir;
  for (const char* bad : {"..\\x", "a/../../x", "/etc/passwd", "C:\\x", "\\x"})
    EXPECT_FALSE(platform::resolveInProgramFolder(bad)) << bad;
  // programPath returns a path even for a refused name, so the check is that nothing exists there.
  EXPECT_FALSE(fs::exists(platform::programPath("../x")));
}

TEST(Paths, EnsureFolderReusesAFolderOfAnyCase) {
  TempProgramFolder dir;
  fs::create_directory(dir.path() / "gfx");
  EXPECT_EQ(*platform::ensureFolder("GFX"), dir.path() / "gfx");
  // No folder matches in any case, so one is created with the spelling asked for.
  EXPECT_EQ(*platform::ensureFolder("Data"), dir.path() / "Data");
  EXPECT_TRUE(fs::is_directory(dir.path() / "Data"));
}
