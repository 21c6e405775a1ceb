/*
 * Draws the premium shop page by page and links its offers to hover cards and requests by button
 * number. DrawPremiumShop clears the hover cells and DrawPremiumOptionButton refills those of the
 * offers on the page; moveOverPremiumOptions then searches the cells, and DrawPremiumOptionInfo
 * shows the card for the number found. The cells therefore match what was drawn last, and a draw
 * has to come before a hover can hit. TogglePremiumShop empties the item of the day and asks for
 * it, and setDailyItem fills it in when the answer comes.
 */
#include "gui/premium_shop.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/gui_buttons.h"
#include "gui/item_icon.h"
#include "gui/item_rules.h"
#include "gui/item_tooltip.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The premium shop's state: only this file writes it.
PremiumShopState state;
}  // namespace

namespace gui {

const PremiumShopState& premiumShop() { return state; }
namespace testing {
PremiumShopState& premiumShop() { return state; }
}  // namespace testing

}  // namespace gui

void ClearPremiumShop() { state = {}; }

namespace gui {

namespace {
// Lies apart from the offer pages 0 and 1, so stepping between those two does not reach it.
constexpr int32_t TeleportPage = 13;
}  // namespace

// The page is not checked against a range here. The drawing offers "Następna" only on page 0 and
// "Poprzednia" only on page 1; other callers have to keep the page to one that is drawn.
void nextPremiumPage() { ++state.PremiumPage; }
void previousPremiumPage() { --state.PremiumPage; }
void showPremiumFirstPage() { state.PremiumPage = 0; }
void showPremiumTeleports() { state.PremiumPage = TeleportPage; }
// Only the flag changes; page and daily item stay until TogglePremiumShop resets them at the next
// opening.
void closePremiumShop() { state.PremiumWindow = false; }

void buyPremiumTeleport(int32_t option) {
  SendPremiumRequest(option);
  closePremiumShop();
}

// Touches neither the page nor the open flag, so an answer that arrives after the shop was closed
// does not open it again.
void setDailyItem(const DailyItemRec& item) {
  state.DailyItemNum = item.Num;
  state.DailyItemUpgrade = item.Upgrade;
  state.DailyItemBonus1 = item.Bonus1;
  state.DailyItemBonus2 = item.Bonus2;
  state.DailyItemRarity = item.Rarity;
  state.DailyItemStock = item.Stock;
  state.DailyItemPrice = item.Price;
}

void moveOverPremiumOptions(const Press& at) {
  if (!PremiumWindow) return;
  for (int i = 1; i <= 25; ++i) {
    // Reset in the loop, so a search without a hit ends with 0.
    state.PremiumHoverOption = 0;
    const HoverCellRec& c = PremiumOption[static_cast<size_t>(i)];
    // X 0 marks a cell that the last draw did not fill. The area ends at c.X + 200, short of the
    // "Kup!" button at 220: an offer drawn at (320, 320) is hovered from 323 to 520 across and
    // from 323 to 350 down.
    if (c.X > 0 && within(at.X, c.X + 3, c.X + 200) && within(at.Y, c.Y + 3, c.Y + 30)) {
      state.PremiumHoverOption = i;
      // The card is placed from this point, so it follows the pointer while it moves over the same
      // offer.
      state.PremiumHoverX = whole(at.X);
      state.PremiumHoverY = whole(at.Y);
      return;
    }
  }
}

}  // namespace gui

namespace {

constexpr int32_t PremiumSheet = 118;  // 512 x 1024
constexpr int32_t PanelSheet = 37;     // 1024 x 1024
constexpr int32_t Centre = static_cast<int32_t>(platform::d3d::DtCenter);
constexpr int32_t Wrapped = static_cast<int32_t>(platform::d3d::DtCenter | platform::d3d::DtWordBreak);
// Colours are ARGB with full alpha in the top byte; the cast is needed because the literal does
// not fit a signed 32-bit integer.
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFFF00);
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFF);

// The part of a text call that stays the same for both copies drawn by twice.
struct TextStyle {
  const char* face;
  int32_t size;
  bool bold;
  int32_t width, height, format;
};

