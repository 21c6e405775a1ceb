// The premium shop "Sklepik Premium": its pages of offers, the option under
// the pointer, and the item of the day as the server last sent it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/window_table.h"

// An option cell that the mouse moves test: its corner and whether the pointer is over it.
struct HoverCellRec {
  int32_t X = 0;
  int32_t Y = 0;
  bool Hover = false;

  bool operator==(const HoverCellRec&) const = default;
};

// The item of the day's fields, as "pdnia" carries them.
struct DailyItemRec {
  int32_t Num = 0;
  int32_t Upgrade = 0;
  int32_t Bonus1 = 0;
  int32_t Bonus2 = 0;
  uint8_t Rarity = 0;
  uint8_t Stock = 0;
  int32_t Price = 0;
};

struct PremiumShopState {
  // Shown, and its page (13 the teleport page).
  bool PremiumWindow = false;
  int32_t PremiumPage = 0;
  // The option cells 1 to 25 (a cell with X 0 is not drawn).
  std::array<HoverCellRec, 26> PremiumOption{};
  // The option cell under the pointer (1 to 25, 0 none), kept by the mouse
  // moves, and the pointer when that cell was found.
  int32_t PremiumHoverOption = 0;
  int32_t PremiumHoverX = 0;
  int32_t PremiumHoverY = 0;
  int32_t DailyItemNum = 0;
  int32_t DailyItemUpgrade = 0;  // shown as "+n" after the name
  int32_t DailyItemBonus1 = 0;
  int32_t DailyItemBonus2 = 0;
  uint8_t DailyItemRarity = 0;
  // Pieces still to be had; 0 shows the item as sold out.
  uint8_t DailyItemStock = 0;
  // The stock line (or the sold-out line) shows only while 1 or more.
  int32_t DailyItemPrice = 0;
  // The shop's origin, set at every draw.
  int32_t PremiumX = 0;
  int32_t PremiumY = 0;

  bool operator==(const PremiumShopState&) const = default;
};

namespace gui {
// Read-only: only premium_shop.cpp writes it.
const PremiumShopState& premiumShop();
}  // namespace gui

inline const bool& PremiumWindow = gui::premiumShop().PremiumWindow;
inline const int32_t& PremiumPage = gui::premiumShop().PremiumPage;
inline const std::array<HoverCellRec, 26>& PremiumOption = gui::premiumShop().PremiumOption;
inline const int32_t& PremiumHoverOption = gui::premiumShop().PremiumHoverOption;
inline const int32_t& PremiumHoverX = gui::premiumShop().PremiumHoverX;
inline const int32_t& PremiumHoverY = gui::premiumShop().PremiumHoverY;

inline const int32_t& DailyItemNum = gui::premiumShop().DailyItemNum;
inline const int32_t& DailyItemUpgrade = gui::premiumShop().DailyItemUpgrade;
inline const int32_t& DailyItemBonus1 = gui::premiumShop().DailyItemBonus1;
inline const int32_t& DailyItemBonus2 = gui::premiumShop().DailyItemBonus2;
inline const uint8_t& DailyItemRarity = gui::premiumShop().DailyItemRarity;
inline const uint8_t& DailyItemStock = gui::premiumShop().DailyItemStock;
inline const int32_t& DailyItemPrice = gui::premiumShop().DailyItemPrice;
inline const int32_t& PremiumX = gui::premiumShop().PremiumX;
inline const int32_t& PremiumY = gui::premiumShop().PremiumY;

void ClearPremiumShop();

// Draws the shop "Sklepik Premium" while PremiumWindow is set: its page's
// offer rows (registered in PremiumOption for the pointer) and buttons.
void DrawPremiumShop();
// One offer row at (x, y): its boxes, the "Kup!" button number n, caption and icon.
void DrawPremiumOptionButton(int32_t x, int32_t y, int32_t icon, const std::string& caption, int32_t n);
// No offer row is shown until the page draws its own.
void ResetPremiumButtons();
// The description panel (or, for the item of the day, its tooltip) of the row under the pointer.
void DrawPremiumOptionInfo();
// The HUD's premium button: closes an open shop; otherwise opens it on its
// first page and asks for the item of the day afresh.
void TogglePremiumShop();
namespace gui {
// The page buttons: "Następna", "Poprzednia", "Wróć" to the first page, and
// the teleport offer's "Kup!", which opens the page of places.
void nextPremiumPage();
void previousPremiumPage();
void showPremiumFirstPage();
void showPremiumTeleports();
// "Zamknij".
void closePremiumShop();
// A place of the teleport page asked for (option 10 to 12): the shop closes.
void buyPremiumTeleport(int32_t option);
// The item of the day as the server sent it ("pdnia").
void setDailyItem(const DailyItemRec& item);
// The option cell under the pointer (move step 8).
void moveOverPremiumOptions(const Press& at);
}  // namespace gui
