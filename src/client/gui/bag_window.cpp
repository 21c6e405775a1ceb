/*
 * Shows the local player's bag and turns presses, moves and releases on it into drops, drags,
 * swaps, uses and offers. DrawBagWindow picks the slot range of the current page and stores each
 * slot's rectangle in the shared InvRow table; the pointer handlers test against those rectangles,
 * so they work on what was drawn last. Rows count from 0 and slots from 1, so a row's slot is its
 * index plus 1. A dragged bag slot is held in DragId as a negative number, which pressBagToDrag
 * starts and releaseOnBag reads back.
 */
#include "gui/bag_window.h"

#include <QLoggingCategory>
#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/bank_window.h"
#include "gui/equipment_panel.h"
#include "gui/gui_buttons.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/item_icon.h"
#include "gui/item_rules.h"
#include "gui/item_tooltip.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "gui/shop_window.h"
#include "gui/slot_bar.h"
#include "gui/trade_window.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The bag window's state: only this file writes it.
BagWindowState state;
}  // namespace

Q_LOGGING_CATEGORY(lcBag, "tarvolis.gui.bag", QtWarningMsg)

namespace gui {
const BagWindowState& bagWindow() { return state; }
namespace testing {
BagWindowState& bagWindow() { return state; }
}  // namespace testing

void openBagWindow() { state.InvWindow = true; }
void closeBagWindow() { state.InvWindow = false; }

// Without a player record there is no own stall to keep the bag open for, so the window closes
// then too.
void closeBagOnWalk() {
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (InvWindow && !(me && me->StallOpen)) state.InvWindow = false;
}

void clearBagHover() { state.HoverBagRow = 0; }

std::string bagSlotName(int32_t slot) {
  return GetItemDisplayName(GetPlayerInvItemNum(LocalPlayerIndex, slot), GetPlayerInvItemRarity(LocalPlayerIndex, slot),
                            GetPlayerInvItemBonus2(LocalPlayerIndex, slot));
}
}  // namespace gui

namespace {

constexpr int32_t WindowSheet = 37;
constexpr int32_t BigBackpack = 64;
constexpr uint8_t Currency = 15;
constexpr int32_t SlotsPerPage = 24;
constexpr int32_t Columns = 4;
// The pitch is also the size of the hit rectangle, while the painted square is 32 wide.
// Neighbouring slots therefore touch, with no dead strip between them.
constexpr int32_t SlotPitch = 36;
// The tooltip's anchor: its box stands at (447, 175).
constexpr int32_t TooltipAnchorX = 166;

// The source and target sizes are equal, so the piece is copied from the sheet without scaling.
void sheet(int32_t x, int32_t y, int16_t w, int16_t h, float srcX, float srcY, uint8_t alpha = 255) {
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = w,
                            .H = h,
                            .SrcX = srcX,
                            .SrcY = srcY,
                            .SrcW = static_cast<float>(w),
                            .SrcH = static_cast<float>(h),
                            .Alpha = alpha});
}

void stallCaption(int32_t x, int32_t y) {
  static const std::string open = platform::cp("Otwórz sklep"), hide = "Ukryj sklep", arial = "Arial";
  // The own stall window is shown (the record's StallOpen).
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  const std::string& caption = me && me->StallOpen ? hide : open;
  // The black pass, one pixel right and down, has to come first: it is the shadow under the white
  // text.
  for (const auto& [dx, colour] : {std::pair{1, PackArgb(255, 0, 0, 0)}, std::pair{0, PackArgb(255, 255, 255, 255)}})
    DrawD3DText(TextArgs{.X = x + 74 + dx,
                         .Y = y + 245 + dx,
                         .Text = caption,
                         .Face = arial,
                         .Colour = colour,
                         .Size = 8,
                         .Bold = true,
                         .Width = 250,
                         .Height = 50,
                         .Format = static_cast<int32_t>(platform::d3d::DtWordBreak)});
}

