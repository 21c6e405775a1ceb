#include "game/game_seams.h"

#include "core/modTypes.h"
#include "platform/seam_log.h"

void SetMenuStatus(const std::string& text) { platform::noteSeamCall("SetMenuStatus:" + text); }
void SetMenuScreen(const std::string& name) { platform::noteSeamCall("SetMenuScreen:" + name); }

void EnterGame() {
  GameRunning = true;
  platform::noteSeamCall("EnterGame");
}

#include "game/game_loop.h"

// Until the game screen's set-up is built, only the flash it starts.
void InitGameGui() { ScreenFlashAlpha = 255; }
