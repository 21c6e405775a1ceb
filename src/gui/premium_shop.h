// The premium shop's item of the day, as the server last sent it. The shop's
// flag and page are in gui/ingame_windows.h.
#pragma once

#include <cstdint>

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

void ClearPremiumShop();