void hoveredTooltip() {
  const int32_t me = LocalPlayerIndex;
  // This scans both pages, not just the shown one, so a stale Hover on a hidden row would bring up
  // its tooltip. clearHiddenBagHover and moveOverBag keep those rows unhovered.
  for (int32_t i = 0; i < MaxInventory; ++i) {
    const int32_t slot = i + 1;
    const int32_t item = GetPlayerInvItemNum(me, slot);
    if (item == 0 || InvRow[static_cast<size_t>(i)].Hover != 1) continue;
    const ItemRec* def = itemDefinition(item);
    if (!def) continue;
    const uint8_t rarity = GetPlayerInvItemRarity(me, slot);
    const int32_t bonus2 = GetPlayerInvItemBonus2(me, slot);
    DrawItemTooltip(item, GetItemDisplayName(item, rarity, bonus2), GetPlayerInvItemBonus1(me, slot), rarity,
                    GetPlayerInvItemValue(me, slot), GetBonusAttributeText(bonus2),
                    GetBonusAttributeText(GetPlayerInvItemBonus3(me, slot)), platform::trim(def->Desc), TooltipAnchorX,
                    0, 0, 0);
  }
}

}  // namespace

int32_t bagOriginX() { return GuiX + 446; }
int32_t bagOriginY() { return GuiY + 245; }

void ClearBagWindow() { state = {}; }

void DrawBagWindow() {
  // The bank window lays out the same InvRow rectangles as a text list, so the two windows can't
  // be shown together.
  if (BankWindow > 0) state.InvWindow = false;
  if (!InvWindow) return;
  const int32_t ox = bagOriginX(), oy = bagOriginY();
  BindTexture(WindowSheet);
  // The page tabs go under the background, which covers them where it is opaque.
  if (HasActiveEffect(BigBackpack)) sheet(ox + 247, oy + 267, 111, 33, 655, 0);
  sheet(ox, oy, 362, 298, 0, 515);
  DrawEquipmentPlaceholders(ox, oy);
  stallCaption(ox, oy);

  // A bag back at 24 slots has no second page. This also takes back a press on the second tab,
  // which pressBagPages stores without looking at the bag's size.
  if (GetInventorySize() == SlotsPerPage) state.BagPage = 0;
  if (BagPage == 0) {
    state.BagFirstSlot = 0;
    state.BagSlotEnd = SlotsPerPage;
  } else if (BagPage == 1) {
    state.BagFirstSlot = SlotsPerPage;
    state.BagSlotEnd = MaxInventory;
  }
  for (int32_t i = BagFirstSlot; i < BagSlotEnd; ++i) {
    const int32_t k = i - BagFirstSlot;
    gui::placeInvRow(i, ox + 190 + SlotPitch * (k % Columns), oy + 50 + SlotPitch * (k / Columns), SlotPitch);
    const InvRowRec& row = InvRow[static_cast<size_t>(i)];
    const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, i + 1);
    if (item == 0) continue;
    const auto x = static_cast<float>(row.Left), y = static_cast<float>(row.Top);
    BindTexture(0);
    DrawColorRect(x, y, 32, 32, 120, 0, 0, 0);
    const ItemRec* def = itemDefinition(item);
    const bool currency = def && def->Type == Currency;
    // The red tint goes over the dark square and under the icon. Currency gets no such mark, even
    // if its slot counts as worn.
    if (!currency && slotIsWorn(i + 1)) DrawColorRect(x, y, 32, 32, 120, 255, 0, 0);
    int32_t rotation = 0;
    DrawItemIcon(row.Left, row.Top, item, 255, 255, 255, 255, rotation);
  }
  DrawEquipmentPanel();
  // The tooltip comes last so that it covers the slots and the equipment panel.
  hoveredTooltip();
}

