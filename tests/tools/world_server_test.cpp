// The sample world driven by a raw client: packets built and cut by hand,
// with the prefix the server expects, so that the server's side is checked
// apart from the client.
#include "testserver/world_server.h"

#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "testserver/test_server.h"
#include "testserver/world_npcs.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

namespace {

using testserver::TestServer;
using testserver::WorldServer;
using Strings = std::vector<std::string>;

struct Packet {
  std::string name;
  Strings fields;
};

class RawClient {
 public:
  bool connectTo(uint16_t port) {
    socket_.connectToHost("127.0.0.1", port);
    return socket_.waitForConnected(3000);
  }
  // Prefix from the latest packet's seed (the default seed before any), name, fields, end marker.
  void send(const std::string& name, const Strings& fields = {}) {
    std::string bytes = std::to_string(GetPacketPrefix(seed_)) + name;
    for (const std::string& f : fields) bytes += '\0' + f;
    bytes += '\xED';
    socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket_.flush();
  }
  // Waits until a packet of that name has come; every packet before it is kept in `seen`.
  const Packet* waitFor(const std::string& name, int timeoutMs = 3000) {
    QElapsedTimer t;
    t.start();
    for (;;) {
      for (size_t i = taken_; i < packets_.size(); ++i)
        if (packets_[i].name == name) {
          taken_ = i + 1;
          return &packets_[i];
        }
      if (t.elapsed() > timeoutMs) return nullptr;
      TestServer::pump(2);
      read();
    }
  }
  // Every packet come so far, in order.
  const std::vector<Packet>& all() {
    TestServer::pump(20);
    read();
    return packets_;
  }
  // Every packet come so far, once none has come for a fifth of a second: on a
  // loaded machine what the world wrote can still be on its way.
  const std::vector<Packet>& settled() {
    size_t n = all().size();
    for (int still = 0; still < 10;) {
      const size_t now = all().size();
      still = now == n ? still + 1 : 0;
      n = now;
    }
    return packets_;
  }
  // Names of the packets after the last one waited for, as far as they have come.
  Strings namesSinceLast() {
    TestServer::pump(20);
    read();
    Strings names;
    for (size_t i = taken_; i < packets_.size(); ++i) names.push_back(packets_[i].name);
    return names;
  }

 private:
  void read() {
    const QByteArray data = socket_.readAll();
    buffer_.append(data.constData(), static_cast<size_t>(data.size()));
    for (size_t end; (end = buffer_.find('\xED')) != std::string::npos;) {
      const std::string body = buffer_.substr(4, end - 4);
      seed_ = std::stoi(buffer_.substr(0, 4));
      buffer_.erase(0, end + 1);
      Packet p;
      for (size_t start = 0;;) {
        const size_t sep = body.find('\0', start);
        const std::string part = body.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
        if (start == 0)
          p.name = part;
        else
          p.fields.push_back(part);
        if (sep == std::string::npos) break;
        start = sep + 1;
      }
      packets_.push_back(p);
    }
  }
  QTcpSocket socket_;
  std::string buffer_;
  int seed_ = 0;
  std::vector<Packet> packets_;
  size_t taken_ = 0;
};

std::array<std::string, 25> creation(int slot) {
  // Gender, class, slot, then the 22 bytes of the look.
  std::array<std::string, 25> f;
  f.fill("100");
  f[0] = "1";
  f[1] = "2";
  f[2] = std::to_string(slot);
  return f;
}

class SampleWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    world.setBotInterval(0);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(client.connectTo(server.port()));
    ASSERT_TRUE(server.waitForClient());
  }
  // Login, a new character in slot 1, its choice, the whole map transfer: the player stands in the world.
  void enterWorld(const std::string& name = "Rycerz") {
    client.send("givemethemax");
    ASSERT_TRUE(client.waitFor("maxinfo"));
    client.send("acclogin", {"gracz", "haslo", "1", "0", "0", "343", ""});
    ASSERT_TRUE(client.waitFor("allchars"));
    client.send("checkname", {name});
    ASSERT_TRUE(client.waitFor("checknameok"));
    const auto look = creation(1);
    Strings add = {name};
    add.insert(add.end(), look.begin(), look.end());
    client.send("addchar", add);
    ASSERT_TRUE(client.waitFor("allchars"));
    client.send("usechar", {"1"});
    ASSERT_TRUE(client.waitFor("checkformap"));
    client.send("needmap", {"yes"});
    ASSERT_TRUE(client.waitFor("ingame"));
  }

  TestServer server;
  WorldServer world{server};
  RawClient client;
};

