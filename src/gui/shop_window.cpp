/*
 * Draws the open NPC shop from the shop and item tables and turns presses on it into page changes,
 * closing and buy packets. ShopPage counts from 0 and goods from 1, and the lookup helpers check
 * both against the tables, so a bad number draws nothing instead of reading outside them. What is
 * bought is ShopSelectedIndex, which is set elsewhere, so the pointer must have been handled
 * before a press can buy the right good. Selling starts from a bag row and either sends its packet
 * at once or first asks for an amount.
 */
#include "gui/shop_window.h"

#include "core/ui_flags.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/gui_buttons.h"
#include "gui/ingame_windows.h"
#include "gui/input_box.h"
#include "gui/item_icon.h"
#include "gui/item_tooltip.h"
#include "gui/screen_position.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {

constexpr int32_t ShopSheet = 37;  // 1024 x 1024
constexpr int32_t GoodsPerPage = 5;
// Counted from 0, so there are sixteen pages: page 15 shows goods 76 to 80 and is labelled
// "Strona: 16".
constexpr int32_t LastPage = 15;

// The open shop's record, or nullptr. Number 0 means no shop, though the table has an entry there.
const ShopRec* openShop() {
  if (ShopNum < 1 || static_cast<size_t>(ShopNum) >= Shop.size()) return nullptr;
  return &Shop[static_cast<size_t>(ShopNum)];
}

// Good `index` (1 to 200) of the open shop; nullptr outside the tables.
const ShopItemRec* good(int32_t index) {
  const ShopRec* shop = openShop();
  if (!shop || index < 1 || index > MaxShopItems) return nullptr;
  return &shop->TradeItem[static_cast<size_t>(index)];
}

// An item number outside the table gives an empty text, so callers can append the result without a
// check.
std::string itemName(int32_t item) {
  if (item < 1 || static_cast<size_t>(item) >= Item.size()) return {};
  return platform::trim(Item[static_cast<size_t>(item)].Name);
}

std::string itemDesc(int32_t item) {
  if (item < 1 || static_cast<size_t>(item) >= Item.size()) return {};
  return platform::trim(Item[static_cast<size_t>(item)].Desc);
}

void arial(int32_t x, int32_t y, const std::string& text, int32_t colour, int32_t size, int32_t w, int32_t h) {
  DrawD3DTextArial(x, y, text, "Arial", colour, size, false, false, w, h, 0);
}

using gui::inside;

}  // namespace

void DrawShopGoodIcon(int32_t x, int32_t y, int32_t n) {
  // n counts rows from 0 while goods count from 1: on page 2, n = 3 gives 5 * 2 + 3 + 1 = good 14.
  const ShopItemRec* g = good(GoodsPerPage * ShopPage + n + 1);
  if (!g || g->ItemNum <= 0) return;
  int32_t rotation = 0;
  DrawItemIcon(x, y, g->ItemNum, 255, 255, 255, 255, rotation);
}

