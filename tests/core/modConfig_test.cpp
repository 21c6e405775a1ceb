/*
 * Writes small config.ini files into a temporary program folder, runs LoadConfig and compares the
 * global option flags with what the text should give. Later tests cover file lookup and the two
 * argument orders of the INI routines. The folder object has to be alive during these calls, and
 * the flags are globals that outlive a test, so the checks directly follow a fresh load.
 */
#include "core/modConfig.h"
#include "core/modTypes.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

using testsupport::TempProgramFolder;

namespace {

struct ConfigCase {
  const char* config;
  bool fullScreen;
  int viewRange;
  bool soundOn;
};

// Window works inversely: 1 or 1.0 gives a windowed start, while 0, 2 or no key gives full screen.
// Zasieg takes the leading number and is held to 0 to 255, so 7abc gives 7, 300 gives 255 and -4
// gives 0. Dzwieki goes by the rounded number: -1 and 0.6 turn it on, 0.4, abc and an empty value
// do not.
const ConfigCase kCases[] = {
    {"", true, 0, false},
    {"Window=1\r\nZasieg=7abc\r\nDzwieki=1\r\n", false, 7, true},
    {"Window=1.0\r\nDzwieki=-1\r\n", false, 0, true},
    {"Window=0\r\nDzwieki=\r\n", true, 0, false},
    {"Window=2\r\nDzwieki=abc\r\n", true, 0, false},
    {"Zasieg=300\r\nDzwieki=0.4\r\n", true, 255, false},
    {"Zasieg=-4\r\nDzwieki=0.6\r\n", true, 0, true},
};

}  // namespace

TEST(LoadConfig, ReadsTheOptionFlags) {
  for (const auto& c : kCases) {
    TempProgramFolder dir;
    dir.write("config.ini", std::string("[CONFIG]\r\n") + c.config);
    LoadConfig();
    EXPECT_EQ(FullScreen, c.fullScreen) << c.config;
    EXPECT_EQ(ViewRange, c.viewRange) << c.config;
    EXPECT_EQ(SoundOn, c.soundOn) << c.config;
    // No row has a key for these, so they must be on without one.
    EXPECT_TRUE(WeatherOn[1] && BodiesOn[1] && ShowWornItems && SpellAnimOn);
  }
}

TEST(LoadConfig, MissingFileStartsFullScreenWithEverythingOff) {
  TempProgramFolder dir;
  LoadConfig();
  EXPECT_TRUE(FullScreen);
  EXPECT_FALSE(SoundOn || ShadowsOn || WeatherOn[0] || OldComputer || BloodOn || BodiesOn[0] || MusicOn ||
               SavePasswordOn || WsadOn);
}

TEST(LoadConfig, EachOnOffKeyReachesItsFlag) {
  const std::pair<const char*, bool*> keys[] = {{"Dzwieki", &SoundOn},
                                                {"Cienie", &ShadowsOn},
                                                {"EfektyAtmosferyczne", &WeatherOn[0]},
                                                {"StaryKomputer", &OldComputer},
                                                {"Krew", &BloodOn},
                                                {"Ciala", &BodiesOn[0]},
                                                {"Muzyka", &MusicOn},
                                                {"SavePassword", &SavePasswordOn},
                                                {"WSAD", &WsadOn}};
  for (auto [key, flag] : keys) {
    TempProgramFolder dir;
    dir.write("config.ini", std::string("[config]\r\n") + key + "=1\r\n");
    LoadConfig();
    // Each bool adds 1, so a sum of 1 with the wanted flag set shows that the key switched on none
    // of the other eight.
    int on =
        SoundOn + ShadowsOn + WeatherOn[0] + OldComputer + BloodOn + BodiesOn[0] + MusicOn + SavePasswordOn + WsadOn;
    EXPECT_TRUE(*flag) << key;
    EXPECT_EQ(on, 1) << key;
  }
}

TEST(LoadConfig, TheRememberedNameIsTrimmedAndOnlyReadWhenRemembering) {
  TempProgramFolder dir;
  dir.write("config.ini", "[CONFIG]\r\nSavePassword=1\r\nAccount=   Gracz   \r\n");
  // Emptied before each load, so the caption compared afterwards can only come from that load.
  GuiElement[1].Caption.clear();
  LoadConfig();
  EXPECT_EQ(GuiElement[1].Caption, "Gracz");
  dir.write("config.ini", "[CONFIG]\r\nSavePassword=0\r\nAccount=Inny\r\n");
  GuiElement[1].Caption.clear();
  LoadConfig();
  EXPECT_EQ(GuiElement[1].Caption, "");
}

TEST(FileExistence, FoldersAndHiddenFiles) {
  TempProgramFolder dir;
  dir.write("Data/temp.qdz", "q");
  dir.write("Data/.hidden", "h");
  std::filesystem::create_directories(dir.path() / "maps");
  // The file was written as Data/temp.qdz: lookup accepts backslashes and ignores letter case.
  EXPECT_TRUE(FileExists("data\\TEMP.qdz"));
  EXPECT_TRUE(FileExistsRel("data\\TEMP.qdz"));
  EXPECT_FALSE(FileExists("maps"));
  EXPECT_FALSE(FileExistsRel("maps"));
  // The two routines differ here: FileExists passes over the dot file, FileExistsRel counts it.
  EXPECT_FALSE(FileExists("Data\\.hidden"));
  EXPECT_TRUE(FileExistsRel("Data\\.hidden"));
  EXPECT_FALSE(FileExistsRel("Data\\none"));
  EXPECT_FALSE(FileExistsRel("..\\etc"));
}

TEST(IniRoutines, FileFirstTwinsMatch) {
  TempProgramFolder dir;
  const auto file = dir.file("q.ini");
  EXPECT_TRUE(WriteIniValue(file, "S", "K", "v"));
  EXPECT_EQ(IniRead("S", "K", file), "v");
  EXPECT_TRUE(IniWrite("S", "K", "w", file));
  // Section and key were written in capitals, so this also shows that names match regardless of
  // case.
  EXPECT_EQ(ReadIniValue(file, "s", "k"), "w");
}
