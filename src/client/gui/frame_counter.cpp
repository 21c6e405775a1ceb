#include "gui/frame_counter.h"

#include "platform/clock.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

namespace gui {
FrameCounterState frameCounter;
void resetFrameCounter() { frameCounter = {}; }
}  // namespace gui

namespace {
int64_t now() { return platform::signedTickCount(); }
}  // namespace

void UpdateFps() {
  if (FpsTick == 0) FpsTick = static_cast<int32_t>(now() - 1000);
  if (now() - FpsTick < 1000) {
    ++FrameCount;
  } else {
    FrameRate = FrameCount;
    FrameCount = 0;
    FpsTick = static_cast<int32_t>(now());
  }
}

void DrawFadeOverlay() {
  FadeAlpha -= 8;
  if (FadeAlpha > 0) {
    BindTexture(0);
    DrawColorRect(0, 0, 1024, 768, static_cast<uint8_t>(FadeAlpha > 255 ? 255 : FadeAlpha), 1, 1, 1);
  }
  if (FadeAlpha < 0) FadeAlpha = 0;
}

void gui::startFadeOverlay() { FadeAlpha = 130; }
