// The bank window: the player's bag on the left, the bank on the right, one
// text row per slot.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// A row of the bag column (row i for bag slot i + 1).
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
};

// A row of the bank column (row i for bank slot i + 1).
struct ListRowRec {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  std::string Caption;
  int32_t Marked = 0;
};

struct BankWindowState {
  int32_t BankWindow = 0;  // shown while above 0
  std::array<InvRowRec, 51> InvRow{};
  std::array<ListRowRec, 31> BankRow{};
  // The bag window's page (0 slots 1 to 24, 1 slots 25 to 48) and the rows it
  // shows, end exclusive (also called BagFirstSlot and BagSlotEnd); the bag
  // drawing sets the rows from the page each frame.
  uint8_t BagPage = 0;
  int32_t BagRowFirst = 0;
  int32_t BagRowEnd = 24;
  // The bag slot under the pointer (its row + 1), 0 none.
  int32_t HoverBagRow = 0;
};

namespace gui {
extern BankWindowState bankWindow;
}  // namespace gui

inline int32_t& BankWindow = gui::bankWindow.BankWindow;
inline std::array<InvRowRec, 51>& InvRow = gui::bankWindow.InvRow;
inline std::array<ListRowRec, 31>& BankRow = gui::bankWindow.BankRow;
inline uint8_t& BagPage = gui::bankWindow.BagPage;
inline int32_t& BagRowFirst = gui::bankWindow.BagRowFirst;
inline int32_t& BagRowEnd = gui::bankWindow.BagRowEnd;
inline int32_t& HoverBagRow = gui::bankWindow.HoverBagRow;

void ClearBankWindow();

// The rows InvRow, 0 to 50, of the window's inventory column, new and empty.
void CreateInvRowTable();
// Lays out both columns, names every row after the local player's slots
// ("Pusty" for an empty one) and marks the window open.
void RefreshInventoryLists();
// Lays out and names the rows as RefreshInventoryLists does, for all 48 bag
// slots, and opens the window.
void OpenBankWindow();

// Draws the bank window while it is open.
void DrawBankWindow();
