// The NPC shop's sell list: the first 25 bag slots with what the shop would
// pay, the worn ones marked, and the status of the chosen row.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/window_table.h"

// A row of the list (row i for bag slot i + 1).
struct SellRowRec {
  int32_t Left = 0;
  int32_t Right = 0;
  int32_t Top = 0;
  int32_t Bottom = 0;
  std::string Caption;
  int16_t Selected = 0;  // -1 while the row is chosen

  bool operator==(const SellRowRec&) const = default;
};

struct SellListState {
  // Shown while above 0, and the rows 0 to 48.
  int32_t SellWindowOpen = 0;
  std::array<SellRowRec, 49> SellRow{};

  bool operator==(const SellListState&) const = default;
};

namespace gui {
// Read-only: only sell_list.cpp writes it.
const SellListState& sellList();
}  // namespace gui

inline const int32_t& SellWindowOpen = gui::sellList().SellWindowOpen;
inline const std::array<SellRowRec, 49>& SellRow = gui::sellList().SellRow;

void ClearSellList();

// Draws the sell list while SellWindowOpen is above 0.
void DrawSellList();

namespace frmHalcyra {
// Names the first empty row of the sell list `Nazwa`; a full list is left as it is.
void DodajDoSklepu(const std::string& Nazwa);
// Lays the sell list's rows out for the bag and names them, closes the NPC
// shop window and opens the list.
void PokazSprzedaz();
}  // namespace frmHalcyra

namespace gui {
// The list's presses, any button, each area open on all sides: "Sprzedaj"
// sells the chosen row and fills the list anew, the close area shuts it and
// empties its rows, a press on a row chooses it. The press goes on.
AfterPress pressSellList(const Press& p);
// The list shows the bag slot by slot: the row under the pointer marks the
// bag row of the same index (move step 22).
void moveOverSellList(const Press& at);
}  // namespace gui
