/*
 * Runs the program's start-up, Main, with recorders standing in for the windows, the graphics
 * device, the connection and the menu loop, so a run leaves its steps in calls and its messages in
 * shown. A test lays out files in a temporary program folder, calls Main, then compares those
 * lists and the globals start-up filled. Hooks, sound and game state are process-wide, so the
 * fixture sets them up before a test and clears them after it.
 */
#include "core/modGeneral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modSound.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/sound_device.h"
#include "support/temp_folder.h"

using testsupport::TempProgramFolder;
namespace fs = std::filesystem;

namespace {

// The message handler and the hooks capture this, so TearDown has to take them out before the
// fixture is destroyed; one left behind would write into a dead vector.
class Startup : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetGameState();
    core::resetSound();
    platform::setSoundDeviceFactory([] { return std::make_unique<platform::RecordingSoundDevice>(); });
    recordHooks();
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& request) {
      shown.push_back(request.text);
      return platform::MbOk;
    });
  }
  void TearDown() override {
    platform::setMessageBoxHandler(nullptr);
    platform::setSoundDeviceFactory({});
    core::resetSound();
    resetStartupHooks();
    core::mainWindowHooks() = {};
  }
  // The hooks into the layers above note their calls, in order.
  void recordHooks() {
    calls.clear();
    resetStartupHooks();
    StartupHooks& h = startupHooks();
    // Keeps just the pointer to the name, which holds because the callers pass string literals.
    auto record = [this](const char* name) { return [this, name] { calls.emplace_back(name); }; };
    h.ShowLoadingWindow = record("ShowLoadingWindow");
    h.InitGameConnection = record("InitGameConnection");
    h.HideLoadingWindow = record("HideLoadingWindow");
    // The flags become part of the noted text, so one comparison covers both step and value.
    // Returning true lets start-up go on.
    h.InitDirect3D = [this](int32_t flags) {
      calls.push_back("InitDirect3D(" + std::to_string(flags) + ")");
      return true;
    };
    // The main window follows its record; here the steps are noted with what the record then says.
    core::mainWindowHooks().Apply = [this](MainWindowChange what) {
      // Sizable is read at the moment of the call, so a frame applied before the option reached
      // the record would be noted with the old value. Activated counts as a show only when Shown
      // is already set.
      if (what == MainWindowChange::Frame)
        calls.push_back(core::mainWindow.Sizable ? "SetMainWindowFrame(sizable)" : "SetMainWindowFrame(borderless)");
      if (what == MainWindowChange::Activated && core::mainWindow.Shown) calls.emplace_back("ShowMainWindow");
    };
    h.InitMenuLayout = record("InitMenuLayout");
    h.InitBadWords = record("InitBadWords");
    h.MenuLoop = record("MenuLoop");
  }
  // MaxX and MaxY are highest indexes, so 3 goes with a 4 by 4 grid. The revision is also put in
  // the last tile, where a decoder that lost its place would not find it.
  std::string mapFile(int revision) {
    MapRec m;
    m.Revision = revision;
    m.MaxX = m.MaxY = 3;
    m.CreateGrid(4, 4);
    m.Tile(3, 3).Ground = revision;
    return core::encodeMapFile(m);
  }
  TempProgramFolder dir;
  std::vector<std::string> shown;
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(Startup, RunsTheStepsInOrderOnAFreshFolder) {
  dir.write("config.ini",
            "[CONFIG]\r\nWSAD=1\r\nDzwieki=1\r\nMuzyka=0\r\nWindow=1\r\n[DXCONFIG]\r\nForceRender=MIXED\r\n");
  // Folders that exist in another case are reused.
  fs::create_directories(dir.file("maps"));
  fs::create_directories(dir.file("gfx"));
  dir.write("sfx", "a file of that name counts as present");
  dir.write("maps/map3.dat", mapFile(17));
  dir.write("maps/MAP45.DAT", mapFile(45));
  // Not a readable map: slot 7 is expected to end up like a number with no file, and without a
  // message.
  dir.write("maps/map7.dat", "broken");

  // The folders must exist before the options are read.
  bool foldersBeforeConnection = false;
  // Replaces the recording hook, so it must note the step itself. The folders are checked in here
  // because, once Main has returned, their presence no longer tells when they were made.
  startupHooks().InitGameConnection = [&] {
    calls.push_back("InitGameConnection");
    foldersBeforeConnection = fs::is_directory(dir.file("Data")) && fs::is_directory(dir.file("GUI"));
  };

  ASSERT_TRUE(Main());

  const std::vector<std::string> expected = {
      "ShowLoadingWindow", "InitGameConnection", "HideLoadingWindow", "SetMainWindowFrame(sizable)",
      "InitDirect3D(128)", "ShowMainWindow",     "InitMenuLayout",    "InitBadWords",
      "MenuLoop"};
  EXPECT_EQ(calls, expected);
  // Window=1: the record holds a shown window in a sizable frame.
  EXPECT_TRUE(core::mainWindow.Shown);
  EXPECT_TRUE(core::mainWindow.Sizable);
  // The sound device is made and the menu music asked for.
  EXPECT_NE(DS, nullptr);
  // Muzyka=0 does not prevent the name from being recorded.
  EXPECT_EQ(CurrentMusic, "main.wav");
  EXPECT_TRUE(foldersBeforeConnection);

  std::vector<std::string> entries;
  for (const auto& e : fs::directory_iterator(dir.path())) entries.push_back(e.path().filename().string());
  // Directory order is unspecified, hence the sort; capitals come first in byte order. A second
  // Maps beside maps would appear as an extra entry.
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"Data", "GUI", "config.ini", "gfx", "maps", "sfx"}));

  // Map numbers are direct indexes, so map 45 needs slots 0 to 45. The check is fatal because the
  // lines below index the vector.
  ASSERT_EQ(Map.size(), 46u);
  EXPECT_EQ(GetMapRevision(3), 17);
  EXPECT_EQ(Map[3].Tile(3, 3).Ground, 17);
  EXPECT_EQ(GetMapRevision(45), 45);
  for (int n : {0, 1, 2, 4, 7, 44}) {
    EXPECT_EQ(GetMapRevision(n), 0) << n;
    EXPECT_EQ(Map[n].GridCols(), 0) << n;
  }
  EXPECT_TRUE(shown.empty());

  EXPECT_EQ(LastDir, -1);
  EXPECT_TRUE(MenuRunning);
  EXPECT_EQ(MenuTitle, "      Logowanie");
  EXPECT_EQ((std::vector<int>{MoveKeyUp, MoveKeyDown, MoveKeyLeft, MoveKeyRight}), (std::vector<int>{87, 83, 65, 68}));
}

