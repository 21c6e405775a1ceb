// The frame counter behind "/fps" and the dark overlay that fades out over the
// map when the server reports an element's activation.
#pragma once

#include <cstdint>

struct FrameCounterState {
  // Tick at which the current one-second window began; 0 before the first frame.
  int32_t FpsTick = 0;
  // Frames counted in the current window.
  int32_t FrameCount = 0;
  // Opacity of the dark overlay, 0 when none; lighter by 8 every frame.
  int32_t FadeAlpha = 0;
  // The last full second's frame count (also called FpsShown).
  int32_t FrameRate = 0;
  bool operator==(const FrameCounterState&) const = default;
};

namespace gui {
// Read-only: only frame_counter.cpp writes it.
const FrameCounterState& frameCounter();
// Back to program start.
void resetFrameCounter();
}  // namespace gui

inline const int32_t& FpsTick = gui::frameCounter().FpsTick;
inline const int32_t& FrameCount = gui::frameCounter().FrameCount;
inline const int32_t& FadeAlpha = gui::frameCounter().FadeAlpha;
inline const int32_t& FrameRate = gui::frameCounter().FrameRate;

// Counts this frame; when a second has passed, FrameRate becomes the count of
// that second (the frame that closes it is counted in neither).
void UpdateFps();
namespace gui {
// An element's activation darkens the map, to fade out over the next frames.
void startFadeOverlay();
}  // namespace gui
// The near-black quad over the whole screen, lighter by 8 each frame.
void DrawFadeOverlay();
