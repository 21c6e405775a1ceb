// The administration panel, opened with F12 by staff of access level 2 and above.
#pragma once

namespace frmAdmin {
// Whether the panel is shown.
extern bool Visible;
void Show();
void Hide();
}  // namespace frmAdmin
