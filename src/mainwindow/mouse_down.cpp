#include "mainwindow/mouse_down.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "actions/key_actions.h"
#include "core/camera.h"
#include "core/ui_flags.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/ingame_windows.h"
#include "gui/quest_log.h"
#include "gui/screen_position.h"
#include "mainwindow/map_clicks.h"
#include "mainwindow/menu_clicks.h"
#include "mainwindow/vote_window.h"
#include "mapeditor/editor_automation.h"
#include "mapeditor/frmMapEditor.h"
#include "platform/codepage.h"
#include "render/screen_texts.h"

namespace frmHalcyra {
MouseDownState mouseDown;
}  // namespace frmHalcyra

namespace frmHalcyra {

namespace {

// Blocks before this one leave the held-button flags alone when they end a press.
AfterPress heldButtons(const Press& press) {
  if (press.Button == 2) RightMouseHeld = true;
  MouseHeld = true;
  return AfterPress::GoesOn;
}

// The menu screens take every press while the menu runs; the press that
// picks a character goes on to the game's blocks.
AfterPress menuScreens(const Press& press) {
  if (!MenuRunning) return AfterPress::GoesOn;
  return MenuMouseDown(press.X, press.Y) ? AfterPress::Ends : AfterPress::GoesOn;
}

// A press on the game view paints or picks while the editor is open; with
// "Autotile" ticked the autotiler places the left button's tile instead, and
// neither the eye dropper nor the right button acts.
AfterPress mapEditorEntry(const Press& press) {
  if ((press.Button != 1 && press.Button != 2) || !InMapEditor || ShiftDown) return AfterPress::GoesOn;
  if (!frmMapEditor::AutotileChecked()) {
    HandleMapEditorClick(press.Button, press.Shift, CurX, CurY);
    return AfterPress::GoesOn;
  }
  if (frmMapEditor::EyeDropperActive() || press.Button != 1) return AfterPress::GoesOn;
  const float mx = press.X + static_cast<float>(ViewLeft) * 32, my = press.Y + static_cast<float>(ViewTop) * 32;
  const double tx = std::floor(mx / 32.0), ty = std::floor(my / 32.0);
  const int32_t m = GetPlayerMap(LocalPlayerIndex);
  if (m < 0 || static_cast<size_t>(m) >= Map.size()) return AfterPress::GoesOn;
  const MapRec& map = Map[static_cast<size_t>(m)];
  if (tx >= 0 && tx <= map.MaxX && ty >= 0 && ty <= map.MaxY) PlaceEditorTile(press.Button, press.Shift, mx, my);
  return AfterPress::GoesOn;
}

bool strictlyIn(const Press& p, int32_t left, int32_t right, int32_t top, int32_t bottom) {
  return p.X > static_cast<float>(GuiX + left) && p.X < static_cast<float>(GuiX + right) &&
         p.Y > static_cast<float>(GuiY + top) && p.Y < static_cast<float>(GuiY + bottom);
}

// The HUD's premium-shop, vote and quest-log buttons, any mouse button.
AfterPress hudWindowButtons(const Press& press) {
  if (strictlyIn(press, 701, 772, 617, 637)) {
    TogglePremiumShop();
    return AfterPress::Ends;
  }
  if (strictlyIn(press, 701, 772, 646, 666)) {
    vote::Show();
    return AfterPress::Ends;
  }
  if (strictlyIn(press, 619, 641, 630, 653)) {
    bool any = false;
    for (const QuestLogRec& q : QuestLog) any = any || q.QuestNumber > 0;
    // The log opens also when empty; the message only says so.
    if (!any) AddScreenMessage(platform::cp("Aktualnie nie jesteś w trakcie wykonywania żadnego zadania."), 12);
    QuestLogOpen = !QuestLogOpen;
    return AfterPress::Ends;
  }
  return AfterPress::GoesOn;
}

const PressBlock OwnBlocks[] = {
    {4, "held-button flags", &heldButtons},
    {5, "menu screens", &menuScreens},
    {10, "map editor", &mapEditorEntry},
    {30, "HUD premium, vote and quest buttons", &hudWindowButtons},
    {33, "the map", &pressOnMap},
};

// The editor's undo copy is the map as it was before this press, whatever the press does.
void snapshotEditedMap() {
  const int32_t m = GetPlayerMap(LocalPlayerIndex);
  if (m < 0 || static_cast<size_t>(m) >= Map.size() || MapBackup.size() < 2) return;
  const MapRec& from = Map[static_cast<size_t>(m)];
  MapRec& to = MapBackup[1];
  to.CreateGrid(from.GridCols(), from.GridRows());
  // The bounds go with the grid, so that an undo never leaves one without the other.
  to.MaxX = from.MaxX;
  to.MaxY = from.MaxY;
  for (int y = 0; y < from.GridRows(); ++y)
    for (int x = 0; x < from.GridCols(); ++x) to.Tile(x, y) = from.Tile(x, y);
}

}  // namespace

std::vector<PressBlock> mergeCascade(std::span<const PressBlock> own, std::span<const gui::WindowRow> rows) {
  std::vector<PressBlock> blocks(own.begin(), own.end());
  for (const gui::WindowRow& row : rows)
    if (row.press) blocks.push_back({row.pressRow, row.name, row.press});
  std::stable_sort(blocks.begin(), blocks.end(), [](const PressBlock& a, const PressBlock& b) { return a.row < b.row; });
  return blocks;
}

std::span<const PressBlock> pressCascade() {
  static const std::vector<PressBlock> cascade = mergeCascade(OwnBlocks, gui::windowTable());
  return cascade;
}

void runPressCascade(std::span<const PressBlock> blocks, const Press& press) {
  for (const PressBlock& block : blocks)
    if (block.run(press) == AfterPress::Ends) return;
}

void Form_MouseDown(int16_t Button, int16_t Shift, float X, float Y) {
  if (InMapEditor) snapshotEditedMap();
  runPressCascade(pressCascade(), Press{Button, Shift, X, Y});
}

void ClearMouseDown() { mouseDown = {}; }

}  // namespace frmHalcyra
