// The sample world: a game server on top of TestServer that accepts any
// login, keeps each account's characters while it runs, sends its maps in the
// map transfer, keeps the player's position from the move packets and walks a
// few other players about on a timer; its weather, night and world events
// change on another.
#pragma once

#include <QObject>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class QTimer;

namespace testserver {

class TestServer;
class WorldChat;
class WorldCombat;
class WorldEvents;
class WorldGround;
class WorldGuild;
class WorldNpcs;
class WorldTrade;
class WorldQuests;
struct ReceivedPacket;

struct WorldTile {
  int ground = 0;
  int mask = 0;
  int fringe = 0;
  int type = 0;  // 1: blocked
};

struct WorldMap {
  int number = 0;
  std::string name;
  // Raise it whenever a map changes: clients keep the copy whose revision still matches. Never 0, which a
  // client without the file but with an empty map store takes as current.
  int revision = 2;
  int maxX = 0;
  int maxY = 0;
  int up = 0, down = 0, left = 0, right = 0;
  int sheet = 11;                // every layer of the sample maps is on this tile sheet
  std::vector<WorldTile> tiles;  // row by row
  const WorldTile& at(int x, int y) const { return tiles[static_cast<size_t>(y) * (maxX + 1) + x]; }
  bool walkable(int x, int y) const { return x >= 0 && y >= 0 && x <= maxX && y <= maxY && at(x, y).type != 1; }
};

// The class that is given a bow ("Łucznik").
constexpr int ArcherClass = 1;

struct WorldCharacter {
  std::string name;  // empty: a free slot
  int gender = 1;
  int classIndex = 0;
  std::array<int, 22> appearance{};
  int level = 1;
  int map = 1;
  int x = 0;
  int y = 0;
  int dir = 1;
};

// One spell of the sample world's weather: what the client is told while it lasts.
struct WorldWeather {
  int night = 0;          // "time"
  int kind = 0;           // "weather": 1 rain, 2 snow, 3 thunder
  int intensity = 0;      // rain drops 0 to it, at most 150
  int meadowWeather = 0;  // "mapweather" of each map: 1 rain, 4 clouds, 5 pollen, 7 fog...
  int forestWeather = 0;
  int event = 0;  // "event": 0 none, 1 double experience, 4 the demons' attack (a red tint)
};

struct WorldPlayer {
  int slot = 0;
  WorldCharacter look;
  bool bot = false;
  int stepsLeft = 0;  // a bot's steps before it pauses
  bool moving = false;
};

class WorldServer : public QObject {
 public:
  // Installs its replies on the server; the server keeps its own socket and framing.
  explicit WorldServer(TestServer& server, QObject* parent = nullptr);

  static const std::vector<WorldMap>& maps();
  static const WorldMap* map(int number);
  // The map packet's fields after its name.
  static std::vector<std::string> mapDataFields(const WorldMap& map);

  // The other players step on this timer; 0 stops them (tests step them by hand).
  void setBotInterval(int ms);
  // One step (or pause) of every other player.
  void stepBots();

  // The spells of weather in their turn; the first holds from the start.
  static const std::vector<WorldWeather>& weatherSpells();
  // The weather changes on this timer; 0 stops it (tests change it by hand).
  void setWeatherInterval(int ms);
  // The next spell, sent to a player in the game.
  void stepWeather();
  const WorldWeather& weather() const { return weatherSpells()[weatherIndex_]; }

  // The slot of the connected player, 0 before the login.
  int localSlot() const { return local_.slot; }
  // The connected player as the server keeps it (position, map, facing).
  const WorldPlayer& localPlayer() const { return local_; }
  bool inGame() const { return inGame_; }
  const std::vector<WorldPlayer>& bots() const { return bots_; }
  // The world's chat: its answers and the other players' lines.
  WorldChat& chat() { return *chat_; }
  WorldNpcs& npcs() { return *npcs_; }
  // world_trade.cpp: the shop, the bank, the stalls and the trading partner.
  WorldTrade& trade() { return *trade_; }
  // The fights (world_combat.cpp).
  WorldCombat& combat() { return *combat_; }
  // world_ground.cpp: the items on the maps, picked up and dropped.
  WorldGround& ground() { return *ground_; }
  // Whether the player wears the item of a bag slot (world_inventory.cpp).
  bool wears(int slot) const;
  // The shop, the bank or the crafting window the world just opened for the player, where it stands: the world
  // counts it open until the player walks away from there (the client tells nothing of a window it closes).
  void openedWindowHere();
  // A window of the world's is open for the player: one of those, or a trade. The world's happenings that open
  // windows of their own wait meanwhile.
  bool windowOpen() const;
  // Maps the staff account sent for the map it stands on (world_mapedit.cpp).
  int mapUploads() const { return mapUploads_; }
  // world_guild.cpp: the guild, the party and the conversation.
  WorldGuild& guild() { return *guild_; }
  WorldQuests& quests() { return *quests_; }
  // world_events.cpp: the clock, the skill list, the north road's tiles and the happenings on a timer.
  WorldEvents& events() { return *events_; }

 private:
  void reset();
  void onLogin(const ReceivedPacket& p);
  void onCheckName(const ReceivedPacket& p);
  void onAddChar(const ReceivedPacket& p);
  void onDelChar(const ReceivedPacket& p);
  void onUseChar(const ReceivedPacket& p);
  void onNeedMap(const ReceivedPacket& p);
  void onMove(const ReceivedPacket& p);
  void onRequestNewMap(const ReceivedPacket& p);
  // world_staff.cpp: the staff account's access level (0 for any other) and its editor requests.
  int staffAccess() const;
  void installStaff();
  // world_mapedit.cpp: "requesteditmap" and the edited map sent back.
  void installMapEdit();
  // world_questedit.cpp: the quest desk, the administration panel's commands and the map report.
  void installQuestEditor();
  // world_inventory.cpp: the player's bag and worn equipment, after the item definitions.
  void sendInventory();

  void sendMaxInfo();
  void sendCharacters();
  void sendPlayer(const WorldPlayer& player);
  void sendMapCheck();
  void sendMapContents();
  void sendWeather();
  bool nameTaken(const std::string& name) const;
  int nextRandom(int below);

  TestServer& server_;
  QTimer* botTimer_ = nullptr;
  QTimer* weatherTimer_ = nullptr;
  WorldChat* chat_ = nullptr;
  size_t weatherIndex_ = 0;
  std::map<std::string, std::array<WorldCharacter, 10>> accounts_;  // by lower-case account name
  std::string account_;
  int ownAccess_ = -1;  // set by "setaccess" on the own character; -1: the account's level
  int characterSlot_ = 0;
  WorldPlayer local_;
  bool nextToGuard_ = false;  // the player's last step ended next to Miron
  struct Place {
    int map = 0, x = -1, y = -1;
    bool operator==(const Place&) const = default;
  };
  Place windowAt_;  // where the world last opened a window; map 0: none
  bool inGame_ = false;
  std::vector<WorldPlayer> bots_;
  uint32_t random_ = 20240501u;
  WorldGround* ground_ = nullptr;
  WorldNpcs* npcs_ = nullptr;
  WorldTrade* trade_ = nullptr;
  WorldCombat* combat_ = nullptr;
  int mapUploads_ = 0;
  WorldGuild* guild_ = nullptr;
  WorldQuests* quests_ = nullptr;
  WorldEvents* events_ = nullptr;
};

}  // namespace testserver
