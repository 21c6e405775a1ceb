/*
 * Lays one page of the local player's bag out as a grid of icons beside the equipment panel.
 * DrawBagWindow turns the page into a range of display indices, stores a rectangle for each in
 * InvRow and draws the filled slots there. The tooltip comes last so that it covers everything
 * else; it is chosen by the Hover marks in the same rows, which the mouse moves set. Display index
 * i stands for bag slot i + 1 throughout.
 */
#include "gui/bag_window.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/bank_window.h"
#include "gui/equipment_panel.h"
#include "gui/item_icon.h"
#include "gui/item_rules.h"
#include "gui/item_tooltip.h"
#include "gui/screen_position.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace gui {
BagWindowState bagWindow;
}  // namespace gui

namespace {

constexpr int32_t WindowSheet = 37;
constexpr int32_t BigBackpack = 64;
constexpr uint8_t Currency = 15;
constexpr int32_t SlotsPerPage = 24;
constexpr int32_t Columns = 4;
constexpr int32_t SlotPitch = 36;
// The tooltip's anchor: its box stands at (447, 175).
constexpr int32_t TooltipAnchorX = 166;

void sheet(int32_t x, int32_t y, int16_t w, int16_t h, float srcX, float srcY, uint8_t alpha = 255) {
  DrawTexturedQuad(static_cast<float>(x), static_cast<float>(y), w, h, srcX, srcY, w, h, alpha, 255, 255, 255, 1024,
                   1024, 0);
}

void stallCaption(int32_t x, int32_t y) {
  static const std::string open = platform::cp("Otwórz sklep"), hide = "Ukryj sklep", arial = "Arial";
  // The own stall window is shown (the record's StallOpen).
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  // Without a player record the caption falls back to the one for opening the stall.
  const std::string& caption = me && me->StallOpen ? hide : open;
  // The first value is both the colour's x and y shift: black one pixel right and down, then white
  // on top, which gives the text its shadow.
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
  for (int32_t i = 0; i < MaxInventory; ++i) {
    const int32_t slot = i + 1;
    const int32_t item = GetPlayerInvItemNum(me, slot);
    // Hover may still be set on a row whose slot is empty, so the item is checked as well.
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

void ClearBagWindow() { gui::bagWindow = {}; }

void DrawBagWindow() {
  // Both windows keep their row rectangles in InvRow, so the bag gives way before it would
  // overwrite the bank's layout.
  if (BankWindow > 0) InvWindow = false;
  if (!InvWindow) return;
  const int32_t ox = bagOriginX(), oy = bagOriginY();
  BindTexture(WindowSheet);
  // The page tabs go under the background, which covers them where it is opaque.
  if (HasActiveEffect(BigBackpack)) sheet(ox + 247, oy + 267, 111, 33, 655, 0);
  sheet(ox, oy, 362, 298, 0, 515);
  DrawEquipmentPlaceholders(ox, oy);
  stallCaption(ox, oy);

  // Without this a bag of 24 slots could stay on a second page it does not have.
  if (GetInventorySize() == SlotsPerPage) BagPage = 0;
  if (BagPage == 0) {
    BagFirstSlot = 0;
    BagSlotEnd = SlotsPerPage;
  } else if (BagPage == 1) {
    BagFirstSlot = SlotsPerPage;
    BagSlotEnd = MaxInventory;
  }
  for (int32_t i = BagFirstSlot; i < BagSlotEnd; ++i) {
    const int32_t k = i - BagFirstSlot;
    InvRowRec& row = InvRow[static_cast<size_t>(i)];
    // Rectangles are stored before the empty-slot test, so empty slots have one too. On the second
    // page, index 29 gives k = 5, column 1 and row 1: left ox + 226, top oy + 86. Neighbouring
    // rectangles touch, while the 32-pixel fill leaves a 4-pixel gap.
    row.Left = ox + 190 + SlotPitch * (k % Columns);
    row.Top = oy + 50 + SlotPitch * (k / Columns);
    row.Right = row.Left + SlotPitch;
    row.Bottom = row.Top + SlotPitch;
    const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, i + 1);
    if (item == 0) continue;
    const auto x = static_cast<float>(row.Left), y = static_cast<float>(row.Top);
    BindTexture(0);
    DrawColorRect(x, y, 32, 32, 120, 0, 0, 0);
    const ItemRec* def = itemDefinition(item);
    // An item without a definition counts as not being currency, so it can still get the red worn
    // tint.
    const bool currency = def && def->Type == Currency;
    if (!currency && slotIsWorn(i + 1)) DrawColorRect(x, y, 32, 32, 120, 255, 0, 0);
    int32_t rotation = 0;
    DrawItemIcon(row.Left, row.Top, item, 255, 255, 255, 255, rotation);
  }
  DrawEquipmentPanel();
  hoveredTooltip();
}
