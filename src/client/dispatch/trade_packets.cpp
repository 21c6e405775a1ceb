/*
 * Turns the packets of shops, stalls and trades into calls on their windows. Nothing is kept here:
 * a handler builds a whole record or list locally, tests the reader once it has been read, and
 * only then hands it over, so a window never receives a half-read item.
 */
#include "dispatch/trade_packets.h"

#include <array>
#include <cstdint>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "game/game_utilities.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/shop_window.h"
#include "gui/trade_window.h"

namespace dispatch {

namespace {

// Item, price, text, amount, three bonuses and (when the list has it) the
// rarity, from field `at` on.
StallItemRec readGood(PacketReader& f, size_t at, bool withRarity) {
  // The reader is not tested here; a failed field stays recorded in f, and the caller must check
  // ok() before using the result.
  StallItemRec g;
  g.Num = f.int32(at);
  g.Price = f.int32(at + 1);
  g.Text = f.text(at + 2);
  g.Amount = f.int32(at + 3);
  g.Bonus1 = f.int32(at + 4);
  g.Bonus2 = f.int32(at + 5);
  g.Bonus3 = f.int32(at + 6);
  if (withRarity) g.Rarity = f.byte(at + 7);
  return g;
}

}  // namespace

void onGoShop(PacketReader& f) {
  const int16_t shop = f.int16(1);
  if (!f.ok()) return;
  OpenShop(shop);
}

void onViewStall(PacketReader&) { gui::viewStall(); }

void onStallGoods(PacketReader& f) {
  // Eight fields a good with its rarity, or seven without (rarity 0), as the bank list.
  const size_t width = listWidthByCount(f, MaxStallItems, 8);
  if (width == 0) return;
  const bool withRarity = width == 8;
  // Goods are numbered from 1, so the array has one extra element and goods[0] stays empty.
  std::array<StallItemRec, MaxStallItems + 1> goods{};
  // With a width of 8, good 2 starts at field 9; with 7, it starts at field 8.
  for (size_t g = 1; g <= MaxStallItems; ++g) goods[g] = readGood(f, width * (g - 1) + 1, withRarity);
  f.require(core::playerSlot(LocalPlayerIndex) != nullptr);
  if (!f.ok()) return;
  gui::setStallGoods(goods);
}

void onStallGood(PacketReader& f) {
  const int32_t g = f.int32In(1, 1, MaxStallItems);
  // Field 1 is the good's number, so the good starts at field 2 and its rarity, which this packet
  // must carry, is field 9.
  const StallItemRec good = readGood(f, 2, true);
  // The result can be dropped because a failed require also makes the ok() below false.
  f.require(core::playerSlot(LocalPlayerIndex) != nullptr);
  if (!f.ok()) return;
  gui::setStallGood(g, good);
}

void onDailyItem(PacketReader& f) {
  DailyItemRec item;
  item.Num = f.strictInt32(1);
  item.Upgrade = f.strictInt32(2);
  item.Bonus1 = f.strictInt32(3);
  item.Bonus2 = f.strictInt32(4);
  item.Rarity = f.strictByte(5);
  item.Stock = f.strictByte(6);
  item.Price = f.strictInt32(7);
  if (!f.ok()) return;
  gui::setDailyItem(item);
}

void onTradeBegins(PacketReader& f) {
  const std::string partner = f.text(1);
  if (!f.ok()) return;
  gui::beginTrade(partner);
}

void onTradeLine(PacketReader& f) {
  const int32_t line = f.int32In(1, 1, TradeOfferLines);
  TradeOfferRec o;
  o.BagSlot = f.int32(2);
  o.Num = f.strictInt32(3);
  o.Amount = f.strictInt32(4);
  o.Bonus1 = f.strictInt32(5);
  o.Bonus2 = f.strictInt32(6);
  o.Bonus3 = f.strictInt32(7);
  o.Rarity = f.strictByte(8);
  if (!f.ok()) return;
  gui::setPartnerOffer(line, o);
}

void onTradeState(PacketReader& f) {
  const uint8_t state = f.byte(1);
  if (!f.ok()) return;
  gui::setTradeState(state);
}

void onTradeEnds(PacketReader&) { gui::endTrade(); }

}  // namespace dispatch
