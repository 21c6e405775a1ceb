// The white full-screen flash when the game starts; the game loop fades it.
#pragma once

#include <cstdint>

struct ScreenFlashState {
  int16_t ScreenFlashAlpha = 0;  // its opacity
  bool operator==(const ScreenFlashState&) const = default;
};

namespace gui {
// Read-only: only screen_flash.cpp writes it.
const ScreenFlashState& screenFlash();
// The flash at full strength, as the game interface starts.
void startScreenFlash();
// Each pass of the game loop it fades by 2.
void fadeScreenFlash();
}  // namespace gui

inline const int16_t& ScreenFlashAlpha = gui::screenFlash().ScreenFlashAlpha;

// Over the whole screen while its opacity is above 0.
void DrawScreenFlash();
void ClearScreenFlash();
