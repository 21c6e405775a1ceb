/*
 * Runs the NPC shop window and the selling and repairing that start from it. Pointer moves record
 * which good lies under the pointer, and a press on an icon buys that recorded good. Buying names
 * the shop in ShopNum, while selling and repairing name SellShopNum, which OpenShop sets. Selling
 * a stackable item takes two steps: Sprzedaj keeps the item and slot and opens an input box, and
 * acceptSellAmount sends the sale once an amount is accepted.
 */
#include "gui/shop_window.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/bag_window.h"
#include "gui/gui_buttons.h"
#include "gui/input_box.h"
#include "gui/item_icon.h"
#include "gui/item_tooltip.h"
#include "gui/screen_position.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The shop window's state: only this file writes it.
ShopWindowState state;
}  // namespace

namespace gui {
const ShopWindowState& shopWindow() { return state; }
namespace testing {
ShopWindowState& shopWindow() { return state; }
}  // namespace testing

// Only the window is hidden. Both shop numbers stay, and the sell list, which calls this as it
// opens, still needs SellShopNum.
void closeShop() { state.ShopWindow = 0; }
void clearShopHover() { state.ShopSelected = 0; }
}  // namespace gui

namespace {

constexpr int32_t ShopSheet = 37;  // 1024 x 1024
constexpr int32_t GoodsPerPage = 5;
// Pages count from 0, so there are 16, and the last one ends at good 5 * 15 + 5 = 80.
constexpr int32_t LastPage = 15;

// Table index 0 is not a shop here; a number outside the table gives nullptr, and the window is
// then drawn without goods or buttons.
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

// An item outside the table has an empty name, so callers need no check of their own.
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

// The goods' icon rows, top and bottom below the windows' origin; the pointer
// rests on and buys through them.
constexpr int32_t GoodRows[GoodsPerPage][2] = {{160, 191}, {217, 248}, {273, 305}, {329, 362}, {384, 416}};

}  // namespace

void ClearShopWindow() { state = {}; }

// Besides opening the window this sets the shop for sales and repairs. OpenShopWindow alone leaves
// that number as it was.
void OpenShop(int16_t shop) {
  OpenShopWindow(shop);
  state.SellShopNum = shop;
}

// The window opens on its first page even for an unknown shop number; such a shop just counts as
// not buying. The result tells whether the shop buys items.
bool OpenShopWindow(int32_t shop) {
  state.ShopWindow = 1;
  state.ShopNum = shop;
  state.ShopPage = 0;
  state.ShopBuys =
      shop >= 1 && static_cast<size_t>(shop) < Shop.size() && Shop[static_cast<size_t>(shop)].BuysItems == 1;
  return ShopBuys;
}

void DrawShopGoodIcon(int32_t x, int32_t y, int32_t n) {
  // n counts from 0 within the page and goods count from 1: on page 2, n = 3 gives 5 * 2 + 3 + 1 =
  // 14.
  const ShopItemRec* g = good(GoodsPerPage * ShopPage + n + 1);
  if (!g || g->ItemNum <= 0) return;
  int32_t rotation = 0;
  DrawItemIcon(x, y, g->ItemNum, 255, 255, 255, 255, rotation);
}

void DrawShopWindow() {
  if (ShopWindow <= 0) return;
  const int32_t wx = GuiX + 198, wy = GuiY + 85;
  const int32_t yellow = PackArgb(255, 255, 255, 0), white = PackArgb(255, 255, 255, 255);
  BindTexture(ShopSheet);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(wx),
                            .Y = static_cast<float>(wy),
                            .W = 345,
                            .H = 423,
                            .SrcX = 350,
                            .SrcY = 380,
                            .SrcW = 345,
                            .SrcH = 423});
  const ShopRec* shop = openShop();
  for (int32_t k = 1; k <= GoodsPerPage; ++k) {
    const ShopItemRec* g = good(GoodsPerPage * ShopPage + k);
    // A good is found only when the shop is, so past this test the shop pointer can be used for
    // the currency. Empty goods leave their place on the page blank.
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
  // The tooltip is drawn last so that it covers the goods and the buttons.
  if (ShopSelected > 0) {
    const ShopItemRec* g = good(ShopSelectedIndex);
    DrawItemTooltip(ShopSelected, GetItemDisplayName(ShopSelected, 0, 0), 0, 0, g ? g->Amount : 0, "", "",
                    itemDesc(ShopSelected), 230, -30, 0, 0);
  }
}

void DrawSellRepairHint() {
  // The hint stands in a box ending at the pointer and starting 20 pixels above it.
  const auto hint = [](const char* utf8) {
    const std::string text = platform::cp(utf8);
    DrawD3DTextShadow(TextArgs{.X = MouseX - 100,
                               .Y = MouseY - 20,
                               .Text = text,
                               .Face = "Arial",
                               .Colour = PackArgb(255, 255, 255, 255),
                               .Size = 8,
                               .Bold = true,
                               .Width = 100,
                               .Height = 50,
                               .Format = 17});
  };
  if (SellMode) hint("Kliknij na przedmiot, który chcesz sprzedać.");
  if (RepairMode) hint("Kliknij na przedmiot, który chcesz naprawić.");
}

