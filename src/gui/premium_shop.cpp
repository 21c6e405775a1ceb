/*
 * Holds the premium shop's state and resets it to defaults.
 */
#include "gui/premium_shop.h"

namespace gui {

PremiumShopState premiumShop;

}  // namespace gui

void ClearPremiumShop() { gui::premiumShop = {}; }
