/*
 * Shows the bank as two text lists, bag rows on the left and bank rows on the right, and moves
 * items between them. layOut fills in the rectangles and captions, and pressBankWindow marks the
 * row that is hit. A later press on a button acts on that mark: InvItems sends a withdrawal and
 * BankItems a deposit, after asking for an amount if the item is currency. The InvRow table kept
 * here is shared with the bag window, which places its own icon rectangles in it through the small
 * setters.
 */
#include "gui/bank_window.h"

#include <algorithm>
#include <optional>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/input_box.h"
#include "gui/item_rules.h"
#include "gui/item_tooltip.h"
#include "gui/screen_position.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/text_prompt.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The bank window's state: only this file writes it.
BankWindowState state;
}  // namespace

namespace gui {
const BankWindowState& bankWindow() { return state; }
namespace testing {
BankWindowState& bankWindow() { return state; }
}  // namespace testing

namespace {
// Gives null for a row outside the table, and the setters below then do nothing, so their callers
// need no range check of their own.
InvRowRec* invRow(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(state.InvRow.size())) return nullptr;
  return &state.InvRow[static_cast<size_t>(row)];
}
}  // namespace

// Writes just the rectangle; the row's caption, mark and hover stay as they were.
void placeInvRow(int32_t row, int32_t left, int32_t top, int32_t size) {
  InvRowRec* r = invRow(row);
  if (!r) return;
  r->Left = left;
  r->Top = top;
  r->Right = left + size;
  r->Bottom = top + size;
}

void lightInvRow(int32_t row, bool under) {
  InvRowRec* r = invRow(row);
  if (!r) return;
  r->Highlight = under ? 100 : 255;
  r->Hover = under ? 1 : 0;
}

// Unlike lightInvRow, this leaves Highlight alone.
void setInvRowHover(int32_t row, bool over) {
  if (InvRowRec* r = invRow(row)) r->Hover = over ? 1 : 0;
}
}  // namespace gui

namespace {

const std::string& emptyCaption() {
  static const std::string text = "Pusty";
  return text;
}

std::string bagCaption(int32_t slot) {
  const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, slot);
  if (item <= 0) return emptyCaption();
  return GetItemDisplayName(item, GetPlayerInvItemRarity(LocalPlayerIndex, slot),
                            GetPlayerInvItemBonus2(LocalPlayerIndex, slot));
}

std::string bankCaption(int32_t slot) {
  const int32_t item = GetPlayerBankItemNum(LocalPlayerIndex, slot);
  if (item <= 0) return emptyCaption();
  return GetItemDisplayName(item, GetPlayerBankItemRarity(LocalPlayerIndex, slot),
                            GetPlayerBankItemBonus2(LocalPlayerIndex, slot));
}

// Rows 0 to `bagRows` of the bag column, captions for rows below it; then the
// window opens and the bank column follows (row 30 gets no caption).
void layOut(int32_t bagRows) {
  // One row more than bagRows gets a rectangle, as the drawing and the presses also run to that
  // extra row. Rows are 11 apart and 8 high, so row 5 reaches from 175 to 183.
  for (int32_t i = 0; i <= bagRows && i < static_cast<int32_t>(InvRow.size()); ++i) {
    InvRowRec& r = state.InvRow[static_cast<size_t>(i)];
    r.Left = 230;
    r.Right = r.Left + 100;
    r.Top = 120 + 11 * i;
    r.Bottom = r.Top + 8;
  }
  // Captions stop one row earlier than the rectangles, because row i shows slot i + 1 and the
  // extra row has no slot behind it.
  for (int32_t i = 0; i < bagRows && i < MaxInventory; ++i)
    state.InvRow[static_cast<size_t>(i)].Caption = bagCaption(i + 1);
  // Laying out also opens the window, so a caller that only wants fresh captions must first check
  // that it is open, as bankChanged does.
  state.BankWindow = 1;
  for (int32_t i = 0; i <= MaxBank; ++i) {
    ListRowRec& r = state.BankRow[static_cast<size_t>(i)];
    r.Left = 420;
    r.Top = 120 + 11 * i;
    r.Right = r.Left + 100;
    r.Bottom = r.Top + 8;
  }
  for (int32_t i = 0; i < MaxBank; ++i) state.BankRow[static_cast<size_t>(i)].Caption = bankCaption(i + 1);
}

}  // namespace

