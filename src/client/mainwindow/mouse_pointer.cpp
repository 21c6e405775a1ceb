/*
 * Runs a pointer move or a release through a fixed table of steps that update hover flags, the
 * tile under the pointer, a drag or the map being edited. The order carries meaning: stale
 * highlights are cleared before the windows set new ones, and CurX and CurY are worked out before
 * the editor steps use them. While the menus run, a move stops at the menus' row and a release
 * does nothing. The hover marks left on NPCs are read later by the press on the map.
 */
#include "mainwindow/mouse_pointer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "actions/key_actions.h"
#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "game/menu_drawing.h"
#include "game/menu_layout.h"
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/craft_window.h"
#include "gui/gui_buttons.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/player_menu.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/quest_log.h"
#include "gui/screen_position.h"
#include "gui/scripted_window.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "gui/slot_bar.h"
#include "gui/trade_window.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/mouse_down.h"
#include "mapeditor/editor_automation.h"
#include "mapeditor/frmMapEditor.h"
#include "platform/text.h"

namespace frmHalcyra {

namespace {

using gui::AfterPress;
using gui::Press;

using gui::inside;
using gui::whole;
// Floor, not truncation, keeps points left of or above the origin off tile 0: -5 gives tile -1,
// while 70 gives 2.
int32_t floorTile(float v) { return platform::clampInt32(std::floor(v / 32.0)); }

AfterPress menuHover(const Press& at) {
  if (!MenuRunning) return AfterPress::GoesOn;
  // An empty table makes this -1, so the loop does not run at all.
  const int32_t last = std::min<int32_t>(MenuLastElement, static_cast<int32_t>(GuiElement.size()) - 1);
  for (int32_t i = std::max(MenuFirstElement, 0); i <= last; ++i) {
    GuiElementRec& e = GuiElement[static_cast<size_t>(i)];
    e.Hovered = inside(at.X, e.Left, e.Right) && inside(at.Y, e.Top, e.Bottom);
  }
  // The same box as the link's press test in MenuMouseDown, so the lit area and the area that acts
  // must be changed together.
  CreateAccountLinkHover = inside(at.X, 400, 500) && inside(at.Y, 420, 445);
  if (OnMenuCreateAcc) RulesLinkHover = inside(at.X, 450, 570) && inside(at.Y, 372, 395);
  return AfterPress::GoesOn;
}

// The menus see only the steps before this one.
AfterPress menuEnds(const Press&) { return MenuRunning ? AfterPress::Ends : AfterPress::GoesOn; }

AfterPress clearShopAndBagHover(const Press&) {
  gui::clearShopHover();
  gui::clearBagHover();
  return AfterPress::GoesOn;
}

AfterPress tileUnderPointer(const Press& at) {
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  const float w = me ? me->XOffset : 0, h = me ? me->YOffset : 0;
  // With no player offset, a pointer at 100 and ViewLeft 10 give 100 + 320 = 420, which is tile
  // 13.
  CurX = floorTile(w + at.X + static_cast<float>(ViewLeft) * 32);
  CurY = floorTile(h + at.Y + static_cast<float>(ViewTop) * 32);
  return AfterPress::GoesOn;
}

// With one button held the editor paints on every move; with autotiling off
// its tool runs twice for the tile, as the window always did.
AfterPress editorPainting(const Press& at) {
  // Button is a bit set on a move, so left and right held together give 3 and paint nothing.
  if (at.Button != 1 && at.Button != 2) return AfterPress::GoesOn;
  // Runs with Shift held as well, and whether or not autotiling is on; Shift stops the calls
  // below.
  if (InMapEditor && CurX >= 0 && CurY >= 0) HandleMapEditorClick(at.Button, at.Shift, CurX, CurY);
  if (!InMapEditor || ShiftDown) return AfterPress::GoesOn;
  if (!frmMapEditor::AutotileChecked()) {
    HandleMapEditorClick(at.Button, at.Shift, CurX, CurY);
    return AfterPress::GoesOn;
  }
  if (frmMapEditor::EyeDropperActive()) return AfterPress::GoesOn;
  // World pixels for PlaceEditorTile, without the player's offset that CurX and CurY include; the
  // tile numbers from them serve only the bounds test.
  const float mx = at.X + static_cast<float>(ViewLeft) * 32, my = at.Y + static_cast<float>(ViewTop) * 32;
  const int32_t tx = floorTile(mx), ty = floorTile(my);
  const int32_t m = GetPlayerMap(LocalPlayerIndex);
  if (m < 0 || static_cast<size_t>(m) >= Map.size()) return AfterPress::GoesOn;
  const MapRec& map = Map[static_cast<size_t>(m)];
  // MaxX and MaxY are themselves valid tiles: with MaxX 49 the columns run from 0 to 49.
  if (at.Button == 1 && tx >= 0 && tx <= map.MaxX && ty >= 0 && ty <= map.MaxY)
    PlaceEditorTile(at.Button, at.Shift, mx, my);
  return AfterPress::GoesOn;
}

AfterPress editorCaption(const Press&) {
  if (InMapEditor) frmMapEditor::SetCaption("Edytor map - X: " + std::to_string(CurX) + " Y: " + std::to_string(CurY));
  return AfterPress::GoesOn;
}

// Every slot is tested, with or without an NPC; the box includes its borders.
AfterPress npcsUnderPointer(const Press& at) {
  for (int i = 1; i <= MaxMapNpcs; ++i) {
    MapNpcRec& n = MapNpc[static_cast<size_t>(i)];
    // The box is one tile wide and two high, starting a tile above the NPC's own. With no offsets
    // or shake, X 12 and ViewLeft 10 give a left edge of 64 and a right edge of 96.
    const int32_t left = n.X * 32 + ScreenShake[0] + n.XOffset - ViewLeft * 32 - ViewOffsetX;
    const int32_t top = n.Y * 32 + ScreenShake[0] + n.YOffset - ViewTop * 32 - ViewOffsetY - 32;
    // Overlapping NPCs can all be marked; the press on the map takes the lowest slot.
    n.MouseOver = left <= at.X && at.X <= left + 32 && top <= at.Y && at.Y <= top + 64 ? 1 : 0;
  }
  return AfterPress::GoesOn;
}

// A player's box excludes its borders.
AfterPress playersUnderPointer(const Press& at) {
  for (int32_t i = 1; i <= MaxPlayers; ++i) {
    PlayerRec* p = core::playerSlot(i);
    if (!p) continue;
    // SpriteShiftX and SpriteShiftY move the box with the drawn figure, as in the press test that
    // chooses a target.
    const int32_t left =
        GetPlayerX(i) * 32 + ScreenShake[0] + p->XOffset + p->SpriteShiftX - ViewLeft * 32 - ViewOffsetX;
    const int32_t top =
        GetPlayerY(i) * 32 + ScreenShake[0] + p->YOffset + p->SpriteShiftY - ViewTop * 32 - ViewOffsetY - 32;
    p->Hovered = inside(at.X, left, left + 32) && inside(at.Y, top, top + 64);
  }
  return AfterPress::GoesOn;
}

// The move's steps, in order; no step but the menus' stop ends the ones after it.
const PointerStep MoveOrder[] = {
    {1, "pointer position", &gui::keepPointer},
    {2, "menu hover", &menuHover},
    {3, "action bar", &gui::moveOverActionBar},
    {4, "menus stop here", &menuEnds},
    {5, "shop entry and bag row cleared", &clearShopAndBagHover},
    {6, "bag window", &gui::moveOverBag},
    {7, "GUI buttons", &gui::moveOverGuiButtons},
    {8, "premium shop", &gui::moveOverPremiumOptions},
    {9, "skill bar", &gui::moveOverSkillBar},
    {10, "dragged icon", &gui::moveDraggedIcon},
    {11, "player stall", &gui::moveOverStall},
    {12, "scripted window", &gui::moveOverScriptedLabels},
    {13, "quest log", &gui::moveOverQuestLog},
    {14, "emoticon window", &gui::moveOverEmoticons},
    {15, "guild window", &gui::moveOverGuildMembers},
    {16, "scripted window drag", &gui::dragScriptedWindow},
    {17, "tile under the pointer", &tileUnderPointer},
    {18, "trade window", &gui::moveOverTradeRows},
    {19, "map editor painting", &editorPainting},
    {20, "map editor caption", &editorCaption},
    {21, "player menu", &gui::moveOverPlayerMenu},
    {22, "sell list", &gui::moveOverSellList},
    {23, "bank window", &gui::moveOverBankRows},
    {24, "HUD buttons", &gui::moveOverHudButtons},
    {25, "shop window", &gui::moveOverShopEntries},
    {26, "chat panel", &gui::moveOverChatPanel},
    {27, "NPCs", &npcsUnderPointer},
    {28, "players", &playersUnderPointer},
};

AfterPress letGo(const Press&) {
  gui::letGoScriptedWindow();
  gui::releaseCraftButtons();
  return AfterPress::GoesOn;
}

AfterPress heldButtonsUp(const Press&) {
  // With AutoAttack on, letting go leaves the flags as the press set them.
  if (!AutoAttack) {
    MouseHeld = false;
    RightMouseHeld = false;
  }
  return AfterPress::GoesOn;
}

AfterPress dragEnds(const Press&) {
  // Comes last in the table, since the drop steps before it still need the dragged item.
  gui::endDrag();
  return AfterPress::GoesOn;
}

// The release's steps, in order. Step 1 (nothing while the menus run) is the
// event's own; the skill bar's step takes a bag item's drop as well as a
// skill's, and the bag's step its drops on the equipment and other slots.
const PointerStep ReleaseOrder[] = {
    {2, "scripted window and crafting buttons let go", &letGo},
    {3, "held-button flags", &heldButtonsUp},
    {4, "GUI buttons", &gui::releaseGuiButtons},
    {5, "skill bar", &gui::dropOnSkillBar},
    {7, "crafting grid", &gui::dropOnCraftGrid},
    {8, "bag window", &gui::releaseOnBag},
    {10, "drag ends", &dragEnds},
};

}  // namespace

std::span<const PointerStep> moveSteps() { return MoveOrder; }

std::span<const PointerStep> releaseSteps() { return ReleaseOrder; }

void runPointerSteps(std::span<const PointerStep> steps, const gui::Press& at) {
  for (const PointerStep& s : steps) {
    // A step that fills in move has no result to return, so it cannot end the run; only one called
    // through run can. An entry with no move must therefore have run set.
    if (s.move) {
      s.move(at);
      continue;
    }
    if (s.run(at) == AfterPress::Ends) return;
  }
}

void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
  runPointerSteps(moveSteps(), Press{Button, Shift, X, Y});
}

void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
  if (MenuRunning) return;
  runPointerSteps(releaseSteps(), Press{Button, Shift, X, Y});
}

}  // namespace frmHalcyra