TEST_F(SampleWorld, AnyLoginGetsASlotAndAnEmptyCharacterList) {
  client.send("givemethemax");
  const Packet* max = client.waitFor("maxinfo");
  ASSERT_TRUE(max);
  ASSERT_EQ(max->fields.size(), 18u);
  EXPECT_EQ(max->fields[12], "1") << "players are drawn only while field 13 is 1";

  client.send("acclogin", {"kto", "cokolwiek", "1", "0", "0", "343", ""});
  const Packet* ok = client.waitFor("loginok");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->fields, Strings{"1"});
  const Packet* list = client.waitFor("allchars");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->fields.size(), 30u);
  for (size_t i = 0; i < 30; i += 3) EXPECT_EQ(list->fields[i], "") << "slot " << i / 3 + 1;
}

TEST_F(SampleWorld, ACreatedCharacterIsListedWithItsClassAndKeptForTheAccount) {
  client.send("acclogin", {"gracz", "x", "1", "0", "0", "343", ""});
  ASSERT_TRUE(client.waitFor("allchars"));
  client.send("getclasses");
  const Packet* classes = client.waitFor("newcharclasses");
  ASSERT_TRUE(classes);
  EXPECT_EQ(classes->fields[0], "5");
  ASSERT_EQ(classes->fields.size(), 2u + 6 * 12);
  EXPECT_EQ(classes->fields[2 + 12 * 2], "Mnich");

  const auto look = creation(3);
  Strings add = {"Ala"};
  add.insert(add.end(), look.begin(), look.end());
  client.send("addchar", add);
  const Packet* list = client.waitFor("allchars");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->fields[6], "Ala");
  EXPECT_EQ(list->fields[7], "Mnich");
  EXPECT_EQ(list->fields[8], "1");

  // The same account on a new connection finds it again; its name is taken for everyone.
  RawClient again;
  ASSERT_TRUE(again.connectTo(server.port()));
  again.send("acclogin", {"GRACZ", "y", "1", "0", "0", "343", ""});
  const Packet* relisted = again.waitFor("allchars");
  ASSERT_TRUE(relisted);
  EXPECT_EQ(relisted->fields[6], "Ala");
  again.send("checkname", {"ala"});
  const Packet* refused = again.waitFor("plainmsg");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->fields[0], platform::cp("Ta nazwa postaci jest już zajęta."));
}

TEST_F(SampleWorld, BadCharacterRequestsAreRefusedAndChangeNothing) {
  client.send("acclogin", {"gracz", "x", "1", "0", "0", "343", ""});
  ASSERT_TRUE(client.waitFor("allchars"));
  struct Case {
    const char* what;
    std::string name;
    int field;  // of the creation numbers, -1 none
    const char* value;
  };
  const Case cases[] = {
      {"a name with a blank", "Zly gracz", -1, ""},
      {"a slot beyond ten", "Dobry", 2, "11"},
      {"no class of that number", "Dobry", 1, "6"},
      {"a look byte that is no number", "Dobry", 10, "abc"},
  };
  for (const Case& c : cases) {
    auto look = creation(1);
    if (c.field >= 0) look[c.field] = c.value;
    Strings add = {c.name};
    add.insert(add.end(), look.begin(), look.end());
    client.send("addchar", add);
    EXPECT_TRUE(client.waitFor("plainmsg")) << c.what;
  }
  client.send("usechar", {"1"});
  const Packet* empty = client.waitFor("plainmsg");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->fields[0], platform::cp("Ten slot jest pusty."));
}

