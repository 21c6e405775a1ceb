#include "testserver/world_server.h"
#include "testserver/world_chat.h"
#include "testserver/world_fields.h"
#include "testserver/world_guild.h"
#include "testserver/world_quests.h"

#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "sample_world/sample_tiles.h"
#include "testserver/test_server.h"
#include "testserver/world_combat.h"
#include "testserver/world_events.h"
#include "testserver/world_ground.h"
#include "testserver/world_npcs.h"
#include "testserver/world_trade.h"

#include <tarvolis_settings.h>

#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace testserver {

namespace {

using namespace samples;
constexpr int Blocked = 1;

// Game limits of the sample world, sent in "maxinfo".
constexpr int MaxPlayers = 50;
constexpr int MapNpcSlots = 100;

const char* const ClassNames[] = {"Wojownik", "Łucznik", "Mnich", "Opętaniec", "Łowca", "Nekromanta"};
constexpr int ClassCount = 6;

constexpr int StartMap = 1, StartX = 12, StartY = 9;

void setTile(WorldMap& m, int x, int y, WorldTile t) { m.tiles[static_cast<size_t>(y) * (m.maxX + 1) + x] = t; }
WorldTile& tileAt(WorldMap& m, int x, int y) { return m.tiles[static_cast<size_t>(y) * (m.maxX + 1) + x]; }

void tree(WorldMap& m, int x, int y) {
  tileAt(m, x, y).mask = Trunk;
  tileAt(m, x, y).type = Blocked;
  if (y > 0) tileAt(m, x, y - 1).fringe = Crown;
}

WorldMap blankMap(int number, const char* name, int width, int height) {
  WorldMap m;
  m.number = number;
  m.name = name;
  m.maxX = width - 1;
  m.maxY = height - 1;
  m.tiles.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y <= m.maxY; ++y)
    for (int x = 0; x <= m.maxX; ++x) tileAt(m, x, y).ground = (x * 7 + y * 13) % 11 == 0 ? GrassDark : Grass;
  return m;
}

// The meadow, 25 x 19 by its last cell (26 x 20 cells), the size the client always draws centred on the
// player: a crossroads, a walled yard, a pond and a few trees; the road leads east to the forest.
WorldMap meadow() {
  WorldMap m = blankMap(1, "Polana", 26, 20);
  m.right = 2;
  for (int x = 0; x <= m.maxX; ++x) tileAt(m, x, 9).ground = Road;
  for (int y = 0; y <= m.maxY; ++y) tileAt(m, 12, y).ground = Road;
  for (int y = 2; y <= 5; ++y)
    for (int x = 3; x <= 8; ++x) {
      const bool edge = x == 3 || x == 8 || y == 2 || y == 5;
      const bool door = y == 5 && (x == 5 || x == 6);
      setTile(m, x, y, edge && !door ? WorldTile{Wall, 0, 0, Blocked} : WorldTile{Floor, 0, 0, 0});
    }
  for (int y = 12; y <= 15; ++y)
    for (int x = 17; x <= 21; ++x) setTile(m, x, y, {Water, 0, 0, Blocked});
  for (auto [x, y] : {std::pair{2, 12}, {4, 15}, {8, 13}, {15, 3}, {20, 4}, {22, 6}}) tree(m, x, y);
  for (auto [x, y] : {std::pair{10, 4}, {14, 15}, {2, 7}}) tileAt(m, x, y).mask = Flowers;
  for (auto [x, y] : {std::pair{23, 15}, {9, 16}}) {
    tileAt(m, x, y).mask = Bush;
    tileAt(m, x, y).type = Blocked;
  }
  return m;
}

