// A reset after a played road leaves the client as a fresh start: the same
// road played again sends the same bytes and draws the same first frame, and
// every owner on a folder's table equals a fresh one. Every state object the
// headers declare is on a table.
#include "mainwindow/client_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "actions/action_timers.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "game/frame_driver.h"
#include "game/game_loop.h"
#include "game/menu_layout.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/keyboard_state.h"
#include "render/modDirect3D.h"
#include "support/loopback.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"
#include "testserver/world_server.h"

namespace {

using testserver::TestServer;
using testserver::WorldServer;

constexpr int VkRight = 39;

bool waitFor(const std::function<bool()>& done) { return testsupport::waitFor(done, 5000); }

struct Road {
  std::vector<std::string> sent;     // every packet the server received, prefix included
  std::vector<uint32_t> firstFrame;  // the back buffer after the first game frame
  int endMap = 0;
};

// Log in, create a character, enter the meadow, walk east into the forest.
// Each road starts on a new program folder and a new server: only the
// client's memory can carry anything from one road to the next.
void playRoad(Road& road) {
  testsupport::TempProgramFolder folder;
  platform::FakeClock clock;
  clock.set(100000);
  testsupport::startClientAsTheProgramDoes(folder);
  MoveKeyRight = VkRight;
  MenuRunning = true;

  TestServer server;
  WorldServer world{server};
  world.setBotInterval(0);
  ASSERT_TRUE(server.listen());
  ASSERT_TRUE(testsupport::connectToTestServer(server));
  auto frame = [&] {
    clock.advance(31);
    GameFrame();
    TestServer::pump(1);
  };

  SendData("givemethemax" + END);
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  ASSERT_TRUE(testsupport::logInCreateAndEnter(waitFor));
  frame();
  road.firstFrame.assign(D3DDevice->backBuffer(), D3DDevice->backBuffer() + 1024 * 768);

  platform::setKeyDown(VkRight, true);
  for (int i = 0; i < 1500 && GetPlayerMap(LocalPlayerIndex) == 1; ++i) frame();
  for (int i = 0; i < 200 && (GetPlayerMap(LocalPlayerIndex) == 1 || AwaitingMap); ++i) frame();
  platform::setKeyDown(VkRight, false);
  for (int i = 0; i < 5; ++i) frame();
  road.endMap = GetPlayerMap(LocalPlayerIndex);
  TestServer::pump(20);
  for (const auto& p : server.received()) road.sent.push_back(p.raw);

  game::frameDriver().stop();
  Socket().close();
  net::clientHooks() = {};
  frmHalcyra::destroy();  // "ingame" showed it
  D3DDevice.reset();
}

TEST(ClientReset, APlayedRoadRunAgainAfterAResetSendsTheSameBytesAndDrawsTheSameFirstFrame) {
  ResetClientState();
  Road first, second;
  playRoad(first);
  ResetClientState();
  playRoad(second);
  ResetClientState();
  ASSERT_EQ(first.endMap, 2) << "the road did not reach the forest";
  EXPECT_EQ(second.endMap, first.endMap);
  EXPECT_GT(first.sent.size(), 20u);
  EXPECT_EQ(second.sent, first.sent);
  ASSERT_EQ(second.firstFrame.size(), first.firstFrame.size());
  EXPECT_TRUE(second.firstFrame == first.firstFrame) << "the first game frame differs";
}

// The names of the owners that are not as at program start.
std::vector<std::string> staleOwners() {
  std::vector<std::string> stale;
  for (const StateFolder& folder : stateFolders())
    for (const core::StateOwner& owner : folder.owners())
      if (owner.isFresh && !owner.isFresh()) stale.emplace_back(owner.name);
  return stale;
}

TEST(ClientReset, AfterAPlayedRoadEveryListedOwnerIsAsAFreshOne) {
  ResetClientState();
  ASSERT_EQ(staleOwners(), std::vector<std::string>{}) << "a reset does not start fresh";
  Road road;
  playRoad(road);
  ASSERT_EQ(road.endMap, 2) << "the road did not reach the forest";
  // The road reaches most owners, so the reset has something to clear.
  EXPECT_GE(staleOwners().size(), 40u);
  ResetClientState();
  EXPECT_EQ(staleOwners(), std::vector<std::string>{});
  for (const StateFolder& folder : stateFolders())
    for (const core::StateOwner& owner : folder.owners()) {
      if (!owner.clear || !owner.isFresh) {
        EXPECT_FALSE(owner.note.empty()) << owner.name << " neither clears and compares nor says why";
      }
    }
}

// A source file's text without its comments and with its literals emptied.
std::string codeOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream whole;
  whole << in.rdbuf();
  std::string text = whole.str();
  text = std::regex_replace(text, std::regex(R"(//[^\n]*)"), "");
  text = std::regex_replace(text, std::regex(R"(/\*[\s\S]*?\*/)"), "");
  return std::regex_replace(text, std::regex(R"("(\\.|[^"\\\n])*")"), "\"\"");
}

// A namespace-scope `extern T name;` of a header, or the read-only view
// `const TState& name();` of an object only its owner's file holds, comments
// and literals left out, with the namespaces around it: every state object of
// a folder.
std::vector<std::string> declaredStateObjects(const std::filesystem::path& header) {
  const std::string text = codeOf(header);
  static const std::regex token(
      R"(namespace\s+([\w:]+)\s*\{|\{|\}|\bextern\s+(?!"|const\b|constexpr\b)[^;{}()=]+?\s(\w+)\s*;)"
      R"(|\bconst\s+\w+State\s*&\s*(\w+)\s*\(\s*\)\s*;)");
  std::vector<std::string> scope, found;
  for (std::sregex_iterator it(text.begin(), text.end(), token), end; it != end; ++it) {
    const std::smatch& m = *it;
    const std::string t = m.str(0);
    if (t.rfind("namespace", 0) == 0) {
      scope.push_back(m.str(1));
    } else if (t == "{") {
      scope.emplace_back();
    } else if (t == "}") {
      if (!scope.empty()) scope.pop_back();
    } else {
      std::string name;
      for (const std::string& s : scope)
        if (!s.empty()) name += s + "::";
      found.push_back(name + (m[2].matched ? m.str(2) : m.str(3)));
    }
  }
  return found;
}

