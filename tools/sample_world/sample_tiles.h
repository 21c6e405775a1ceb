// The tiles of sheet 11 that the sample graphics draw and the sample maps use.
#pragma once

namespace samples {

enum SampleTile {
  Grass = 1,
  GrassDark = 2,
  Road = 3,
  Wall = 4,
  Flowers = 5,
  Trunk = 6,  // a mask, with the foot of the crown
  Crown = 7,  // a fringe, on the tile above a trunk
  Roof = 8,
  Floor = 9,
  Sand = 10,
  Bush = 11,
  Water = 784,  // sheet 11's animated water: its overlay frames lie in the next row
};

}  // namespace samples
