#include "quest/frmAdmin.h"

namespace frmAdmin {
bool Visible = false;
void Show() { Visible = true; }
void Hide() { Visible = false; }
}  // namespace frmAdmin
