/*
 * Draws an item's 32 by 32 icon, cut from a sheet with six icons per row; an item number outside
 * the table or a negative picture number draws nothing.
 */
#include "gui/item_icon.h"

#include <utility>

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
  // Pictures count from 0: number 15 gives column 3 and row 2, so its source corner is (96, 64).
  const int64_t column = pic % IconsPerRow, row = pic / IconsPerRow;
  DrawTexturedQuad(static_cast<float>(x), static_cast<float>(y), 32, 32, static_cast<float>(column * 32),
                   static_cast<float>(row * 32), 32, 32, alpha, red, green, blue, 512, 2048, rotation);
}
