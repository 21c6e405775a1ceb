/*
 * Handles shops, player stalls, the daily item and the trade between two players. Each handler
 * that takes fields collects them in local variables first and writes to the stall, the globals or
 * the trade window only if the reader is still good, so a broken packet leaves the previous offer
 * whole. Stall goods share one reader and one store routine, whether they come as a list or
 * singly.
 */
#include "dispatch/trade_packets.h"

#include <array>
#include <cstdint>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "game/game_utilities.h"
#include "gui/ingame_windows.h"
#include "gui/premium_shop.h"
#include "gui/trade_window.h"

namespace dispatch {

namespace {

// Item, price, text, amount, three bonuses and (when the list has it) the
// rarity, from field `at` on.
StallItemRec readGood(PacketReader& f, size_t at, bool withRarity) {
  // The fields are consecutive from the given start. Failures stay in the reader, so callers must
  // check it before they use the result.
  StallItemRec g;
  g.Num = f.int32(at);
  g.Price = f.int32(at + 1);
  g.Text = f.text(at + 2);
  g.Amount = f.int32(at + 3);
  g.Bonus1 = f.int32(at + 4);
  g.Bonus2 = f.int32(at + 5);
  g.Bonus3 = f.int32(at + 6);
  // A list without this field leaves the record's default rarity in place.
  if (withRarity) g.Rarity = f.byte(at + 7);
  return g;
}

// The good's window coordinates are the stall window's own; the packets keep them.
void storeGood(StallItemRec& to, const StallItemRec& from) {
  // Copied member by member because assigning the whole record would overwrite the coordinates
  // too.
  to.Num = from.Num;
  to.Price = from.Price;
  to.Text = from.Text;
  to.Amount = from.Amount;
  to.Bonus1 = from.Bonus1;
  to.Bonus2 = from.Bonus2;
  to.Bonus3 = from.Bonus3;
  to.Rarity = from.Rarity;
}

}  // namespace

void onGoShop(PacketReader& f) {
  const int16_t shop = f.int16(1);
  if (!f.ok()) return;
  OpenShop(shop);
}

void onViewStall(PacketReader&) {
  // The own stall's window gives way to the viewed one.
  StallViewOpen = true;
  // A missing local player only skips this step; the viewed stall is still marked open.
  if (PlayerRec* me = core::playerSlot(LocalPlayerIndex)) me->StallOpen = false;
}

void onStallGoods(PacketReader& f) {
  // Eight fields a good with its rarity, or seven without (rarity 0), as the bank list.
  const size_t width = listWidthByCount(f, MaxStallItems, 8);
  // A width of 0 means there is no usable layout, so the stall stays unchanged.
  if (width == 0) return;
  const bool withRarity = width == 8;
  std::array<StallItemRec, MaxStallItems + 1> goods{};
  // Field 1 starts the first good, hence the + 1: good 3 begins at field 17 with width 8, or at
  // field 15 with width 7. Entry 0 of the array stays unused, to match the stall's numbering from
  // 1.
  for (size_t g = 1; g <= MaxStallItems; ++g) goods[g] = readGood(f, width * (g - 1) + 1, withRarity);
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  f.require(me != nullptr);
  if (!f.ok()) return;
  // Storing starts only after every good has been read, so an error in the last one can't leave a
  // half-updated stall.
  for (size_t g = 1; g <= MaxStallItems; ++g) storeGood(me->Stall[g], goods[g]);
}

void onStallGood(PacketReader& f) {
  // An out-of-range number comes back as 1, so the ok() check below is what keeps good 1 from
  // being overwritten.
  const int32_t g = f.int32In(1, 1, MaxStallItems);
  const StallItemRec good = readGood(f, 2, true);
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  f.require(me != nullptr);
  if (!f.ok()) return;
  storeGood(me->Stall[static_cast<size_t>(g)], good);
}

void onDailyItem(PacketReader& f) {
  const int32_t num = f.strictInt32(1);
  const int32_t upgrade = f.strictInt32(2);
  const int32_t bonus1 = f.strictInt32(3);
  const int32_t bonus2 = f.strictInt32(4);
  const uint8_t rarity = f.strictByte(5);
  const uint8_t stock = f.strictByte(6);
  const int32_t price = f.strictInt32(7);
  // All seven values are replaced together, so the price shown never belongs to another day's
  // item.
  if (!f.ok()) return;
  DailyItemNum = num;
  DailyItemUpgrade = upgrade;
  DailyItemBonus1 = bonus1;
  DailyItemBonus2 = bonus2;
  DailyItemRarity = rarity;
  DailyItemStock = stock;
  DailyItemPrice = price;
}

void onTradeBegins(PacketReader& f) {
  const std::string partner = f.text(1);
  if (!f.ok()) return;
  gui::beginTrade(partner);
}

void onTradeLine(PacketReader& f) {
  // Lines count from 1. A number outside the range fails the packet before the partner's offer is
  // touched.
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
  TradeState = state;
}

// Only the window flag is cleared; TradeState keeps its last value.
void onTradeEnds(PacketReader&) { TradeWindow = false; }

}  // namespace dispatch