TEST_F(SampleWorld, ChoosingACharacterRunsTheWholeMapTransferBeforeIngame) {
  client.send("acclogin", {"gracz", "x", "1", "0", "0", "343", ""});
  ASSERT_TRUE(client.waitFor("allchars"));
  const auto look = creation(1);
  Strings add = {"Rycerz"};
  add.insert(add.end(), look.begin(), look.end());
  client.send("addchar", add);
  ASSERT_TRUE(client.waitFor("allchars"));
  client.send("usechar", {"1"});

  const Packet* me = client.waitFor("37");
  ASSERT_TRUE(me);
  ASSERT_EQ(me->fields.size(), 55u);
  EXPECT_EQ((Strings{me->fields[0], me->fields[1], me->fields[3], me->fields[4], me->fields[5]}),
            (Strings{"1", "Rycerz", "1", "12", "9"}));
  const Packet* check = client.waitFor("checkformap");
  ASSERT_TRUE(check);
  EXPECT_EQ(check->fields, (Strings{"1", std::to_string(testserver::WorldMap{}.revision)}));
  EXPECT_NE(check->fields[1], "0") << "never 0, which a client without the file would not ask for";

  client.send("needmap", {"yes"});
  const Packet* data = client.waitFor("mapdata");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->fields.size(), 16u + 26 * 26 * 20 + 300) << "a map of last cell (25, 19)";
  EXPECT_EQ(data->fields[14], "25");
  EXPECT_EQ(data->fields[15], "19");
  // Tile (12, 9) is road, on sheet 11, walkable; the pond at (17, 12) is blocked water.
  const auto tile = [&](int x, int y, int position) { return data->fields[16 + 26 * (y * 26 + x) + position]; };
  EXPECT_EQ((Strings{tile(12, 9, 0), tile(12, 9, 9), tile(12, 9, 17)}), (Strings{"3", "0", "11"}));
  EXPECT_EQ((Strings{tile(17, 12, 0), tile(17, 12, 9)}), (Strings{"784", "1"}));

  const Packet* items = client.waitFor("mapitemdata");
  ASSERT_TRUE(items);
  EXPECT_EQ(items->fields.size(), 20u * 9);
  const Packet* npcs = client.waitFor("mapnpcdata");
  ASSERT_TRUE(npcs);
  EXPECT_EQ(npcs->fields.size(), 100u * 7);
  ASSERT_TRUE(client.waitFor("mapdone"));
  // The player's own record again, now on a map the client has, and the meadow's other players after
  // the map check that took them off; then the game starts.
  Strings names;
  for (const Packet* p; (p = client.waitFor("37", 300));) names.push_back(p->fields[1]);
  EXPECT_EQ(names, (Strings{"Rycerz", "Borys", "Wanda", "Zenon"}));
  EXPECT_TRUE(client.waitFor("ingame"));
  EXPECT_TRUE(world.inGame());
}

TEST_F(SampleWorld, AStepIsKeptAndEchoedAndAnythingElseIsPutBack) {
  enterWorld();
  // Direction, moving state, x, y, offsets: one tile right along the road.
  client.send("1", {"3", "1", "13", "9", "4", "0"});
  const Packet* echo = client.waitFor("1");
  ASSERT_TRUE(echo);
  EXPECT_EQ(echo->fields, (Strings{"1", "13", "9", "3", "1", "4", "0"}));
  EXPECT_EQ(world.localPlayer().look.x, 13);
  EXPECT_EQ(world.localPlayer().look.dir, 3);

  struct Case {
    const char* what;
    Strings move;
  };
  const Case refused[] = {
      {"three tiles at once", {"3", "1", "16", "9", "0", "0"}},
      {"a diagonal step", {"1", "1", "14", "10", "0", "0"}},
      {"off the map", {"1", "1", "13", "-1", "0", "0"}},
      {"a facing of 4", {"4", "1", "14", "9", "0", "0"}},
  };
  for (const Case& c : refused) {
    client.send("1", c.move);
    const Packet* back = client.waitFor("playerxy");
    ASSERT_TRUE(back) << c.what;
    EXPECT_EQ(back->fields, (Strings{"1", "13", "9"})) << c.what;
  }
  // Into the yard's wall at (8, 4) from its neighbour: walk there first along free tiles.
  for (auto [x, y] : {std::pair{12, 9}, {11, 9}, {10, 9}, {9, 9}, {9, 8}, {9, 7}, {9, 6}, {9, 5}, {9, 4}})
    client.send("1", {"2", "1", std::to_string(x), std::to_string(y), "0", "0"});
  client.send("1", {"2", "1", "8", "4", "0", "0"});
  const Packet* wall = client.waitFor("playerxy");
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->fields, (Strings{"1", "9", "4"}));
  EXPECT_EQ(world.localPlayer().look.x, 9);
}