// The forest, 100 x 100: roads across, a lake, trees wherever the ground is free; back west to the meadow.
WorldMap forest() {
  WorldMap m = blankMap(2, "Las", 100, 100);
  m.left = 1;
  for (int i = 0; i <= 99; ++i) {
    tileAt(m, i, 9).ground = Road;
    tileAt(m, i, 50).ground = Road;
    tileAt(m, 50, i).ground = Road;
  }
  for (int y = 20; y <= 32; ++y)
    for (int x = 60; x <= 75; ++x) setTile(m, x, y, {Water, 0, 0, Blocked});
  for (int y = 2; y <= 97; ++y)
    for (int x = 3; x <= 96; ++x) {
      const WorldTile& t = m.at(x, y);
      const bool nearRoad = std::abs(y - 9) <= 1 || std::abs(y - 50) <= 1 || std::abs(x - 50) <= 1;
      if (t.ground == Water || nearRoad || (x * 31 + y * 17) % 23 != 0) continue;
      if (m.at(x, y - 1).ground != Water) tree(m, x, y);
    }
  return m;
}

struct BotStart {
  const char* name;
  int gender;
  int map;
  int x;
  int y;
  int hair;  // one shade for all three hair channels
};
const BotStart BotStarts[] = {
    {"Borys", 1, 1, 5, 9, 60},    {"Wanda", 0, 1, 15, 7, 200}, {"Zenon", 1, 1, 10, 14, 120},
    {"Leszek", 1, 2, 45, 50, 30}, {"Ola", 0, 2, 55, 48, 230},
};

std::array<int, 22> lookOf(int skin, int hair) {
  // Face, skin, eye style, eyes, hair style, hair, mouth style, mouth, brows, nose, accessory style and colour.
  return {1,    skin, skin, skin,      2,         60, 90, 160, 1,   hair, hair,
          hair, 3,    skin, skin - 40, skin - 40, 2,  1,  0,   200, 200,  200};
}

}  // namespace

const std::vector<WorldWeather>& WorldServer::weatherSpells() {
  // Night, kind, intensity, the meadow's and the forest's weather, event. The meadow stays clear but for the
  // night; rain, fog and clouds are seen in the forest.
  static const std::vector<WorldWeather> all = {
      {1, 1, 150, 0, 7, 0},  // a rainy night in the fog
      {0, 0, 0, 0, 4, 1},    // clouds with light rays; double experience
      {0, 0, 150, 0, 1, 0},  // the forest's own rain under clouds, the rays through them; all 151 drops
      {1, 0, 0, 0, 7, 4},    // a foggy night of the demons' attack
      {0, 3, 100, 0, 4, 0},  // thunder: the clouds vanish in each flash
      {0, 0, 0, 0, 5, 0},    // pollen under the clouds
  };
  return all;
}

const std::vector<WorldMap>& WorldServer::maps() {
  static const std::vector<WorldMap> all = {meadow(), forest()};
  return all;
}

const WorldMap* WorldServer::map(int number) {
  for (const WorldMap& m : maps())
    if (m.number == number) return &m;
  return nullptr;
}

std::vector<std::string> WorldServer::mapDataFields(const WorldMap& m) {
  std::vector<std::string> f = {num(m.number), m.name,       num(m.revision),
                                "0",           num(m.up),    num(m.down),
                                num(m.left),   num(m.right), "",
                                "0",           "0",          "0",
                                "0",           "0",          num(m.maxX),
                                num(m.maxY)};
  f.reserve(f.size() + m.tiles.size() * 26 + MapNpcSlots * 3);
  const std::string sheet = num(m.sheet);
  for (int y = 0; y <= m.maxY; ++y)
    for (int x = 0; x <= m.maxX; ++x) {
      const WorldTile& t = m.at(x, y);
      // Ground, mask, -, mask 2, -, fringe, -, fringe 2, -, type, data 1..3, -, -, -, light, the five sheets between
      // blanks. An empty layer has no sheet, so the editor's autotiling sees where a terrain ends.
      const std::string maskSheet = t.mask ? sheet : "0", fringeSheet = t.fringe ? sheet : "0";
      const std::string group[26] = {num(t.ground), num(t.mask), "0", "0", "0",         num(t.fringe), "0", "0", "0",
                                     num(t.type),   "0",         "0", "0", "0",         "0",           "0", "0", sheet,
                                     maskSheet,     "0",         "0", "0", fringeSheet, "0",           "0", "0"};
      f.insert(f.end(), std::begin(group), std::end(group));
    }
  for (int i = 0; i < MapNpcSlots * 3; ++i) f.push_back("0");
  return f;
}