namespace frmHalcyra {

void Buy(int32_t shopItemIndex) { SendBuyItem(ShopNum, shopItemIndex); }

// Takes a row counted from 0 and works on slot row + 1. Both the sell list and the bag's sell mode
// come through here, so the refusals below hold for either.
void Sprzedaj(int32_t row) {
  const int32_t s = row + 1;
  const int32_t n = GetPlayerInvItemNum(LocalPlayerIndex, s);
  if (n <= 0 || static_cast<size_t>(n) >= Item.size()) return;
  const ItemRec& item = Item[static_cast<size_t>(n)];
  // Currency is never sold, and an item without a price is not for sale.
  if (item.Type == 15 || item.Price < 1) return;
  // Without stacking there is no amount to ask for, so one piece is sent at once.
  if (item.Stackable != 1) {
    SendSellItem(SellShopNum, n, s, 1);
    return;
  }
  // The answer arrives later through acceptSellAmount, which is given only the typed text, so item
  // and slot must be kept before the box opens.
  state.SellAmountItem = n;
  state.SellAmountSlot = s;
  const std::string name = gui::bagSlotName(s);
  OpenInputBox("Sprzedaj", "Ile " + name + platform::cp(" chciałbyś sprzedać?"), true, 0, &gui::acceptSellAmount);
}

}  // namespace frmHalcyra

namespace gui {

// The areas are offsets from the windows' origin. None of them ends the press, so the rest of the
// cascade still gets it.
AfterPress pressShopWindow(const Press& p) {
  if (ShopWindow <= 0) return AfterPress::GoesOn;
  const auto at = [&](int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    return inside(p.X, GuiX + x0, GuiX + x1) && inside(p.Y, GuiY + y0, GuiY + y1);
  };
  if (at(262, 282, 430, 450) && ShopPage > 0) --state.ShopPage;
  // Turning forward stops at LastPage, not at the last filled page, so empty pages can be reached.
  if (at(447, 489, 430, 450) && ShopPage < LastPage) ++state.ShopPage;
  if (at(495, 515, 147, 167)) state.ShopWindow = 0;
  // Each icon buys the good the pointer last rested on, also an empty one.
  for (const auto& r : GoodRows)
    if (at(261, 291, r[0], r[1])) frmHalcyra::Buy(ShopSelectedIndex);
  return AfterPress::GoesOn;
}

void acceptSellAmount(const std::string& typed) {
  const std::optional<int32_t> amount = acceptedAmount(typed);
  // Without an accepted amount nothing is sent and the box stays open for another try.
  if (!amount) return;
  state.SellAmount = *amount;
  SendSellItem(SellShopNum, SellAmountItem, SellAmountSlot, SellAmount);
  CloseInputBox();
}

// Only sets the mode and shows the bag; the next press is taken by pressInSellMode.
void startSelling() {
  state.SellMode = true;
  openBagWindow();
}

void startRepairing() {
  state.RepairMode = true;
  openBagWindow();
}

// The mode lasts for one press. A press on no bag slot just ends it and goes on to the other
// windows.
AfterPress pressInSellMode(const Press&) {
  if (!SellMode) return AfterPress::GoesOn;
  // The slot is read before clearBagHover is called below.
  const int32_t slot = HoverBagRow;
  state.SellMode = false;
  clearBagHover();
  if (slot <= 0) return AfterPress::GoesOn;
  // Slots count from 1 and Sprzedaj expects a row from 0, hence the subtraction.
  frmHalcyra::Sprzedaj(slot - 1);
  return AfterPress::Ends;
}

// Works like the sell mode, but the slot is sent as it is and no item or price is checked here.
AfterPress pressInRepairMode(const Press&) {
  if (!RepairMode) return AfterPress::GoesOn;
  const int32_t slot = HoverBagRow;
  state.RepairMode = false;
  clearBagHover();
  if (slot <= 0) return AfterPress::GoesOn;
  SendFixItem(SellShopNum, slot);
  return AfterPress::Ends;
}

// Uses the same icon column and rows as the buying press, so what is bought is what was last
// pointed at. Away from the icons it changes nothing.
void moveOverShopEntries(const Press& at) {
  if (ShopWindow <= 0 || !inside(at.X, GuiX + 261, GuiX + 291)) return;
  for (int k = 0; k < GoodsPerPage; ++k) {
    if (!inside(at.Y, GuiY + GoodRows[k][0], GuiY + GoodRows[k][1])) continue;
    // On page 1 the third icon has k = 2 and gives 1 * 5 + 2 + 1 = 8.
    state.ShopSelectedIndex = ShopPage * GoodsPerPage + k + 1;
    // Cleared first, so that an index outside the tables leaves no item and no tooltip is drawn.
    state.ShopSelected = 0;
    if (ShopNum >= 1 && ShopNum <= MaxShops && ShopSelectedIndex <= MaxShopItems)
      state.ShopSelected = Shop[static_cast<size_t>(ShopNum)].TradeItem[static_cast<size_t>(ShopSelectedIndex)].ItemNum;
  }
}

}  // namespace gui
