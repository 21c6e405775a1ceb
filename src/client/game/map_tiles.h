// The cells of the current map: the lower layers before the figures, the
// upper layers after them, the tile-sheet texture look-up, the animated
// water tiles and the sparkles and effect that tiles start.
#pragma once

#include <cstdint>

#include "core/map_editor_state.h"  // TilesPerRow, which every tile draw sets

// The shared source rectangle, in sheet pixels, that the tile, figure and icon
// routines fill before each quad.
struct SrcRectRec {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool operator==(const SrcRectRec&) const = default;
};
struct MapTilesState {
  SrcRectRec SrcRect = {};
  // Tick before which the sheet-22 effect is not started again (RippleTick in
  // the camera's description); the camera step moves it on.
  int32_t TileEffectTimer = 0;
  bool operator==(const MapTilesState&) const = default;
};

namespace game {
extern MapTilesState mapTiles;
}  // namespace game

inline SrcRectRec& SrcRect = game::mapTiles.SrcRect;
inline int32_t& TileEffectTimer = game::mapTiles.TileEffectTimer;

// Ground, water overlay, mask and mask 2 of cell (x, y).
void DrawMapTileLower(int32_t x, int32_t y);
// The fringe; may start a water sparkle and the sheet-22 effect.
void DrawMapTileUpper(int32_t x, int32_t y);
// The second fringe, over everything drawn before.
void DrawMapTileFringe2(int32_t x, int32_t y);
// On sheets 12 and 15, an animated tile becomes its strip start and SrcRect
// shows frame TileAnimFrame of the strip.
void AnimateTileSource(int32_t& tile, uint8_t sheet);
bool IsWaterTile(int32_t tile, uint8_t sheet);
// The first band slot of sheets 0 to 10; 0 for any other sheet.
int32_t TilesetFirstTexture(uint8_t sheet);
// One quad of a tile sheet; bandY (the source top less 90) picks the band.
void DrawTilesetTile(float x, float y, int16_t width, int16_t height, float srcX, float srcY, float srcWidth,
                     float srcHeight, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue, int32_t bandY,
                     uint8_t sheet);

namespace game {
void resetMapTiles();
}  // namespace game
