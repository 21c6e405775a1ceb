// The guard panel, opened with F11 by staff of access level 1 and above.
#pragma once

namespace frmPanelPomocnika {
// Whether the panel is shown.
extern bool Visible;
void Show();
void Hide();
}  // namespace frmPanelPomocnika
