/*
 * Gives the bag and bank columns their row rectangles and captions. Both public layout calls go
 * through layOut and differ in how many bag rows they refresh; either one also opens the window.
 */
#include "gui/bank_window.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"

namespace gui {
BankWindowState bankWindow;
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
  // One row more than the captions cover gets a rectangle, as long as the table has it. Row 5
  // spans 175 to 183, leaving 3 pixels before row 6 at 186.
  for (int32_t i = 0; i <= bagRows && i < static_cast<int32_t>(InvRow.size()); ++i) {
    InvRowRec& r = InvRow[static_cast<size_t>(i)];
    r.Left = 230;
    r.Right = r.Left + 100;
    r.Top = 120 + 11 * i;
    r.Bottom = r.Top + 8;
  }
  for (int32_t i = 0; i < bagRows && i < MaxInventory; ++i) InvRow[static_cast<size_t>(i)].Caption = bagCaption(i + 1);
  BankWindow = 1;
  // This loop includes row MaxBank and has no check against the table's size, so BankRow must hold
  // at least MaxBank + 1 rows.
  for (int32_t i = 0; i <= MaxBank; ++i) {
    ListRowRec& r = BankRow[static_cast<size_t>(i)];
    r.Left = 420;
    r.Top = 120 + 11 * i;
    r.Right = r.Left + 100;
    r.Bottom = r.Top + 8;
  }
  for (int32_t i = 0; i < MaxBank; ++i) BankRow[static_cast<size_t>(i)].Caption = bankCaption(i + 1);
}

}  // namespace

void ClearBankWindow() { gui::bankWindow = {}; }

void CreateInvRowTable() { InvRow = {}; }

// With a 24-slot bag, rows 25 and up keep the rectangles and captions they had before.
void RefreshInventoryLists() { layOut(GetInventorySize()); }

void OpenBankWindow() { layOut(MaxInventory); }

// stand-in: nothing is drawn
void DrawBankWindow() {}