WorldServer::WorldServer(TestServer& server, QObject* parent)
    : QObject(parent), server_(server), botTimer_(new QTimer(this)), weatherTimer_(new QTimer(this)) {
  ground_ = new WorldGround(server_, *this, this);
  npcs_ = new WorldNpcs(server_, *this, *ground_, this);
  trade_ = new WorldTrade(server_, *this, this);
  combat_ = new WorldCombat(server_, *this, *npcs_, this);
  int slot = 2;
  for (const BotStart& b : BotStarts) {
    WorldPlayer bot;
    bot.slot = slot++;
    bot.bot = true;
    bot.look.name = b.name;
    bot.look.gender = b.gender;
    bot.look.appearance = lookOf(b.gender ? 210 : 230, b.hair);
    bot.look.level = 5 + bot.slot;
    bot.look.classIndex = bot.slot % ClassCount;
    bot.look.map = b.map;
    bot.look.x = b.x;
    bot.look.y = b.y;
    bots_.push_back(bot);
  }

  connect(botTimer_, &QTimer::timeout, this, [this] { stepBots(); });
  setBotInterval(settings::SampleBotStepMs);
  connect(weatherTimer_, &QTimer::timeout, this, [this] { stepWeather(); });
  setWeatherInterval(settings::SampleWeatherStepMs);

  server_.onConnect([this](TestServer&) { reset(); });
  server_.onPacket("givemethemax", [this](const ReceivedPacket&, TestServer&) { sendMaxInfo(); });
  server_.onPacket("newaccount", [this](const ReceivedPacket&, TestServer&) { server_.send("acccreated"); });
  server_.onPacket("acclogin", [this](const ReceivedPacket& p, TestServer&) { onLogin(p); });
  server_.onPacket("getclasses", [this](const ReceivedPacket&, TestServer&) {
    std::vector<std::string> f = {num(ClassCount - 1), "0"};
    for (int c = 0; c < ClassCount; ++c) {
      f.push_back(platform::cp(ClassNames[c]));
      for (int v = 0; v < 10; ++v) f.push_back(num(10 + c + v));
      f.push_back("");
    }
    server_.send("newcharclasses", f);
  });
  server_.onPacket("checkname", [this](const ReceivedPacket& p, TestServer&) { onCheckName(p); });
  server_.onPacket("addchar", [this](const ReceivedPacket& p, TestServer&) { onAddChar(p); });
  server_.onPacket("delchar", [this](const ReceivedPacket& p, TestServer&) { onDelChar(p); });
  server_.onPacket("usechar", [this](const ReceivedPacket& p, TestServer&) { onUseChar(p); });
  server_.onPacket("needmap", [this](const ReceivedPacket& p, TestServer&) { onNeedMap(p); });
  server_.onPacket("1", [this](const ReceivedPacket& p, TestServer&) { onMove(p); });
  server_.onPacket("requestnewmap", [this](const ReceivedPacket& p, TestServer&) { onRequestNewMap(p); });
  installStaff();
  installMapEdit();
  installQuestEditor();
  chat_ = new WorldChat(server_, *this, this);
  guild_ = new WorldGuild(server_, *this, this);
  quests_ = new WorldQuests(server_, *this, this);
  events_ = new WorldEvents(server_, *this, this);
}

void WorldServer::setBotInterval(int ms) {
  if (ms > 0) {
    botTimer_->start(ms);
  } else {
    botTimer_->stop();
  }
}

void WorldServer::setWeatherInterval(int ms) {
  if (ms > 0) {
    weatherTimer_->start(ms);
  } else {
    weatherTimer_->stop();
  }
}

void WorldServer::stepWeather() {
  weatherIndex_ = (weatherIndex_ + 1) % weatherSpells().size();
  if (inGame_) sendWeather();
}

void WorldServer::sendWeather() {
  const WorldWeather& w = weather();
  server_.send("time", {num(w.night)});
  server_.send("weather", {num(w.kind), num(w.intensity)});
  // Map, weather and a third field the client does not read.
  server_.send("mapweather", {"1", num(w.meadowWeather), "0"});
  server_.send("mapweather", {"2", num(w.forestWeather), "0"});
  server_.send("event", {num(w.event)});
}