TEST_F(SampleWorld, AnotherPlayersStepArrivesAsAMovePacketOneTileOn) {
  enterWorld();
  std::map<int, std::pair<int, int>> before;
  for (const auto& b : world.bots()) before[b.slot] = {b.look.x, b.look.y};
  // A bot's first call picks its way; a few calls make sure one of the meadow's three walks.
  const Packet* step = nullptr;
  for (int i = 0; i < 6 && !step; ++i) {
    world.stepBots();
    step = client.waitFor("1", 100);
  }
  ASSERT_TRUE(step);
  const int slot = std::stoi(step->fields[0]);
  ASSERT_TRUE(slot >= 2 && slot <= 4) << "a player of the meadow, not of the forest";
  const int x = std::stoi(step->fields[1]), y = std::stoi(step->fields[2]);
  EXPECT_EQ(std::abs(x - before[slot].first) + std::abs(y - before[slot].second), 1);
  EXPECT_EQ(step->fields[4], "1");
}

TEST_F(SampleWorld, WalkingOffTheMeadowsEastEdgeBringsTheForest) {
  enterWorld();
  for (int x = 13; x <= 25; ++x) client.send("1", {"3", "1", std::to_string(x), "9", "0", "0"});
  // Direction, edge, x, y.
  client.send("requestnewmap", {"3", "3", "25", "9"});
  const Packet* me = client.waitFor("37");
  ASSERT_TRUE(me);
  EXPECT_EQ((Strings{me->fields[3], me->fields[4], me->fields[5]}), (Strings{"2", "0", "9"}));
  const Packet* check = client.waitFor("checkformap");
  ASSERT_TRUE(check);
  EXPECT_EQ(check->fields[0], "2");
  client.send("needmap", {"yes"});
  const Packet* data = client.waitFor("mapdata");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->fields.size(), 16u + 26 * 100 * 100 + 300);
  ASSERT_TRUE(client.waitFor("mapdone"));
  Strings names;
  for (const Packet* p; (p = client.waitFor("37", 300));) names.push_back(p->fields[1]);
  EXPECT_EQ(names, (Strings{"Rycerz", "Leszek", "Ola"}));
  EXPECT_EQ(client.namesSinceLast(), Strings{}) << "no second ingame";
}

// The last fields of each weather packet among these: what the client was left with.
std::map<std::string, Strings> weatherOf(const std::vector<Packet>& packets, size_t from = 0) {
  std::map<std::string, Strings> last;
  for (size_t i = from; i < packets.size(); ++i) {
    const Packet& p = packets[i];
    if (p.name == "mapweather" && !p.fields.empty()) last["mapweather " + p.fields[0]] = p.fields;
    if (p.name == "time" || p.name == "weather" || p.name == "event") last[p.name] = p.fields;
  }
  return last;
}