void DrawShopWindow() {
  if (ShopWindow <= 0) return;
  // The press areas in pressShopWindow are written from GuiX and GuiY, not from this origin, so
  // moving the window means changing both. The first icon is drawn at GuiX + 260, GuiY + 159, and
  // its press area runs from 261 and 160.
  const int32_t wx = GuiX + 198, wy = GuiY + 85;
  const int32_t yellow = PackArgb(255, 255, 255, 0), white = PackArgb(255, 255, 255, 255);
  BindTexture(ShopSheet);
  DrawTexturedQuad(static_cast<float>(wx), static_cast<float>(wy), 345, 423, 350, 380, 345, 423, 255, 255, 255, 255,
                   1024, 1024, 0);
  const ShopRec* shop = openShop();
  for (int32_t k = 1; k <= GoodsPerPage; ++k) {
    const ShopItemRec* g = good(GoodsPerPage * ShopPage + k);
    // An empty good leaves its row blank and the later ones keep their places. Past this check
    // shop is not null either, since good() finds a record only in an open shop.
    if (!g || g->ItemNum == 0) continue;
    arial(wx + 114, wy + 17 + 56 * k, GetItemDisplayName(g->ItemNum, 0, 0), yellow, 10, 50, 340);
    // A currency that is not in the item table leaves the line ending in the blank.
    arial(wx + 114, wy + 35 + 56 * k,
          platform::cp("Cena przedmiotu: ") + std::to_string(g->Price) + " " + itemName(shop->CurrencyItem), white, 8,
          180, 310);
    DrawShopGoodIcon(wx + 62, wy + 18 + 56 * k, k - 1);
  }
  arial(wx + 156, wy + 345, "Strona: " + std::to_string(ShopPage + 1), yellow, 8, 180, 310);
  if (shop && shop->BuysItems == 1) DrawGuiButton(wx + 56, wy + 368, "Sprzedaj", 23);
  if (shop && shop->FixesItems == 1) DrawGuiButton(wx + 174, wy + 368, "Napraw", 24);
  if (ShopSelected > 0) {
    // Name and description come from the item number, the amount from the good's index; if that
    // index is out of range the tooltip gets amount 0.
    const ShopItemRec* g = good(ShopSelectedIndex);
    DrawItemTooltip(ShopSelected, GetItemDisplayName(ShopSelected, 0, 0), 0, 0, g ? g->Amount : 0, "", "",
                    itemDesc(ShopSelected), 230, -30, 0, 0);
  }
}

namespace frmHalcyra {

void Buy(int32_t shopItemIndex) {
  SendData(net::packet("buy", {std::to_string(ShopNum), std::to_string(shopItemIndex)}));
}

void Sprzedaj(int32_t row) {
  // Rows count from 0 and bag slots from 1, so row 0 sells slot 1.
  const int32_t s = row + 1;
  const int32_t n = GetPlayerInvItemNum(LocalPlayerIndex, s);
  if (n <= 0 || static_cast<size_t>(n) >= Item.size()) return;
  const ItemRec& item = Item[static_cast<size_t>(n)];
  // Currency is never sold, and an item without a price is not for sale.
  if (item.Type == 15 || item.Price < 1) return;
  if (item.Stackable != 1) {
    SendData(net::packet("sellitem", {std::to_string(SellShopNum), std::to_string(n), std::to_string(s), "1"}));
    return;
  }
  // The input box is given only its question, so the item and slot are kept here for when the
  // amount is entered.
  SellAmountItem = n;
  SellAmountSlot = s;
  const std::string name = GetItemDisplayName(n, GetPlayerInvItemRarity(LocalPlayerIndex, s),
                                              GetPlayerInvItemBonus2(LocalPlayerIndex, s));
  OpenInputBox("Sprzedaj", "Ile " + name + platform::cp(" chciałbyś sprzedać?"), 7, true, 0);
}

}  // namespace frmHalcyra

namespace gui {

AfterPress pressShopWindow(const Press& p) {
  if (ShopWindow <= 0) return AfterPress::GoesOn;
  const auto at = [&](int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    return inside(p.X, GuiX + x0, GuiX + x1) && inside(p.Y, GuiY + y0, GuiY + y1);
  };
  // The page guards keep ShopPage between 0 and LastPage. The areas are tested one after another
  // without an early return, and the press goes on to later handlers even after a hit.
  if (at(262, 282, 430, 450) && ShopPage > 0) --ShopPage;
  if (at(447, 489, 430, 450) && ShopPage < LastPage) ++ShopPage;
  if (at(495, 515, 147, 167)) ShopWindow = 0;
  // Each icon buys the good the pointer last rested on, also an empty one.
  static constexpr int32_t Rows[GoodsPerPage][2] = {{160, 191}, {217, 248}, {273, 305}, {329, 362}, {384, 416}};
  for (const auto& r : Rows)
    if (at(261, 291, r[0], r[1])) frmHalcyra::Buy(ShopSelectedIndex);
  return AfterPress::GoesOn;
}

}  // namespace gui
