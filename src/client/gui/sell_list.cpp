/*
 * Lists the first bag slots for selling, with row i standing for slot i + 1. PokazSprzedaz lays
 * out and names the rows and opens the list; drawing, pressing and hovering then read the stored
 * row rectangles. A press marks one row as chosen, and the sell area hands that row to
 * frmHalcyra::Sprzedaj, which does the selling or asks for an amount.
 */
#include "gui/sell_list.h"

#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/bank_window.h"
#include "gui/equipment_panel.h"
#include "gui/screen_position.h"
#include "gui/shop_window.h"
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The sell list's state: only this file writes it.
SellListState state;
}  // namespace

namespace gui {
const SellListState& sellList() { return state; }
namespace testing {
SellListState& sellList() { return state; }
}  // namespace testing
}  // namespace gui

namespace {

constexpr int32_t SellSheet = 65;  // 1024 x 1024
constexpr int32_t SellRows = 25;   // whatever the bag's size

void whiteText(int32_t x, int32_t y, const std::string& text) {
  DrawD3DTextAutoWidth(x, y, text, "Arial", PackArgb(255, 255, 255, 255), 8, false, false, 0);
}

// What the chosen row's slot would fetch.
std::string sellStatus(int32_t slot) {
  const int32_t n = GetPlayerInvItemNum(LocalPlayerIndex, slot);
  // Slot contents are checked against the item table before indexing; 0 is an empty slot and gives
  // no item.
  const ItemRec* item = n > 0 && static_cast<size_t>(n) < Item.size() ? &Item[static_cast<size_t>(n)] : nullptr;
  if (!item || item->Type == 15) return platform::cp("Nieprawidłowy wybór!");
  const std::string price = std::to_string(item->Price);
  // Worn is tested before the price, so a worn item gets the starred text whatever it costs.
  if (slotIsWorn(slot)) return "Sprzedaj za " + price + platform::cp(" złota (*)");
  if (item->Price < 1) return platform::cp("Nie na sprzedaż.");
  return "Sprzedaj za " + price + platform::cp(" złota");
}

}  // namespace

void ClearSellList() { state = {}; }

void DrawSellList() {
  if (SellWindowOpen <= 0) return;
  const int32_t sx = GuiX + 250, sy = GuiY + 30;
  BindTexture(SellSheet);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(sx),
                            .Y = static_cast<float>(sy),
                            .W = 285,
                            .H = 490,
                            .SrcX = 1,
                            .SrcY = 1,
                            .SrcW = 285,
                            .SrcH = 490});
  std::string status;
  for (int32_t i = 0; i < SellRows; ++i) {
    const SellRowRec& r = SellRow[static_cast<size_t>(i)];
    const int32_t s = i + 1;
    const bool chosen = r.Selected == -1;
    // With no row chosen the status stays empty and its line is drawn blank.
    if (chosen) status = sellStatus(s);
    BindTexture(0);
    const auto x = static_cast<float>(r.Left), y = static_cast<float>(r.Top + 2);
    // Both bars are translucent and the red one is drawn second, so a row that is worn and chosen
    // shows the two blended under its name.
    if (slotIsWorn(s)) DrawColorRect(x, y, 120, 10, 100, 0, 255, 0);
    if (chosen) DrawColorRect(x, y, 120, 10, 120, 255, 0, 0);
    whiteText(r.Left, r.Top, r.Caption);
  }
  whiteText(sx + 80, sy + 403, status);
  whiteText(sx + 105, sy + 436, "Sprzedaj");
}

namespace frmHalcyra {

void DodajDoSklepu(const std::string& Nazwa) {
  // The limit of 48 keeps the index inside the 49 rows when the bag is larger.
  const int32_t last = std::min<int32_t>(GetInventorySize(), static_cast<int32_t>(SellRow.size()) - 1);
  for (int32_t i = 0; i <= last; ++i) {
    SellRowRec& r = state.SellRow[static_cast<size_t>(i)];
    if (!r.Caption.empty()) continue;
    r.Caption = Nazwa;
    return;
  }
}

// Also called after a sale to fill the names anew. It leaves Selected alone, so the chosen row
// stays chosen.
void PokazSprzedaz() {
  const int32_t bag = std::min<int32_t>(GetInventorySize(), static_cast<int32_t>(SellRow.size()));
  const int32_t me = LocalPlayerIndex;
  for (int32_t i = 0; i < static_cast<int32_t>(SellRow.size()); ++i) {
    SellRowRec& r = state.SellRow[static_cast<size_t>(i)];
    const int32_t s = i + 1;
    if (s > bag) {
      // A row past the bag keeps no name from a bigger bag before.
      r.Caption.clear();
      continue;
    }
    // The windows' origin is taken at this call and stored in the rows. Each row is 11 pixels
    // below the last: row 2 has its top at GuiY + 122 and its bottom at GuiY + 130.
    r.Left = GuiX + 320;
    r.Top = GuiY + 100 + 11 * i;
    r.Right = r.Left + 100;
    r.Bottom = r.Top + 8;
    const int32_t n = GetPlayerInvItemNum(me, s);
    r.Caption = std::to_string(s) + "> " +
                (n > 0 ? GetItemDisplayName(n, GetPlayerInvItemRarity(me, s), GetPlayerInvItemBonus2(me, s))
                       : std::string("Pusty"));
  }
  // Closing only hides the shop window; the shop number that sales are sent to remains set.
  gui::closeShop();
  state.SellWindowOpen = 1;
}

}  // namespace frmHalcyra

namespace gui {

AfterPress pressSellList(const Press& p) {
  if (SellWindowOpen <= 0) return AfterPress::GoesOn;
  const int32_t sx = GuiX + 250, sy = GuiY + 30;
  // The sell and close areas share this band of heights and differ only in X.
  if (inside(p.Y, sy + 432, sy + 455)) {
    if (inside(p.X, sx + 90, sx + 162)) {
      for (int32_t i = 0; i < SellRows; ++i)
        if (SellRow[static_cast<size_t>(i)].Selected == -1) frmHalcyra::Sprzedaj(i);
      // The refill runs at once. For a stackable item Sprzedaj has only opened the amount box by
      // then, so nothing is sold yet.
      frmHalcyra::PokazSprzedaz();
    }
    if (inside(p.X, sx + 170, sx + 194)) {
      state.SellWindowOpen = 0;
      for (SellRowRec& r : state.SellRow) r.Caption.clear();
    }
  }
  for (int32_t j = 0; j < SellRows; ++j) {
    const SellRowRec& r = SellRow[static_cast<size_t>(j)];
    if (!inside(p.X, r.Left, r.Right) || !within(p.Y, r.Top, r.Bottom + 2)) continue;
    // Choosing row j resets the other visible rows, which keeps a single row chosen and a single
    // sale per press.
    for (int32_t i = 0; i < SellRows; ++i) state.SellRow[static_cast<size_t>(i)].Selected = i == j ? -1 : 0;
    break;
  }
  return AfterPress::GoesOn;
}

void moveOverSellList(const Press& at) {
  if (SellWindowOpen <= 0) return;
  for (int j = 0; j < SellRows; ++j) {
    const SellRowRec& r = SellRow[static_cast<size_t>(j)];
    // Every row is reported, the ones not under the pointer as false, so the mark leaves a row
    // when the pointer does.
    setInvRowHover(j, inside(at.X, r.Left, r.Right) && within(at.Y, r.Top, r.Bottom + 2));
  }
}

}  // namespace gui
