#include "mainwindow/mouse_down.h"

#include <cmath>

#include "actions/key_actions.h"
#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/aim_panel.h"
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "gui/chat_tabs.h"
#include "gui/city_war_window.h"
#include "gui/craft_window.h"
#include "gui/gui_buttons.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/options_window.h"
#include "gui/party_window.h"
#include "gui/player_menu.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/quest_log.h"
#include "gui/request_dialogs.h"
#include "gui/screen_position.h"
#include "gui/scripted_window.h"
#include "gui/shop_window.h"
#include "gui/stats_window.h"
#include "gui/trade_window.h"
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
    gui::toggleQuestLog();
    return AfterPress::Ends;
  }
  return AfterPress::GoesOn;
}

// The scripted window's pictures and labels, then the party window: one row.
AfterPress scriptedListsAndPartyWindow(const Press& press) {
  if (gui::pressScriptedLists(press) == AfterPress::Ends) return AfterPress::Ends;
  return gui::pressPartyWindow(press);
}

// The cascade, row by row. Rows 1 to 3 come before the held-button flags, so a
// press they end leaves the flags alone; the menus see rows 1 to 5.
const PressBlock Cascade[] = {
    {1, "crafting window buttons", &gui::pressCraftButtons},
    {2, "GUI buttons", &gui::pressGuiButtons},
    {3, "bag rows and HUD chat, bag and guild buttons", &gui::pressBagRowsAndHud},
    {4, "held-button flags", &heldButtons},
    {5, "menu screens", &menuScreens},
    {6, "bag pages", &gui::pressBagPages},
    {7, "sell mode", &gui::pressInSellMode},
    {8, "repair mode", &gui::pressInRepairMode},
    {9, "trade window", &gui::pressTradeWindow},
    {10, "map editor", &mapEditorEntry},
    {11, "action bar", &gui::pressActionBar},
    {12, "HUD, skill bar and skill window", &gui::pressHudAndSkills},
    {13, "city-war window", &gui::pressCityWarWindow},
    {14, "options window", &gui::pressOptionsWindow},
    {15, "settings program label", &gui::pressSettingsProgram},
    {16, "player stall", &gui::pressStallWindow},
    {17, "bag stall button", &gui::pressBagStallButton},
    {18, "chat tabs", &gui::pressChatTabs},
    {19, "top-100 list", &gui::pressTop100List},
    {20, "quest log", &gui::pressQuestLog},
    {21, "emoticon window", &gui::pressEmoticonWindow},
    {22, "guild window", &gui::pressGuildWindow},
    {23, "aiming panel", &gui::pressAimPanel},
    {24, "scripted window", &gui::pressScriptedWindow},
    {25, "emoticon button", &gui::pressEmoticonButton},
    {26, "scripted lists and party window", &scriptedListsAndPartyWindow},
    {27, "request dialogs", &gui::pressRequestDialogs},
    {28, "player menu", &gui::pressPlayerMenuRows},
    {29, "statistics window", &gui::pressStatsWindow},
    {30, "HUD premium, vote and quest buttons", &hudWindowButtons},
    {31, "shop window", &gui::pressShopWindow},
    {32, "bank window", &gui::pressBankWindow},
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

std::span<const PressBlock> pressCascade() { return Cascade; }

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
