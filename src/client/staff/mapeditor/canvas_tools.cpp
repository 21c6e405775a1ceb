// The editor's tool on the game view: pick, paint, stamp and erase one cell
// of the current map.
#include <cmath>
#include <string>

#include "core/main_window_state.h"
#include "core/map_editor_state.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "mapeditor/attribute_dialogs.h"
#include "mapeditor/editor_automation.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/frmMapEditor.h"
#include "mapeditor/map_editor.h"

namespace mapeditor {

namespace {

// Each of the two groups holds one code of its own, so two attributes can be chosen at once and
// callers must not treat a match as exclusive.
bool chosen(uint8_t code) { return options.VisibleAttribute == code || options.HiddenAttribute == code; }

// MaxX and MaxY are the last valid indices, not counts: with MaxX 30, column 30 is inside and 31
// is not.
bool insideMap(const MapRec& m, int32_t x, int32_t y) { return x >= 0 && y >= 0 && x <= m.MaxX && y <= m.MaxY; }

// pickCell divides by this, so a TilesPerRow of zero falls back to 16.
int32_t rowLength() { return TilesPerRow == 0 ? 16 : TilesPerRow; }

// Replaces all three arguments along with the type, so nothing of the cell's former attribute
// stays behind.
void set(TileRec& t, uint8_t type, int32_t d1, int32_t d2, int32_t d3) {
  t.Type = type;
  t.Data1 = d1;
  t.Data2 = d2;
  t.Data3 = d3;
}

// Reverses painting: modes 1 and 3 turn the stored tile number back into a sheet selection, while
// mode 2 loads the cell's arguments into the attribute globals and then chooses its attribute.
void pickCell(const TileRec& t) {
  switch (EditorMode) {
    case 1: {
      // chosenLayer needs a mutable record, and the cell is const here. The pointers it returns
      // lead into this copy, so they must not outlive the case.
      TileRec copy = t;
      const LayerRef layer = chosenLayer(copy);
      if (!layer.tile) return;
      const int32_t v = *layer.tile;
      EditorSet = *layer.sheet;
      // With 16 tiles per row, tile 37 gives row 2 and column 5, hence a selection at left 160,
      // top 64. Floor keeps the column non-negative even for a negative number: -1 becomes row -1,
      // column 15.
      EditorTileY = static_cast<int32_t>(std::floor(static_cast<double>(v) / rowLength()));
      EditorTileX = v - EditorTileY * rowLength();
      options.SelLeft = EditorTileX * 32;
      options.SelTop = EditorTileY * 32;
      // The selection shrinks to one cell, so the next left click paints a single tile instead of
      // stamping a block.
      options.SelWidth = options.SelHeight = 32;
      return;
    }
    case 3: {
      const int32_t v = t.Light;
      EditorTileY = static_cast<int32_t>(std::floor(static_cast<double>(v) / rowLength()));
      EditorTileX = v - EditorTileY * rowLength();
      options.SelLeft = EditorTileX * 32;
      options.SelTop = EditorTileY * 32;
      options.SelWidth = options.SelHeight = 32;
      return;
    }
    case 2: break;
    default: return;
  }
  // Values that do not fit a byte or 16-bit argument keep their low bits.
  switch (t.Type) {
    case AttrWarp:
      EditorWarpMap = t.Data1, EditorWarpX = t.Data2, EditorWarpY = t.Data3;
      break;
    case AttrItem: EditorItemNum = t.Data1, EditorItemValue = t.Data2; break;
    case AttrKey: EditorKeyItem = t.Data1, EditorKeyTake = t.Data2; break;
    case AttrShop: EditorShopNum = t.Data1; break;
    case AttrClassBlock:
      EditorBlockClass1 = static_cast<uint8_t>(t.Data1);
      EditorBlockClass2 = static_cast<uint8_t>(t.Data2);
      EditorBlockClass3 = static_cast<uint8_t>(t.Data3);
      break;
    case AttrArena:
      EditorArenaMap = static_cast<uint8_t>(t.Data1);
      EditorArenaX = static_cast<uint8_t>(t.Data2);
      EditorArenaY = static_cast<uint8_t>(t.Data3);
      break;
    case AttrSprite:
      EditorSpriteChangeSprite = t.Data1, EditorSpriteChangeItem = t.Data2, EditorSpriteChangeCost = t.Data3;
      break;
    case AttrClassChange: EditorClassChangeClass = t.Data1, EditorClassChangeReq = t.Data2; break;
    case AttrScripted: EditorScriptNum = t.Data1; break;
    case AttrHouse: EditorHouseItem = t.Data1, EditorHouseCost = t.Data2; break;
    case AttrGuildBlock: EditorGuildName = std::to_string(t.Data1); break;
    case AttrClick: EditorClickScript = static_cast<int16_t>(t.Data1); break;
    default: break;
  }
  // A type that is no option, such as that of an erased cell, leaves the current choice as it was.
  if (isAttributeOption(t.Type)) chooseAttribute(t.Type);
}

}  // namespace

// Decides which of the two option fields chooseAttribute stores a code in. False also comes back
// for codes that are no option at all, so isAttributeOption has to be asked first.
bool inVisibleGroup(uint8_t code) {
  switch (code) {
    case AttrBlocked:
    case AttrWarp:
    case AttrNpcAvoid:
    case AttrScripted:
    case AttrShop:
    case AttrArena:
    case AttrBank: return true;
    default: return false;
  }
}

bool isAttributeOption(uint8_t code) {
  switch (code) {
    case AttrBlocked:
    case AttrWarp:
    case AttrItem:
    case AttrNpcAvoid:
    case AttrKey:
    case AttrHeal:
    case AttrKill:
    case AttrShop:
    case AttrClassBlock:
    case AttrArena:
    case AttrSprite:
    case AttrDoor:
    case AttrChest:
    case AttrClassChange:
    case AttrScripted:
    case AttrHouse:
    case AttrBank:
    case AttrGuildBlock:
    case AttrGrapple:
    case AttrWalkThrough:
    case AttrClick: return true;
    default: return false;
  }
}

// The pointers lead into the caller's record, so writing through them changes that cell directly.
// An unlisted layer option gives null pointers; test tile before using either.
LayerRef chosenLayer(TileRec& t) {
  switch (core::mapEditor.LayerOption) {
    case EditorLayer::Ground: return {&t.Ground, &t.GroundSet};
    case EditorLayer::Mask: return {&t.Mask, &t.MaskSet};
    case EditorLayer::Mask2: return {&t.Mask2, &t.Mask2Set};
    case EditorLayer::Fringe: return {&t.Fringe, &t.FringeSet};
    case EditorLayer::Fringe2: return {&t.Fringe2, &t.Fringe2Set};
    default: return {};
  }
}

MapRec* editedMap() {
  const int32_t m = GetPlayerMap(LocalPlayerIndex);
  if (m < 0 || static_cast<size_t>(m) >= Map.size()) return nullptr;
  return &Map[static_cast<size_t>(m)];
}

// Replaces the choice in the code's own group only. Choosing Warp and then Key leaves both chosen,
// because they sit in different groups.
void chooseAttribute(uint8_t code) {
  if (!isAttributeOption(code)) return;
  uint8_t& group = inVisibleGroup(code) ? options.VisibleAttribute : options.HiddenAttribute;
  // Choosing the same code again neither refreshes the form nor opens the dialog.
  if (group == code) return;
  group = code;
  frmMapEditor::Refresh();
  OpenAttributeDialog(code);
}

// The tests are deliberately not exclusive: when both groups hold a code, the later line
// overwrites the earlier one. With Warp and Key chosen, the cell ends up as Key. A new attribute's
// place in this order therefore decides what it wins against.
void writeChosenAttribute(TileRec& t, bool fill) {
  const bool highAccess = GetPlayerAccess(LocalPlayerIndex) >= 3;
  // Only the type changes here; the cell keeps its old Data1 to Data3.
  if (chosen(AttrBlocked)) t.Type = AttrBlocked;
  if (chosen(AttrWarp)) set(t, AttrWarp, EditorWarpMap, EditorWarpX, EditorWarpY);
  if (chosen(AttrHeal)) set(t, AttrHeal, 0, 0, 0);
  if (chosen(AttrKill)) set(t, AttrKill, 0, 0, 0);
  // Below access 3 this line is skipped, and the cell keeps what it had or what the other group's
  // choice writes.
  if (chosen(AttrItem) && highAccess) set(t, AttrItem, EditorItemNum, EditorItemValue, 0);
  if (chosen(AttrNpcAvoid)) set(t, AttrNpcAvoid, 0, 0, 0);
  if (chosen(AttrKey)) set(t, AttrKey, EditorKeyItem, EditorKeyTake, 0);
  if (chosen(AttrShop)) set(t, AttrShop, EditorShopNum, 0, 0);
  if (chosen(AttrClassBlock)) set(t, AttrClassBlock, EditorBlockClass1, EditorBlockClass2, EditorBlockClass3);
  if (chosen(AttrArena)) set(t, AttrArena, EditorArenaMap, EditorArenaX, EditorArenaY);
  if (chosen(AttrSprite))
    set(t, AttrSprite, EditorSpriteChangeSprite, EditorSpriteChangeItem, EditorSpriteChangeCost);
  if (chosen(AttrDoor)) set(t, AttrDoor, 0, 0, 0);
  if (chosen(AttrChest)) set(t, AttrChest, 0, 0, 0);
  if (chosen(AttrClassChange) && highAccess) set(t, AttrClassChange, EditorClassChangeClass, EditorClassChangeReq, 0);
  if (chosen(AttrScripted)) set(t, AttrScripted, EditorScriptNum, 0, 0);
  if (chosen(AttrHouse) && !fill) set(t, AttrHouse, EditorHouseItem, EditorHouseCost, 0);
  if (chosen(AttrGuildBlock)) set(t, AttrGuildBlock, 0, 0, 0);
  if (chosen(AttrBank)) set(t, AttrBank, 0, 0, 0);
  if (chosen(AttrGrapple)) set(t, AttrGrapple, 0, 0, 0);
  // A fill never writes the two attributes below, nor House above.
  if (fill) return;
  if (chosen(AttrWalkThrough)) set(t, AttrWalkThrough, 0, 0, 0);
  if (chosen(AttrClick)) set(t, AttrClick, EditorClickScript, 0, 0);
}

void endPick() {
  core::mapEditor.EyeDropper = false;
  SetMainWindowPointerNormal();
  frmMapEditor::Refresh();
}

}  // namespace mapeditor

