/*
 * Runs the stall window in two modes, the own stall being filled and another player's stall being
 * viewed, over one goods array: the local player's Stall. setStallGoods and setStallGood write the
 * goods, DrawStallWindow writes each good's square, and pressStallWindow and moveOverStall find
 * goods by those squares, so a draw has to come first. Selling runs from offerForStall through the
 * amount and price prompts to AddItemToStall; buying runs from a press through one prompt to
 * BuyStallGoodOne or BuyStallGoodAmount. The prompts answer later through callbacks, so the chosen
 * slot, amount and price wait in the state between the steps.
 */
#include "gui/player_stall.h"

#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/bag_window.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/item_icon.h"
#include "gui/item_rules.h"
#include "gui/item_tooltip.h"
#include "gui/screen_position.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The player stall's state: only this file writes it.
PlayerStallState state;
}  // namespace

namespace gui {

const PlayerStallState& playerStall() { return state; }
namespace testing {
PlayerStallState& playerStall() { return state; }
}  // namespace testing

// The limit is tested before the character is added, so the 25th still goes in and the 26th is
// dropped. It holds for typing only: a longer title set by startPlayerStall stays whole and takes
// no more characters until it is shortened below 25.
void typeIntoStallTitle(char c) {
  if (StallTitleFocus && StallTitle.size() < 25) state.StallTitle += c;
}

void backspaceStallTitle() {
  if (StallTitleFocus && !StallTitle.empty()) state.StallTitle.pop_back();
}

namespace {

using gui::inside;

// Asks whether to buy good i of the viewed stall: a yes/no for a single piece, else the amount.
void askStallPurchase(const StallItemRec& g, int32_t i) {
  // Remembered before the box opens, because the accept handlers are given only the typed text and
  // read the slot from here.
  state.StallBuySlot = static_cast<uint8_t>(i);
  const std::string name = GetItemDisplayName(g.Num, g.Rarity, g.Bonus2);
  if (g.Amount == 1)
    OpenInputBox(name, platform::cp("Czy na pewno chcesz kupić ") + name + "?", false, 0, &gui::acceptStallGoodOne);
  else
    OpenInputBox(name, "Ile " + name + platform::cp(" chcesz kupić?"), true, 0, &gui::acceptStallGoodAmount);
}

}  // namespace

AfterPress pressStallWindow(const Press& p) {
  state.StallHoverSlot = 0;
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me || !(me->StallOpen || StallViewOpen)) return AfterPress::GoesOn;
  // Goods beyond the inventory size are neither drawn nor pressable; DrawStallWindow and
  // moveOverStall use the same bound.
  const int32_t n = std::min(GetInventorySize(), MaxStallItems);
  for (int32_t i = 1; i <= n; ++i) {
    const StallItemRec& g = me->Stall[static_cast<size_t>(i)];
    if (!inside(p.X, g.X, g.X + 32) || !inside(p.Y, g.Y, g.Y + 32)) continue;
    state.StallHoverSlot = static_cast<uint8_t>(i);
    if (!StallViewOpen) {
      // The list changes when the server's stall packets come back.
      SendRemoveFromStall(i);
    } else if (g.Num > 0 && g.Amount >= 1) {
      askStallPurchase(g, i);
      return AfterPress::Ends;
    }
  }
  // What follows belongs to the own stall alone. While another stall is viewed, the title focus is
  // left as it is.
  if (!me->StallOpen || StallViewOpen) return AfterPress::GoesOn;
  const bool column = inside(p.X, GuiX + 320, GuiX + 438);
  // These rows are offsets from GuiX and GuiY, while the drawing counts from StallX and StallY,
  // which are GuiX + 160 and GuiY + 260. The title box drawn at StallY + 15 is therefore tested
  // from 275; moving the window means changing both places.
  const auto row = [&](int32_t top, int32_t bottom) { return column && inside(p.Y, GuiY + top, GuiY + bottom); };
  // Assigned on every press that gets here, so a press anywhere but on the title takes the focus
  // away.
  state.StallTitleFocus = row(275, 291);
  if (row(296, 308)) {
    ToggleEmoticonWindow();
    return AfterPress::Ends;
  }
  if (row(317, 330)) SendClearStall(n + 1);
  if (row(337, 351)) SendOpenStall(StallTitle, StallEmoticon);
  if (row(357, 371)) SendCloseStall(n + 1);
  return AfterPress::GoesOn;
}