// Black at (x, y), then the colour one pixel up and left.
void twice(int32_t x, int32_t y, const std::string& text, int32_t colour, const TextStyle& s) {
  for (const auto& [d, c] : {std::pair(0, static_cast<int32_t>(0xFF000000)), std::pair(-1, colour)})
    DrawD3DText({.X = x + d,
                 .Y = y + d,
                 .Text = text,
                 .Face = s.face,
                 .Colour = c,
                 .Size = s.size,
                 .Bold = s.bold,
                 .Width = s.width,
                 .Height = s.height,
                 .Format = s.format});
}

// One offer as shown. The button number ties the row to its hover cell and its card, so it has to
// be unique in the table and within the cells that moveOverPremiumOptions searches, 1 to 25.
struct PremiumOffer {
  int32_t button;
  int32_t page;
  // Counted from the window's top: 160 with the window at 160 draws the row at 320. Rows on a page
  // are 40 apart.
  int32_t rowY;
  int32_t icon;
  const char* caption;  // UTF-8
  // Text for the card only; nothing here calculates with it.
  const char* cost;
  const char* description;
};
// The captions and descriptions stay UTF-8 in the table and pass through platform::cp each time
// they are drawn. Number 1 is missing because it belongs to the item of the day.
const PremiumOffer Offers[] = {
    {2, 0, 160, 212, "Podwójne doświadczenie", "15 AM",
     "Aktywuje zdobywanie podwójnego doświadczenia za zabijanie potworów. Podwójne doświadczenie będzie aktywne przez "
     "jedną godzinę."},
    {3, 0, 200, 213, "Zwiększone szczęście", "10 AM",
     "Zmieniony zostaje modyfikator szczęścia. Zwiększona zostaje szansa zdobycia łupu w grze. Pamiętaj jednak, że "
     "zwiększone szczęście nie gwarantuje 100% powodzenia. Aktywne przez jedną godzinę."},
    {4, 0, 240, 214, "Automatyczne zbieranie", "5 AM",
     "Przedmioty wypadające z zabitych potworów będą wpadać wprost do Twojego plecaka, jeśli jest w nim miejsce. "
     "Aktywne przez jedną godzinę."},
    {5, 0, 280, 215, "Zamiana punktów", "100 AM",
     "Umożliwia rozdanie wszystkich punktów postaci od nowa. Wszystkie punkty statystyk zostaną zresetowane i będziesz "
     "mógł je rozdać ponownie według uznania."},
    {6, 0, 320, 1, "Złoto", "10 AM", "Ta opcja zamieni każde 10 Antycznych Monet na 3000 monet złota."},
    {20, 1, 160, 216, "Całkowite uleczenie", "2 AM",
     "Twoja energia życiowa i mana zostaną całkowicie uleczone. Użycie tej opcji jednak jest możliwe jedynie raz w "
     "ciągu 10 minut gry."},
    {18, 1, 200, 217, "Teleportacja", "2 AM",
     "Pozwoli Ci natychmiastowo przenieść się do swojego głównego miasta za pomocą teleportacji."},
    {19, 1, 240, 218, "Wielki plecak", "5 AM",
     "Podwaja wielkość Twojego plecaka. Dzięki temu możesz zmieścić w inwentarzu dwa razy więcej przedmiotów. Opcja "
     "ta jest aktywna przez 48 godzin."},
};

// The daily item's first bonus goes where the player stall passes Bonus2, because the stall's
// Bonus1 holds what is called the upgrade here.
std::string dailyItemName() { return GetItemDisplayName(DailyItemNum, DailyItemRarity, DailyItemBonus1); }

}  // namespace

// Without this, offers of the page shown before would keep their cells and still answer the
// pointer.
void ResetPremiumButtons() {
  for (HoverCellRec& c : state.PremiumOption) {
    c.X = 0;
    c.Y = 0;
  }
}

