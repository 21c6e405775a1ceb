#include "game/map_items.h"

#include "core/camera.h"
#include "core/modTypes.h"
#include "gui/item_icon.h"

void DrawMapItem(int32_t i) {
  if (i < 1 || i > MaxMapItems || static_cast<size_t>(i) >= MapItem.size()) return;
  const MapItemRec& m = MapItem[static_cast<size_t>(i)];
  if (m.Num == 0) return;
  const int32_t x = (m.X - ViewLeft) * 32 + ScreenShake[0] - ViewOffsetX;
  const int32_t y = (m.Y - ViewTop) * 32 + ScreenShake[0] - ViewOffsetY;
  int32_t still = 0;
  // At rest both steps draw, one over the other; while one animation runs
  // only the other step draws, and with both running nothing does.
  if (m.VanishDone) {
    if (m.DropDone) {
      DrawItemIcon(x, y, m.Num, 255, 255, 255, 255, still);
    } else {
      int32_t spin = m.DropSpin;
      DrawItemIcon(x, y - m.DropLift, m.Num, 255, 255, 255, 255, spin);
    }
  }
  if (!m.DropDone) return;
  if (m.VanishDone) {
    DrawItemIcon(x, y, m.Num, 255, 255, 255, 255, still);
  } else {
    int32_t spin = m.VanishSpin;
    DrawItemIcon(x, y - m.VanishLift, m.Num, 255, 255, 255, 255, spin);
  }
}