void moveOverStall(const Press& at) {
  // Cleared before the checks, so the hover also goes away when no stall window is shown.
  state.StallHoverSlot = 0;
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me || !(me->StallOpen || StallViewOpen)) return;
  const int32_t n = std::min(GetInventorySize(), MaxStallItems);
  for (int32_t i = 1; i <= n; ++i) {
    const StallItemRec& g = me->Stall[static_cast<size_t>(i)];
    if (inCell(g.X, g.Y, at.X, at.Y)) state.StallHoverSlot = static_cast<uint8_t>(i);
  }
}

// Both modes show the same Stall array, so only one may be up. The press and draw code lets
// StallViewOpen win when it picks the mode.
void viewStall() {
  StallViewOpen = true;
  if (PlayerRec* me = core::playerSlot(LocalPlayerIndex)) me->StallOpen = false;
}

namespace {

// The good's window coordinates are the stall window's own; the packets keep them.
void storeGood(StallItemRec& to, const StallItemRec& from) {
  to.Num = from.Num;
  to.Price = from.Price;
  to.Text = from.Text;
  to.Amount = from.Amount;
  to.Bonus1 = from.Bonus1;
  to.Bonus2 = from.Bonus2;
  to.Bonus3 = from.Bonus3;
  to.Rarity = from.Rarity;
}

}  // namespace

// Goods count from 1; element 0 is not copied. All other goods are overwritten, so an empty entry
// in the argument empties its place in the window.
void setStallGoods(const std::array<StallItemRec, MaxStallItems + 1>& goods) {
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me) return;
  for (size_t g = 1; g <= MaxStallItems; ++g) storeGood(me->Stall[g], goods[g]);
}

void setStallGood(int32_t n, const StallItemRec& good) {
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  // A number outside the array is ignored, since n is used directly as the index.
  if (!me || n < 1 || n > MaxStallItems) return;
  storeGood(me->Stall[static_cast<size_t>(n)], good);
}

}  // namespace gui

// Resets this file's state only; the StallViewOpen flag and the player's goods live elsewhere and
// keep their values.
void ClearPlayerStall() { state = {}; }

namespace {

constexpr int32_t StallColumns = 4;
// A 32-pixel square plus a gap of 2.
constexpr int32_t StallPitch = 34;

// The text box is 120 wide, like the row backgrounds in DrawStallWindow, so centred text sits in
// the middle of its row.
void lineText(int32_t x, int32_t y, const std::string& text, int32_t colour) {
  DrawD3DText({.X = x,
               .Y = y,
               .Text = text,
               .Face = "Arial",
               .Colour = colour,
               .Size = 8,
               .Bold = true,
               .Width = 120,
               .Height = 50,
               .Format = static_cast<int32_t>(platform::d3d::DtCenter)});
}

}  // namespace

void DrawItemIconAt(int32_t x, int32_t y, int32_t item) {
  if (item <= 0) return;
  int32_t rotation = 0;
  DrawItemIcon(x, y, item, 255, 255, 255, 255, rotation);
}

