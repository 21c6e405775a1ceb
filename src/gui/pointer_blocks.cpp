/*
 * Turns pointer presses, moves and releases into interface state and server packets. Press and
 * release handlers return Ends to stop the cascade or GoesOn to let later handlers see the same
 * event. Moves record what lies under the pointer, and later presses act on it: moveOverBag stores
 * a slot in HoverBagRow, which the sell and repair modes consume. Bag rows count from 0 but slots
 * from 1, and a negative DragId means that bag slot -DragId is being dragged.
 */
#include "gui/pointer_blocks.h"

#include <algorithm>

#include "core/ui_flags.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "gui/bank_window.h"
#include "gui/gui_buttons.h"
#include "gui/hud.h"
#include "gui/ingame_windows.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/text.h"

namespace gui {

namespace {

using gui::inside;
using gui::within;
int32_t whole(float v) { return platform::clampInt32(platform::roundHalfEven(v)); }

PlayerRec* self() { return core::playerSlot(LocalPlayerIndex); }
// The own stall is being filled (StallSetup).
bool stallSetup() {
  // The player record can be null, which counts as no stall being filled.
  const PlayerRec* p = self();
  return p && p->StallOpen;
}

bool inRow(const InvRowRec& r, float x, float y) { return inside(x, r.Left, r.Right) && inside(y, r.Top, r.Bottom); }
// The rows of the shown bag page, within the table.
int32_t firstRow() { return std::max(BagFirstSlot, 0); }
// One past the last shown row, cut to the table size so that loops over the page cannot index
// beyond InvRow.
int32_t endRow() { return std::min(BagSlotEnd, static_cast<int32_t>(InvRow.size())); }
bool slotHoldsItem(int32_t slot) { return GetPlayerInvItemNum(LocalPlayerIndex, slot) >= 1; }

std::string slotName(int32_t slot) {
  return GetItemDisplayName(GetPlayerInvItemNum(LocalPlayerIndex, slot), GetPlayerInvItemRarity(LocalPlayerIndex, slot),
                            GetPlayerInvItemBonus2(LocalPlayerIndex, slot));
}

void bookSound() { PlaySound("Book.wav", false, false, false); }

}  // namespace

void clearHiddenBagHover() {
  // With the bag closed the hover flags are left untouched.
  if (!InvWindow) return;
  // The page as the bag drawing will show it: a 24-slot bag has only the first.
  const int32_t first = BagPage == 1 && GetInventorySize() > 24 ? 24 : 0;
  // With BagPage 1 and a bag of 30 slots, first is 24 and rows 0 to 23 lose their hover; with 24
  // slots, first is 0 and the later rows lose it.
  for (int32_t j = 0; j < MaxInventory; ++j)
    if (j < first || j >= first + 24) InvRow[static_cast<size_t>(j)].Hover = 0;
}

AfterPress pressCraftButtons(const Press& p) {
  if (!CraftWindow) return AfterPress::GoesOn;
  if (inside(p.X, 396, 511) && inside(p.Y, 538, 560)) {
    CraftClearPressed = true;
    ClearCraftGrid();
    // The caption is worked out after the grid is emptied, so it describes the empty grid.
    // GetCraftResult also sets CraftMode, hence the reset comes last.
    CraftResultText = GetCraftResult(false);
    CraftMode = 0;
  }
  if (inside(p.X, 396, 511) && inside(p.Y, 569, 591)) {
    CraftCreatePressed = true;
    // This call must come before the packet is built, because it sets the CraftMode sent along
    // with the result. The grid is cleared only afterwards, while its contents are no longer
    // needed.
    const std::string result = GetCraftResult(true);
    SendData(net::packet("16", {result, std::to_string(CraftMode)}));
    ClearCraftGrid();
    CraftResultText.clear();
    CraftMode = 0;
  }
  return AfterPress::GoesOn;
}

AfterPress pressBagRowsAndHud(const Press& p) {
  if (InvWindow) {
    for (int32_t r = firstRow(); r < endRow(); ++r) {
      InvRowRec& row = InvRow[static_cast<size_t>(r)];
      if (!inRow(row, p.X, p.Y)) continue;
      const int32_t s = r + 1;
      // A press on an empty slot is used up here and reaches neither the HUD buttons nor later
      // handlers.
      if (!slotHoldsItem(s)) return AfterPress::Ends;
      // While the stall is being filled, button 1 offers the slot for sale. The old amount and
      // price are zeroed first, so an abandoned prompt cannot lend its values to this item.
      if (p.Button == 1 && stallSetup()) {
        StallAddSlot = s;
        StallAddAmount = 0;
        StallAddPrice = 0;
        const int32_t amount = GetPlayerInvItemValue(LocalPlayerIndex, s);
        // A single piece needs no amount question and goes straight to the price prompt; a larger
        // stack asks for the amount first, in mode 3.
        if (amount <= 1) {
          StallAddAmount = 1;
          AskStallPrice();
        } else {
          const std::string name = slotName(s);
          OpenInputBox("Sprzedaj " + name,
                       "Ile " + name + "(" + std::to_string(amount) + platform::cp(") chcesz sprzedać?"), 3, true, 0);
        }
      } else if (p.Button == 2) {
        row.Hover = 0;
        // The slot is stored before the drop hook runs, and the hook may be unset, in which case
        // the press still ends here.
        SelectedInvSlot = s;
        if (guiHooks().DropSelectedItem) guiHooks().DropSelectedItem();
        return AfterPress::Ends;
      }
    }
  }
  // The HUD's buttons share the bag's row of the cascade.
  return pressHudBarButtons(p);
}

AfterPress pressBagPages(const Press& p) {
  if (!InvWindow || !within(p.Y, 607, 628)) return AfterPress::GoesOn;
  if (within(p.X, 840, 865)) {
    BagPage = 0;
    return AfterPress::Ends;
  }
  if (within(p.X, 866, 893)) {
    BagPage = 1;
    return AfterPress::Ends;
  }
  return AfterPress::GoesOn;
}

AfterPress pressInSellMode(const Press&) {
  if (!SellMode) return AfterPress::GoesOn;
  const int32_t slot = HoverBagRow;
  // The mode lasts for one press: it and the remembered slot are cleared before the slot is
  // tested, so a press with no slot recorded also leaves sell mode.
  SellMode = false;
  HoverBagRow = 0;
  if (slot <= 0) return AfterPress::GoesOn;
  // Sprzedaj takes a row, not a slot: slot 5 is passed as row 4.
  frmHalcyra::Sprzedaj(slot - 1);
  return AfterPress::Ends;
}

AfterPress pressInRepairMode(const Press&) {
  if (!RepairMode) return AfterPress::GoesOn;
  // Works like the sell mode, except that the packet carries the slot number itself, with the shop
  // taken from SellShopNum.
  const int32_t slot = HoverBagRow;
  RepairMode = false;
  HoverBagRow = 0;
  if (slot <= 0) return AfterPress::GoesOn;
  SendData(net::packet("fixitem", {std::to_string(SellShopNum), std::to_string(slot)}));
  return AfterPress::Ends;
}

AfterPress pressBagStallButton(const Press& p) {
  PlayerRec* me = self();
  if (!InvWindow || !me || !inside(p.X, GuiX + 512, GuiX + 596) || !inside(p.Y, GuiY + 490, GuiY + 505))
    return AfterPress::GoesOn;
  if (me->StallOpen) {
    me->StallOpen = false;
  } else {
    // Opening wipes the goods 1 to MaxStallItems before the flag is set, so a new stall starts
    // without the previous one's goods; closing leaves them in place.
    for (int i = 1; i <= MaxStallItems; ++i) {
      StallItemRec& g = me->Stall[static_cast<size_t>(i)];
      g.Num = g.Amount = g.Price = g.Bonus1 = g.Bonus2 = g.Bonus3 = 0;
      g.Rarity = 0;
      g.Text = "0";
    }
    me->StallOpen = true;
  }
  return AfterPress::GoesOn;
}

void moveOverBag(const Press& at) {
  if (!InvWindow) return;
  // Rows of the page not shown keep no hover, so no hidden item shows a tooltip.
  for (int32_t j = 0; j < static_cast<int32_t>(InvRow.size()); ++j) {
    InvRowRec& r = InvRow[static_cast<size_t>(j)];
    r.Highlight = 255;
    r.Hover = 0;
    // Highlight and Hover were reset just above, so a row that fails this test ends up plain even
    // if it was lit on the last move.
    if (j < firstRow() || j >= endRow() || !inRow(r, at.X, at.Y)) continue;
    r.Highlight = 100;
    r.Hover = 1;
    HoverBagRow = j + 1;
  }
}

void moveOverPremiumOptions(const Press& at) {
  if (!PremiumWindow) return;
  for (int i = 1; i <= 25; ++i) {
    // Reset on each pass, so 0 remains when no cell matches; the first match returns at once and
    // keeps its number.
    PremiumHoverOption = 0;
    const HoverCellRec& c = PremiumOption[static_cast<size_t>(i)];
    if (c.X > 0 && within(at.X, c.X + 3, c.X + 200) && within(at.Y, c.Y + 3, c.Y + 30)) {
      PremiumHoverOption = i;
      PremiumHoverX = whole(at.X);
      PremiumHoverY = whole(at.Y);
      return;
    }
  }
}

void moveOverStall(const Press& at) {
  StallHoverSlot = 0;
  const PlayerRec* me = self();
  if (!me || !(me->StallOpen || StallViewOpen)) return;
  // Bounded by both the bag size and the stall's capacity, so the index stays within the goods.
  const int32_t n = std::min(GetInventorySize(), MaxStallItems);
  for (int32_t i = 1; i <= n; ++i) {
    const StallItemRec& g = me->Stall[static_cast<size_t>(i)];
    if (inCell(g.X, g.Y, at.X, at.Y)) StallHoverSlot = static_cast<uint8_t>(i);
  }
}

void moveOverTradeRows(const Press& at) {
  // Cleared also without a trade, so a new trade shows no old tooltip.
  TradeHoverRow = 0;
  if (!TradeWindow) return;
  for (int j = 1; j <= 8; ++j)
    if (inside(at.X, GuiX + 236, GuiX + 432) && inside(at.Y, GuiY + 300 + 15 * j, GuiY + 315 + 15 * j))
      TradeHoverRow = j;
}

// The sell list shows the bag slot by slot: its row marks the bag row of the same index.
void moveOverSellList(const Press& at) {
  if (SellWindowOpen <= 0) return;
  for (int j = 0; j <= 24; ++j) {
    const SellRowRec& r = SellRow[static_cast<size_t>(j)];
    // This move step comes after moveOverBag, so its result replaces the hover that the bag test
    // gave these rows.
    InvRow[static_cast<size_t>(j)].Hover = inside(at.X, r.Left, r.Right) && within(at.Y, r.Top, r.Bottom + 2) ? 1 : 0;
  }
}

void moveOverBankRows(const Press& at) {
  if (BankWindow <= 0) return;
  // The upper bound is inclusive, which is why the table size is reduced by one.
  const int32_t last = std::min(GetInventorySize(), static_cast<int32_t>(InvRow.size()) - 1);
  for (int32_t j = 0; j <= last; ++j) {
    InvRowRec& r = InvRow[static_cast<size_t>(j)];
    r.Hover = inside(at.X, r.Left, r.Right) && within(at.Y, r.Top, r.Bottom + 2) ? 1 : 0;
  }
}

void moveOverShopEntries(const Press& at) {
  // Leaving the icon column returns without clearing, so the last entry pointed at stays selected.
  if (ShopWindow <= 0 || !inside(at.X, GuiX + 261, GuiX + 291)) return;
  static constexpr int32_t Tops[5] = {160, 217, 273, 329, 384};
  static constexpr int32_t Bottoms[5] = {191, 248, 305, 362, 416};
  for (int k = 0; k < 5; ++k) {
    if (!inside(at.Y, GuiY + Tops[k], GuiY + Bottoms[k])) continue;
    // Entries count from 1 across pages of five: on page 2, the third entry (k = 2) gives 2 * 5 +
    // 2 + 1 = 13.
    ShopSelectedIndex = ShopPage * 5 + k + 1;
    // Stays 0 when the shop or entry number falls outside the tables, which are indexed only after
    // this check.
    ShopSelected = 0;
    if (ShopNum >= 1 && ShopNum <= MaxShops && ShopSelectedIndex <= MaxShopItems)
      ShopSelected = Shop[static_cast<size_t>(ShopNum)].TradeItem[static_cast<size_t>(ShopSelectedIndex)].ItemNum;
  }
}

AfterPress dropOnCraftGrid(const Press& at) {
  if (DragId >= 0 || !InvWindow || !CraftWindow) return AfterPress::GoesOn;
  for (int i = 1; i <= 18; ++i) {
    SkillSlotRec& c = CraftSlot[static_cast<size_t>(i)];
    // Cell positions are stored relative to the panel, so its origin is added before the test.
    if (!inCell(c.X + PanelX, c.Y + PanelY, at.X, at.Y)) continue;
    // Taking the slot out of the grid first keeps one bag slot from filling two cells. Done after
    // the assignment below, it would empty the cell just filled.
    RemoveCraftIngredient(-DragId);
    c.Id = -DragId;
    CraftResultText = GetCraftResult(false);
    bookSound();
  }
  return AfterPress::GoesOn;
}

// Handles a release in three stages: on the slot the drag began from it acts as a click, on the
// equipment area it uses the item, and on another filled slot it asks the server to exchange the
// two.
AfterPress releaseOnBag(const Press& at) {
  if (!InvWindow) return AfterPress::GoesOn;
  const bool stallClosed = !stallSetup();
  for (int32_t i = firstRow(); i < endRow(); ++i) {
    if (!inRow(InvRow[static_cast<size_t>(i)], at.X, at.Y)) continue;
    const int32_t s = i + 1;
    // A drop on an empty slot keeps the drag going.
    if (!slotHoldsItem(s)) return AfterPress::Ends;
    // DragId == -s means the item was let go on its own slot. That uses it, or during a trade
    // offers it: one piece at once, otherwise after asking the amount.
    if (at.Button != 1 || !stallClosed || DragId != -s) continue;
    if (!TradeWindow) {
      SendUseItem(s);
    } else if (GetPlayerInvItemValue(LocalPlayerIndex, s) == 1) {
      AddTradeOffer(s, 1);
    } else {
      TradeAmountSlot = s;
      OpenInputBox("Handluj: " + slotName(s), platform::cp("Podaj ilość"), 6, true, 0);
    }
  }
  // From here on a dragged bag item is needed, and a stall being filled blocks both equipping and
  // rearranging.
  if (DragId >= 0 || !stallClosed) return AfterPress::GoesOn;
  // The equipment area puts on the dragged item, whatever else the page holds.
  if (inside(at.X, GuiX + 468, GuiX + 622) && inside(at.Y, GuiY + 293, GuiY + 489)) {
    SendUseItem(-DragId);
    return AfterPress::GoesOn;
  }
  for (int32_t i = firstRow(); i < endRow(); ++i) {
    const int32_t s = i + 1;
    // The item's own slot is skipped because the first loop has dealt with it. With DragId at -5,
    // a release on slot 9 sends 5 and 9.
    if (!inRow(InvRow[static_cast<size_t>(i)], at.X, at.Y) || !slotHoldsItem(s) || -DragId == s) continue;
    SendData(net::packet("invchange", {std::to_string(-DragId), std::to_string(s)}));
    bookSound();
  }
  return AfterPress::GoesOn;
}

}  // namespace gui
