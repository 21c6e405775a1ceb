// What else the sample world shows: the game clock on entering, the skill
// window's list, the tiles of the road north of the crossroads (the crafting
// table, the sprite seller, the house, a question and the web window), the
// quest desk at the NPC with the quest mark, on a timer in turn a
// notification, another player's arrows and an element's flash, and on a
// slower one a city war begun or won.
#pragma once

#include <QObject>

#include <string>
#include <vector>

class QTimer;

namespace testserver {

class TestServer;
class WorldServer;
struct ReceivedPacket;
struct WorldPlayer;

class WorldEvents : public QObject {
 public:
  WorldEvents(TestServer& server, WorldServer& world, QObject* parent = nullptr);

  // The tiles north of the crossroads, each answering when the player stops on it.
  static constexpr int RoadX = 12;
  static constexpr int CraftY = 8, SpriteY = 7, HouseY = 6, PromptY = 5, WebY = 4;
  // The NPC with the quest mark opens the quest desk for a player this near who chooses it.
  static constexpr int QuestNpc = 1, QuestDeskReach = 2;
  // The clock the world starts at: second, minute, hour, seconds a client tick adds.
  static constexpr int ClockSecond = 0, ClockMinute = 30, ClockHour = 9, ClockStep = 1;
  // The skills the skill window lists; the bar starts with the first two.
  static const std::vector<int>& skills();
  // The prompt's key, which its answer names again.
  static constexpr int PromptKey = 7;

  // The player is in the game: the clock and the arrow kinds.
  void enteredGame();
  // The player stopped on a tile: true when something there answered.
  bool standsAt(int x, int y);
  // The player chose an NPC of its map, `distance` tiles away.
  void choseNpc(int slot, int distance);
  // The happenings on this timer; 0 stops them (tests step them by hand).
  void setInterval(int ms);
  void step();
  // The city war's turns on this timer, 0 when stopped; a turn begins a war or ends it with a win, unless a
  // window of the world's is open for the player.
  void setCityWarInterval(int ms);
  int cityWarInterval() const;
  void cityWarTurn();

  int steps() const { return steps_; }
  // The city war's state as last sent: 0 none, 1 under way.
  bool cityWarOn() const { return cityWar_; }
  // The answers the player gave: "buysprite", "buyhouse" and the prompt's.
  const std::vector<std::string>& answers() const { return answers_; }

 private:
  void say(const std::string& utf8);
  const WorldPlayer* shooter() const;

  TestServer& server_;
  WorldServer& world_;
  QTimer* timer_ = nullptr;
  QTimer* cityWarTimer_ = nullptr;
  int steps_ = 0;
  bool cityWar_ = false;
  std::vector<std::string> answers_;
};

}  // namespace testserver
