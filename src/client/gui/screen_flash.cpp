#include "gui/screen_flash.h"

#include <algorithm>

#include "render/modQuads.h"
#include "render/modTextures.h"

namespace gui {
ScreenFlashState screenFlash;
}  // namespace gui

void DrawScreenFlash() {
  if (ScreenFlashAlpha <= 0) return;
  BindTexture(0);
  DrawColorRect(0, 0, 1024, 768, static_cast<uint8_t>(std::min<int16_t>(ScreenFlashAlpha, 255)), 255, 255, 255);
}

void ClearScreenFlash() { gui::screenFlash = {}; }
