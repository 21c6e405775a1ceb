/*
 * Holds one opacity that the start sets to 255, each fade step lowers and the draw turns into a
 * white rectangle of 1024 by 768.
 */
#include "gui/screen_flash.h"

#include <algorithm>

#include "render/modQuads.h"
#include "render/modTextures.h"

namespace {
// The screen flash's state: only this file writes it.
ScreenFlashState state;
}  // namespace

namespace gui {
const ScreenFlashState& screenFlash() { return state; }
namespace testing {
ScreenFlashState& screenFlash() { return state; }
}  // namespace testing

void startScreenFlash() { state.ScreenFlashAlpha = 255; }

void fadeScreenFlash() {
  // 255 is odd, so the 128th step goes from 1 to -1, where fading stops; the draw skips it like 0.
  if (ScreenFlashAlpha > 0) state.ScreenFlashAlpha = static_cast<int16_t>(ScreenFlashAlpha - 2);
}
}  // namespace gui

void DrawScreenFlash() {
  if (ScreenFlashAlpha <= 0) return;
  BindTexture(0);
  DrawColorRect(0, 0, 1024, 768, static_cast<uint8_t>(std::min<int16_t>(ScreenFlashAlpha, 255)), 255, 255, 255);
}

void ClearScreenFlash() { state = {}; }
