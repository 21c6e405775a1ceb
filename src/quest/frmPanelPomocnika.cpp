#include "quest/frmPanelPomocnika.h"

namespace frmPanelPomocnika {
bool Visible = false;
void Show() { Visible = true; }
void Hide() { Visible = false; }
}  // namespace frmPanelPomocnika