void DrawPremiumOptionButton(int32_t x, int32_t y, int32_t icon, const std::string& caption, int32_t n) {
  // A number outside the cell array still gets its row and button, but no hover.
  if (n >= 1 && n < static_cast<int32_t>(PremiumOption.size())) {
    state.PremiumOption[static_cast<size_t>(n)].X = x;
    state.PremiumOption[static_cast<size_t>(n)].Y = y;
  }
  // The item of the day's row is dark red.
  const uint8_t red = n == 1 ? 80 : 0;
  BindTexture(0);
  DrawBevelBox(static_cast<float>(x), static_cast<float>(y), 32, 32, 100, red, 0, 0);
  DrawBevelBox(static_cast<float>(x + 42), static_cast<float>(y), 300, 32, 100, red, 0, 0);
  // The button carries the same number as the hover cell, so the press and the card speak of the
  // same offer.
  DrawGuiButton(x + 220, y + 1, "Kup!", n);
  twice(x + 51, y + 9, caption, White,
        {"Arial", 9, true, 162, 30, static_cast<int32_t>(platform::d3d::DtCenter | platform::d3d::DtWordEllipsis)});
  int32_t rotation = 0;
  DrawItemIcon(x, y, icon, 255, 255, 255, 255, rotation);
}

void DrawPremiumShop() {
  if (!PremiumWindow) return;
  ResetPremiumButtons();
  // A fixed place, not counted from GuiX and GuiY as the party and stall windows are.
  state.PremiumX = 270;
  state.PremiumY = 160;
  const int32_t x = PremiumX, y = PremiumY;
  BindTexture(PremiumSheet);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x - 10),
                            .Y = static_cast<float>(y),
                            .W = 513,
                            .H = 450,
                            .SrcW = 512,
                            .SrcH = 450,
                            .TexW = 512});
  twice(x + 81, y + 21, "Sklepik Premium", Yellow, {"Georgia", 12, false, 300, 30, Centre});
  // Both offer pages share the item of the day, the notes and the coin line; the teleport page has
  // none of them.
  if (PremiumPage == 0 || PremiumPage == 1) {
    // The price is 0 from opening until the answer arrives, so neither the stock nor "WYPRZEDANE"
    // is claimed before it is known.
    if (DailyItemPrice >= 1) {
      const TextStyle s{"Arial", 9, true, 300, 30, Centre};
      if (DailyItemStock > 0)
        twice(x + 81, y + 54, platform::cp("Przedmiot dnia. Dostępna ilość: ") + std::to_string(DailyItemStock), Yellow,
              s);
      else
        twice(x + 81, y + 54, "Przedmiot dnia. WYPRZEDANE", static_cast<int32_t>(0xFFFF0000), s);
    }
    twice(x + 56, y + 111,
          platform::cp("Każdego dnia jest losowany specjalny przedmiot, który można kupić w ciągu 24 godzin. Ten "
                       "przedmiot jest dostępny tylko dziś!"),
          White, {"Arial", 8, false, 340, 50, Wrapped});
    BindTexture(0);
    DrawBevelBox(static_cast<float>(x + 50), static_cast<float>(y + 147), 343, 2, 100, 0, 0, 0);
    DrawBevelBox(static_cast<float>(x + 47), static_cast<float>(y + 396), 345, 30, 150, 0, 0, 50);
    DrawPremiumOptionButton(x + 50, y + 70, DailyItemNum, dailyItemName(), 1);
    // With no local player the line shows 0 coins.
    const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
    twice(x + 56, y + 404, "Posiadasz: " + std::to_string(me ? me->AncientCoins : 0) + " Antycznych Monet.",
          static_cast<int32_t>(0xFFB4FFB4), {"Arial", 9, true, 300, 30, 0});
    for (const PremiumOffer& o : Offers)
      if (o.page == PremiumPage) DrawPremiumOptionButton(x + 50, y + o.rowY, o.icon, platform::cp(o.caption), o.button);
  }
  // Page 0 can go on or close, page 1 only goes back, and the teleport page returns with "Wróć".
  // These buttons and the three towns fill no hover cell, so they have no card.
  if (PremiumPage == 0) {
    DrawGuiButton(x + 270, y + 360, platform::cp("Następna"), 7);
    DrawGuiButton(x + 46, y + 360, "Zamknij", 8);
  } else if (PremiumPage == 1) {
    DrawGuiButton(x + 46, y + 360, "Poprzednia", 9);
  } else if (PremiumPage == gui::TeleportPage) {
    twice(x + 56, y + 51, platform::cp("Gdzie chcesz się teleportować?") + "\r\n", White,
          {"Arial", 10, false, 340, 50, Wrapped});
    DrawGuiButton(x + 173, y + 80, "Vovurize", 26);
    DrawGuiButton(x + 173, y + 110, "Endurion", 27);
    DrawGuiButton(x + 173, y + 140, platform::cp("Międzyziemie"), 28);
    DrawGuiButton(x + 46, y + 390, platform::cp("Wróć"), 11);
  }
}

