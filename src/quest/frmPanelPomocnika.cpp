#include "quest/frmPanelPomocnika.h"

namespace frmPanelPomocnika {
bool Visible = false;
// stand-in: sets only Visible
void Show() { Visible = true; }
// stand-in: clears only Visible
void Hide() { Visible = false; }
}  // namespace frmPanelPomocnika
