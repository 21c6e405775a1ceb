/*
 * Plays the fights of the one player against the map's NPCs: client packets choose a target,
 * swing, shoot or cast, and a timer lets the nearest hostile NPC strike. Damage to an NPC runs
 * through hit(), which marks it as provoked and goes on to kill() at zero health; damage to the
 * player runs through strike(). The player's state lives in me_ and the skill bar in bar_, while
 * the NPCs come from WorldNpcs and are changed in place. A skill takes two packets in order,
 * load_skill and then use_skill, joined by me_.castSkill.
 */
#include "testserver/world_combat.h"

#include <tarvolis_settings.h>

#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/text.h"
#include "testserver/test_server.h"
#include "testserver/world_events.h"
#include "testserver/world_fields.h"
#include "testserver/world_items.h"
#include "testserver/world_npc_table.h"
#include "testserver/world_npcs.h"
#include "testserver/world_server.h"
#include "testserver/world_trade.h"

namespace testserver {

namespace {

// How far a swing reaches: one tile, three while walking.
constexpr int MeleeReach = 3;
// How far the world lets a shot fly.
constexpr int ShotReach = 12;
// How near an NPC must be to cast or shoot at the player.
constexpr int SpellReach = 7;
constexpr int CastMs = 600, CooldownMs = 2000, PvpLockMs = 30 * 60 * 1000;
// The spell effects of the bar's skills ("35"): a flying fire ball, a flying spark.
constexpr int FireBall = 4, Spark = 6;
// The NPCs' spell on the player: the fire sheet, drawn at the player.
constexpr int SpellSheet = 53;
constexpr int Red = 12, Yellow = 14, Cyan = 11;

}  // namespace

WorldCombat::WorldCombat(TestServer& server, WorldServer& world, WorldNpcs& npcs, QObject* parent)
    : QObject(parent), server_(server), world_(world), npcs_(npcs), timer_(new QTimer(this)) {
  reset();
  server_.onPacket("42", [this](const ReceivedPacket& p, TestServer&) { onTarget(p); });
  server_.onPacket("5", [this](const ReceivedPacket& p, TestServer&) { onMelee(p); });
  server_.onPacket("28", [this](const ReceivedPacket& p, TestServer&) { onShot(p); });
  server_.onPacket("load_skill", [this](const ReceivedPacket& p, TestServer&) { onLoadSkill(p); });
  server_.onPacket("use_skill", [this](const ReceivedPacket& p, TestServer&) { onUseSkill(p); });
  server_.onPacket("usestatpoint", [this](const ReceivedPacket& p, TestServer&) { onUseStatPoint(p); });
  server_.onPacket("saveskill", [this](const ReceivedPacket& p, TestServer&) { onSaveSkill(p); });
  connect(timer_, &QTimer::timeout, this, [this] { step(); });
  setInterval(settings::SampleCombatStepMs);
}

// Experience needed within one level, not in total, since kill() subtracts it on rising: 50 at
// level 1, 100 at level 2.
int WorldCombat::nextLevelExp(int level) { return 50 * level; }

// Leaves random_ alone, so the dice go on from where they were.
void WorldCombat::reset() {
  me_ = WorldFighter{};
  me_.maxHp = me_.hp = 100;
  hits_ = steps_ = 0;
  bar_ = {};
  // Slots count from 1, so the first skill goes to bar_[1] and bar_[0] stays empty.
  for (size_t i = 0; i < std::size(BarSkills); ++i) bar_[i + 1] = BarSkills[i];
  provoked_.clear();
}

void WorldCombat::setInterval(int ms) {
  if (ms > 0)
    timer_->start(ms);
  else
    timer_->stop();
}

// Gives 0 to below - 1; below must be above 0. The high bits are used because the low bits of such
// a generator repeat after short cycles.
int WorldCombat::nextRandom(int below) {
  random_ = random_ * 1103515245u + 12345u;
  return static_cast<int>((random_ >> 16) % static_cast<unsigned>(below));
}

void WorldCombat::message(const std::string& utf8, int colour) {
  server_.send("mapmsg", {platform::cp(utf8), num(colour)});
}

void WorldCombat::sendVitals() {
  // Hit points, mana and stamina with their maxima.
  server_.send("2", {num(me_.maxHp), num(me_.hp), "50", "50", "80", "80"});
}

void WorldCombat::sendStats() {
  const int l = me_.level;
  // Strength, defence, speed and magic with what is worn; the next level's and the own experience, the level;
  // accuracy, dodge, vitality; two unread; the coins.
  const auto& p = me_.spent;
  // What is worn in positions 1 to 13 adds its strength, as the client counts it.
  int worn = 0;
  WorldTrade& trade = world_.trade();
  // worn() gives the bag slot of the piece in a position; 0 or less counts as nothing worn there.
  for (size_t position = 1; position <= 13; ++position)
    if (const int s = trade.worn()[position]; s > 0)
      worn += sampleItemStrength(trade.bag()[static_cast<size_t>(s)].item);
  // spent is indexed by the client's code, and codes 2 and 3 are crossed here: 3 raises the third
  // field, 2 the fourth. At level 1 with no points spent the second to fourth fields are 13, 10
  // and 8.
  server_.send("11", {num(baseStrength(l) + p[0] + worn), num(10 + 3 * l + p[1]),
                      num(8 + 2 * l + p[3]), num(6 + 2 * l + p[2]), num(nextLevelExp(l)), num(me_.exp), num(l),
                      num(10 + l + p[4]), num(5 + l + p[5]), num(12 + 2 * l + p[6]), "0", "0", "7"});
  server_.send("10", {num(me_.points)});
}

// One point on the statistic of its code, while points are left.
void WorldCombat::onUseStatPoint(const ReceivedPacket& p) {
  if (p.fields.empty() || me_.points < 1) return;
  const std::string& code = p.fields[0];
  // The code becomes an index into spent, so anything but a single digit from 0 to 6 is dropped
  // before a point is taken.
  if (code.size() != 1 || code[0] < '0' || code[0] > '6') return;
  ++me_.spent[static_cast<size_t>(code[0] - '0')];
  --me_.points;
  sendStats();
}

void WorldCombat::afterEntering() {
  // The NPCs of another map know nothing of the player's fights.
  provoked_.clear();
  sendVitals();
  sendStats();
  for (size_t i = 0; i < std::size(BarSkills); ++i) server_.send("umiejetnosc", {num(BarSkills[i]), "1"});
  for (int slot = 1; slot < static_cast<int>(bar_.size()); ++slot)
    if (bar_[static_cast<size_t>(slot)] > 0) server_.send("pasek", {num(slot), num(bar_[static_cast<size_t>(slot)])});
}

namespace {
bool knownSkill(int skill) {
  const std::vector<int>& all = WorldEvents::skills();
  return std::find(all.begin(), all.end(), skill) != all.end();
}
}  // namespace

// Bar slot, skill (0 empties it; below 0 an item of the bag).
void WorldCombat::onSaveSkill(const ReceivedPacket& p) {
  int slot = 0, skill = 0;
  if (!world_.inGame() || !readInt(p.fields, 0, slot) || !readInt(p.fields, 1, skill) || slot < 1 ||
      slot >= static_cast<int>(bar_.size()))
    return;
  if (skill > 0 && !knownSkill(skill)) {
    std::fprintf(stderr, "world: skill %d put on the bar is not the player's\n", skill);
    return;
  }
  // A skill sits in one slot: a client that moves it along the bar empties the old slot without a word.
  if (skill > 0)
    for (int& held : bar_)
      if (held == skill) held = 0;
  // Must follow the loop: written before it, the skill would be wiped from its new slot as well.
  bar_[static_cast<size_t>(slot)] = skill;
}

// Looks only on the player's map and hides the dead, so callers get a living NPC or null.
WorldNpc* WorldCombat::npcOnMap(int slot) {
  WorldNpc* n = npcs_.find(world_.localPlayer().look.map, slot);
  return n && n->alive ? n : nullptr;
}

// The larger of the two offsets, so a diagonal step counts as one: 2 across and 3 down is distance
// 3.
int WorldCombat::distanceTo(const WorldNpc& n) const {
  const WorldCharacter& c = world_.localPlayer().look;
  return std::max(std::abs(n.x - c.x), std::abs(n.y - c.y));
}

// 0 is towards smaller y, 1 larger y, 2 smaller x and 3 larger x. A tie goes to the vertical:
// offsets 2 and 2 give 1, while -3 and 2 give 2.
int WorldCombat::facingTo(int x, int y) const {
  const WorldCharacter& c = world_.localPlayer().look;
  const int dx = x - c.x, dy = y - c.y;
  if (std::abs(dx) > std::abs(dy)) return dx < 0 ? 2 : 3;
  return dy < 0 ? 0 : 1;
}

void WorldCombat::onTarget(const ReceivedPacket& p) {
  int kind = 0, slot = 0;
  if (!world_.inGame() || !readInt(p.fields, 0, kind) || !readInt(p.fields, 1, slot)) return;
  if (kind == 2 && npcOnMap(slot)) {
    me_.targetKind = 2;
    me_.target = slot;
    server_.send("33", {"0", "0", num(slot), "1"});
    world_.events().choseNpc(slot, distanceTo(*npcOnMap(slot)));
  } else if (kind == 1 && slot >= 1) {
    me_.targetKind = 1;
    me_.target = slot;
    server_.send("33", {"0", "0", num(slot), "0"});
  }
}

void WorldCombat::onMelee(const ReceivedPacket& p) {
  int dir = 0, npc = 0;
  if (!world_.inGame() || !readInt(p.fields, 0, dir) || !readInt(p.fields, 3, npc) || npc == 0) return;
  WorldNpc* n = npcOnMap(npc);
  if (!n || distanceTo(*n) > MeleeReach) {
    std::fprintf(stderr, "world: a swing at NPC %d, which is gone or out of reach\n", npc);
    return;
  }
  hit(*n, 8 + nextRandom(8), true);
}

void WorldCombat::onShot(const ReceivedPacket& p) {
  int x = 0, y = 0, kind = 0, target = 0;
  if (!world_.inGame() || !readInt(p.fields, 0, x) || !readInt(p.fields, 1, y) || !readInt(p.fields, 2, kind) ||
      !readInt(p.fields, 3, target) || kind < 1 || kind > 4)
    return;
  WorldNpc* n = target > 0 ? npcOnMap(target) : nullptr;
  if (n) {
    x = n->x;
    y = n->y;
  }
  const int slot = world_.localSlot();
  // The flight is sent even without a target or beyond ShotReach; only the damage, 6 to 11,
  // depends on them.
  server_.send("29", {num(slot), num(x), num(y), num(kind), num(slot), num(facingTo(x, y)), num(n ? n->slot : 0)});
  if (n && distanceTo(*n) <= ShotReach) hit(*n, 6 + nextRandom(6), false);
}

void WorldCombat::onLoadSkill(const ReceivedPacket& p) {
  int skill = 0;
  if (!world_.inGame() || !readInt(p.fields, 0, skill)) return;
  if (skill == PvpLockSkill) {
    // The lock is handled before knownSkill(), so it need not be in the player's list, and it gets
    // its own long cooldown.
    me_.castSkill = skill;
    server_.send("34", {num(skill), num(CastMs), num(PvpLockMs), num(world_.localSlot())});
    return;
  }
  if (!knownSkill(skill)) {
    std::fprintf(stderr, "world: skill %d is not the player's\n", skill);
    return;
  }
  me_.castSkill = skill;
  server_.send("34", {num(skill), num(CastMs), num(CooldownMs), num(world_.localSlot())});
}

void WorldCombat::onUseSkill(const ReceivedPacket& p) {
  int slot = 0;
  if (!world_.inGame() || !readInt(p.fields, 0, slot)) return;
  // The lock's cast reports the skill itself; it holds for half an hour.
  if (slot == PvpLockSkill && me_.castSkill == PvpLockSkill) {
    me_.castSkill = 0;
    server_.send("blokadapvp", {num(world_.localSlot()), "1"});
    server_.send("26", {num(PvpLockSkill), "1", num(PvpLockMs)});
    message("Blokada PVP włączona na 30 minut.", Yellow);
    return;
  }
  if (slot < 1 || slot >= static_cast<int>(bar_.size())) return;
  const int skill = bar_[static_cast<size_t>(slot)];
  if (me_.castSkill != skill) return;  // no cast of it started
  // Cleared before the target is checked, so a cast that finds no NPC, or one out of range, is
  // used up and needs a new load_skill.
  me_.castSkill = 0;
  WorldNpc* n = me_.targetKind == 2 ? npcOnMap(me_.target) : nullptr;
  if (!n) {
    message("Cel zniknął.", Red);
    return;
  }
  if (distanceTo(*n) > SkillRange) {
    message("Cel jest za daleko.", Red);
    return;
  }
  server_.send("35", {num(skill == BarSkills[0] || skill == 24 ? FireBall : Spark), num(world_.localSlot()), num(n->slot),
                      num(facingTo(n->x, n->y))});
  hit(*n, 14 + nextRandom(8), false);
}

void WorldCombat::hit(WorldNpc& n, int damage, bool answers) {
  const int maxHp = sampleNpc(n.number).maxHp;
  provoked_.insert(n.slot);
  n.hp = std::max(n.hp - damage, 0);
  server_.send("31", {num(damage), num(n.slot), num(n.hp), num(maxHp)});
  if (n.hp == 0) {
    kill(n);
    return;
  }
  // The counter moves only on swings the NPC survives and is shared by all NPCs; every second such
  // swing is answered.
  if (answers && ++hits_ % 2 == 0) strike(n, false, 0);
}

void WorldCombat::kill(WorldNpc& n) {
  const SampleNpc& d = sampleNpc(n.number);
  const int slot = world_.localSlot();
  npcs_.died(n);
  // A slot left in provoked_ would make the NPC hostile at once if it came alive again.
  provoked_.erase(n.slot);
  server_.send("sendnpcdeath", {num(n.slot)});
  server_.send("cialo", {num(-n.slot)});
  server_.send("9", {num(n.slot)});
  server_.send("zabito");
  if (me_.targetKind == 2 && me_.target == n.slot) me_.targetKind = me_.target = 0;
  ++me_.kills;
  // Half the NPC's maximum health, rounded down: 45 would give 22.
  const int gained = d.maxHp / 2;
  me_.exp += gained;
  server_.send("40", {num(slot), "+" + num(gained) + " exp"});
  message(std::string("Pokonałeś: ") + d.name + ". Zdobywasz " + std::to_string(gained) + " doświadczenia.", Yellow);
  // The surplus carries over: level 1 with 40 experience and a gain of 30 reaches 70, pays 50 and
  // starts level 2 with 20. One kill raises the level by one at most.
  if (me_.exp >= nextLevelExp(me_.level)) {
    me_.exp -= nextLevelExp(me_.level);
    ++me_.level;
    me_.points += 3;
    me_.maxHp += 20;
    me_.hp = me_.maxHp;
    server_.send("playerlevel", {num(slot), num(me_.level)});
    message("Awansowałeś na poziom " + std::to_string(me_.level) + "!", Cyan);
    sendVitals();
  }
  server_.send("41", {num(me_.exp)});
  sendStats();
}

void WorldCombat::strike(const WorldNpc& n, bool arrow, int spellSheet) {
  const int slot = world_.localSlot();
  // One strike in four is dodged. The damage, 3 to 8, is drawn regardless and sent along with the
  // dodge flag, but then the player's health stays as it was.
  const bool dodged = nextRandom(4) == 0;
  const int damage = 3 + nextRandom(6);
  if (spellSheet > 0)
    // Drawn at the player, a little above its feet.
    server_.send("scriptspellanim", {"0", num(spellSheet), "60", "0", "0", "-20", "1", "0", "0", "0", num(slot)});
  server_.send("32",
               {num(n.slot), num(slot), num(damage), dodged ? "1" : "0", arrow ? "1" : "0", num(n.x), num(n.y)});
  if (dodged) return;
  me_.hp -= damage;
  // Refilled before playerhp goes out, so that packet carries a health of at least 1.
  if (me_.hp < 1) {
    // Nobody dies on the sample world.
    me_.hp = me_.maxHp;
    message("Odzyskujesz siły.", Cyan);
  }
  server_.send("playerhp", {num(me_.maxHp), num(me_.hp)});
}

// An NPC is hostile once provoked, at any distance, or when its kind is standing and the player is
// on the same or a neighbouring tile. provoked_ holds bare slots, hence the map test first.
bool WorldCombat::attacks(const WorldNpc& n) const {
  if (!n.alive || n.map != world_.localPlayer().look.map) return false;
  return provoked_.count(n.slot) > 0 || (sampleNpc(n.number).standing && distanceTo(n) <= 1);
}

void WorldCombat::step() {
  if (!world_.inGame()) return;
  const WorldNpc* nearest = nullptr;
  // Of equally near attackers the first in the list wins, because only a smaller distance replaces
  // it.
  for (const WorldNpc& n : npcs_.npcs())
    if (attacks(n) && distanceTo(n) <= SpellReach && (!nearest || distanceTo(n) < distanceTo(*nearest)))
      nearest = &n;
  // Returning here leaves steps_ alone, so the turns count strikes and not timer ticks.
  if (!nearest) return;
  // By turns a spell and an arrow.
  if (++steps_ % 2 == 1)
    strike(*nearest, false, SpellSheet);
  else
    strike(*nearest, true, 0);
}

}  // namespace testserver