void WorldServer::reset() {
  account_.clear();
  ownAccess_ = -1;
  characterSlot_ = 0;
  local_ = WorldPlayer{};
  nextToGuard_ = false;
  windowAt_ = {};
  inGame_ = false;
  trade_->reset();
  ground_->reset();
  if (combat_) combat_->reset();
}

void WorldServer::sendMaxInfo() {
  // Name; players, items, NPCs, shops, spells, maps, map items; two unread; emoticons, elements; players drawn (1),
  // big sprites; one unread; the paperdoll's body shown (0), a stored setting, party members.
  server_.send("maxinfo", {settings::GameNameDefault, num(MaxPlayers), "100", "50", "10", "50", "45",
                           num(WorldGround::Slots), "0", "0", "10", "5", "1", "1", "0", "0", "0", "4"});
}

void WorldServer::onLogin(const ReceivedPacket& p) {
  if (p.fields.empty()) return;
  reset();
  // Any name and password will do; an empty name still gets an account of its own.
  account_ = "#" + platform::lcase(platform::trim(p.fields[0]));
  accounts_[account_];
  local_.slot = 1;
  server_.send("loginok", {num(local_.slot)});
  sendCharacters();
}

void WorldServer::sendCharacters() {
  std::vector<std::string> f;
  for (const WorldCharacter& c : accounts_[account_]) {
    f.push_back(c.name);
    f.push_back(c.name.empty() ? "" : platform::cp(ClassNames[c.classIndex]));
    f.push_back(num(c.name.empty() ? 0 : c.level));
  }
  server_.send("allchars", f);
}

bool WorldServer::nameTaken(const std::string& name) const {
  const std::string wanted = platform::lcase(name);
  for (const auto& [account, characters] : accounts_)
    for (const WorldCharacter& c : characters)
      if (platform::lcase(c.name) == wanted) return true;
  for (const WorldPlayer& b : bots_)
    if (platform::lcase(b.look.name) == wanted) return true;
  return false;
}

void WorldServer::onCheckName(const ReceivedPacket& p) {
  if (account_.empty() || p.fields.empty()) return;
  const std::string name = platform::trim(p.fields[0]);
  if (!IsAlphaNumeric(name) || name.size() > 20) {
    server_.send("plainmsg", {platform::cp("Nazwa postaci może mieć do 20 liter i cyfr."), "0"});
  } else if (nameTaken(name)) {
    server_.send("plainmsg", {platform::cp("Ta nazwa postaci jest już zajęta."), "0"});
  } else {
    server_.send("checknameok");
  }
}

void WorldServer::onAddChar(const ReceivedPacket& p) {
  if (account_.empty() || p.fields.size() < 26) return;
  WorldCharacter c;
  c.name = platform::trim(p.fields[0]);
  int slot = 0;
  bool ok = readInt(p.fields, 1, c.gender) && readInt(p.fields, 2, c.classIndex) && readInt(p.fields, 3, slot);
  for (size_t i = 0; i < 22 && ok; ++i) ok = readInt(p.fields, 4 + i, c.appearance[i]) && c.appearance[i] >= 0;
  auto& characters = accounts_[account_];
  if (!ok || slot < 1 || slot > 10 || c.classIndex < 0 || c.classIndex >= ClassCount ||
      (c.gender != 0 && c.gender != 1)) {
    server_.send("plainmsg", {platform::cp("Nie można utworzyć tej postaci."), "0"});
    return;
  }
  if (!IsAlphaNumeric(c.name) || c.name.size() > 20 || nameTaken(c.name) || !characters[slot - 1].name.empty()) {
    server_.send("plainmsg", {platform::cp("Ta nazwa postaci jest już zajęta."), "0"});
    return;
  }
  c.map = StartMap;
  c.x = StartX;
  c.y = StartY;
  characters[slot - 1] = c;
  sendCharacters();
}

void WorldServer::onDelChar(const ReceivedPacket& p) {
  int slot = 0;
  if (account_.empty() || !readInt(p.fields, 0, slot) || slot < 1 || slot > 10) return;
  accounts_[account_][slot - 1] = WorldCharacter{};
  sendCharacters();
}

