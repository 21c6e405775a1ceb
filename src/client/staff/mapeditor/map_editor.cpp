// Opening and leaving the editor, its palette and the whole-map commands of
// its window.
#include "mapeditor/map_editor.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "core/main_window_state.h"
#include "core/map_editor_state.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/frmMapEditor.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "render/editor_pictures.h"
#include "render/modTextures.h"

namespace fs = std::filesystem;

namespace mapeditor {
EditorOptionsState options;
AttributeArgsState attributeArgs;
// Both states go back to their defaults together, so no attribute argument outlives the options it
// was entered for.
void clearEditorOptions() {
  options = {};
  attributeArgs = {};
}
}  // namespace mapeditor

using namespace mapeditor;

namespace {

// Relative to the program folder and without a leading slash. ownMapName spells out the same
// folder itself, so the two must change together.
constexpr const char* OwnMapFolder = "maps/mymaps";
// picBack's height in pixels (9240 twips).
constexpr int32_t PaletteFrameHeight = 616;
// The editor's grid ends at 250; the map files hold up to 255.
constexpr int32_t EditorGridLast = 250;

// Sheets cut into strips take a letter, single pictures an empty one: sheet 3 with "a" gives
// "\GFX\tiles\3a.png", sheet 12 with "" gives "\GFX\tiles\12.png".
std::string sheetPath(int sheet, const std::string& letter) {
  return "\\GFX\\tiles\\" + std::to_string(sheet) + letter + ".png";
}

// The first strip or the one picture of a sheet, through the "\GFXDecrypt\"
// redirect, drawn at (1, 1) of a picture of its own size.
void loadSheetPicture(const std::string& path) {
  int32_t w = 0, h = 0;
  render::LoadEditorPicture(path, options.Picture, 1, 1, w, h);
  options.PictureOffsetY = 0;
  // The height follows the file only when a picture came back; otherwise the earlier value stays.
  // Option1_Click overwrites it afterwards, while the light mode of cmdtype_Click needs the real
  // one.
  if (options.Picture) options.PictureHeight = h;
}

template <typename F>
void eachCell(MapRec& m, F&& f) {
  // MaxX and MaxY are last indexes, not counts, so both ends are included. Grid cells beyond the
  // bounds are not visited, even when the grid is larger than the map.
  for (int32_t y = 0; y <= m.MaxY; ++y)
    for (int32_t x = 0; x <= m.MaxX; ++x) f(m.Tile(x, y));
}

// Anything but a clear Yes counts as a refusal, which suits the commands that overwrite the whole
// map.
bool askYesNo(const std::string& text, const std::string& caption) {
  return platform::messageBox(text, caption, platform::MbYesNo) == platform::MbYes;
}

bool notNo(const std::string& text) {
  // The reverse of askYesNo: only an explicit No stops the command.
  return platform::messageBox(text, GameName, platform::MbYesNo) != platform::MbNo;
}

void message(const std::string& text) { platform::messageBox(text, GameName, platform::MbOkOnly); }

// A whole number, blanks around it allowed.
std::optional<long long> wholeNumber(const std::string& text) {
  const std::string t = platform::trim(text);
  if (t.empty()) return std::nullopt;
  long long v = 0;
  const char* end = t.data() + t.size();
  // from_chars takes no plus sign, so one is stepped over. The end test refuses trailing text such
  // as "12a", and ec refuses a number too large for long long.
  const auto [ptr, ec] = std::from_chars(t.data() + (t[0] == '+' ? 1 : 0), end, v);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return v;
}

}  // namespace

// ---- Lifecycle ---------------------------------------------------------------

void MapEditorInit() {
  ListMyMaps();
  // The position is kept because LeaveMapEditor puts the player back on this cell.
  EditorSavedX = GetPlayerX(LocalPlayerIndex);
  EditorSavedY = GetPlayerY(LocalPlayerIndex);
  const bool staff = GetPlayerAccess(LocalPlayerIndex) >= 2;
  options.PropertiesVisible = staff;
  options.SendVisible = staff;
  // Slot 1 holds the map as it was on opening and is what undo restores. It has to be filled
  // before any tool can change the map.
  MapBackup.assign(2, MapRec{});
  if (const MapRec* m = editedMap()) MapBackup[1] = *m;
  InMapEditor = true;
  for (int32_t slot = 101; slot <= 112; ++slot) LoadTextureSlot(slot);
  const MapRec* m = editedMap();
  options.Text1 = std::to_string(m ? m->MaxX : 0);
  options.Text2 = std::to_string(m ? m->MaxY : 0);
  EditorSet = 0;
  EditorMode = 1;
  frmMapEditor::Option1_Click(11);
  // This must follow Option1_Click(11), which sets the scroll range to 50.
  options.ScrollMax = 100;
  options.FrameWidth = 512;
  frmMapEditor::Show();
}