TEST_F(SampleWorld, TheWorldTellsItsWeatherWithEveryMapAndEachChangeOfIt) {
  world.setWeatherInterval(0);
  world.stepWeather();  // before the game: nothing sent, the next spell kept
  client.send("givemethemax");
  ASSERT_TRUE(client.waitFor("maxinfo"));
  EXPECT_TRUE(weatherOf(client.all()).empty());
  for (size_t i = 1; i < WorldServer::weatherSpells().size(); ++i) world.stepWeather();

  // Back at the first: a rainy night, the forest in fog, no event; sent with the map, before "mapdone".
  enterWorld();
  const std::map<std::string, Strings> first = {{"time", {"1"}},
                                                {"weather", {"1", "150"}},
                                                {"mapweather 1", {"1", "0", "0"}},
                                                {"mapweather 2", {"2", "7", "0"}},
                                                {"event", {"0"}}};
  EXPECT_EQ(weatherOf(client.all()), first);
  size_t done = 0;
  while (client.all()[done].name != "mapdone") ++done;
  EXPECT_EQ(weatherOf(std::vector<Packet>(client.all().begin(), client.all().begin() + done)), first);

  // Each change comes at once; over the cycle the forest sees fog and clouds, night and day, an event
  // that starts and ends, thunder; every packet well formed for the client.
  std::set<Strings> forest, events, nights, kinds;
  for (size_t i = 0; i < WorldServer::weatherSpells().size(); ++i) {
    const size_t from = client.all().size();
    world.stepWeather();
    ASSERT_TRUE(client.waitFor("event"));
    const auto w = weatherOf(client.all(), from);
    ASSERT_EQ(w.size(), 5u);
    forest.insert(w.at("mapweather 2"));
    events.insert(w.at("event"));
    nights.insert(w.at("time"));
    kinds.insert({w.at("weather")[0]});
    EXPECT_LE(std::stoi(w.at("weather")[1]), 150);
    EXPECT_EQ(w.at("mapweather 1"), (Strings{"1", "0", "0"})) << "the meadow stays clear";
  }
  EXPECT_EQ(weatherOf(client.all()), first) << "the cycle starts over";
  EXPECT_TRUE(forest.count({"2", "7", "0"}) && forest.count({"2", "4", "0"}) && forest.count({"2", "1", "0"}));
  EXPECT_TRUE(events.count({"0"}) && events.count({"4"}));
  EXPECT_EQ(nights, (std::set<Strings>{{"0"}, {"1"}}));
  EXPECT_TRUE(kinds.count({"0"}) && kinds.count({"1"}) && kinds.count({"3"}));
}