void ClearBankWindow() { state = {}; }

// Resets just the shared rows; the bank's own rows and its open flag are kept, unlike in
// ClearBankWindow.
void CreateInvRowTable() { state.InvRow = {}; }

void RefreshInventoryLists() { layOut(GetInventorySize()); }

// Lays out rows for the largest bag, whatever the player's present bag size, while
// RefreshInventoryLists goes by the actual size.
void OpenBankWindow() { layOut(MaxInventory); }

namespace {

constexpr int32_t BankSheet = 65;  // 1024 x 1024
constexpr uint8_t CurrencyType = 15;

// The three button areas below the window's picture, which shows none: a
// box and a caption on each, so that the player sees what a press does.
// Offsets from the GUI origin, as the presses test them.
struct BankButton {
  int32_t left, right;
  const char* caption;  // UTF-8
};
// pressBankWindow repeats these heights and the left and right bounds below as plain numbers, so a
// button has to be moved in both places.
constexpr int32_t ButtonTop = 467, ButtonBottom = 489;
constexpr BankButton BankButtons[] = {{307, 377, "Wpłać"}, {390, 460, "Wypłać"}, {476, 500, "X"}};

void rowText(int32_t x, int32_t y, const std::string& text, int32_t height) {
  DrawD3DTextArial(x, y, text, "Arial", PackArgb(255, 255, 255, 255), 8, false, false, 300, height, 0);
}

void markBar(int32_t left, int32_t top) {
  // The bar is a plain coloured rectangle, drawn with texture 0 bound. It is 120 wide, so it
  // reaches past the row's 100.
  BindTexture(0);
  DrawColorRect(static_cast<float>(left), static_cast<float>(top + 2), 120, 10, 120, 255, 0, 0);
}

void drawButtons() {
  BindTexture(0);
  for (const BankButton& b : BankButtons) {
    // The box and its centred caption both take their width from the table: the first button is
    // 377 - 307 = 70 wide.
    const int16_t w = static_cast<int16_t>(b.right - b.left);
    DrawBevelBox(static_cast<float>(GuiX + b.left), static_cast<float>(GuiY + ButtonTop), w, ButtonBottom - ButtonTop,
                 160, 0, 0, 0);
    DrawD3DText({.X = GuiX + b.left,
                 .Y = GuiY + ButtonTop + 4,
                 .Text = platform::cp(b.caption),
                 .Face = "Arial",
                 .Colour = PackArgb(255, 255, 255, 255),
                 .Size = 8,
                 .Bold = true,
                 .Width = w,
                 .Height = ButtonBottom - ButtonTop,
                 .Format = static_cast<int32_t>(platform::d3d::DtCenter)});
  }
}

// An unknown item number gives an empty description instead of reading outside the table.
std::string itemDesc(int32_t item) {
  if (item < 1 || static_cast<size_t>(item) >= Item.size()) return {};
  return platform::trim(Item[static_cast<size_t>(item)].Desc);
}

// The left and right edges don't count, but the top and bottom do, with 2 added below. The row at
// 120 with bottom 128 thus takes y 120 to 130 and the next begins at 131, so two rows can't be hit
// at once.
bool inRow(float x, float y, int32_t left, int32_t right, int32_t top, int32_t bottom) {
  return x > static_cast<float>(left) && x < static_cast<float>(right) && y >= static_cast<float>(top) &&
         y <= static_cast<float>(bottom + 2);
}

using gui::within;

// The item number `n` when it names a known item, else 0.
const ItemRec* knownItem(int32_t n) {
  // Checks the fixed limit and the table's actual size, since the table is indexed next. Number 0,
  // which the callers pass when no row is marked, gives null.
  if (n <= 0 || n > MaxItems || static_cast<size_t>(n) >= Item.size()) return nullptr;
  return &Item[static_cast<size_t>(n)];
}

}  // namespace