void LeaveMapEditor() {
  ScreenshotMode = DayNightPreview = ShowGrid = 0;
  SetPlayerX(LocalPlayerIndex, EditorSavedX);
  SetPlayerY(LocalPlayerIndex, EditorSavedY);
  EditorMode = 1;
  options.AttribsVisible = false;
  options.LayersVisible = options.SheetsVisible = true;
  InMapEditor = false;
  frmMapEditor::Hide();
  ShowMainWindow();
  core::mapEditor.EyeDropper = false;
  SetMainWindowPointerNormal();
  // Reading the file again drops every edit still held in memory. The new bounds may differ from
  // the edited ones, so the door grid is fitted only after the load.
  LoadMap(GetPlayerMap(LocalPlayerIndex), "");
  core::fitDoorOpen();
  frmMapEditor::Refresh();
}

void SendEditedMap() {
  // Sending has to come first: LeaveMapEditor replaces the edited map with the one in the file.
  SendMap();
  LeaveMapEditor();
}

void ListMyMaps() {
  options.List1.clear();
  // An index into the old list would point at another file after the refill, so the selection goes
  // too.
  options.List1Selected = -1;
  std::error_code ec;
  const auto folder = platform::resolveInProgramFolder(OwnMapFolder);
  if (folder && fs::is_directory(*folder, ec)) {
    // The error_code forms do not throw. A folder that cannot be read gives an empty list, and an
    // error midway ends the walk with the names found so far.
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec))
        options.List1.push_back(platform::fromUnicode(QString::fromStdString(it->path().filename().string())));
    // The folder's own order differs from one file system to the next.
    std::sort(options.List1.begin(), options.List1.end());
  }
  frmMapEditor::Refresh();
}

// ---- Palette -----------------------------------------------------------------

namespace frmMapEditor {

void Option1_Click(int index) {
  // Anything outside 0 to 22 is ignored, with the current sheet and the autotile tick left as they
  // were.
  if (index < 0 || index > 22) return;
  options.ChosenSheet = index;
  EditorSet = static_cast<uint8_t>(index);
  TilesPerRow = 16;
  // Sheets 0 to 10 are cut into lettered strips and start at "a"; ScrollTilePalette loads the
  // later ones. Sheets 11 to 22 are one picture each. The fixed heights replace the one
  // loadSheetPicture has just measured.
  if (index <= 10) {
    loadSheetPicture(sheetPath(index, "a"));
    options.ScrollMax = 1500;
    options.PictureHeight = 25000;
  } else {
    loadSheetPicture(sheetPath(index, ""));
    options.ScrollMax = 50;
    options.PictureHeight = 15000;
  }
  // Set on each change of sheet: choosing sheet 11 ticks it, and choosing any other unticks it.
  core::mapEditor.AutotileTicked = index == 11;
  Refresh();
}

void cmdtype_Click(int index) {
  if (index == 1) {
    EditorMode = 1;
    options.AttribsVisible = false;
    options.LayersVisible = options.SheetsVisible = true;
  } else if (index == 2) {
    EditorMode = 2;
    // Attributes do not use a palette area, so the selection shrinks to one cell;
    // picBackSelect_Mouse keeps it that way in this mode.
    options.SelWidth = options.SelHeight = 32;
    options.LayersVisible = options.SheetsVisible = false;
    options.AttribsVisible = true;
  } else {
    EditorMode = 3;
    options.AttribsVisible = options.LayersVisible = options.SheetsVisible = false;
    if (options.ChosenSheet != 10) Option1_Click(10);
    // Loaded again even right after Option1_Click(10), because that call leaves PictureHeight at
    // 25000 and the scroll range below needs the real height. A picture 2048 high gives (2048 -
    // 616) / 32 = 44 steps; one shorter than the frame gives 0.
    loadSheetPicture(sheetPath(10, "a"));
    EditorSet = 10;
    options.ScrollMax = std::max((options.PictureHeight - PaletteFrameHeight) / 32, 0);
  }
  Refresh();
}

void picBackSelect_Mouse(int16_t button, float x, float y) {
  if (button == 1) {
    if (!PaletteShiftDown) {
      PickPaletteTile(button, 0, x, y);
      options.SelWidth = options.SelHeight = 32;
    } else {
      // With Shift held the top left cell stays fixed and the area stretches to the pointed cell.
      // From SelLeft 64 and width 32, x = 170 is column 5: 96 <= 160, so the width becomes 160 +
      // 32 - 64 = 128, columns 2 to 5. Moving back to column 3 shrinks it to 64 through the second
      // condition. A cell left of or above the start changes nothing on that axis.
      const int32_t c = static_cast<int32_t>(x / 32), r = static_cast<int32_t>(y / 32);
      if (options.SelLeft + options.SelWidth <= 32 * c || (options.SelWidth > 32 && options.SelLeft <= 32 * c))
        options.SelWidth = 32 * c + 32 - options.SelLeft;
      if (options.SelTop + options.SelHeight <= 32 * r || (options.SelHeight > 32 && options.SelTop <= 32 * r))
        options.SelHeight = 32 * r + 32 - options.SelTop;
    }
  }
  if (EditorMode == 2) options.SelWidth = options.SelHeight = 32;
  // The current tile is the top left one of the selection, however far the area was stretched.
  EditorTileX = options.SelLeft / 32;
  EditorTileY = options.SelTop / 32;
  Refresh();
}

}  // namespace frmMapEditor

