// The packet families' fixtures that the windows' tests share with the
// families' own: the world the trade, item, quest and statistics packets
// land in, and the server's questions played over the test server.
#pragma once

#include <QElapsedTimer>

#include <string>
#include <tuple>
#include <vector>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "dispatch/dispatch_fixture.h"
#include "dispatch/modHandleData.h"
#include "gui/quest_log.h"
#include "gui/stats_window.h"
#include "gui/trade_window.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/msgbox.h"
#include "platform/query_box.h"
#include "platform/shell.h"
#include "support/loopback.h"
#include "support/walk_world.h"
#include "testserver/test_server.h"

namespace dispatchtest {

// A list packet's fields: records 1 to n, each with or without its rarity,
// then an empty field more for extra 1, or the last field left off for -1.
template <class RecordFields>
std::vector<std::string> listFields(int n, bool withRarity, int extra, RecordFields record) {
  std::vector<std::string> f;
  for (int r = 1; r <= n; ++r)
    for (const std::string& v : record(r, withRarity)) f.push_back(v);
  if (extra > 0) f.push_back("");
  if (extra < 0) f.pop_back();
  return f;
}

// After a "maxinfo" of ten players, the clock at 5000.
class ChatPackets : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    maxInfo();  // ten players
    clock.set(5000);
  }
  platform::FakeClock clock;
};

// The stall's goods, the item of the day and the trade's offer lines.
class TradePackets : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    MaxShops = 5;
    core::createLimitTables();
  }
  static PlayerRec& me() { return Player[static_cast<size_t>(LocalPlayerIndex)]; }
  static std::tuple<int, int, std::string, int, int, int, int, int> good(int g) {
    const StallItemRec& r = me().Stall[static_cast<size_t>(g)];
    return {r.Num, r.Price, r.Text, r.Amount, r.Bonus1, r.Bonus2, r.Bonus3, r.Rarity};
  }
  // Good g of a list, each field telling its good and place.
  static std::vector<std::string> goodFields(int g, bool withRarity) {
    std::vector<std::string> f = {std::to_string(g * 10),     std::to_string(g * 10 + 1), "t" + std::to_string(g),
                                  std::to_string(g * 10 + 3), std::to_string(g * 10 + 4), std::to_string(g * 10 + 5),
                                  std::to_string(g * 10 + 6)};
    if (withRarity) f.push_back(std::to_string(g % 5));
    return f;
  }
  static std::tuple<int, int, int, int, int, int, int> line(const TradeOfferRec& r) {
    return {r.BagSlot, r.Num, r.Amount, r.Bonus1, r.Bonus2, r.Bonus3, r.Rarity};
  }
};

// The bag, the bank and the items on the map.
class InventoryPackets : public testsupport::WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    MaxMapItems = 6;
    // The bag getter compares the slot number with MaxItems: room for all 48.
    MaxItems = 60;
    core::createLimitTables();
    for (int n = 1; n <= MaxPlayers; ++n) ClearPlayer(n);
    place(1, 5, 5);
    Item[3].Name = "Miecz";
    Item[4].Name = "Tarcza";
  }
  static std::tuple<int, int, int, int, int, int, int> bag(int p, int s) {
    const InvSlotRec& r = Player[static_cast<size_t>(p)].Inv[static_cast<size_t>(s)];
    return {r.Num, r.Value, r.Field3, r.Bonus1, r.Bonus2, r.Bonus3, r.Rarity};
  }
  static std::tuple<int, int, int, int, int, int, int> bank(int s) {
    const InvSlotRec& r = Player[1].Bank[static_cast<size_t>(s)];
    return {r.Num, r.Value, r.Field3, r.Bonus1, r.Bonus2, r.Bonus3, r.Rarity};
  }
  // Slot s of a list: s, s + 100, ..., each field telling its slot and place.
  static std::vector<std::string> slotFields(int s, bool withRarity = true) {
    std::vector<std::string> f;
    for (int k = 0; k < 6; ++k) f.push_back(std::to_string(s * 10 + k));
    if (withRarity) f.push_back(std::to_string(s % 4));
    return f;
  }
};

// The quest log's entries.
class QuestPackets : public dispatchtest::DispatchTest {
 protected:
  static void quest(const std::string& number, const std::string& title, const std::string& text = "opis") {
    HandleData(inbound("sendquestsinfo", {number, title, text}));
  }
  static const QuestLogRec& entry(int i) { return QuestLog[static_cast<size_t>(i)]; }
  // The titles of entries 1 to 10, "" for a free one.
  static std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (int i = 1; i <= QuestLogEntries; ++i) out.push_back(entry(i).Title);
    return out;
  }
};

// Connected to the test server, every box, its flags and every address opened noted.
class ServerDialogs : public DispatchTest {
 protected:
  using Strings = std::vector<std::string>;

  void SetUp() override {
    DispatchTest::SetUp();
    net::clientHooks().HandlePacket = &HandleData;
    maxInfo();
    LocalPlayerIndex = 1;
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text + "|" + r.caption);
      flags.push_back(r.flags);
      return answer;
    });
    platform::setShellOpenHandler([this](const std::string& target) {
      opened.push_back(target);
      return true;
    });
  }
  void TearDown() override {
    platform::setShellOpenHandler({});
    platform::setQueryBoxWindow({});
    Socket().close();
    net::clientHooks() = {};
    DispatchTest::TearDown();
  }
  // Sends a packet and waits until the client has taken it and one after it.
  void arrive(const std::string& name, const Strings& fields = {}) {
    server.send(name, fields);
    server.send("mapapobrana");
    const size_t before = handled;
    net::clientHooks().HandlePacket = [this](const std::string& p) {
      HandleData(p);
      ++handled;
    };
    QElapsedTimer t;
    t.start();
    while (handled < before + 2 && t.elapsed() < 3000) testserver::TestServer::pump(2);
  }
  // What the client sent since the last look, as "name|field|field".
  Strings sent() { return testsupport::takeReceived(server); }
  testserver::TestServer server;
  int answer = platform::MbYes;
  std::vector<int> flags;
  Strings opened;
  size_t handled = 0;
};

// The statistics texts, the worn items' bonuses and the vitals.
class StatsPackets : public testsupport::WalkWorld {
 protected:
  static void send(const std::string& name, const std::vector<std::string>& fields) {
    HandleData(inbound(name, fields));
  }
  // Item n in inventory slot n, worn at the position given.
  static void wear(int32_t PlayerRec::*position, int n, int str, int def, int magic, int speed) {
    ItemRec& it = Item[static_cast<size_t>(n)];
    it.AddStr = str;
    it.AddDef = def;
    it.AddMagi = magic;
    it.AddSpeed = speed;
    SetPlayerInvItemNum(1, n, n);
    me().*position = n;
  }
  static std::tuple<std::string, std::string, std::string, std::string> texts() {
    return {StrengthText, DefenceText, SpeedText, MagicText};
  }
  static std::vector<std::string> stats() {
    return {"25", "18", "12", "30", "500", "120", "7", "40", "41", "42", "0", "0", "9"};
  }
};

}  // namespace dispatchtest
