#include "game/map_tiles.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "game/game_loop.h"
#include "game/particles.h"
#include "platform/clock.h"
#include "render/animations.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

namespace game {
MapTilesState mapTiles;
}  // namespace game

namespace {

struct Tint {
  uint8_t r, g, b;
};

// The mist of map weather 7 tints every tile.
Tint tint(const MapRec& map) { return map.Weather == 7 ? Tint{190, 180, 255} : Tint{255, 255, 255}; }

// Tile numbers come from the map data; rows beyond every sheet's bands stop at
// a value that still selects no band, so no later sum overflows.
constexpr int64_t NoBandTop = int64_t{1} << 30;

void fillSource(int32_t t) {
  SrcRect.Top = static_cast<int32_t>(std::min(int64_t{t / 16} * 32, NoBandTop));
  SrcRect.Bottom = SrcRect.Top + 32;
  SrcRect.Left = (t % 16) * 32;
  SrcRect.Right = SrcRect.Left + 32;
}

int32_t screenX(int32_t x) { return (x - ViewLeft) * 32 - ViewOffsetX + ScreenShake[0]; }
int32_t screenY(int32_t y) { return (y - ViewTop) * 32 - ViewOffsetY + ScreenShake[0]; }

void drawCell(int32_t x, int32_t y, uint8_t alpha, Tint c, uint8_t sheet) {
  DrawTilesetTile(static_cast<float>(screenX(x)), static_cast<float>(screenY(y)), 32, 32,
                  static_cast<float>(SrcRect.Left), static_cast<float>(SrcRect.Top), 32, 32, alpha, c.r, c.g, c.b,
                  SrcRect.Top - 90, sheet);
}

// Upper layers turn translucent in the 3 x 3 block round the local player.
uint8_t upperAlpha(int32_t x, int32_t y) {
  const bool near = std::abs(x - GetPlayerX(LocalPlayerIndex)) <= 1 && std::abs(y - GetPlayerY(LocalPlayerIndex)) <= 1;
  return near ? 120 : 255;
}

constexpr std::array<std::pair<int32_t, int32_t>, 9> AnimatedTiles{
    {{13, 912}, {47, 928}, {62, 944}, {63, 960}, {79, 976}, {76, 992}, {12, 918}, {106, 934}, {107, 950}}};

constexpr std::array<int32_t, 11> FirstBandSlot{70, 74, 78, 86, 95, 200, 208, 214, 217, 225, 233};

constexpr int32_t WaterOverlayTile = 784;
constexpr int32_t BandHeight = 2048;

}  // namespace

void AnimateTileSource(int32_t& tile, uint8_t sheet) {
  if (sheet != 12 && sheet != 15) return;
  for (auto [t, start] : AnimatedTiles) {
    if (t != tile) continue;
    tile = start;
    SrcRect.Top = (start / 16) * 32;
    SrcRect.Left = (start % 16) * 32 + (TileAnimFrame - 1) * 32;
    SrcRect.Right = SrcRect.Left + 32;
    SrcRect.Bottom = SrcRect.Top + 32;
    return;
  }
}

bool IsWaterTile(int32_t tile, uint8_t sheet) {
  if (sheet != 12) return false;
  switch (tile) {
    case 293:
    case 294:
    case 309:
    case 310:
    case 297:
    case 298:
    case 313:
    case 314:
    case 449:
    case 450:
    case 465:
    case 466: return true;
    default: break;
  }
  return (tile >= 737 && tile <= 741) || (tile >= 753 && tile <= 757) || (tile >= 769 && tile <= 774);
}

int32_t TilesetFirstTexture(uint8_t sheet) { return sheet < FirstBandSlot.size() ? FirstBandSlot[sheet] : 0; }