void WorldServer::onUseChar(const ReceivedPacket& p) {
  int slot = 0;
  if (account_.empty() || !readInt(p.fields, 0, slot) || slot < 1 || slot > 10) return;
  const WorldCharacter& c = accounts_[account_][slot - 1];
  if (c.name.empty()) {
    server_.send("plainmsg", {platform::cp("Ten slot jest pusty."), "0"});
    return;
  }
  characterSlot_ = slot;
  local_.look = c;
  if (c.classIndex == ArcherClass) armArcher(trade_->bag(), trade_->worn());
  sendPlayer(local_);
  sendMapCheck();
}

void WorldServer::sendPlayer(const WorldPlayer& pl) {
  const WorldCharacter& c = pl.look;
  // Slot, name, sprite, map, x, y, facing, access, status, guild, guild rank, class; four unread; level, gender,
  // one unread, coins, two unread, hidden, stall open, stall name, one unread, concealed; the look; alchemy, one
  // unread, the PvP record.
  const std::string access = num(pl.bot ? 0 : staffAccess());
  std::vector<std::string> f = {num(pl.slot), c.name, "1", num(c.map), num(c.x),     num(c.y),
                                num(c.dir),   access, "0", "",         "0",          num(c.classIndex),
                                "0",          "0",    "0", "0",        num(c.level), num(c.gender),
                                "0",          "0",    "0", "0",        "0",          "0",
                                "",           "0",    "0"};
  for (int v : c.appearance) f.push_back(num(v));
  for (const char* v : {"0", "0", "0", "0", "0", "0"}) f.push_back(v);
  if (guild_) guild_->dress(c.name, f[9], f[10]);
  server_.send("37", f);
}

void WorldServer::sendMapCheck() {
  const WorldMap* m = map(local_.look.map);
  if (m) server_.send("checkformap", {num(m->number), num(m->revision)});
}

void WorldServer::sendMapContents() {
  const int mapNumber = local_.look.map;
  server_.send("mapitemdata", ground_->listFields(mapNumber));
  npcs_->sendMapNpcs(mapNumber);
  sendInventory();
  // The map's weather after its data, which brought none.
  sendWeather();
  server_.send("mapdone");
  npcs_->afterMapDone(mapNumber);
  combat_->afterEntering();
}

void WorldServer::onNeedMap(const ReceivedPacket& p) {
  if (characterSlot_ == 0 || p.fields.empty()) return;
  const WorldMap* m = map(local_.look.map);
  if (!m) return;
  if (platform::lcase(platform::trim(p.fields[0])) == "yes") server_.send("mapdata", mapDataFields(*m));
  sendMapContents();
  // The player's own record again, now that the map is there: a client with no
  // map yet dropped the position of the first one.
  sendPlayer(local_);
  // The map check took the other players off the map: send those who are here again.
  for (const WorldPlayer& b : bots_)
    if (b.look.map == m->number) sendPlayer(b);
  if (!inGame_) {
    inGame_ = true;
    server_.send("ingame");
    guild_->enteredGame();
    quests_->enterGame();
    events_->enteredGame();
  }
}

void WorldServer::onMove(const ReceivedPacket& p) {
  int dir = 0, moving = 0, x = 0, y = 0, ox = 0, oy = 0;
  if (!inGame_ || !readInt(p.fields, 0, dir) || !readInt(p.fields, 1, moving) || !readInt(p.fields, 2, x) ||
      !readInt(p.fields, 3, y) || !readInt(p.fields, 4, ox) || !readInt(p.fields, 5, oy))
    return;
  WorldCharacter& c = local_.look;
  const WorldMap* m = map(c.map);
  const int distance = std::abs(x - c.x) + std::abs(y - c.y);
  if (!m || dir < 0 || dir > 3 || distance > 1 || !m->walkable(x, y)) {
    // Not a step from where the server has the player: put it back there.
    std::fprintf(stderr, "world: move of %s to %d,%d refused, back to %d,%d\n", c.name.c_str(), x, y, c.x, c.y);
    server_.send("playerxy", {num(local_.slot), num(c.x), num(c.y)});
    return;
  }
  c.x = x;
  c.y = y;
  c.dir = dir;
  accounts_[account_][characterSlot_ - 1] = c;
  server_.send("1", {num(local_.slot), num(x), num(y), num(dir), num(moving), num(ox), num(oy)});
  trade_->afterStep(x, y);
  const WorldNpc& guard = npcs_->guard();
  const bool near = guard.alive && guard.map == c.map && std::abs(guard.x - x) <= 1 && std::abs(guard.y - y) <= 1;
  if (near && !nextToGuard_) guild_->walkedUpToGuard([this] { return nextToGuard_; });
  nextToGuard_ = near;
}