TEST(ClientReset, EveryStateObjectTheHeadersDeclareIsOnItsFoldersListAndEveryListedNameIsDeclared) {
  std::set<std::string> listed, folders;
  for (const StateFolder& folder : stateFolders()) {
    folders.emplace(folder.name);
    for (const core::StateOwner& owner : folder.owners())
      EXPECT_TRUE(listed.emplace(owner.name).second) << owner.name << " is listed twice";
  }
  std::set<std::string> declared;
  std::istringstream names(TARVOLIS_STATE_FOLDERS);
  for (std::string folder; std::getline(names, folder, ',');) {
    EXPECT_TRUE(folders.count(folder)) << "src/" << folder << " has no list of its state owners";
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(TARVOLIS_SOURCE_DIR) / folder)) {
      if (entry.path().extension() != ".h") continue;
      for (const std::string& object : declaredStateObjects(entry.path())) {
        declared.insert(object);
        EXPECT_TRUE(listed.count(object))
            << object << " (" << entry.path().filename().string() << ") is on no folder's list of state owners";
      }
    }
  }
  EXPECT_GE(declared.size(), 100u) << "the headers were not read";
  // A name without a space is a declared object; one with a space describes an owner.
  for (const std::string& name : listed) {
    if (name.find(' ') == std::string::npos) {
      EXPECT_TRUE(declared.count(name)) << name << " is listed but no header declares it";
    }
  }
}

// A window's header gives a read-only view of its state; the one writable
// access outside the window's own file is the tests' accessor, which that
// file defines beside the view and nothing under src/ names.
TEST(ClientReset, OnlyAWindowsOwnFileDefinesAWritableAccessToItsState) {
  static const std::regex accessor(
      R"(namespace\s+testing\s*\{\s*(\w+)\s*&\s*(\w+)\s*\(\s*\)\s*\{\s*return\s+state\s*;)");
  static const std::regex block(R"(\bnamespace\s+testing\b)");
  size_t accessors = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TARVOLIS_SOURCE_DIR)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    const std::string code = codeOf(path);
    const std::string file = path.filename().string();
    EXPECT_EQ(code.find("testing::"), std::string::npos) << file << " reaches a test-only accessor";
    const auto blocks = std::distance(std::sregex_iterator(code.begin(), code.end(), block), std::sregex_iterator());
    std::smatch m;
    if (blocks == 0) continue;
    EXPECT_EQ(blocks, 1) << file << " holds more than one test-only accessor";
    EXPECT_EQ(path.extension(), ".cpp") << file << " declares a test-only accessor";
    ASSERT_TRUE(std::regex_search(code, m, accessor))
        << file << ": a test-only block that is no accessor of the file's state";
    const std::regex view("const\\s+" + m.str(1) + "\\s*&\\s*" + m.str(2) +
                          "\\s*\\(\\s*\\)\\s*\\{\\s*return\\s+state\\s*;");
    EXPECT_TRUE(std::regex_search(code, view))
        << file << ": " << m.str(2) << " is not the view of the file's own state";
    ++accessors;
  }
  EXPECT_GE(accessors, 29u) << "the windows' files were not read";
}

}  // namespace