void DrawBankWindow() {
  if (BankWindow <= 0) return;
  BindTexture(BankSheet);
  DrawTexturedQuad(QuadArgs{.X = 185, .Y = 70, .W = 436, .H = 454, .SrcX = 284, .SrcY = 2, .SrcW = 436, .SrcH = 453});
  for (const ListRowRec& r : BankRow) {
    // A mark is the value -1. The bar is drawn before the caption so that the text stands on top
    // of it.
    if (r.Marked == -1) markBar(r.Left, r.Top);
    rowText(r.Left, r.Top, r.Caption, 500);
  }
  // One row more than the bag has slots.
  const int32_t bag = GetInventorySize();
  for (int32_t i = 0; i <= bag && i < static_cast<int32_t>(InvRow.size()); ++i) {
    const InvRowRec& r = InvRow[static_cast<size_t>(i)];
    if (r.Marked == -1) markBar(r.Left, r.Top);
    rowText(r.Left, r.Top, r.Caption, 200);
  }
  drawButtons();
  // Only bag rows show a tooltip.
  const int32_t me = LocalPlayerIndex;
  // Here s is a slot number, so its row is s - 1. This loop follows the lists and buttons, which
  // puts the tooltip above them.
  for (int32_t s = 1; s <= bag && s < static_cast<int32_t>(InvRow.size()); ++s) {
    const int32_t item = GetPlayerInvItemNum(me, s);
    if (item <= 0 || InvRow[static_cast<size_t>(s - 1)].Hover != 1) continue;
    const int32_t bonus2 = GetPlayerInvItemBonus2(me, s), bonus3 = GetPlayerInvItemBonus3(me, s);
    DrawItemTooltip(item, GetItemDisplayName(item, GetPlayerInvItemRarity(me, s), bonus2),
                    GetPlayerInvItemBonus1(me, s), GetPlayerInvItemRarity(me, s), GetPlayerInvItemValue(me, s),
                    GetBonusAttributeText(bonus2), GetBonusAttributeText(bonus3), itemDesc(item), 0, 0, 0, 0);
  }
}

namespace {

// The amount typed into a bank prompt as it goes out: whole digits, 1 or
// more; anything else is refused with a box, and a cancelled prompt (the
// empty answer) quietly sends nothing.
std::optional<std::string> bankAmount(const std::string& typed) {
  // An empty answer has to be caught before typedAmount, or cancelling the prompt would bring up
  // the box about a wrong amount.
  if (platform::trim(typed).empty()) return std::nullopt;
  const std::optional<int32_t> amount = gui::typedAmount(typed);
  if (!amount) {
    platform::messageBox(platform::cp("Podaj ilość jako liczbę całkowitą większą od zera."), GameName);
    return std::nullopt;
  }
  return std::to_string(*amount);
}

}  // namespace