void WorldServer::onRequestNewMap(const ReceivedPacket& p) {
  int edge = 0;
  if (!inGame_ || !readInt(p.fields, 1, edge) || edge < 0 || edge > 3) return;
  WorldCharacter& c = local_.look;
  const WorldMap* from = map(c.map);
  const WorldMap* to = from ? map(edge == 0   ? from->up
                                  : edge == 1 ? from->down
                                  : edge == 2 ? from->left
                                              : from->right)
                            : nullptr;
  if (!to) {
    // Nothing lies that way: the client waits for a map, so give it this one again.
    sendMapCheck();
    return;
  }
  int x = edge == 2 ? to->maxX : edge == 3 ? 0 : std::clamp(c.x, 0, to->maxX);
  int y = edge == 0 ? to->maxY : edge == 1 ? 0 : std::clamp(c.y, 0, to->maxY);
  // Along the edge to the nearest free tile.
  for (int d = 0; d <= std::max(to->maxX, to->maxY) && !to->walkable(x, y); ++d) {
    const bool alongX = edge <= 1;
    for (int s : {d, -d}) {
      const int tx = alongX ? x + s : x, ty = alongX ? y : y + s;
      if (to->walkable(tx, ty)) {
        x = tx;
        y = ty;
        break;
      }
    }
  }
  c.map = to->number;
  c.x = x;
  c.y = y;
  accounts_[account_][characterSlot_ - 1] = c;
  sendPlayer(local_);
  sendMapCheck();
}

void WorldServer::openedWindowHere() { windowAt_ = {local_.look.map, local_.look.x, local_.look.y}; }

bool WorldServer::windowOpen() const {
  const Place here{local_.look.map, local_.look.x, local_.look.y};
  return (windowAt_.map != 0 && windowAt_ == here) || trade_->trading();
}

int WorldServer::nextRandom(int below) {
  random_ = random_ * 1103515245u + 12345u;
  return static_cast<int>((random_ >> 16) % static_cast<uint32_t>(below));
}

void WorldServer::stepBots() {
  static const int dx[] = {0, 0, -1, 1}, dy[] = {-1, 1, 0, 0};
  for (WorldPlayer& b : bots_) {
    WorldCharacter& c = b.look;
    const bool seen = inGame_ && c.map == local_.look.map;
    if (b.stepsLeft == 0) {
      if (b.moving) {
        // Stops on its tile, as a player's keys released do.
        b.moving = false;
        if (seen) server_.send("1", {num(b.slot), num(c.x), num(c.y), num(c.dir), "0", "0", "0"});
      } else {
        b.stepsLeft = 1 + nextRandom(4);
        c.dir = nextRandom(4);
      }
      continue;
    }
    const int x = c.x + dx[c.dir], y = c.y + dy[c.dir];
    bool free = map(c.map)->walkable(x, y) &&
                !(inGame_ && local_.look.map == c.map && local_.look.x == x && local_.look.y == y);
    for (const WorldPlayer& other : bots_)
      free = free && !(&other != &b && other.look.map == c.map && other.look.x == x && other.look.y == y);
    if (!free) {
      b.stepsLeft = 0;
      continue;
    }
    c.x = x;
    c.y = y;
    --b.stepsLeft;
    b.moving = true;
    if (seen) server_.send("1", {num(b.slot), num(x), num(y), num(c.dir), "1", "0", "0"});
  }
}

}  // namespace testserver
