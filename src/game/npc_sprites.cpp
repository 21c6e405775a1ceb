#include "game/npc_sprites.h"

#include "core/modTypes.h"

// stand-in: the slide moves the offsets; nothing else
void MoveNpcOffset(int32_t i) {
  if (i < 1 || i > MaxMapNpcs) return;
  MapNpcRec& n = MapNpc[static_cast<size_t>(i)];
  if (n.Moving != 1) return;
  switch (n.Dir) {
    case 0: n.YOffset = static_cast<int16_t>(n.YOffset - 2); break;
    case 1: n.YOffset = static_cast<int16_t>(n.YOffset + 2); break;
    case 2: n.XOffset = static_cast<int16_t>(n.XOffset - 2); break;
    case 3: n.XOffset = static_cast<int16_t>(n.XOffset + 2); break;
    default: break;
  }
  if (n.XOffset == 0 && n.YOffset == 0) n.Moving = 0;
}

// stand-in: nothing is drawn
void DrawCorpse(int32_t) {}
// stand-in: nothing is drawn
void DrawNpc(int32_t) {}
// stand-in: nothing is drawn
void DrawNpcUpper(int32_t) {}
