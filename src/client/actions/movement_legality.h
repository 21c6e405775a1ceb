// The client's rule for which tile of the current map the local player may
// step onto, with the side effects that belong to the start of a step:
// walking off an edge asks for the neighbouring map, a step breaks off a
// melee animation, and a movement key closes a viewed stall and most
// server-scripted windows.
#pragma once

#include <cstdint>

// Tile attribute codes the check knows; every other code is walkable.
enum TileAttribute : uint8_t {
  TileBlocked = 1,
  TileKey = 5,
  TileClassBlock = 10,
  TileDoor = 15,
  TileGuildBlock = 25,
  TileWalkThrough = 27,
};

// tilesOnly ends the check after the tile rules: players and NPCs on the
// tile are not considered and no window is closed.
bool CanMove(int32_t x, int32_t y, bool tilesOnly);
