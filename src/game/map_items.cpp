/*
 * Draws item icons from one sheet, both for items on the map and for other callers. DrawMapItem
 * turns a map cell into screen pixels, picks the lift and spin of a running drop or vanish
 * animation, and leaves the drawing to DrawItemIcon.
 */
#include "game/map_items.h"

#include <utility>

#include "core/camera.h"
#include "core/modTypes.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

namespace {
constexpr int32_t IconSheet = 291;
constexpr int32_t IconsPerRow = 6;
}  // namespace

void DrawItemIcon(int32_t x, int32_t y, int32_t item, uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha,
                  int32_t& rotation) {
  if (item <= 0 || item > MaxItems || static_cast<size_t>(item) >= Item.size()) return;
  const int32_t pic = std::as_const(Item)[static_cast<size_t>(item)].Pic;
  if (pic < 0) return;
  BindTexture(IconSheet);
  // Icons are numbered row by row, six to a row: pic 8 is column 2, row 1, so its source corner is
  // (64, 32).
  DrawTexturedQuad(static_cast<float>(x), static_cast<float>(y), 32, 32, static_cast<float>(pic % IconsPerRow * 32),
                   static_cast<float>(pic / IconsPerRow * 32), 32, 32, alpha, red, green, blue, 512, 2048, rotation);
}

void DrawMapItem(int32_t i) {
  if (i < 1 || i > MaxMapItems || static_cast<size_t>(i) >= MapItem.size()) return;
  const MapItemRec& m = MapItem[static_cast<size_t>(i)];
  // Item number 0 marks an empty slot.
  if (m.Num == 0) return;
  // Cells are 32 pixels wide; the view's first cell is subtracted before scaling, and the offset
  // then shifts by single pixels.
  const int32_t x = (m.X - ViewLeft) * 32 + ScreenShake[0] - ViewOffsetX;
  const int32_t y = (m.Y - ViewTop) * 32 + ScreenShake[0] - ViewOffsetY;
  int32_t still = 0;
  // At rest both steps draw, one over the other; while one animation runs
  // only the other step draws, and with both running nothing does.
  if (m.VanishDone) {
    if (m.DropDone) {
      DrawItemIcon(x, y, m.Num, 255, 255, 255, 255, still);
    } else {
      // Spun through a copy, because the icon routine takes the rotation by writable reference and
      // the map item must stay as it is.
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
