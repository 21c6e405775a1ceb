// The premium shop's item of the day, as the server last sent it. The shop's
// flag and page are in gui/ingame_windows.h.
#pragma once

#include <cstdint>
#include <string>

struct PremiumShopState {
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
extern PremiumShopState premiumShop;
}  // namespace gui

inline int32_t& DailyItemNum = gui::premiumShop.DailyItemNum;
inline int32_t& DailyItemUpgrade = gui::premiumShop.DailyItemUpgrade;
inline int32_t& DailyItemBonus1 = gui::premiumShop.DailyItemBonus1;
inline int32_t& DailyItemBonus2 = gui::premiumShop.DailyItemBonus2;
inline uint8_t& DailyItemRarity = gui::premiumShop.DailyItemRarity;
inline uint8_t& DailyItemStock = gui::premiumShop.DailyItemStock;
inline int32_t& DailyItemPrice = gui::premiumShop.DailyItemPrice;
inline int32_t& PremiumX = gui::premiumShop.PremiumX;
inline int32_t& PremiumY = gui::premiumShop.PremiumY;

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
