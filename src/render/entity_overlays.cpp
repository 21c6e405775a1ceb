#include "render/entity_overlays.h"

#include <algorithm>

#include "core/camera.h"
#include "core/modTypes.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

// stand-in: the shown value moves toward the HP by a sixtieth of the maximum; no bar is drawn
void DrawNpcHpBar(int32_t i) {
  if (i < 1 || i > MaxMapNpcs) return;
  MapNpcRec& n = MapNpc[static_cast<size_t>(i)];
  const int32_t step = std::max(n.MaxHP / 60, 1);
  if (n.BarHP < n.HP) n.BarHP = std::min(n.BarHP + step, n.HP);
  if (n.BarHP > n.HP) n.BarHP = std::max(n.BarHP - step, n.HP);
}

void DrawBloodStain(int32_t i) {
  if (i < 1 || i > MaxBloodStains) return;
  const BloodStainRec& s = BloodStain[static_cast<size_t>(i)];
  // The eight pictures lie side by side in the effects sheet's row at y 223;
  // a free slot draws fully transparent.
  BindTexture(4);
  DrawTexturedQuad(static_cast<float>(32 * (s.X - ViewLeft) - ViewOffsetX - 9),
                   static_cast<float>(32 * (s.Y - ViewTop) - ViewOffsetY), 32, 32,
                   static_cast<float>(32 * s.Variant - 32), 223, 32, 32, s.Alpha, 255, 255, 255, 256, 256, 0);
}
// stand-in: the items lie still
void AnimateMapItem(int32_t) {}
// stand-in: nothing is drawn
void DrawPlayerArrows(int32_t) {}
// stand-in: nothing is drawn
void DrawChatBubble(int32_t) {}
// stand-in: nothing is drawn
void DrawPlayerEmoticon(int32_t) {}