namespace frmHalcyra {

// Withdraws from the bank into the bag. With no row marked, b stays 0, the item number becomes 0
// and knownItem ends the call, so nothing is sent.
void InvItems() {
  int32_t b = 0;
  for (int32_t i = 0; i < MaxBank; ++i)
    if (BankRow[static_cast<size_t>(i)].Marked == -1) b = i + 1;
  const int32_t me = LocalPlayerIndex;
  const int32_t n = b > 0 ? GetPlayerBankItemNum(me, b) : 0;
  const ItemRec* item = knownItem(n);
  if (!item) return;
  // An item that is not currency is sent with the amount "0" and without a prompt.
  std::string amount = "0";
  if (item->Type == CurrencyType) {
    const std::string name = GetItemDisplayName(n, GetPlayerBankItemRarity(me, b), GetPlayerBankItemBonus2(me, b));
    amount = platform::textPrompt(
        "Ile " + name + " (" + std::to_string(GetPlayerBankItemValue(me, b)) + platform::cp(") chcesz wypłacić z depozytu?"),
        "Deposit " + name);
    const std::optional<std::string> whole = bankAmount(amount);
    if (!whole) return;
    amount = *whole;
  }
  SendBankWithdraw(b, amount);
}

// The deposit side of InvItems, reading the bag's rows instead. The extra row below the last slot
// can be marked but is not looked at: with 24 slots the loop ends at row 23.
void BankItems() {
  int32_t s = 0;
  const int32_t bag = std::min<int32_t>(GetInventorySize(), static_cast<int32_t>(InvRow.size()));
  for (int32_t i = 0; i < bag; ++i)
    if (InvRow[static_cast<size_t>(i)].Marked == -1) s = i + 1;
  const int32_t me = LocalPlayerIndex;
  const int32_t n = s > 0 ? GetPlayerInvItemNum(me, s) : 0;
  const ItemRec* item = knownItem(n);
  if (!item) return;
  std::string amount = "0";
  if (item->Type == CurrencyType) {
    const std::string name = GetItemDisplayName(n, GetPlayerInvItemRarity(me, s), GetPlayerInvItemBonus2(me, s));
    amount = platform::textPrompt(
        "Ile " + name + " (" + std::to_string(GetPlayerInvItemValue(me, s)) + platform::cp(") chcesz umieścić w depozycie?"),
        "Deposit " + name);
    // A cancelled or refused amount ends the whole deposit; otherwise the number goes out as
    // bankAmount writes it, not as it was typed.
    const std::optional<std::string> whole = bankAmount(amount);
    if (!whole) return;
    amount = *whole;
  }
  SendBankDeposit(s, amount);
}

}  // namespace frmHalcyra

namespace gui {

// Buttons are handled before the marks are renewed, because a press outside the rows clears them
// all. With the order reversed, a button would find no marked row to work on.
AfterPress pressBankWindow(const Press& p) {
  if (BankWindow <= 0) return AfterPress::GoesOn;
  // The buttons act on the rows marked by the press before.
  if (within(p.Y, GuiY + 467, GuiY + 489)) {
    if (within(p.X, GuiX + 390, GuiX + 460)) frmHalcyra::InvItems();
    if (within(p.X, GuiX + 307, GuiX + 377)) frmHalcyra::BankItems();
    if (within(p.X, GuiX + 476, GuiX + 500)) state.BankWindow = 0;
  }
  // The "X" may just have closed the window, and then the old marks are left untouched.
  if (BankWindow <= 0) return AfterPress::GoesOn;
  const int32_t bag = std::min<int32_t>(GetInventorySize(), static_cast<int32_t>(InvRow.size()) - 1);
  for (int32_t i = 0; i <= bag; ++i) {
    InvRowRec& r = state.InvRow[static_cast<size_t>(i)];
    // Every row is rewritten, so a press leaves at most one mark across both lists, and a new
    // choice in one list drops the choice in the other.
    r.Marked = inRow(p.X, p.Y, r.Left, r.Right, r.Top, r.Bottom) ? -1 : 0;
  }
  for (ListRowRec& r : state.BankRow) r.Marked = inRow(p.X, p.Y, r.Left, r.Right, r.Top, r.Bottom) ? -1 : 0;
  return AfterPress::GoesOn;
}

void moveOverBankRows(const Press& at) {
  if (BankWindow <= 0) return;
  // The last index is the bag's size itself, which takes in the extra row, and is held below the
  // table's end.
  const int32_t last = std::min(GetInventorySize(), static_cast<int32_t>(InvRow.size()) - 1);
  for (int32_t j = 0; j <= last; ++j) {
    InvRowRec& r = state.InvRow[static_cast<size_t>(j)];
    r.Hover = inside(at.X, r.Left, r.Right) && within(at.Y, r.Top, r.Bottom + 2) ? 1 : 0;
  }
}

void bankChanged() {
  // Without this test, a change to the bank's contents would open a closed window, since layOut
  // sets BankWindow.
  if (BankWindow > 0) RefreshInventoryLists();
}

}  // namespace gui
