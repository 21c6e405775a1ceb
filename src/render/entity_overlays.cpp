#include "render/entity_overlays.h"

#include <algorithm>

#include "core/modTypes.h"

// Stand-in until the entity overlays are built: the bar is not drawn, its
// shown value moves toward the NPC's HP by a sixtieth of its maximum.
void DrawNpcHpBar(int32_t i) {
  if (i < 1 || i > MaxMapNpcs) return;
  MapNpcRec& n = MapNpc[static_cast<size_t>(i)];
  const int32_t step = std::max(n.MaxHP / 60, 1);
  if (n.BarHP < n.HP) n.BarHP = std::min(n.BarHP + step, n.HP);
  if (n.BarHP > n.HP) n.BarHP = std::max(n.BarHP - step, n.HP);
}

// Stand-ins until the entity overlays are built: nothing is drawn and the
// items lie still.
void DrawBloodStain(int32_t) {}
void AnimateMapItem(int32_t) {}
void DrawPlayerArrows(int32_t) {}
void DrawChatBubble(int32_t) {}
void DrawPlayerEmoticon(int32_t) {}