TEST_F(SampleWorld, TheMeadowsNpcsAndItemDefinitionsComeWithTheMap) {
  world.npcs().setInterval(0);
  enterWorld();
  std::map<std::string, std::vector<Strings>> byName;
  Strings order;
  for (const Packet& p : client.all()) {
    byName[p.name].push_back(p.fields);
    order.push_back(p.name);
  }
  // Eight items, the meadow's three among them, each with its icon and all 29 fields.
  ASSERT_EQ(byName["17"].size(), 8u);
  for (const Strings& f : byName["17"]) EXPECT_EQ(f.size(), 29u);
  EXPECT_EQ((Strings{byName["17"][0][0], byName["17"][0][1], byName["17"][0][2], byName["17"][0][3]}),
            (Strings{"1", platform::cp("Złoto"), "3", "15"}));
  ASSERT_EQ(byName["19"].size(), 4u);
  EXPECT_EQ(byName["19"][1], (Strings{"2", "Wilk", "1", "0", "1", "120", "0", "8"}));
  const Strings& list = byName["mapnpcdata"].at(0);
  ASSERT_EQ(list.size(), 700u);
  const auto slot = [&](int s) { return Strings(list.begin() + (s - 1) * 7, list.begin() + s * 7); };
  EXPECT_EQ(slot(1), (Strings{"1", "15", "11", "1", "0", "0", "0"}));
  EXPECT_EQ(slot(3), (Strings{"3", "21", "6", "1", "0", "0", "3"}));
  EXPECT_EQ(slot(4), (Strings{"4", "10", "7", "1", "0", "1", "0"}));
  EXPECT_EQ(slot(6), Strings(7, "0"));
  // The definitions before the list; the hit points after "mapdone", which would replace them.
  const auto at = [&](const std::string& name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
  EXPECT_LT(at("19"), at("mapnpcdata"));
  EXPECT_GT(at("14"), at("mapdone"));
  ASSERT_EQ(byName["14"].size(), 5u);
  EXPECT_EQ(byName["14"][2], (Strings{"3", "200", "400"}));
}

TEST_F(SampleWorld, NpcsWalkNearTheirHomesAndTheSlimeDiesAndComesBack) {
  world.npcs().setInterval(0);
  enterWorld();
  const size_t from = client.settled().size();
  std::map<int, std::pair<int, int>> at;
  for (const auto& n : world.npcs().npcs()) at[n.slot] = {n.x, n.y};
  for (int i = 0; i < 48; ++i) world.npcs().step();
  const std::vector<Packet>& all = client.settled();
  int steps = 0, shots = 0;
  Strings deaths, ring;
  for (size_t i = from; i < all.size(); ++i) {
    const Packet& p = all[i];
    if (p.name == "4") {
      ++steps;
      const int s = std::stoi(p.fields[0]), x = std::stoi(p.fields[1]), y = std::stoi(p.fields[2]);
      EXPECT_EQ(std::abs(x - at[s].first) + std::abs(y - at[s].second), 1) << "slot " << s;
      EXPECT_EQ(p.fields[4], "1");
      EXPECT_TRUE(WorldServer::map(1)->walkable(x, y));
      at[s] = {x, y};
    }
    if (p.name == "shotnpc") {
      ++shots;
      EXPECT_EQ(p.fields, (Strings{"4", "1", "0"}));
    }
    if (p.name == "sendnpcdeath" || p.name == "cialo" || p.name == "9" || p.name == "spawnnpc")
      deaths.push_back(p.name + " " + p.fields[0]);
    if (p.name == "spawnnpc") at[std::stoi(p.fields[0])] = {std::stoi(p.fields[2]), std::stoi(p.fields[3])};
    if (p.name == "8") ring.push_back(p.fields[1]);
  }
  EXPECT_GT(steps, 10);
  // The guard stands two tiles from the start: it shoots only at a player next to it.
  EXPECT_EQ(shots, 0);
  EXPECT_EQ(deaths, (Strings{"sendnpcdeath 5", "cialo -5", "9 5", "spawnnpc 5", "sendnpcdeath 5", "cialo -5", "9 5"}));
  EXPECT_EQ(ring, (Strings{"5", "0", "5", "0", "5"}));
  for (const auto& n : world.npcs().npcs()) {
    EXPECT_LE(std::abs(n.x - n.homeX), 3) << n.slot;
    EXPECT_LE(std::abs(n.y - n.homeY), 3) << n.slot;
  }

  // A step next to it: every third step a shot at the player.
  client.send("1", {"2", "0", "11", "9", "0", "0"});
  client.send("1", {"0", "0", "11", "8", "0", "0"});
  for (int i = 0; i < 300 && world.localPlayer().look.y != 8; ++i) TestServer::pump(10);
  ASSERT_EQ(world.localPlayer().look.y, 8);
  const size_t before = client.settled().size();
  for (int i = 0; i < 6; ++i) world.npcs().step();
  const std::vector<Packet>& after = client.settled();
  shots = 0;
  for (size_t i = before; i < after.size(); ++i)
    if (after[i].name == "shotnpc") {
      ++shots;
      EXPECT_EQ(after[i].fields, (Strings{"4", "1", "0"}));
    }
  EXPECT_EQ(shots, 2);
}

TEST(SampleWorldMaps, EveryMapsEdgesLeadToMapsThatExistAndItsStartIsFree) {
  for (const auto& m : WorldServer::maps()) {
    for (int next : {m.up, m.down, m.left, m.right})
      if (next) EXPECT_TRUE(WorldServer::map(next)) << m.name << " -> " << next;
    EXPECT_EQ(m.tiles.size(), static_cast<size_t>(m.maxX + 1) * (m.maxY + 1));
  }
  EXPECT_TRUE(WorldServer::map(1)->walkable(12, 9));
  EXPECT_EQ(WorldServer::map(1)->maxX, 25);  // with maxY 19: drawn centred on the player
  EXPECT_EQ(WorldServer::map(1)->maxY, 19);
  EXPECT_EQ(WorldServer::map(2)->maxY, 99);
}

}  // namespace
