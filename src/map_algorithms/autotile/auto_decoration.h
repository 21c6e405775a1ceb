// The whole-map passes of the editor's frame "Automatyka": blocking, flowers,
// rock edges, road edges and the underground ground and mask. Each walks the
// grid once, in its own order, and changes cells of that map only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/modTypes.h"

namespace autotile {

// A whole number from low to high - 1, as RandomInt draws it; tests put in a
// scripted source.
using RandomDraw = std::function<int32_t(int32_t low, int32_t high)>;

struct AutoBlockRec {
  int32_t TileNum = 0;
  int32_t TileSet = 0;  // 0 takes no part
};

// The 327 entries: 140 for the selected sheet, 96 for sheet 11, 91 for sheet 22.
std::vector<AutoBlockRec> BuildAutoBlockTable(uint8_t editorSet);
// "AutoBlock": every cell showing a listed tile of its layer's sheet becomes
// blocked (type 1); nothing is unblocked.
void AutoBlockMap(MapRec& map, uint8_t editorSet);

// A random flower tile: a group of fifteen, then a tile of that group. Kept
// here with the flower fill, the lowest of its callers; the map editor's
// "Losuj kwiatek" paints from it too.
int32_t GetRandomTile(const RandomDraw& random);
// "Wypelnij kwiatami": a flower into the empty mask of every forest or
// autotile ground cell that qualifies.
void FillWithFlowers(MapRec& map, const RandomDraw& random);

// "Dodatki skał": rock-edge variants in both masks on sheets 12 and 15, then
// the two-cell pieces of sheet 22.
void AddRockEdges(MapRec& map, const RandomDraw& random);

// "Dodatki drogi": a random decoration, of the selected sheet, into the empty
// mask of half the road cells.
void AddRoadDecorations(MapRec& map, uint8_t editorSet, const RandomDraw& random);

// The two pickers of the underground passes.
int32_t LosujZiemiePodziemii(const RandomDraw& random);
int32_t LosujDodatekPodziemii(const RandomDraw& random);
// "Dodatki ziemii": one in nine of the ground, mask and mask 2 layers holding
// tile 33 of sheet 22 become 24, 96 or 97.
void AddUndergroundGround(MapRec& map, const RandomDraw& random);
// "Dodatki z. mask": one in nine of the underground cells with an empty mask
// get a decoration of sheet 22.
void AddUndergroundMask(MapRec& map, const RandomDraw& random);

}  // namespace autotile
