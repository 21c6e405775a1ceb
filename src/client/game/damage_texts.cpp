#include "game/damage_texts.h"

#include <algorithm>

#include "core/camera.h"
#include "core/modTypes.h"
#include "render/modQuads.h"
#include "render/modText.h"

namespace {

const std::string Georgia = "Georgia";

// A black copy one pixel right and down, then the text, both at the alpha.
// The y keeps a half pixel of the NPC texts' rise, hence the plain form.
void drawRising(const std::string& text, int32_t x, double y, int32_t alpha, uint8_t r, uint8_t g, uint8_t b) {
  const int32_t a = std::clamp(alpha, 0, 255);
  DrawD3DText(x + 1, y + 1, text, Georgia, PackArgb(a, 0, 0, 0), 10, false, false, 200, 50, 1);
  DrawD3DText(x, y, text, Georgia, PackArgb(a, r, g, b), 10, false, false, 200, 50, 1);
}

}  // namespace

void DrawDamageTexts() {
  if (InMapEditor || LocalPlayerIndex < 0 || static_cast<size_t>(LocalPlayerIndex) >= Player.size()) return;
  auto& ring = Player[static_cast<size_t>(LocalPlayerIndex)].NpcText;
  for (size_t k = 1; k <= MaxFloatTexts; ++k) {
    FloatTextRec& e = ring[k];
    if (e.Npc <= 0) continue;
    if (e.Rise >= -249) {
      e.Rise -= 5;
      e.Alpha -= 6;
    }
    if (e.Rise < -200) e.Alpha = 0;
    if (e.Alpha < 0) e.Alpha = 0;
    if (e.Rise < -249 || e.Npc > MaxMapNpcs) continue;
    const MapNpcRec& n = MapNpc[static_cast<size_t>(e.Npc)];
    const int32_t bx = (n.X - ViewLeft) * 32 + 3 * ScreenShake[0] + n.XOffset - ViewOffsetX;
    const int32_t by = (n.Y - ViewTop) * 32 + n.YOffset - ViewOffsetY - 20;
    // The half pixel of the rise stays until the text is laid out.
    drawRising(e.Text, bx - 86, by + e.Rise / 2.0, e.Alpha, 255, 255, 255);
  }
}

void DrawRisingTexts(int32_t p, int32_t x, int32_t y) {
  if (InMapEditor || p < 1 || p > MaxPlayers || static_cast<size_t>(p) >= Player.size()) return;
  auto& ring = Player[static_cast<size_t>(p)].HitText;
  for (size_t k = 1; k <= MaxFloatTexts; ++k) {
    FloatTextRec& e = ring[k];
    if (e.Rise >= -249) {
      e.Rise -= 1;
      e.Alpha -= 3;
    }
    if (e.Alpha < 1) e.Alpha = 0;
    // Entries never written hold no text and would draw nothing.
    if (e.Rise < -99 || e.Text.empty()) continue;
    // Healing comes as "+n".
    const bool healing = !e.Text.empty() && e.Text[0] == '+';
    if (healing)
      drawRising(e.Text, x - 65, y + e.Rise, e.Alpha, 50, 255, 50);
    else
      drawRising(e.Text, x - 65, y + e.Rise, e.Alpha, 255, 0, 0);
  }
}
