#include "testserver/world_ground.h"

#include <algorithm>
#include <cstdio>

#include "testserver/test_server.h"
#include "testserver/world_fields.h"
#include "testserver/world_items.h"
#include "testserver/world_server.h"
#include "testserver/world_trade.h"

namespace testserver {

namespace {

const GroundItem Nothing{};

}  // namespace

WorldGround::WorldGround(TestServer& server, WorldServer& world, QObject* parent)
    : QObject(parent), server_(server), world_(world) {
  reset();
  server_.onPacket("mapgetitem", [this](const ReceivedPacket&, TestServer&) { onPickUp(); });
  server_.onPacket("mapdropitem", [this](const ReceivedPacket& p, TestServer&) { onDrop(p); });
}

void WorldGround::reset() {
  maps_.clear();
  // The meadow's coins on the road, a sword in the yard and arrows by the pond.
  MapItems& meadow = onMap(RingMap);
  meadow[1] = {1, 1, 13, 10};
  meadow[2] = {2, 1, 6, 4};
  meadow[3] = {3, 1, 19, 10};
}

WorldGround::MapItems& WorldGround::onMap(int map) { return maps_[map]; }

const GroundItem& WorldGround::at(int map, int slot) const {
  const auto it = maps_.find(map);
  if (it == maps_.end() || slot < 1 || slot > Slots) return Nothing;
  return it->second[static_cast<size_t>(slot)];
}

std::vector<std::string> WorldGround::listFields(int map) const {
  // Item number, amount, a stored number, x, y, three bonuses, rarity.
  std::vector<std::string> f;
  for (int s = 1; s <= Slots; ++s) {
    const GroundItem& g = at(map, s);
    for (int v : {g.item, g.value, 0, g.x, g.y, g.upgrade, g.bonus2, g.bonus3, g.rarity}) f.push_back(num(v));
  }
  return f;
}

void WorldGround::put(int map, int slot, const GroundItem& g) {
  GroundItem& held = onMap(map)[static_cast<size_t>(slot)];
  // A taken item is told with its old place, where the client lets it rise and go.
  const GroundItem& told = g.item ? g : held;
  const int x = told.x, y = told.y;
  held = g;
  if (!world_.inGame() || world_.localPlayer().look.map != map) return;
  server_.send("8", {num(slot), num(g.item), num(g.value), "0", num(x), num(y), num(g.upgrade), num(g.bonus2),
                     num(g.bonus3), num(g.rarity)});
}

void WorldGround::ringTurn() {
  if (ringLies())
    put(RingMap, RingSlot, {});
  else
    put(RingMap, RingSlot, {RingItem, 1, RingX, RingY});
}

// The first item on the player's tile goes into the bag, when the bag has room for it.
void WorldGround::onPickUp() {
  if (!world_.inGame()) return;
  const WorldCharacter& me = world_.localPlayer().look;
  for (int s = 1; s <= Slots; ++s) {
    const GroundItem g = at(me.map, s);
    if (g.item == 0 || g.x != me.x || g.y != me.y) continue;
    if (world_.trade().bagFullFor(g.item)) return;
    world_.trade().giveItem(g.item, g.value, {0, 0, g.upgrade, g.bonus2, g.bonus3, g.rarity});
    put(me.map, s, {});
    return;
  }
}

// Bag slot, amount: the amount of a stack (at most the whole of it), the whole of any other item, onto the
// player's tile.
void WorldGround::onDrop(const ReceivedPacket& p) {
  int s = 0, amount = 0;
  if (!world_.inGame() || !readInt(p.fields, 0, s) || !readInt(p.fields, 1, amount) || s < 1 || s > 48) return;
  const WorldSlot& b = world_.trade().bag()[static_cast<size_t>(s)];
  const bool stack = sampleItemStackable(b.item);
  if (b.item == 0 || (stack && amount < 1)) {
    std::fprintf(stderr, "world: a drop of %d from bag slot %d, which holds %d of item %d\n", amount, s, b.value,
                 b.item);
    return;
  }
  if (world_.wears(s)) {
    world_.trade().refuse("Nie możesz upuścić przedmiotu, który nosisz.");
    return;
  }
  const WorldCharacter& me = world_.localPlayer().look;
  int free = 0;
  for (int k = 1; k <= Slots && free == 0; ++k)
    if (at(me.map, k).item == 0 && !(me.map == RingMap && k == RingSlot)) free = k;
  if (free == 0) {
    world_.trade().refuse("Nie ma tu miejsca na kolejny przedmiot.");
    return;
  }
  const int dropped = stack ? std::min(amount, b.value) : b.value;
  const GroundItem g{b.item, dropped, me.x, me.y, b.upgrade, b.bonus2, b.bonus3, b.rarity};
  world_.trade().takeFromBag(s, dropped);
  put(me.map, free, g);
}

}  // namespace testserver
