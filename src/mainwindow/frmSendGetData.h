// The loading window: a narrow status bar shown while the client connects,
// loads and logs in.
#pragma once

#include <string>

namespace frmSendGetData {

extern bool Visible;
// The caption of lblStatus.
extern std::string lblStatus;

void Show();
void Hide();
// Unloaded once the game starts.
void Unload();

}  // namespace frmSendGetData