namespace gui {

namespace {

PlayerRec* self() { return core::playerSlot(LocalPlayerIndex); }
// The own stall is being filled (StallSetup).
bool stallSetup() {
  const PlayerRec* p = self();
  return p && p->StallOpen;
}

void bookSound() { PlaySound("Book.wav", false, false, false); }

// The rows of the shown page, within the table.
int32_t shownBagRowFirst() { return std::max(BagFirstSlot, 0); }
int32_t shownBagRowEnd() { return std::min(BagSlotEnd, static_cast<int32_t>(InvRow.size())); }
bool overBagRow(const InvRowRec& r, float x, float y) {
  return inside(x, r.Left, r.Right) && inside(y, r.Top, r.Bottom);
}
bool bagSlotHoldsItem(int32_t slot) { return GetPlayerInvItemNum(LocalPlayerIndex, slot) >= 1; }

}  // namespace

void clearHiddenBagHover() {
  if (!InvWindow) return;
  // The page as the bag drawing will show it: a 24-slot bag has only the first.
  const int32_t first = BagPage == 1 && GetInventorySize() > SlotsPerPage ? SlotsPerPage : 0;
  for (int32_t j = 0; j < MaxInventory; ++j)
    if (j < first || j >= first + SlotsPerPage) setInvRowHover(j, false);
}

// A left press on a filled slot without the own stall changes nothing and lets the cascade go on,
// which leaves the press for pressBagToDrag.
AfterPress pressBagRows(const Press& p) {
  if (!InvWindow) return AfterPress::GoesOn;
  for (int32_t r = shownBagRowFirst(); r < shownBagRowEnd(); ++r) {
    if (!overBagRow(InvRow[static_cast<size_t>(r)], p.X, p.Y)) continue;
    const int32_t s = r + 1;
    if (!bagSlotHoldsItem(s)) return AfterPress::Ends;
    if (p.Button == 1 && stallSetup()) {
      offerForStall(s);
    } else if (p.Button == 2) {
      // The hover goes first, so the slot's tooltip does not stay up beside the amount question.
      // DropSelectedItem takes its slot from SelectedInvSlot, which must therefore be set before
      // the call.
      setInvRowHover(r, false);
      SelectedInvSlot = s;
      DropSelectedItem();
      return AfterPress::Ends;
    }
  }
  return AfterPress::GoesOn;
}

AfterPress pressBagRowsAndHud(const Press& p) {
  if (pressBagRows(p) == AfterPress::Ends) return AfterPress::Ends;
  // The HUD's buttons share the bag's row of the cascade.
  return pressHudBarButtons(p);
}

AfterPress pressBagToDrag(const Press& p) {
  if (!InvWindow) return AfterPress::GoesOn;
  for (int32_t r = shownBagRowFirst(); r < shownBagRowEnd(); ++r) {
    if (!overBagRow(InvRow[static_cast<size_t>(r)], p.X, p.Y)) continue;
    if (!bagSlotHoldsItem(r + 1)) return AfterPress::Ends;
    // The minus sign marks a bag slot: slot 7 is dragged as -7. releaseOnBag ignores a DragId of 0
    // or more.
    startDrag(-(r + 1));
    SkillDef(DragId).DragX = -100;
    SkillDef(DragId).DragY = -100;
  }
  return AfterPress::GoesOn;
}

// A tab press just stores the page; the slot range and the rectangles follow at the next drawing.
AfterPress pressBagPages(const Press& p) {
  if (!InvWindow || !within(p.Y, 607, 628)) return AfterPress::GoesOn;
  if (within(p.X, 840, 865)) {
    state.BagPage = 0;
    return AfterPress::Ends;
  }
  if (within(p.X, 866, 893)) {
    state.BagPage = 1;
    return AfterPress::Ends;
  }
  return AfterPress::GoesOn;
}

AfterPress pressBagStallButton(const Press& p) {
  PlayerRec* me = self();
  if (!InvWindow || !me || !inside(p.X, GuiX + 512, GuiX + 596) || !inside(p.Y, GuiY + 490, GuiY + 505))
    return AfterPress::GoesOn;
  if (me->StallOpen) {
    me->StallOpen = false;
  } else {
    // Opening starts with an empty offer, so goods from an earlier stall don't reappear. Closing
    // leaves the entries as they are. Entries count from 1, so element 0 is left alone.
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
  // The loop runs over the whole table, since a row the pointer has left must be put back as well.
  // HoverBagRow is only ever set here; clearBagHover is what returns it to 0.
  if (!InvWindow) return;
  // Rows of the page not shown keep no hover, so no hidden item shows a tooltip.
  for (int32_t j = 0; j < static_cast<int32_t>(InvRow.size()); ++j) {
    const bool under =
        j >= shownBagRowFirst() && j < shownBagRowEnd() && overBagRow(InvRow[static_cast<size_t>(j)], at.X, at.Y);
    lightInvRow(j, under);
    if (under) state.HoverBagRow = j + 1;
  }
}

// Runs in two stages: first a drop of the slot on itself, then the equipment area and the other
// slots. With DragId -7, a release on slot 7 uses it or offers it in the trade, and one on slot 12
// sends a move from 7 to 12. While the own stall is open, neither happens.
AfterPress releaseOnBag(const Press& at) {
  if (!InvWindow) return AfterPress::GoesOn;
  const bool stallClosed = !stallSetup();
  for (int32_t i = shownBagRowFirst(); i < shownBagRowEnd(); ++i) {
    if (!overBagRow(InvRow[static_cast<size_t>(i)], at.X, at.Y)) continue;
    const int32_t s = i + 1;
    // A drop on an empty slot keeps the drag going.
    if (!bagSlotHoldsItem(s)) return AfterPress::Ends;
    if (at.Button != 1 || !stallClosed || DragId != -s) continue;
    if (!TradeWindow) {
      SendUseItem(s);
    } else {
      offerForTrade(s);
    }
  }
  // From here on DragId is negative, so -DragId is a bag slot number.
  if (DragId >= 0 || !stallClosed) return AfterPress::GoesOn;
  // The equipment area puts on the dragged item, whatever else the page holds.
  if (inside(at.X, GuiX + 468, GuiX + 622) && inside(at.Y, GuiY + 293, GuiY + 489)) {
    SendUseItem(-DragId);
    return AfterPress::GoesOn;
  }
  for (int32_t i = shownBagRowFirst(); i < shownBagRowEnd(); ++i) {
    const int32_t s = i + 1;
    if (!overBagRow(InvRow[static_cast<size_t>(i)], at.X, at.Y) || !bagSlotHoldsItem(s) || -DragId == s) continue;
    SendMoveBagItem(-DragId, s);
    bookSound();
  }
  return AfterPress::GoesOn;
}

void acceptDropAmount(const std::string& typed) {
  const std::optional<int32_t> amount = acceptedAmount(typed);
  if (!amount) return;
  // Compares with what the slot holds now, which may differ from the amount shown when the
  // question was opened. If the slot holds 30, an answer of 50 sends nothing and the box stays
  // open.
  if (*amount > GetPlayerInvItemValue(LocalPlayerIndex, InputBoxParam)) {
    qCInfo(lcBag) << "input box keeps waiting: more to drop than the slot holds";
    return;
  }
  endDrag();
  SendDropItem(InputBoxParam, *amount);
  CloseInputBox();
}

}  // namespace gui

void DropSelectedItem() {
  const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, SelectedInvSlot);
  if (item > MaxItems || item <= 0) return;
  // The number can be within MaxItems and still lie past the end of the definition table, which is
  // indexed just below.
  if (static_cast<size_t>(item) >= Item.size()) {
    AddText(platform::cp("Proszę wprowadzić poprawną liczę dla tego przedmiotu!"), 12);
    return;
  }
  const ItemRec& def = Item[static_cast<size_t>(item)];
  if (def.Bound != 0) return;
  // An item that is neither currency nor stackable is a single piece, so it goes out at once with
  // amount 1 and without a question.
  if (def.Type != Currency && def.Stackable != 1) {
    gui::endDrag();
    SendDropItem(SelectedInvSlot, 1);
    return;
  }
  const std::string name = gui::bagSlotName(SelectedInvSlot);
  const std::string amount = std::to_string(GetPlayerInvItemValue(LocalPlayerIndex, SelectedInvSlot));
  // The slot goes along as the box's parameter, and acceptDropAmount reads it there instead of
  // from SelectedInvSlot. The drag is not ended until an amount is accepted.
  OpenInputBox(platform::cp("Upuść"), "Ile " + name + "(" + amount + platform::cp(") chcesz upuścić?"), true,
               SelectedInvSlot, &gui::acceptDropAmount);
}
