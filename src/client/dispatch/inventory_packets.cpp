/*
 * Stores what players carry, wear and bank, and what lies on the map. The handlers read a packet
 * into locals and check it before they store, so a packet that breaks off halfway does not leave
 * new slots mixed with old ones. SlotFields is the form a bag or bank slot has between readSlot
 * and the setters. Bank changes also refresh the bank window.
 */
#include "dispatch/inventory_packets.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "gui/bank_window.h"
#include "gui/tutorial_hints.h"

namespace dispatch {

namespace {

// One slot as the lists carry it.
struct SlotFields {
  // The zeros matter: a list sent without rarity leaves that member at 0.
  int32_t num = 0, value = 0, field3 = 0, bonus1 = 0, bonus2 = 0, bonus3 = 0;
  uint8_t rarity = 0;
};

// Seven fields from `at`: item, value, third number, three bonuses, rarity.
SlotFields readSlot(PacketReader& f, size_t at, bool withRarity = true) {
  // Failures are not looked at here; callers check the reader once, after their last slot.
  SlotFields s;
  s.num = f.int32(at);
  s.value = f.int32(at + 1);
  s.field3 = f.int32(at + 2);
  s.bonus1 = f.int32(at + 3);
  s.bonus2 = f.int32(at + 4);
  s.bonus3 = f.int32(at + 5);
  if (withRarity) s.rarity = f.byte(at + 6);
  return s;
}

void storeBag(int32_t p, int32_t slot, const SlotFields& s) {
  SetPlayerInvItemNum(p, slot, s.num);
  SetPlayerInvItemValue(p, slot, s.value);
  SetPlayerInvItemField3(p, slot, s.field3);
  SetPlayerInvItemBonus1(p, slot, s.bonus1);
  SetPlayerInvItemBonus2(p, slot, s.bonus2);
  SetPlayerInvItemBonus3(p, slot, s.bonus3);
  SetPlayerInvItemRarity(p, slot, s.rarity);
}

// Takes no player number, since the bank packets carry none: the bank is the local player's.
void storeBank(int32_t slot, const SlotFields& s) {
  const int32_t me = LocalPlayerIndex;
  SetPlayerBankItemNum(me, slot, s.num);
  SetPlayerBankItemValue(me, slot, s.value);
  SetPlayerBankItemField3(me, slot, s.field3);
  SetPlayerBankItemBonus1(me, slot, s.bonus1);
  SetPlayerBankItemBonus2(me, slot, s.bonus2);
  SetPlayerBankItemBonus3(me, slot, s.bonus3);
  SetPlayerBankItemRarity(me, slot, s.rarity);
}

// Player 0 is let through, so a caller that cannot use it has to turn it away itself, as
// onEquipment does.
int32_t playerIn(PacketReader& f, size_t n) { return f.int32In(n, 0, MaxPlayers); }

// Within 7 tiles of the local player on both axes.
bool nearMe(int32_t x, int32_t y) {
  // The area is a square: 7 off on both axes is near, 8 off on one axis is not.
  return std::abs(x - GetPlayerX(LocalPlayerIndex)) <= 7 && std::abs(y - GetPlayerY(LocalPlayerIndex)) <= 7;
}

}  // namespace

void onInventory(PacketReader& f) {
  const int32_t p = playerIn(f, 1);
  // One entry more than there are slots, so that slot numbers from 1 index directly; entry 0 is
  // not used.
  std::array<SlotFields, MaxInventory + 1> slots{};
  // Field 1 is the player, so slot 1 takes fields 2 to 8 and slot 2 takes fields 9 to 15.
  for (int32_t s = 1; s <= MaxInventory; ++s) slots[static_cast<size_t>(s)] = readSlot(f, 7 * s - 5);
  if (!f.ok()) return;
  for (int32_t s = 1; s <= MaxInventory; ++s) storeBag(p, s, slots[static_cast<size_t>(s)]);
}

void onInventorySlot(PacketReader& f) {
  const int32_t p = playerIn(f, 1);
  const int32_t slot = f.int32In(2, 1, MaxInventory);
  SlotFields s;
  // Read one by one and not with readSlot, which expects an unbroken run: here field 6 lies
  // between the third number and the bonuses.
  s.num = f.int32(3);
  s.value = f.int32(4);
  s.field3 = f.int32(5);
  // Field 6 is not read.
  s.bonus1 = f.int32(7);
  s.bonus2 = f.int32(8);
  s.bonus3 = f.int32(9);
  s.rarity = f.byte(10);
  if (!f.ok()) return;
  storeBag(p, slot, s);
}

void onEquipment(PacketReader& f) {
  const int32_t p = playerIn(f, 1);
  std::array<int32_t, 15> worn{};
  for (size_t k = 1; k <= 14; ++k) worn[k] = f.int32(k + 1);
  if (!f.ok() || p < 1) return;
  using Setter = void (*)(int32_t, int32_t);
  // The leading nullptr lets the position serve as the index. Position k comes from field k + 1,
  // so the weapon, position 2, is field 3.
  static constexpr Setter setters[] = {nullptr,
                                       &SetPlayerEquipSlot1,
                                       &SetPlayerWeaponSlot,
                                       &SetPlayerEquipSlot3,
                                       &SetPlayerEquipSlot4,
                                       &SetPlayerEquipSlot5,
                                       &SetPlayerEquipSlot6,
                                       &SetPlayerEquipSlot7,
                                       &SetPlayerEquipSlot8,
                                       &SetPlayerEquipSlot9,
                                       &SetPlayerEquipSlot10,
                                       &SetPlayerEquipSlot11,
                                       &SetPlayerEquipSlot12,
                                       &SetPlayerEquipSlot13,
                                       &SetPlayerEquipSlot14};
  for (size_t k = 1; k <= 14; ++k) setters[k](p, worn[k]);
}

void onBankList(PacketReader& f) {
  // Seven fields a slot with its rarity, or six without (rarity 0).
  const size_t width = listWidthByCount(f, MaxBank, 7);
  // No usable width: the stored bank stays as it is and the window is not told.
  if (width == 0) return;
  const bool withRarity = width == 7;
  std::array<SlotFields, MaxBank + 1> slots{};
  // No player number comes first, so slot 1 starts at field 1. Slot 2 starts at field 8 with
  // rarity and at field 7 without.
  for (size_t s = 1; s <= MaxBank; ++s) slots[s] = readSlot(f, width * (s - 1) + 1, withRarity);
  if (!f.ok()) return;
  for (int32_t s = 1; s <= MaxBank; ++s) storeBank(s, slots[static_cast<size_t>(s)]);
  gui::bankChanged();
}

void onBankSlot(PacketReader& f) {
  const int32_t slot = f.int32(1);
  // Slots count from 1, so 0 or a negative number fails the packet.
  f.require(slot >= 1);
  const SlotFields s = readSlot(f, 2);
  if (!f.ok()) return;
  // The setters leave a slot past the bank alone; the open window is still renewed.
  storeBank(slot, s);
  gui::bankChanged();
}

void onOpenBank(PacketReader&) { OpenBankWindow(); }

void onMapItem(PacketReader& f) {
  const int32_t k = f.int32In(1, 1, MaxMapItems);
  const int32_t n = f.int32(2);
  const int32_t value = f.int32(3);
  const int32_t field3 = f.int32(4);
  const uint8_t x = f.byte(5);
  const uint8_t y = f.byte(6);
  const int32_t bonus1 = f.int32(7);
  const int32_t bonus2 = f.int32(8);
  const int32_t bonus3 = f.int32(9);
  const uint8_t rarity = f.byte(10);
  // The number was held against MaxMapItems, but it is the table itself that gets indexed, so its
  // real size is checked as well.
  f.require(static_cast<size_t>(k) < MapItem.size());
  if (!f.ok()) return;
  MapItemRec& m = MapItem[static_cast<size_t>(k)];
  // A number above 0 puts an item down and 0 takes it away; a negative one leaves the record as it
  // was.
  if (n > 0) {
    m.Num = n;
    m.Value = value;
    m.Field3 = field3;
    m.X = x;
    m.Y = y;
    m.Bonus1 = bonus1;
    m.Bonus2 = bonus2;
    m.Bonus3 = bonus3;
    m.Rarity = rarity;
    // Set again even if the slot already held an item, so the new one starts its drop from the
    // beginning.
    m.DropSpin = 60;
    m.DropRising = true;
    m.DropDone = false;
  } else if (n == 0) {
    // Taken: the rest of the record stays until the vanish animation clears it.
    m.VanishSpin = 0;
    m.VanishRising = true;
    m.VanishDone = false;
  }
  // Only item number 1 makes the sound. For it the branch above has just stored X and Y, so the
  // distance is taken from the new position.
  if (n == 1 && nearMe(m.X, m.Y)) PlaySound("coin.wav", false, false, false);
  gui::noteMapItemSeen();
}

void onWornItems(PacketReader& f) {
  const int32_t p = playerIn(f, 1);
  std::array<int32_t, 10> items{};
  // Positions 1 to 7, then 12 to 14; fields 9 to 12 are not used.
  static constexpr size_t fieldOf[] = {2, 3, 4, 5, 6, 7, 8, 13, 14, 15};
  for (size_t k = 0; k < items.size(); ++k) items[k] = f.int32(fieldOf[k]);
  PlayerRec* rec = core::playerSlot(p);
  // Must come before the members' addresses are taken below, as playerSlot may give null.
  f.require(rec != nullptr);
  if (!f.ok()) return;
  // Has to stay in step with fieldOf: entry 7 pairs field 13 with WornItem12. Positions 8 to 11
  // are not in this packet and keep their values.
  int32_t* worn[] = {&rec->WornItem1, &rec->WornWeapon, &rec->WornItem3,  &rec->WornItem4,  &rec->WornItem5,
                     &rec->WornItem6, &rec->WornItem7,  &rec->WornItem12, &rec->WornItem13, &rec->WornItem14};
  for (size_t k = 0; k < items.size(); ++k) *worn[k] = items[k];
}

}  // namespace dispatch