void DrawStallWindow() {
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me || !(me->StallOpen || StallViewOpen)) return;
  // Set first, because fx, fy and the squares below read the corner through StallX and StallY.
  state.StallX = GuiX + 160;
  state.StallY = GuiY + 260;
  const auto fx = [](int32_t dx) { return static_cast<float>(StallX + dx); };
  const auto fy = [](int32_t dy) { return static_cast<float>(StallY + dy); };
  BindTexture(0);
  DrawColorRect(fx(0), fy(0), 300, 250, 120, 0, 0, 0);
  if (!StallViewOpen) {
    DrawColorRect(fx(160), fy(15), 120, 18, 120, 0, 0, StallTitleFocus ? 200 : 0);
    for (int32_t dy : {35, 55, 75, 95}) DrawColorRect(fx(160), fy(dy), 120, 18, 120, 0, 0, 0);
    // The lines that make sense in the stall's state are bright.
    const int32_t bright = PackArgb(255, 255, 255, 255), dark = PackArgb(255, 50, 50, 50);
    // StallSign tells that the stall is open to buyers, while StallOpen only tells that the own
    // window is shown.
    const bool open = me->StallSign;
    const int32_t setup = open ? dark : bright;
    lineText(StallX + 160, StallY + 16, StallTitle, setup);
    lineText(StallX + 160, StallY + 36, "Emotikona: " + std::to_string(StallEmoticon), setup);
    lineText(StallX + 160, StallY + 56, platform::cp("Usuń wszystko"), setup);
    lineText(StallX + 160, StallY + 76, platform::cp("Otwórz sklep"), setup);
    lineText(StallX + 160, StallY + 96, "Zamknij sklep", open ? bright : dark);
  }
  const int32_t n = std::min(GetInventorySize(), MaxStallItems);
  for (int32_t i = 1; i <= n; ++i) {
    StallItemRec& g = me->Stall[static_cast<size_t>(i)];
    // Goods fill the grid row by row, four to a row. Good 6 has (6 - 1) % 4 = 1 and (6 - 1) / 4 =
    // 1, so it lies at StallX + 42, StallY + 48.
    g.X = StallX + 8 + StallPitch * ((i - 1) % StallColumns);
    g.Y = StallY + 14 + StallPitch * ((i - 1) / StallColumns);
    BindTexture(0);
    DrawColorRect(static_cast<float>(g.X), static_cast<float>(g.Y), 32, 32, 120, 0, 0, 0);
    if (g.Num > 0) DrawItemIconAt(g.X, g.Y, g.Num);
    if (g.Amount > 0)
      DrawD3DText({.X = g.X,
                   .Y = g.Y,
                   .Text = std::to_string(g.Amount),
                   .Face = "Arial",
                   .Colour = PackArgb(255, 255, 255, 255),
                   .Size = 8,
                   .Bold = true,
                   .Width = 250,
                   .Height = 50,
                   .Format = static_cast<int32_t>(platform::d3d::DtWordBreak)});
  }
}

void DrawStallGoodTooltip(int32_t n) {
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  // The tooltip goes with the window that shows the good: the pointer resting
  // where a good was after the player walked away shows nothing.
  if (n < 1 || n > MaxStallItems || !me || !(me->StallOpen || StallViewOpen)) return;
  const StallItemRec& g = me->Stall[static_cast<size_t>(n)];
  if (g.Num == 0) return;
  // An item number outside the Item table still gets its tooltip, only with an empty description.
  const std::string desc = g.Num > 0 && static_cast<size_t>(g.Num) < Item.size()
                               ? platform::trim(Item[static_cast<size_t>(g.Num)].Desc)
                               : std::string();
  DrawItemTooltip(g.Num, GetItemDisplayName(g.Num, g.Rarity, g.Bonus2), g.Bonus1, g.Rarity, g.Amount,
                  GetBonusAttributeText(g.Bonus2), GetBonusAttributeText(g.Bonus3), desc, 285, 80, 0, g.Price);
}

// Reads StallAddSlot for the name, so the slot has to be set before this is called.
void AskStallPrice() {
  const std::string name = gui::bagSlotName(StallAddSlot);
  OpenInputBox(platform::cp("Cena ") + name, platform::cp("Podaj swoją cenę dla 1 sztuki ") + name, true, 0,
               &gui::acceptStallPrice);
}

