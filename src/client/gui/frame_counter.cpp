/*
 * Keeps a one-second frame count and a fading overlay in one state, which other code reads through
 * the header's const references.
 */
#include "gui/frame_counter.h"

#include "platform/clock.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

namespace {
// The frame counter's state: only this file writes it.
FrameCounterState state;
}  // namespace

namespace gui {
const FrameCounterState& frameCounter() { return state; }
namespace testing {
FrameCounterState& frameCounter() { return state; }
}  // namespace testing
void resetFrameCounter() { state = {}; }
}  // namespace gui

namespace {
int64_t now() { return platform::signedTickCount(); }
}  // namespace

void UpdateFps() {
  // Back-dating the start by a second makes the very first call close a window, with a rate of 0.
  if (FpsTick == 0) state.FpsTick = static_cast<int32_t>(now() - 1000);
  if (now() - FpsTick < 1000) {
    ++state.FrameCount;
  } else {
    state.FrameRate = FrameCount;
    state.FrameCount = 0;
    state.FpsTick = static_cast<int32_t>(now());
  }
}

void DrawFadeOverlay() {
  // The step comes before the drawing, so a start at 130 first shows as 122 and is last seen as 2,
  // on the 16th draw.
  state.FadeAlpha -= 8;
  if (FadeAlpha > 0) {
    BindTexture(0);
    DrawColorRect(0, 0, 1024, 768, static_cast<uint8_t>(FadeAlpha > 255 ? 255 : FadeAlpha), 1, 1, 1);
  }
  if (FadeAlpha < 0) state.FadeAlpha = 0;
}

void gui::startFadeOverlay() { state.FadeAlpha = 130; }
