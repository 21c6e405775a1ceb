// The NPC shop's sell list: the first 25 bag slots with what the shop would
// pay, the worn ones marked, and the status of the chosen row. Its rows and
// flag (SellRow, SellWindowOpen) are in gui/ingame_windows.h.
#pragma once

#include <string>

#include "gui/window_table.h"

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
}  // namespace gui
