// The NPC shop window: five goods a page with icon, name and price, the page
// line, the buttons that switch the bag to selling or repairing, and the
// tooltip of the good under the pointer; also the sale of a bag slot to the
// shop, the bag's sell and repair modes and their hint at the pointer.
#pragma once

#include <cstdint>
#include <string>

#include "gui/window_table.h"

struct ShopWindowState {
  // Open (1), the shop shown and its page, whether the shop buys from players,
  // and the shop that selling and repairing address.
  int32_t ShopWindow = 0;
  int32_t ShopNum = 0;
  int32_t ShopPage = 0;
  bool ShopBuys = false;
  int16_t SellShopNum = 0;
  // The good under the pointer, kept by the mouse moves: its item (0 none)
  // and its index in the shop.
  int32_t ShopSelected = 0;
  int32_t ShopSelectedIndex = 0;
  // The sale the amount box asks for: the amount, the item and its bag slot.
  int32_t SellAmount = 0;
  int32_t SellAmountItem = 0;
  int32_t SellAmountSlot = 0;
  // The next press on a bag slot sells it, or repairs it, at the shop.
  bool SellMode = false;
  bool RepairMode = false;

  bool operator==(const ShopWindowState&) const = default;
};

namespace gui {
// Read-only: only shop_window.cpp writes it.
const ShopWindowState& shopWindow();
// The close box, walking, and the sell list's close shut the window.
void closeShop();
// No good is under the pointer (each move starts so).
void clearShopHover();
}  // namespace gui

inline const int32_t& ShopWindow = gui::shopWindow().ShopWindow;
inline const int32_t& ShopNum = gui::shopWindow().ShopNum;
inline const int32_t& ShopPage = gui::shopWindow().ShopPage;
inline const bool& ShopBuys = gui::shopWindow().ShopBuys;
inline const int16_t& SellShopNum = gui::shopWindow().SellShopNum;
inline const int32_t& ShopSelected = gui::shopWindow().ShopSelected;
inline const int32_t& ShopSelectedIndex = gui::shopWindow().ShopSelectedIndex;
inline const int32_t& SellAmount = gui::shopWindow().SellAmount;
inline const int32_t& SellAmountItem = gui::shopWindow().SellAmountItem;
inline const int32_t& SellAmountSlot = gui::shopWindow().SellAmountSlot;
inline const bool& SellMode = gui::shopWindow().SellMode;
inline const bool& RepairMode = gui::shopWindow().RepairMode;

void ClearShopWindow();

// Opens the NPC shop window on the shop ("goshop"); selling and repairing then address it.
void OpenShop(int16_t shop);
// The window open on the shop's first page; whether the shop buys from players.
bool OpenShopWindow(int32_t shop);

// Draws the shop window while ShopWindow is above 0.
void DrawShopWindow();
// The icon of good 5 * ShopPage + n + 1 of the open shop at (x, y); nothing
// for an empty good or one outside the tables.
void DrawShopGoodIcon(int32_t x, int32_t y, int32_t n);
// The hint at the pointer while the bag sells or repairs.
void DrawSellRepairHint();

namespace frmHalcyra {
// Buys good `shopItemIndex` (1 to 200) of the open shop; the server decides.
void Buy(int32_t shopItemIndex);
// Sells the bag slot shown in row `row` (slot row + 1) to the open NPC shop;
// a stackable item asks the amount first.
void Sprzedaj(int32_t row);
}  // namespace frmHalcyra

namespace gui {
// The shop's pages, close and goods (row 31 of the press cascade).
AfterPress pressShopWindow(const Press& p);
// "Zaakceptuj" on the amount Sprzedaj asked for: a whole amount of 1 or more
// goes to the shop and closes the box; anything else leaves it waiting.
void acceptSellAmount(const std::string& typed);
// The buttons "Sprzedaj" and "Napraw": the bag opens and its next press sells,
// or repairs.
void startSelling();
void startRepairing();
// The bag's sell and repair modes: the next press sells, or repairs, the slot
// under the pointer at the shop (rows 7 and 8).
AfterPress pressInSellMode(const Press& press);
AfterPress pressInRepairMode(const Press& press);
// The good under the pointer (move step 25).
void moveOverShopEntries(const Press& at);
}  // namespace gui