void ScrollTilePalette() {
  // One scroll step is one row of 32 pixels, and the picture moves up, so the top is zero or
  // negative.
  options.PictureTop = -32 * options.ScrollValue;
  const int32_t t = options.PictureTop;
  for (int k = 0; k < 10; ++k) {
    // Each strip is 2048 pixels, or 64 rows, and the next is taken once the top has passed 1536
    // pixels into the current one. Scroll value 60 gives t = -1920, which lies between -3584 and
    // -1536, so k is 1: strip "b" with offset 2048.
    const int32_t from = -1536 - 2048 * k;
    const int32_t to = k == 0 ? 0 : -1536 - 2048 * (k - 1);
    if (!(from < t && t < to)) continue;
    const std::string letter(1, static_cast<char>('a' + k));
    try {
      int32_t w = 0, h = 0;
      // The strip alone, kept with the sheet row it starts at.
      options.Picture = render::LoadImageStrip(sheetPath(EditorSet, letter), 0, 0, w, h, 2048);
      options.PictureOffsetY = 2048 * k;
    } catch (const render::PictureLoadError&) {
      // A load that throws never reaches the assignments, so the previous picture and its offset
      // stay on show.
      frmMapEditor::Refresh();
      return;
    }
    break;
  }
  options.PictureHeight = 25000;
  frmMapEditor::Refresh();
}

void PickPaletteTile(int16_t button, int16_t, float x, float y) {
  if (button == 1) {
    EditorTileX = static_cast<int32_t>(x / 32);
    EditorTileY = static_cast<int32_t>(y / 32);
  }
  // Another button leaves the tile alone and only brings the selection and the caption back in
  // line with it.
  options.SelLeft = 32 * EditorTileX;
  options.SelTop = 32 * EditorTileY;
  // The last figure is the number the fill writes into cells. With 16 tiles per row, column 3 of
  // row 2 is 3 + 16 * 2 = 35.
  options.Kordy = "X: " + std::to_string(EditorTileX) + " Y: " + std::to_string(EditorTileY) +
                  " Kratka: " + std::to_string(EditorTileX + TilesPerRow * EditorTileY);
}

// ---- The window's commands -----------------------------------------------------

