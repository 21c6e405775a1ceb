// The sample world's NPCs and the items that come and go: the item and NPC
// definitions the client is told, the meadow's NPCs walking about their
// homes, a guard that shoots at a player who stands next to it, a slime that dies,
// leaves remains and comes back, and a ring that is dropped on the road and
// taken again.
#pragma once

#include <QObject>

#include <string>
#include <vector>

class QTimer;

namespace testserver {

class TestServer;
class WorldGround;
class WorldServer;

struct WorldNpc {
  int slot = 0;    // of the map's 100
  int number = 0;  // the definition
  int map = 0;
  int homeX = 0, homeY = 0;
  int x = 0, y = 0;
  int dir = 1;
  int size = 0;  // 1 and 2 tinted, 3 giant
  int mage = 0;
  bool alive = true;
  int hp = 0;
};

class WorldNpcs : public QObject {
 public:
  WorldNpcs(TestServer& server, const WorldServer& world, WorldGround& ground, QObject* parent = nullptr);

  // The item and NPC definitions and the map's NPC list, for the map transfer.
  void sendMapNpcs(int map);
  // What the NPC list does not carry: the hit points, once the map is in place.
  void afterMapDone(int map);
  // Every step on this timer; 0 stops them (tests step them by hand).
  void setInterval(int ms);
  // One step of the NPCs on the player's map, and of the shots, deaths and the dropped ring.
  void step();
  const std::vector<WorldNpc>& npcs() const { return npcs_; }
  // The NPC in a slot of a map, dead or alive; null for an empty slot.
  WorldNpc* find(int map, int slot);
  // The guard Miron, who stands by the walled yard.
  const WorldNpc& guard() const;
  // A fight ended it (its death packets are the fight's): it comes back like the slime.
  void died(WorldNpc& n);

 private:
  bool free(const WorldNpc& n, int x, int y) const;
  int nextRandom(int below);
  void sendHp(const WorldNpc& n);

  TestServer& server_;
  const WorldServer& world_;
  WorldGround& ground_;
  QTimer* timer_ = nullptr;
  std::vector<WorldNpc> npcs_;
  int ticks_ = 0;
  int deadSince_ = 0;
  unsigned random_ = 20261227u;
};

}  // namespace testserver
