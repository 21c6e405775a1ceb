// The bank window: the player's bag on the left, the bank on the right, one
// text row per slot.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/window_table.h"

// A row of the bag column (row i for bag slot i + 1); the bag window keeps
// its slot rectangles in the same rows.
struct InvRowRec {
  int32_t Left = 0;
  int32_t Right = 0;
  int32_t Top = 0;
  int32_t Bottom = 0;
  std::string Caption;
  int32_t Marked = 0;  // -1 while the row is marked
  // Set by the mouse moves: 1 while the pointer is over the row, and the
  // row's brightness (255, 100 while hovered).
  int32_t Hover = 0;
  int32_t Highlight = 255;

  bool operator==(const InvRowRec&) const = default;
};

// A row of the bank column (row i for bank slot i + 1).
struct ListRowRec {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  std::string Caption;
  int32_t Marked = 0;

  bool operator==(const ListRowRec&) const = default;
};

struct BankWindowState {
  int32_t BankWindow = 0;  // shown while above 0
  std::array<InvRowRec, 51> InvRow{};
  std::array<ListRowRec, 31> BankRow{};

  bool operator==(const BankWindowState&) const = default;
};

namespace gui {
// Read-only: only bank_window.cpp writes it.
const BankWindowState& bankWindow();
// The bag window keeps its slot squares in the bag column's rows: row `row`
// (0 to 50) placed, under the pointer (hovered and dimmed) or not, and its
// hover flag alone (the sell list's rows, a page not shown, a dropped slot).
void placeInvRow(int32_t row, int32_t left, int32_t top, int32_t size);
void lightInvRow(int32_t row, bool under);
void setInvRowHover(int32_t row, bool over);
}  // namespace gui

inline const int32_t& BankWindow = gui::bankWindow().BankWindow;
inline const std::array<InvRowRec, 51>& InvRow = gui::bankWindow().InvRow;
inline const std::array<ListRowRec, 31>& BankRow = gui::bankWindow().BankRow;

void ClearBankWindow();

// The rows InvRow, 0 to 50, of the window's inventory column, new and empty.
void CreateInvRowTable();
// Lays out both columns, names every row after the local player's slots
// ("Pusty" for an empty one) and marks the window open.
void RefreshInventoryLists();
// Lays out and names the rows as RefreshInventoryLists does, for all 48 bag
// slots, and opens the window.
void OpenBankWindow();

// Draws the bank window while it is open: both columns, the marked rows, the
// three buttons under it and the tooltip of the bag row under the pointer.
void DrawBankWindow();

namespace frmHalcyra {
// Takes the marked bank row's slot out of the bank; a currency asks how much first.
void InvItems();
// Puts the marked bag row's slot into the bank; a currency asks how much first.
void BankItems();
}  // namespace frmHalcyra

namespace gui {
// Withdraw, deposit, close and the marks (row 32 of the press cascade).
AfterPress pressBankWindow(const Press& p);
// The bag row under the pointer (move step 23).
void moveOverBankRows(const Press& at);
// The bank's slots changed ("23", "playerbankupdate"): an open window names its rows anew.
void bankChanged();
}  // namespace gui
