#include "quest/frmAdmin.h"

namespace frmAdmin {
bool Visible = false;
// stand-in: sets only Visible
void Show() { Visible = true; }
// stand-in: clears only Visible
void Hide() { Visible = false; }
}  // namespace frmAdmin
