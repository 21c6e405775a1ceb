// What the map editor's palette and options hold. The editor window writes it
// as its controls change; the canvas tools, the autotiler's and the cliff
// brush's adapters and the map drawing read it.
#pragma once

#include <cstdint>
#include <string>

// The options of the frame "Warstwy", in the order the tools test them; the
// four hidden animation options select no layer of their own.
enum class EditorLayer : uint8_t { Ground, Mask, Mask2, Fringe, Fringe2, MaskAnim, Mask2Anim, FringeAnim, Fringe2Anim };

struct MapEditorState {
  uint8_t EditorMode = 0;  // 1 layers, 2 attributes, 3 lights
  uint8_t EditorSet = 0;   // the sheet, 0 to 22, of the tile that painting places
  // Column and row in the sheet of the palette selection's top-left tile.
  int32_t EditorTileX = 0;
  int32_t EditorTileY = 0;
  // Tiles per sheet row; every tile draw and every sheet option sets it to 16.
  uint8_t TilesPerRow = 0;
  EditorLayer LayerOption = EditorLayer::Ground;
  bool AutotileTicked = false;   // "Autotile"
  bool AutoCliffTicked = false;  // "Auto skała"
  bool EyeDropper = false;       // the editor window's pointer is the crosshair
  std::string WysSkaly = "3";    // the text of "Wysokość skały:"
  bool ZPrawejTicked = false;    // "Z prawej do lewej": the cliff brush adds the right-to-left shapes
  bool operator==(const MapEditorState&) const = default;
};

namespace core {
extern MapEditorState mapEditor;
void ClearMapEditorState();
}  // namespace core

inline uint8_t& EditorMode = core::mapEditor.EditorMode;
inline uint8_t& EditorSet = core::mapEditor.EditorSet;
inline int32_t& EditorTileX = core::mapEditor.EditorTileX;
inline int32_t& EditorTileY = core::mapEditor.EditorTileY;
inline uint8_t& TilesPerRow = core::mapEditor.TilesPerRow;
