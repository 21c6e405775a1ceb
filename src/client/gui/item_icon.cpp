/*
 * Draws one item's picture by looking up its number in the item table and cutting the matching
 * 32-pixel cell out of a shared icon sheet.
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
  // The table's size is checked besides MaxItems because the table may hold fewer entries.
  if (item <= 0 || item > MaxItems || static_cast<size_t>(item) >= Item.size()) return;
  const int32_t pic = std::as_const(Item)[static_cast<size_t>(item)].Pic;
  if (pic < 0) return;
  BindTexture(IconSheet);
  // Picture 13 lies in column 1, row 2, so its cell starts at (32, 64). The 64-bit type keeps row
  // * 32 from overflowing for a huge picture number.
  const int64_t column = pic % IconsPerRow, row = pic / IconsPerRow;
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = 32,
                            .H = 32,
                            .SrcX = static_cast<float>(column * 32),
                            .SrcY = static_cast<float>(row * 32),
                            .SrcW = 32,
                            .SrcH = 32,
                            .Alpha = alpha,
                            .Red = red,
                            .Green = green,
                            .Blue = blue,
                            .TexW = 512,
                            .TexH = 2048,
                            .Angle = rotation});
}