void DrawPremiumOptionInfo() {
  const int32_t n = PremiumHoverOption, x = PremiumHoverX, y = PremiumHoverY;
  if (n <= 0) return;
  if (n == 1) {
    // Until the answer arrives there is no item to describe, so its row shows no tooltip.
    if (DailyItemNum <= 0) return;
    // The number is checked against the table before it is used as an index; one beyond the end
    // gives an empty description.
    const std::string desc = static_cast<size_t>(DailyItemNum) < Item.size()
                                 ? platform::trim(Item[static_cast<size_t>(DailyItemNum)].Desc)
                                 : std::string();
    // The amount is fixed at 1, since the stock is shown in the window itself. The price goes into
    // the last argument but one, while the player stall uses the last.
    DrawItemTooltip(DailyItemNum, dailyItemName(), DailyItemUpgrade, DailyItemRarity, 1,
                    GetBonusAttributeText(DailyItemBonus1), GetBonusAttributeText(DailyItemBonus2), desc, x - 470,
                    y - 300, DailyItemPrice, 0);
    return;
  }
  const PremiumOffer* offer = nullptr;
  for (const PremiumOffer& o : Offers)
    if (o.button == n) offer = &o;
  BindTexture(PanelSheet);
  // The panel's right edge is at the pointer: for a pointer at (400, 350) it covers 210 to 400
  // across and 235 to 515 down.
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x - 190),
                            .Y = static_cast<float>(y - 115),
                            .W = 190,
                            .H = 280,
                            .SrcX = 192,
                            .SrcW = 190,
                            .SrcH = 280});
  // A number without a table entry leaves just the bare panel.
  if (!offer) return;
  // Here the black copy is the one at the given place and the colour one pixel up and left.
  twice(x - 170, y, platform::cp(offer->description), White, {"Arial", 8, false, 150, 115, Wrapped});
  twice(x - 170, y - 50, platform::cp(offer->caption), Yellow, {"Arial", 10, true, 150, 100, Wrapped});
  twice(x - 170, y + 130, "Koszt: " + std::string(offer->cost), Yellow, {"Arial", 10, true, 150, 100, Wrapped});
  // The panel's texture is still chosen from above, so it is released before the two plain
  // separator lines.
  BindTexture(0);
  DrawBevelBox(static_cast<float>(x - 168), static_cast<float>(y + 120), 148, 2, 100, 0, 0, 0);
  DrawBevelBox(static_cast<float>(x - 168), static_cast<float>(y - 15), 148, 2, 100, 0, 0, 0);
}

// Opening clears the old item before the request goes out, so yesterday's or a sold item is not
// shown while waiting and the answer is not wiped afterwards. The shop starts at page 0 each time,
// even if it was closed on another page.
void TogglePremiumShop() {
  if (PremiumWindow) {
    state.PremiumWindow = false;
    return;
  }
  // The item of the day is asked for afresh at every opening.
  state.DailyItemNum = 0;
  state.DailyItemUpgrade = 0;
  state.DailyItemBonus1 = 0;
  state.DailyItemBonus2 = 0;
  state.DailyItemRarity = 0;
  state.DailyItemStock = 0;
  state.DailyItemPrice = 0;
  state.PremiumPage = 0;
  state.PremiumWindow = true;
  SendGetDailyItem();
}
