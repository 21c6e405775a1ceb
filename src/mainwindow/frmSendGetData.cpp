#include "mainwindow/frmSendGetData.h"

namespace frmSendGetData {

bool Visible = false;
std::string lblStatus;

// Stand-ins until the window is built: they keep what it would show.
void Show() { Visible = true; }
void Hide() { Visible = false; }

void Unload() {
  Visible = false;
  lblStatus.clear();
}

}  // namespace frmSendGetData
