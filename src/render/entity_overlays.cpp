#include "render/entity_overlays.h"

#include <algorithm>

#include "core/modTypes.h"

// stand-in: the shown value moves toward the HP by a sixtieth of the maximum; no bar is drawn
void DrawNpcHpBar(int32_t i) {
  if (i < 1 || i > MaxMapNpcs) return;
  MapNpcRec& n = MapNpc[static_cast<size_t>(i)];
  const int32_t step = std::max(n.MaxHP / 60, 1);
  if (n.BarHP < n.HP) n.BarHP = std::min(n.BarHP + step, n.HP);
  if (n.BarHP > n.HP) n.BarHP = std::max(n.BarHP - step, n.HP);
}

// stand-in: nothing is drawn
void DrawBloodStain(int32_t) {}
// stand-in: the items lie still
void AnimateMapItem(int32_t) {}
// stand-in: nothing is drawn
void DrawPlayerArrows(int32_t) {}
// stand-in: nothing is drawn
void DrawChatBubble(int32_t) {}
// stand-in: nothing is drawn
void DrawPlayerEmoticon(int32_t) {}