TEST_F(Startup, OptionsChooseKeysSoundAndVertexProcessing) {
  const struct {
    const char* config;
    std::vector<int> keys;
    bool soundDevice;
    int flags;
    const char* frame;
  } cases[] = {
      {"[CONFIG]\r\nWSAD=0\r\nDzwieki=0\r\nMuzyka=1\r\n",
       {38, 40, 37, 39},
       false,
       64,
       "SetMainWindowFrame(borderless)"},
      {"[CONFIG]\r\nDzwieki=1\r\n[DXCONFIG]\r\nForceRender=hardware\r\n",
       {38, 40, 37, 39},
       true,
       64,
       "SetMainWindowFrame(borderless)"},
      {"[CONFIG]\r\nWindow=1\r\n[DXCONFIG]\r\nForceRender=SOFTWARE\r\n",
       {38, 40, 37, 39},
       false,
       32,
       "SetMainWindowFrame(sizable)"},
      {"[CONFIG]\r\nWSAD=1\r\n[DXCONFIG]\r\nForceRender=HARDWARE\r\n",
       {87, 83, 65, 68},
       false,
       64,
       "SetMainWindowFrame(borderless)"},
  };
  // Game state is not reset between rows, so a missing key has to count as off: row two turns
  // sound on, and row three, with no Dzwieki line, expects no device. Sound is reset, or row two's
  // device could still be there.
  for (const auto& c : cases) {
    TempProgramFolder folder;
    core::resetSound();
    recordHooks();
    folder.write("config.ini", c.config);
    ASSERT_TRUE(Main()) << c.config;
    EXPECT_EQ((std::vector<int>{MoveKeyUp, MoveKeyDown, MoveKeyLeft, MoveKeyRight}), c.keys) << c.config;
    EXPECT_EQ(DS != nullptr, c.soundDevice) << c.config;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "InitDirect3D(" + std::to_string(c.flags) + ")"), 1) << c.config;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), c.frame), 1) << c.config;
    // The menu music is asked for either way; the sound player plays it only with sound on.
    EXPECT_EQ(CurrentMusic, c.soundDevice ? "main.wav" : "") << c.config;
  }
}

TEST_F(Startup, AFailedDeviceEndsStartUpAfterAMessage) {
  startupHooks().InitDirect3D = [](int32_t) { return false; };
  EXPECT_FALSE(Main());
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "MenuLoop"), 0);
  EXPECT_FALSE(MenuRunning);
}

TEST_F(Startup, AFolderThatCannotBeMadeEndsStartUpAfterAMessage) {
  // A file named like the folder counts as present; a file in the way of a
  // nested name cannot, so point the program folder at a file.
  dir.write("blocker", "x");
  // Nothing can be created below a plain file, so the folder step fails. It comes after the
  // loading window and before the connection, which is why one call is noted.
  platform::setProgramFolder(dir.file("blocker"));
  EXPECT_FALSE(Main());
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(calls, (std::vector<std::string>{"ShowLoadingWindow"}));
  // The setting outlives the test body, so it is pointed back at the temporary folder.
  platform::setProgramFolder(dir.path());
}
