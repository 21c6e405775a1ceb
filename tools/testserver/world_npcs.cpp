/*
 * Runs the meadow's NPCs on a tick counter and mirrors their state to the client. The constructor
 * fills one list, npcs_, and starts a timer whose every timeout calls step(), which moves, turns,
 * kills and revives the entries. That state advances whether or not the player is there, while
 * packets about it go out only when the player is in the game on the NPC's map. A player entering
 * a map therefore gets the current state from sendMapNpcs(), then the hit points from
 * afterMapDone().
 */
#include "testserver/world_npcs.h"

#include "platform/codepage.h"
#include "platform/text.h"
#include "testserver/test_server.h"
#include "testserver/world_fields.h"
#include "testserver/world_ground.h"
#include "testserver/world_items.h"
#include "testserver/world_npc_table.h"
#include "testserver/world_server.h"

#include <tarvolis_settings.h>

#include <QTimer>

#include <cstdlib>

namespace testserver {

namespace {

constexpr int Meadow = 1;
constexpr int SlimeSlot = 5;  // dies now and then and comes back
constexpr int GuardSlot = 4;  // stands and shoots
constexpr int Wander = 3;     // tiles from home
// Apart from GuardRange, which is in tiles, these count calls of step(), so their real duration
// follows the timer's interval.
constexpr int DeathEvery = 24, DeadFor = 6, RingEvery = 9, ShotEvery = 3, GuardRange = 1;
// Where a new character enters the meadow: kept free for it.
constexpr int StartX = 12, StartY = 9;

}  // namespace

WorldNpcs::WorldNpcs(TestServer& server, const WorldServer& world, WorldGround& ground, QObject* parent)
    : QObject(parent), server_(server), world_(world), ground_(ground), timer_(new QTimer(this)) {
  // Slot, definition, map, home, size, mage.
  const int starts[][7] = {
      {1, 1, Meadow, 15, 11, 0, 0},        {2, 2, Meadow, 8, 12, 1, 0},         {3, 3, Meadow, 21, 6, 3, 0},
      {GuardSlot, 4, Meadow, 10, 7, 0, 1}, {SlimeSlot, 1, Meadow, 5, 14, 2, 0},
  };
  for (const auto& s : starts) {
    WorldNpc n;
    n.slot = s[0];
    n.number = s[1];
    n.map = s[2];
    n.homeX = n.x = s[3];
    n.homeY = n.y = s[4];
    n.size = s[5];
    n.mage = s[6];
    // Starts between half and full health depending on the slot: slot 3 gets 400 * 2 / 4 = 200,
    // slot 1 gets 60 * 3 / 4 = 45, slot 2 its full 120.
    n.hp = sampleNpc(n.number).maxHp * (2 + n.slot % 3) / 4;
    npcs_.push_back(n);
  }
  connect(timer_, &QTimer::timeout, this, [this] { step(); });
  setInterval(settings::SampleNpcStepMs);
}

void WorldNpcs::setInterval(int ms) {
  if (ms > 0)
    timer_->start(ms);
  else
    timer_->stop();
}

void WorldNpcs::sendMapNpcs(int map) {
  for (int n = 1; n <= sampleItemCount(); ++n) server_.send("17", sampleItemFields(n));
  // Number, name, sprite, tall, big, hit points, standing, level.
  for (int i = 1; i <= sampleNpcCount(); ++i) {
    const SampleNpc& d = sampleNpc(i);
    server_.send("19", {num(i), platform::cp(d.name), num(d.sprite), num(d.tall), num(d.big), num(d.maxHp),
                        num(d.standing), num(d.level)});
  }
  // Number, x, y, facing, list number, mage, size; every other slot empty.
  std::vector<std::string> list(100 * 7, "0");
  for (const WorldNpc& n : npcs_) {
    if (n.map != map || !n.alive) continue;
    // Slots count from 1 and take seven fields each, so slot 5 begins at index 28. A slot outside
    // 1 to 100 would write past the list.
    const size_t at = static_cast<size_t>(n.slot - 1) * 7;
    list[at] = num(n.number);
    list[at + 1] = num(n.x);
    list[at + 2] = num(n.y);
    list[at + 3] = num(n.dir);
    list[at + 5] = num(n.mage);
    list[at + 6] = num(n.size);
  }
  server_.send("mapnpcdata", list);
}

void WorldNpcs::sendHp(const WorldNpc& n) {
  server_.send("14", {num(n.slot), num(n.hp), num(sampleNpc(n.number).maxHp)});
}

void WorldNpcs::afterMapDone(int map) {
  for (const WorldNpc& n : npcs_)
    if (n.map == map && n.alive) sendHp(n);
}

const WorldNpc& WorldNpcs::guard() const {
  for (const WorldNpc& n : npcs_)
    if (n.slot == GuardSlot) return n;
  // Needs a non-empty list, which the constructor provides.
  return npcs_.front();
}

// The pointer leads into npcs_ itself, so it stays valid only while nothing is added to or removed
// from that vector.
WorldNpc* WorldNpcs::find(int map, int slot) {
  for (WorldNpc& n : npcs_)
    if (n.map == map && n.slot == slot) return &n;
  return nullptr;
}

void WorldNpcs::died(WorldNpc& n) {
  n.alive = false;
  n.hp = 0;
  deadSince_ = ticks_;
}

// A linear congruential generator with a fixed seed: the same sequence of calls gives the same
// numbers in each run. Unsigned overflow wraps by design, and the upper 16 bits are used because
// the low ones of such a generator repeat quickly. The result is 0 to below - 1, so below must be
// positive.
int WorldNpcs::nextRandom(int below) {
  random_ = random_ * 1103515245u + 12345u;
  return static_cast<int>((random_ >> 16) % static_cast<unsigned>(below));
}

// Whether n may step onto a tile. Wander limits each axis separately, so the allowed area is a
// square around the home; dead NPCs do not block.
bool WorldNpcs::free(const WorldNpc& n, int x, int y) const {
  const WorldMap* m = WorldServer::map(n.map);
  if (!m || !m->walkable(x, y) || std::abs(x - n.homeX) > Wander || std::abs(y - n.homeY) > Wander) return false;
  if (n.map == Meadow && x == StartX && y == StartY) return false;
  const WorldPlayer& me = world_.localPlayer();
  if (world_.inGame() && me.look.map == n.map && me.look.x == x && me.look.y == y) return false;
  for (const WorldPlayer& b : world_.bots())
    if (b.look.map == n.map && b.look.x == x && b.look.y == y) return false;
  for (const WorldNpc& o : npcs_)
    if (&o != &n && o.alive && o.map == n.map && o.x == x && o.y == y) return false;
  return true;
}

void WorldNpcs::step() {
  ++ticks_;
  const WorldPlayer& me = world_.localPlayer();
  const bool playing = world_.inGame();
  // Indexed by direction: 0 lowers y, 1 raises it, 2 lowers x, 3 raises it.
  static const int dx[] = {0, 0, -1, 1}, dy[] = {-1, 1, 0, 0};
  for (WorldNpc& n : npcs_) {
    const bool seen = playing && me.look.map == n.map;
    if (!n.alive) {
      // The slime killed at tick 24 is back at tick 30 if nothing else dies in between.
      if (ticks_ - deadSince_ < DeadFor) continue;
      n.alive = true;
      n.x = n.homeX;
      n.y = n.homeY;
      n.hp = sampleNpc(n.number).maxHp;
      if (seen) {
        server_.send("spawnnpc",
                     {num(n.slot), num(n.number), num(n.x), num(n.y), num(n.dir), "0", "0", num(n.mage), num(n.size)});
        sendHp(n);
      }
      continue;
    }
    if (sampleNpc(n.number).standing) {
      // Diagonal neighbours count as near too.
      const bool near = seen && std::abs(me.look.x - n.x) <= GuardRange && std::abs(me.look.y - n.y) <= GuardRange;
      if (near && ticks_ % ShotEvery == 0) server_.send("shotnpc", {num(n.slot), num(me.slot), "0"});
      continue;
    }
    if (n.slot == SlimeSlot && ticks_ % DeathEvery == 0) {
      n.alive = false;
      deadSince_ = ticks_;
      if (seen) {
        server_.send("sendnpcdeath", {num(n.slot)});
        server_.send("cialo", {num(-n.slot)});
        server_.send("9", {num(n.slot)});
      }
      continue;
    }
    // Half the time a step, now and then a turn on the spot.
    const int roll = nextRandom(6);
    // Of the rolls 0 to 5, the upper three leave it idle, 0 and 1 try a step and 2 only turns. A
    // step that free() refuses becomes a turn, and turning to the direction it already faces sends
    // nothing.
    if (roll >= 3) continue;
    const int dir = nextRandom(4);
    const int x = n.x + dx[dir], y = n.y + dy[dir];
    if (roll < 2 && free(n, x, y)) {
      n.x = x;
      n.y = y;
      n.dir = dir;
      if (seen) server_.send("4", {num(n.slot), num(x), num(y), num(dir), "1"});
    } else if (dir != n.dir) {
      n.dir = dir;
      if (seen) server_.send("6", {num(n.slot), num(dir)});
    }
  }
  // The ring on the road: dropped, and taken again.
  if (playing && me.look.map == Meadow && ticks_ % RingEvery == 0) ground_.ringTurn();
}

}  // namespace testserver
