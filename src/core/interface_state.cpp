#include "core/interface_state.h"

bool ChatChannelNormal = false;
uint8_t ChatLineOpen = 0;
int32_t Top100ListKind = 0;
int32_t AimPanelX = 0;
int32_t AimPanelY = 0;
int32_t AimTarget = 0;
int32_t AimMarkerX = 0;
int32_t AimMarkerY = 0;
int16_t ScreenFlashAlpha = 0;
bool ShowHud = false;
bool ShowBlocks = false;
bool ShowFps = false;
bool ShowLocation = false;
int32_t CurX = 0;
int32_t CurY = 0;
uint8_t TutorialArrowBounce = 0;

namespace core {

void resetInterfaceState() {
  ChatChannelNormal = false;
  ChatLineOpen = 0;
  Top100ListKind = 0;
  AimPanelX = AimPanelY = AimTarget = AimMarkerX = AimMarkerY = 0;
  ScreenFlashAlpha = 0;
  ShowHud = ShowBlocks = ShowFps = ShowLocation = false;
  CurX = CurY = 0;
  TutorialArrowBounce = 0;
}

}  // namespace core
