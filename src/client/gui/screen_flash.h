// The white full-screen flash when the game starts; the game loop fades it.
#pragma once

#include <cstdint>

struct ScreenFlashState {
  int16_t ScreenFlashAlpha = 0;  // its opacity
  bool operator==(const ScreenFlashState&) const = default;
};

namespace gui {
extern ScreenFlashState screenFlash;
}  // namespace gui

inline int16_t& ScreenFlashAlpha = gui::screenFlash.ScreenFlashAlpha;

// Over the whole screen while its opacity is above 0.
void DrawScreenFlash();
void ClearScreenFlash();
