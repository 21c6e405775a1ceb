// The sample world's fights: the meadow's NPCs take the player's swings,
// shots and skills, hit back, die with their texts and sound and come back;
// each kill brings experience and a level now and then, with the statistics
// sent again ("20 (+5)" with the axe's strength); and now and then an NPC
// near the player that the player attacked, or the guard the player stands
// next to, casts a spell at it or shoots an arrow.
#pragma once

#include <array>
#include <set>

#include <QObject>

#include <string>

class QTimer;

namespace testserver {

class TestServer;
class WorldServer;
class WorldNpcs;
struct ReceivedPacket;
struct WorldNpc;

struct WorldFighter {
  int level = 1;
  int exp = 0;
  int points = 5;  // unspent statistic points; a level brings three
  // Points spent, by the stat codes of "usestatpoint": strength, defence,
  // magic, antimagic, accuracy, dodge, vitality.
  std::array<int, 7> spent{};
  int hp = 0;
  int maxHp = 0;
  int targetKind = 0;  // 1 a player, 2 an NPC (the request's kinds), 0 none
  int target = 0;
  int castSkill = 0;  // the skill whose cast the server started, 0 none
  int kills = 0;
};

class WorldCombat : public QObject {
 public:
  WorldCombat(TestServer& server, WorldServer& world, WorldNpcs& npcs, QObject* parent = nullptr);

  // A new login: a fresh fighter.
  void reset();
  // Once the player is in the map: vitals, statistics, the skills and the bar.
  void afterEntering();
  // The NPCs' spells and arrows on this timer; 0 stops them (tests step by hand).
  void setInterval(int ms);
  // One spell or arrow of the nearest NPC in reach of the player that attacks it, by turns.
  void step();
  const WorldFighter& fighter() const { return me_; }
  // Whether the NPC in the slot fights the player: it was attacked, or it is the guard and the player stands next to it.
  bool attacks(const WorldNpc& n) const;
  // The skill in each bar slot 1 to 9 as the player last put it there.
  const std::array<int, 10>& bar() const { return bar_; }

  // The experience that brings the next level, at a level.
  static int nextLevelExp(int level);
  // The skills of the bar, slots 1 and 2, and their range in tiles.
  static constexpr int BarSkills[] = {12, 15};
  static constexpr int SkillRange = 14;
  // The PVP lock of the statistics window: a skill the player casts without knowing it.
  static constexpr int PvpLockSkill = 65;
  // The strength without the worn axe's, which the statistics show apart.
  static int baseStrength(int level) { return 15 + 5 * (level - 1); }

 private:
  void onTarget(const ReceivedPacket& p);
  void onMelee(const ReceivedPacket& p);
  void onShot(const ReceivedPacket& p);
  void onLoadSkill(const ReceivedPacket& p);
  void onUseSkill(const ReceivedPacket& p);
  void onUseStatPoint(const ReceivedPacket& p);
  void onSaveSkill(const ReceivedPacket& p);
  WorldNpc* npcOnMap(int slot);
  int distanceTo(const WorldNpc& n) const;
  int facingTo(int x, int y) const;
  // Damage on the NPC; a kill when it runs out. `answers` lets it hit back.
  void hit(WorldNpc& n, int damage, bool answers);
  void kill(WorldNpc& n);
  // The NPC's blow, spell (sheet) or arrow on the player.
  void strike(const WorldNpc& n, bool arrow, int spellSheet);
  void sendStats();
  void sendVitals();
  void message(const std::string& utf8, int colour);
  int nextRandom(int below);

  TestServer& server_;
  WorldServer& world_;
  WorldNpcs& npcs_;
  QTimer* timer_ = nullptr;
  WorldFighter me_;
  std::array<int, 10> bar_{};
  std::set<int> provoked_;  // NPC slots of the player's map that the player attacked
  int hits_ = 0;
  int steps_ = 0;
  unsigned random_ = 20261228u;
};

}  // namespace testserver
