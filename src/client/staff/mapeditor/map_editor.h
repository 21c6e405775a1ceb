// The map editor's routines: opening and leaving, the palette, the tools on
// the game view, the random brushes and the whole-map commands of its window.
// They work on the map the local player stands on, in place, and on the state
// in core/map_editor_state.h and mapeditor/editor_options.h; the window shows
// what they leave (frmMapEditor::Refresh).
#pragma once

#include <cstdint>
#include <string>

struct MapRec;
struct TileRec;

// Leaves the editor without sending: the position back, the layer frames, the
// map read again from its file.
void LeaveMapEditor();
// "mapdata" with the whole current map, then LeaveMapEditor.
void SendEditedMap();
// The own map files, regular files of maps/mymaps, into List1 by name.
void ListMyMaps();

// The palette.
void ScrollTilePalette();
void PickPaletteTile(int16_t button, int16_t shift, float x, float y);

// The random brushes on the clicked cell: the palette selection set to a
// random object, its lowest row written into Mask 2.
void PlaceRandomRock(int32_t& x, int32_t& y);
void PlaceRandomTree(int32_t& x, int32_t& y);
void PlaceRandomBush(int32_t& x, int32_t& y);
// A random flower tile number.
int32_t GetRandomTile();

namespace frmMapEditor {
// The sheet options 0 to 22.
void Option1_Click(int index);
// The mode buttons: 1 layers, 2 attributes, anything else lights.
void cmdtype_Click(int index);
// The palette picture's press and move (both do the same).
void picBackSelect_Mouse(int16_t button, float x, float y);
}  // namespace frmMapEditor

namespace mapeditor {

// The edited map, nullptr when the local player's map is not in the store.
MapRec* editedMap();

// The tile and sheet fields of the chosen layer option; none for the options
// that select no layer.
struct LayerRef {
  int32_t* tile = nullptr;
  uint8_t* sheet = nullptr;
};
LayerRef chosenLayer(TileRec& tile);

// The attribute option chosen the way a click chooses it: the other options
// of its group clear, and a newly chosen option opens its argument dialog.
void chooseAttribute(uint8_t code);
// The chosen options write their attribute into the tile, in the chain's
// order; "Item" and "Class Change" only for access level 3 or more. The fill
// leaves out "Player House", "Walk Through" and "Click".
void writeChosenAttribute(TileRec& tile, bool fill = false);

// The window's commands; each question is asked first where the window asks one.
void fillMap();
void clearLayer();
void clearAttributes();
void clearMap();
void undo();
// Map size from Text1 and Text2; false (and a message) when refused.
bool applyMapSize();
void saveOwnMap();
void loadOwnMap();
void toggleGrid();
void toggleScreenshot();
void toggleDayNight();
void toggleBlocks();
void toggleHud();
void eyeDropper();
void leaveAsked();
void sendAsked();
void resetOffsets();
// The tick boxes whose clicks do more than tick.
void setLosuj(bool ticked);
void setAutoCliff(bool ticked);
// The own-map file name for number n: the player's name kept to its letters
// (Polish ones too) and digits, so that no name reaches another folder.
std::string ownMapName(int n);

// A pick on the game view has ended: both pointers the arrow.
void endPick();

}  // namespace mapeditor