namespace mapeditor {

void fillMap() {
  if (!askYesNo(platform::cp("Czy na pewno chcesz zapełnić tym mapę?"), GameName)) return;
  MapRec* m = editedMap();
  if (!m) return;
  // Only the top left tile of the selection is used; a stretched area is not repeated as a
  // pattern.
  const int32_t number = EditorTileX + TilesPerRow * EditorTileY;
  eachCell(*m, [&](TileRec& t) {
    if (EditorMode == 1) {
      const LayerRef layer = chosenLayer(t);
      // Number and sheet are written as a pair, since the number alone does not say which sheet it
      // counts in. An option that selects no layer leaves the cell unchanged.
      if (layer.tile) *layer.tile = number, *layer.sheet = EditorSet;
    } else if (EditorMode == 2) {
      writeChosenAttribute(t, true);
    } else if (EditorMode == 3) {
      t.Light = number;
    }
  });
}

void clearLayer() {
  static const char* const questions[] = {
      "Are you sure you wish to clear the ground layer?", "Are you sure you wish to clear the mask layer?",
      "Are you sure you wish to clear the mask 2 layer?", "Are you sure you wish to clear the fringe layer?",
      "Are you sure you wish to clear the fringe 2 layer?"};
  // The questions stand in the order of the layer options, 0 to 4. The cast would turn a negative
  // option into a huge index, so one test refuses both ends.
  const auto layer = static_cast<size_t>(core::mapEditor.LayerOption);
  if (layer >= std::size(questions)) return;
  if (!askYesNo(questions[layer], GameName)) return;
  if (MapRec* m = editedMap())
    eachCell(*m, [](TileRec& t) {
      const LayerRef l = chosenLayer(t);
      if (l.tile) *l.tile = 0, *l.sheet = 0;
    });
}

void clearAttributes() {
  if (!askYesNo("Are you sure you wish to clear the attributes on this map?", GameName)) return;
  // Only the type is cleared; the layers and the light of the cell remain.
  if (MapRec* m = editedMap()) eachCell(*m, [](TileRec& t) { t.Type = 0; });
}

void clearMap() { ClearCurrentMap(); }

// The grid comes back with the bounds it had, so no tool reaches past it.
void undo() {
  // Goes back to the map as it was when the editor opened, not one step. Only the tiles and bounds
  // return: the name, NPC rows and other properties keep their present values.
  MapRec* m = editedMap();
  if (!m || MapBackup.size() < 2) return;
  const MapRec& from = MapBackup[1];
  // The grid is rebuilt before copying because applyMapSize may have given it another size; every
  // cell of the backup needs a place here.
  m->CreateGrid(from.GridCols(), from.GridRows());
  for (int y = 0; y < from.GridRows(); ++y)
    for (int x = 0; x < from.GridCols(); ++x) m->Tile(x, y) = from.Tile(x, y);
  m->MaxX = from.MaxX;
  m->MaxY = from.MaxY;
}

bool applyMapSize() {
  MapRec* m = editedMap();
  if (!m) return false;
  const auto x = wholeNumber(options.Text1), y = wholeNumber(options.Text2);
  // Both texts are checked before anything is touched, so a refusal leaves the map as it was.
  if (!x || !y || *x > EditorGridLast || *y > EditorGridLast) {
    message(platform::cp("Rozmiar mapy: wpisz liczby całkowite, najwyżej 250."));
    return false;
  }
  m->CreateGrid(EditorGridLast + 1, EditorGridLast + 1);
  // The smallest map, as last indexes: 26 columns by 20 rows. A typed width of 10 becomes 25, and
  // the text is rewritten to show it.
  int32_t maxX = 25, maxY = 19;
  if (*x < 25)
    options.Text1 = "25";
  else
    maxX = static_cast<int32_t>(*x);
  if (*y < 25)
    options.Text2 = "19";
  else
    maxY = static_cast<int32_t>(*y);
  m->MaxX = maxX;
  m->MaxY = maxY;
  // The door grid counts cells while the bounds are last indexes, hence the + 1: bounds 25 and 19
  // need 26 by 20. It is also marked as belonging to this map.
  DoorOpen.Create(maxX + 1, maxY + 1);
  DoorOpenMap = GetPlayerMap(LocalPlayerIndex);
  frmMapEditor::Refresh();
  return true;
}

// For a player "Jan K." and number 3 the result is "/maps/mymaps/map_JanK3.dat". The leading slash
// is part of it; saveOwnMap cuts it off for the existence test.
std::string ownMapName(int n) {
  std::string name;
  for (char c : GetPlayerName(LocalPlayerIndex))
    if (platform::isLetterByte(static_cast<unsigned char>(c)) || (c >= '0' && c <= '9')) name.push_back(c);
  return "/maps/mymaps/map_" + name + std::to_string(n) + ".dat";
}

void saveOwnMap() {
  // Takes the first free number from 1 to 500. When all are taken, number 500 is used again.
  std::string name = ownMapName(500);
  for (int n = 1; n <= 500; ++n)
    if (!FileExistsRel(ownMapName(n).substr(1))) {
      name = ownMapName(n);
      break;
    }
  // The folder is made first when it is missing, and the save is tried only if that worked.
  if (!platform::ensureFolder(OwnMapFolder) || !SaveMap(GetPlayerMap(LocalPlayerIndex), name)) {
    message(platform::cp("Nie udało się zapisać mapy: ") + name);
    return;
  }
  message(platform::cp("Mapa została zapisana w folderze: ") + name);
  ListMyMaps();
}

void loadOwnMap() {
  const int32_t at = options.List1Selected;
  // Covers both no selection (-1) and an index past the end of the list.
  if (at < 0 || static_cast<size_t>(at) >= options.List1.size()) return;
  const std::string file = std::string(OwnMapFolder) + "/" + options.List1[static_cast<size_t>(at)];
  if (!FileExistsRel(file)) return;
  MapRec* m = editedMap();
  if (!m) return;
  // A damaged file must not wipe the map being edited.
  MapRec kept = *m;
  if (!LoadMap(GetPlayerMap(LocalPlayerIndex), file)) {
    *editedMap() = std::move(kept);
    message(platform::cp("Nie można wczytać mapy: ") + options.List1[static_cast<size_t>(at)]);
    return;
  }
  // The loaded file may bring other bounds, so the door grid has to follow. The map has changed
  // only in memory here; sending it is a separate command.
  core::fitDoorOpen();
}

// These three are numbers used as flags: any value but 0 switches to 0. LeaveMapEditor sets them
// all back to 0.
void toggleGrid() { ShowGrid = ShowGrid == 0 ? 1 : 0; }
void toggleScreenshot() { ScreenshotMode = ScreenshotMode == 0 ? 1 : 0; }
void toggleDayNight() { DayNightPreview = DayNightPreview == 0 ? 1 : 0; }
// Unlike the three above, LeaveMapEditor does not itself reset this one or ShowHud.
void toggleBlocks() { ShowBlocks = !ShowBlocks; }
void toggleHud() { ShowHud = !ShowHud; }

void eyeDropper() {
  // The cross pointer alone also counts as a pick in progress, so a click ends it instead of
  // starting another.
  if (core::mapEditor.EyeDropper || core::mainWindow.MousePointer == PointerCross) {
    core::mapEditor.EyeDropper = false;
    SetMainWindowPointerNormal();
  } else {
    core::mapEditor.EyeDropper = true;
    SetMainWindowPointerCross();
  }
  frmMapEditor::Refresh();
}

void leaveAsked() {
  if (notNo(platform::cp("Czy jesteś pewien, że chcesz porzucić zmiany?"))) LeaveMapEditor();
}

void sendAsked() {
  if (notNo(platform::cp("Jesteś pewien, że chcesz zachować zmiany?"))) SendEditedMap();
}

void resetOffsets() {
  PlayerRec* p = core::playerSlot(LocalPlayerIndex);
  if (!p) return;
  // Only the offsets go to zero; the cell the player stands on does not change.
  p->XOffset = p->YOffset = 0;
  p->SpriteShiftX = p->SpriteShiftY = 0;
  p->MoveOffsetX = p->MoveOffsetY = 0;
}

void setLosuj(bool ticked) {
  options.Losuj = ticked;
  // Either way of clicking clears the tree and bush ticks.
  options.LosujDrzewo = options.LosujKrzak = false;
  // The random brush and sheet option 12 exclude each other. Only the option mark is removed:
  // EditorSet and the loaded picture stay as they are.
  if (ticked && options.ChosenSheet == 12) options.ChosenSheet = -1;
  frmMapEditor::Refresh();
}

void setAutoCliff(bool ticked) {
  // The same tick is held in the shared editor state and in the window's options, so both are set
  // here to keep them equal.
  core::mapEditor.AutoCliffTicked = ticked;
  options.UzupelnijSkale = ticked;
  frmMapEditor::Refresh();
}

}  // namespace mapeditor
