// The ground of the quest editor's and staff panels' tests: a fresh program
// folder, a few items and NPCs, the local player in slot 1, boxes answered
// and recorded, and a loopback server that records what the client sends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "mainwindow/client_state.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace questtest {

using Strings = std::vector<std::string>;

inline std::string inbound(const std::string& name, const Strings& fields = {}) {
  std::string out = "1234" + name;
  for (const auto& f : fields) out += std::string(1, '\0') + f;
  return out;
}

// A packet as the server got it: the name and the fields joined by the separator.
inline std::string wire(const Strings& parts) {
  std::string out;
  for (size_t k = 0; k < parts.size(); ++k) out += (k ? std::string(1, '\0') : std::string()) + parts[k];
  return out;
}

class QuestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    std::filesystem::create_directories(folder.path() / "Data");
    MaxPlayers = 3;
    MaxItems = 6;
    MaxNpcs = 5;
    MaxMaps = 3;
    core::createLimitTables();
    for (int n = 1; n <= MaxItems; ++n)
      Item[static_cast<size_t>(n)].Name = core::fixedText("Przedmiot " + std::to_string(n), 30);
    for (int n = 1; n <= MaxNpcs; ++n)
      Npc[static_cast<size_t>(n)].Name = core::fixedText("Potwor " + std::to_string(n), 20);
    LocalPlayerIndex = 1;
    SetPlayerName(1, "Gracz");
    SetPlayerAccess(1, 3);
    SetPlayerLevel(1, 7);
    SetPlayerMap(1, 2);
    // No map is loaded here, so the setters would refuse the tile.
    Player[1].X = 5;
    Player[1].Y = 6;
    answer = platform::MbYes;
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      messages.push_back(r.text);
      return answer;
    });
    ASSERT_TRUE(testsupport::startClientOn(server));
  }
  void TearDown() override {
    testsupport::stopClient();
    platform::setMessageBoxHandler({});
    ResetClientState();
  }
  // The packets the server got since the last call, each as its wire text without the end marker.
  Strings sent(size_t expected = 0) {
    if (expected) server.waitForPackets(expected, 2000);
    testserver::TestServer::pump(30);
    Strings out;
    for (const auto& p : server.received()) {
      // A packet fed in through HandleData carries a seed the server never sent, so
      // it cannot take the prefix off; the names sent here are all letters.
      const size_t letters = p.name.find_first_not_of("0123456789");
      Strings parts = {letters == std::string::npos ? p.name : p.name.substr(letters)};
      parts.insert(parts.end(), p.fields.begin(), p.fields.end());
      out.push_back(wire(parts));
    }
    server.clearReceived();
    return out;
  }
  std::string questFileBytes() const { return testsupport::readFile(folder.path() / "Data" / "temp.qdz"); }

  testsupport::TempProgramFolder folder;
  testserver::TestServer server;
  Strings messages;
  int answer = platform::MbYes;
};

}  // namespace questtest
