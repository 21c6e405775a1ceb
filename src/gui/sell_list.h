// The NPC shop's sell list: the first 25 bag slots with what the shop would
// pay, the worn ones marked, and the status of the chosen row. Its rows and
// flag (SellRow, SellWindowOpen) are in gui/ingame_windows.h.
#pragma once

#include <string>

// Draws the sell list while SellWindowOpen is above 0.
void DrawSellList();

namespace frmHalcyra {
// Names the first empty row of the sell list `Nazwa`; a full list is left as it is.
void DodajDoSklepu(const std::string& Nazwa);
}  // namespace frmHalcyra