void AddItemToStall() {
  // A price or amount of zero or below ends the offer silently, with no message and nothing sent.
  if (StallAddPrice <= 0 || StallAddAmount <= 0) return;
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  // Goods go in only while the stall is closed to buyers.
  if (me && me->StallSign) {
    platform::messageBox(platform::cp("Aby dodać przedmiot musisz zamknąć sklep"), GameName);
    return;
  }
  SendAddToStall(StallAddSlot, StallAddPrice, StallAddAmount);
}

namespace {

// The request goes out before the slot and amount are cleared, since it reads the slot from the
// state.
void sendStallPurchase(int32_t amount) {
  SendBuyFromStall(StallBuySlot, amount);
  state.StallBuyAmount = 0;
  state.StallBuySlot = 0;
  gui::hideInputBox();
}

}  // namespace

void BuyStallGoodOne() {
  // The question was about a single piece; a good that has grown since is left alone.
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  // Goods can change while the question is open, so the amount is read again; a good that has
  // dropped to 0 is refused too. The zero slot left by a finished purchase fails the range test,
  // which stops a repeated accept.
  if (!me || StallBuySlot < 1 || StallBuySlot > MaxStallItems || me->Stall[StallBuySlot].Amount != 1) return;
  sendStallPurchase(1);
}

void BuyStallGoodAmount() { sendStallPurchase(StallBuyAmount); }

namespace gui {

void offerForStall(int32_t slot) {
  state.StallAddSlot = slot;
  // Amount and price of an earlier offer are wiped, so a prompt that is given up cannot leave old
  // numbers for this one.
  state.StallAddAmount = 0;
  state.StallAddPrice = 0;
  const int32_t amount = GetPlayerInvItemValue(LocalPlayerIndex, slot);
  // A value of 0 counts as one piece too, so the amount prompt appears only from 2 up.
  if (amount <= 1) {
    state.StallAddAmount = 1;
    AskStallPrice();
    return;
  }
  const std::string name = bagSlotName(slot);
  OpenInputBox("Sprzedaj " + name, "Ile " + name + "(" + std::to_string(amount) + platform::cp(") chcesz sprzedać?"),
               true, 0, &acceptStallAmount);
}

void setStallEmoticon(int32_t emoticon) { state.StallEmoticon = emoticon; }

void leaveStallTitle() { state.StallTitleFocus = false; }

// Reads the local player's name, so that name has to be known by now.
void startPlayerStall() {
  state.StallEmoticon = 0;
  state.StallTitle = "Sklep " + GetPlayerName(LocalPlayerIndex);
}

void acceptStallGoodOne(const std::string&) { BuyStallGoodOne(); }

void acceptStallGoodAmount(const std::string& typed) {
  const std::optional<int32_t> amount = acceptedAmount(typed);
  if (!amount) return;
  state.StallBuyAmount = *amount;
  BuyStallGoodAmount();
}

// With 5 in the slot, typing 3 returns true. Typing 7 closes the box, shows the message and
// returns false, while StallAddAmount keeps the 7 until the next offer resets it.
bool takeOfferedAmount(const std::string& typed, int32_t slot) {
  const std::optional<int32_t> amount = acceptedAmount(typed);
  if (!amount) return false;
  state.StallAddAmount = *amount;
  // The box has to close here, before the caller goes on: acceptStallAmount opens the price prompt
  // next, and closing later would shut that one.
  rejectInputBox();
  if (StallAddAmount > GetPlayerInvItemValue(LocalPlayerIndex, slot)) {
    platform::messageBox(platform::cp("Wprowadzona wartość jest za duża"), GameName);
    return false;
  }
  return true;
}

void acceptStallAmount(const std::string& typed) {
  if (takeOfferedAmount(typed, StallAddSlot)) AskStallPrice();
}

// The price is stored first because AddItemToStall reads it from the state. The box closes
// afterwards whether or not the good was sent; no further prompt follows.
void acceptStallPrice(const std::string& typed) {
  state.StallAddPrice = platform::clampInt32(platform::val(typed));
  AddItemToStall();
  rejectInputBox();
}

}  // namespace gui
