// The sample world's bag and worn equipment for the connected player: a few
// of the world's items, graded and upgraded so that the bag's tooltips show
// their stats and bonus lines, and three of them worn.
#include <algorithm>

#include "platform/text.h"
#include "testserver/test_server.h"
#include "testserver/world_fields.h"
#include "testserver/world_server.h"
#include "testserver/world_trade.h"

namespace testserver {

namespace {

struct BagSlot {
  int item;  // of the world's item table
  int value;
  int upgrade;
  int bonus2, bonus3;  // bonus-attribute codes: 215 is 15 criticals, 401 one strength
  int rarity;
};
// Bag slots 1 onwards; the rest stay empty.
const BagSlot Bag[] = {
    {1, 250, 0, 0, 0, 0},    // gold
    {2, 1, 3, 215, 401, 2},  // a sword +3
    {7, 5, 0, 0, 0, 0},      // five potions
    {4, 1, 0, 305, 0, 0},    // a shield, worn
    {5, 1, 0, 950, 0, 3},    // a ring, worn
    {2, 1, 0, 0, 0, 1},      // a second sword in the bag
    {6, 1, 0, 0, 0, 0},      // an axe, worn
};
// The bag slot worn in positions 1 to 14: the axe as the weapon (2), the
// shield in 13 and the ring in 6.
const int Worn[14] = {0, 7, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 4, 0};
// An archer's bow and arrows come after the rest, worn as the weapon (2) and the ammunition (4).
constexpr int BowSlot = 8, ArrowSlot = 9, BowItem = 8, ArrowItem = 3, Arrows = 200;

}  // namespace

void seedBag(WorldBag& bag, WorldWorn& worn) {
  for (size_t s = 0; s < std::size(Bag); ++s) {
    const BagSlot& b = Bag[s];
    bag[s + 1] = {b.item, b.value, b.upgrade, b.bonus2, b.bonus3, b.rarity};
  }
  for (size_t position = 1; position <= 14; ++position) worn[position] = Worn[position - 1];
}

void armArcher(WorldBag& bag, WorldWorn& worn) {
  bag[BowSlot] = {BowItem, 1};
  bag[ArrowSlot] = {ArrowItem, Arrows};
  worn[2] = BowSlot;
  worn[4] = ArrowSlot;
}

bool WorldServer::wears(int slot) const {
  const WorldWorn& worn = trade_->worn();
  return slot > 0 && std::find(worn.begin() + 1, worn.end(), slot) != worn.end();
}

// The bag as trading has left it.
void WorldServer::sendInventory() {
  std::vector<std::string> bag = {num(local_.slot)};
  for (size_t s = 1; s <= 48; ++s) {
    const WorldSlot& b = trade_->bag()[s];
    for (int v : {b.item, b.value, 0, b.upgrade, b.bonus2, b.bonus3, b.rarity}) bag.push_back(num(v));
  }
  server_.send("22", bag);
  trade_->sendWorn();
}

}  // namespace testserver