using namespace mapeditor;

// Takes cell coordinates, not pixels. An active eyedropper consumes the click whichever button was
// pressed; otherwise button 1 paints or stamps and button 2 erases.
void HandleMapEditorClick(int16_t button, int16_t, int32_t x, int32_t y) {
  if (!InMapEditor) return;
  MapRec* m = editedMap();
  if (!m) return;

  if (core::mapEditor.EyeDropper) {
    // Leaving before endPick keeps the eyedropper active after a click outside the map.
    if (!insideMap(*m, x, y)) return;
    pickCell(m->Tile(x, y));
    endPick();
    return;
  }

  // Must come before the size test below: 64 by 64 pixels sends a left click to the stamping
  // branch, where PlaceRandomRock is called.
  if (options.LosujSkale) options.SelWidth = options.SelHeight = 64;
  if (!insideMap(*m, x, y)) return;

  if (button == 1) {
    if (options.SelHeight <= 32 && options.SelWidth <= 32) {
      TileRec& t = m->Tile(x, y);
      switch (EditorMode) {
        case 1: {
          // The cliff pass takes over the whole click, so neither the chosen tile nor a random one
          // is written on top of its result.
          if (core::mapEditor.AutoCliffTicked) {
            PaintAutoCliff(x, y);
            return;
          }
          const LayerRef layer = chosenLayer(t);
          if (!layer.tile) break;
          *layer.tile = EditorTileY * TilesPerRow + EditorTileX;
          *layer.sheet = EditorSet;
          // Only the tile number is replaced; the sheet stays EditorSet.
          if (options.Losuj) *layer.tile = GetRandomTile();
          break;
        }
        case 3: t.Light = EditorTileY * TilesPerRow + EditorTileX; break;
        case 2: {
          writeChosenAttribute(t);
          // If the other group's choice won the clicked cell, say Key, the neighbours still become
          // blocked. At the last column, only the cell below is inside the map and gets the type.
          if (chosen(AttrBlocked) && options.BlockX4) {
            // The chain wrote the cell; the three neighbours get the type only.
            const int32_t around[3][2] = {{x + 1, y}, {x + 1, y + 1}, {x, y + 1}};
            for (const auto& c : around)
              if (insideMap(*m, c[0], c[1])) m->Tile(c[0], c[1]).Type = AttrBlocked;
          }
          break;
        }
        default: break;
      }
    } else {
      if (options.LosujDrzewo) PlaceRandomTree(x, y);
      if (options.LosujKrzak) PlaceRandomBush(x, y);
      if (options.LosujSkale) PlaceRandomRock(x, y);
      // Pixels become whole cells: 64 wide by 32 high stamps two columns in one row. The size is
      // read after the random placers, so a selection they change would count here.
      const int32_t rows = options.SelHeight / 32, cols = options.SelWidth / 32;
      for (int32_t i = 0; i < rows; ++i)
        for (int32_t j = 0; j < cols; ++j) {
          // Clips the stamp at the right and bottom edges. The lower bounds need no test, since x
          // and y were already found inside the map.
          if (x + j > m->MaxX || y + i > m->MaxY) continue;
          TileRec& t = m->Tile(x + j, y + i);
          // With 16 tiles per row and a selection starting at row 2, column 5, the cell one down
          // and one right gets 3 * 16 + 5 + 1 = 54.
          const int32_t number = (EditorTileY + i) * TilesPerRow + EditorTileX + j;
          if (EditorMode == 1) {
            const LayerRef layer = chosenLayer(t);
            if (layer.tile) {
              *layer.tile = number;
              *layer.sheet = EditorSet;
            }
          } else if (EditorMode == 3) {
            t.Light = number;
          }
        }
      frmMapEditor::Refresh();
    }
    return;
  }

  if (button == 2) {
    // Erasing touches the clicked cell alone, however large the selection is, and clears only what
    // the current mode edits.
    TileRec& t = m->Tile(x, y);
    switch (EditorMode) {
      case 1: {
        const LayerRef layer = chosenLayer(t);
        if (layer.tile) *layer.tile = 0, *layer.sheet = 0;
        break;
      }
      case 3: t.Light = 0; break;
      case 2: set(t, AttrNone, 0, 0, 0); break;
      default: break;
    }
  }
}