void DrawTilesetTile(float x, float y, int16_t width, int16_t height, float srcX, float srcY, float srcWidth,
                     float srcHeight, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue, int32_t bandY,
                     uint8_t sheet) {
  if (sheet > 10 && bandY < BandHeight) {
    BindTexture(sheet + 90);
  } else if (bandY < BandHeight) {
    BindTexture(TilesetFirstTexture(sheet));
  } else {
    // The game's own sheets (above 10) are one band high; a source below it
    // has no art, so nothing is drawn rather than some other slot.
    if (sheet > 10 || bandY >= 10 * BandHeight) return;
    const int32_t k = bandY / BandHeight;
    BindTexture(TilesetFirstTexture(sheet) + k);
  }
  // The source stays where it is: below row 2048 the repeating addressing
  // lands in the bound band.
  DrawTexturedQuad(QuadArgs{.X = x,
                            .Y = y,
                            .W = width,
                            .H = height,
                            .SrcX = srcX,
                            .SrcY = srcY,
                            .SrcW = srcWidth + 1,
                            .SrcH = srcHeight + 1,
                            .Alpha = alpha,
                            .Red = red,
                            .Green = green,
                            .Blue = blue,
                            .TexW = 512,
                            .TexH = BandHeight});
}

void DrawMapTileLower(int32_t x, int32_t y) {
  if (x < 0 || y < 0) return;
  const MapRec* map = core::currentMap();
  if (!map) return;
  const Tint c = tint(*map);
  const TileRec& t = map->Tile(x, y);
  int32_t ground = t.Ground, mask = t.Mask, mask2 = t.Mask2;
  uint8_t groundSet = t.GroundSet;
  const uint8_t maskSet = t.MaskSet, mask2Set = t.Mask2Set;
  TilesPerRow = 16;
  if (ground < 1 && mask < 1 && mask2 < 1) return;

  // Ground 33 of sheet 12 is shown as the animated water of sheet 11; the map keeps 33.
  if (groundSet == 12 && ground == 33) {
    ground = WaterOverlayTile;
    groundSet = 11;
  }
  if (ground > 0) {
    fillSource(ground);
    AnimateTileSource(ground, groundSet);
    drawCell(x, y, 255, c, groundSet);
  }
  if (groundSet == 11 && ground == WaterOverlayTile) {
    SrcRect.Top = (WaterOverlayTile / 16) * 32 + 32;
    SrcRect.Left = (WaterOverlayTile % 16) * 32 + (TileAnimFrame - 1) * 32;
    SrcRect.Bottom = SrcRect.Top + 32;
    SrcRect.Right = SrcRect.Left + 32;
    drawCell(x, y, 255, c, 11);
  }
  if (mask > 0) {
    fillSource(mask);
    AnimateTileSource(mask, maskSet);
    drawCell(x, y, 255, c, maskSet);
  }
  if (mask2 > 0) {
    fillSource(mask2);
    AnimateTileSource(mask2, mask2Set);
    drawCell(x, y, 255, c, mask2Set);
  }
  CloudOffsetY = -ViewTop * 32 - ViewOffsetY + ScreenShake[0];
  CloudOffsetX = -ViewLeft * 32 - ViewOffsetX + ScreenShake[0] - CloudScroll;
}

void DrawMapTileUpper(int32_t x, int32_t y) {
  const MapRec* map = core::currentMap();
  if (!map) return;
  const Tint c = tint(*map);
  const TileRec& t = map->Tile(x, y);
  int32_t fringe = t.Fringe;
  const uint8_t sheet = t.FringeSet;
  if (fringe <= 0) return;
  fillSource(fringe);
  AnimateTileSource(fringe, sheet);
  // Sparkles rise 3 tiles to the right; their drawing moves them back.
  if (IsWaterTile(fringe, sheet) && RandomInt(1, 150) == 5) SpawnRipple(x + 3, y);
  drawCell(x, y, upperAlpha(x, y), c, sheet);
  // Tile 293 of sheet 22 (column 5, row 18) starts its effect above the cell.
  if (sheet == 22 && SrcRect.Right == 192 && SrcRect.Bottom == 608 && platform::signedTickCount() > TileEffectTimer) {
    AddAnimation(AnimationArgs{.Slot = 63, .Anim = 63, .FrameTime = 150, .X = x, .Y = y - 1, .Alpha = 150});
  }
}

void DrawMapTileFringe2(int32_t x, int32_t y) {
  const MapRec* map = core::currentMap();
  if (!map) return;
  const TileRec& t = map->Tile(x, y);
  if (t.Fringe2 < 1) return;
  fillSource(t.Fringe2);
  drawCell(x, y, upperAlpha(x, y), tint(*map), t.Fringe2Set);
}

namespace game {
void resetMapTiles() { mapTiles = {}; }
}  // namespace game
