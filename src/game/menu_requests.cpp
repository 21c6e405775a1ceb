#include "game/menu_requests.h"

#include "core/modTypes.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/frmSendGetData.h"

std::string MenuStatusText;
uint8_t MenuStatusAlpha = 0;

// Stand-in until the menu requests are built: the texts are kept, pending
// events are not delivered yet.
void SetMenuStatus(const std::string& text) {
  frmSendGetData::lblStatus = text;
  MenuStatusText = text;
  MenuStatusAlpha = 255;
}

// Stand-in until the menu requests are built; the tutorial arrow is not there yet.
void EnterGame() {
  GameRunning = true;
  frmSendGetData::Unload();
  if (frmHalcyra::exists()) frmHalcyra::window().showAndActivate();
}

void ClearMenuRequests() {
  MenuStatusText.clear();
  MenuStatusAlpha = 0;
}
