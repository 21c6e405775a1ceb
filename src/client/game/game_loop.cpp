#include "game/game_loop.h"

#include <algorithm>

#include "actions/key_actions.h"
#include "actions/melee_attack.h"
#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "core/world_state.h"
#include "game/frame_driver.h"
#include "game/frmSendGetData.h"
#include "game/menu_drawing.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "game/modDeviceUpkeep.h"
#include "game/movement_keys.h"
#include "game/walk_animation.h"
#include "game/world_drawing.h"
#include "gui/aim_panel.h"
#include "gui/craft_window.h"
#include "gui/exit_routine.h"
#include "gui/frame_counter.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/request_dialogs.h"
#include "gui/screen_flash.h"
#include "gui/screen_position.h"
#include "gui/slot_bar.h"
#include "gui/tutorial_hints.h"
#include "gui/window_table.h"
#include "net/combat_packets.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/process_exit.h"
#include "platform/saturate.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace game {
GameLoopState gameLoop;
MenuLoopState menuLoop;
}  // namespace game

namespace {

void stepToward(uint8_t& value, uint8_t target) {
  if (value < target) ++value;
  if (value > target) --value;
}

}  // namespace

void EaseTintColor() {
  stepToward(EventTint.Alpha, EventTintTarget.Alpha);
  stepToward(EventTint.Red, EventTintTarget.Red);
  stepToward(EventTint.Green, EventTintTarget.Green);
  stepToward(EventTint.Blue, EventTintTarget.Blue);
}

namespace {

constexpr int32_t FrameGapMs = 30;
constexpr int32_t CountdownStepMs = 100;
constexpr int32_t MapWaitStepMs = 5000;
constexpr int32_t TileAnimStepMs = 100;

// The tick count as the loop compares it: signed, compared without overflow.
int64_t now() { return platform::signedTickCount(); }
bool passed(int32_t since, int32_t gap) { return now() > int64_t{since} + gap; }

void perPassUpkeep() {
  EaseTintColor();
  if (passed(LastCountdownTick, CountdownStepMs)) {
    LastCountdownTick = static_cast<int32_t>(now());
    gui::countDownInvitations(CountdownStepMs);
  }
  const int64_t delta = now() - LastPassTick;
  for (int32_t i = 1; i <= MaxPlayers; ++i) {
    PlayerRec* p = core::playerSlot(i);
    if (p && p->CastElapsed < p->CastTime) p->CastElapsed = platform::saturateInt32(p->CastElapsed + delta);
  }
  // The flash, the quest notice, the crafting glow, the moving hint and the input box's dimming.
  gui::stepWindows();
  LastPassTick = static_cast<int32_t>(now());
}

void ageNotifications() {
  for (size_t i = 1; i <= MaxNotifications; ++i) {
    NotificationRec& n = Notification[i];
    if (n.Life > 0) {
      n.Life -= 100;
      if (n.SlideIn > 0) --n.SlideIn;
      if (n.Life < 1000) {
        if (n.Alpha > 30) n.Alpha = static_cast<uint8_t>(n.Alpha - 30);
        --n.Y;
      }
    }
    // A pop-up slides up into the gap a vanished one left above it.
    if (i >= 2 && Notification[i - 1].Life <= 0 && n.Y + 64 > Notification[i - 1].Y) n.Y -= 2;
  }
}

void completeOwnCast() {
  const PlayerRec* self = core::playerSlot(LocalPlayerIndex);
  if (OwnCastStart == 0 || !self || self->CastElapsed < self->CastTime) return;
  OwnCastStart = 0;
  CastRoots = 0;
  // The skill number is a byte; a queued number outside it cannot be asked for.
  if (QueuedSkill != 0) CastSkillNumber = static_cast<uint8_t>(QueuedSkill);
  SendUseSkill(CastSkillNumber);
  QueuedSkill = 0;
}

void clearTarget() {
  if (D3DDevice) D3DDevice->Clear(0);
}

void drawOutlinedText(int32_t x, int32_t y, const std::string& text) {
  const int32_t black = PackArgb(255, 0, 0, 0);
  const int32_t white = PackArgb(255, 255, 255, 255);
  const std::string face = "Arial";
  DrawD3DTextAutoWidth(x - 1, y, text, face, black, 8, false, false, 0);
  DrawD3DTextAutoWidth(x + 1, y, text, face, black, 8, false, false, 0);
  DrawD3DTextAutoWidth(x, y + 1, text, face, black, 8, false, false, 0);
  DrawD3DTextAutoWidth(x, y - 1, text, face, black, 8, false, false, 0);
  DrawD3DTextAutoWidth(x, y, text, face, white, 8, false, false, 0);
}

void mapLoadingScreen() {
  static const std::string loading = platform::cp("Ładowanie mapy...");
  gui::closeAimPanel();
  drawOutlinedText(GuiX + 350, GuiY + 300, loading);
  DrawHud();
  DrawSlotBar();
  if (passed(MapWaitTick, MapWaitStepMs)) {
    MapWaitTick = static_cast<int32_t>(now());
    if (++MapWaitCount >= 2) {
      SendNeedMap(false);
      MapWaitCount = 0;
    }
  }
}

// After the connection was found closed: the loading window says what
// happens, and the program ends.
void endOfLoop() {
  frmSendGetData::Show();
  SetMenuStatus(platform::cp("Usuwanie plików gry..."));
  SaveAndQuit();
}

// One whole frame; false when the game has ended.
bool runFrame() {
  LastFrameTick = static_cast<int32_t>(now());
  ageNotifications();
  completeOwnCast();
  // The aiming panel's bars and slide, the HUD's copy flash and bars.
  gui::frameStepWindows();

  // A device lost in full screen goes on in a window.
  if (D3DDevice && D3DDevice->TestCooperativeLevel() != platform::d3d::D3D_OK) game::handleLostDevice();
  clearTarget();
  if (D3DDevice) D3DDevice->BeginScene();
  CheckAttack();
  UpdateFps();

  if (AwaitingMap) {
    mapLoadingScreen();
  } else {
    game::movementStep();
    if (!IsConnected()) {
      GameRunning = false;
      return false;
    }
    game::cameraAndWorld();
  }
  CheckAttack();
  for (int32_t i = 1; i <= MaxPlayers; ++i)
    if (IsPlayerOnline(i)) AnimateWalk(i);

  // The frame timer keeps the 31 ms from frame start to frame start; events
  // are delivered between frames.
  gui::drawWindows();
  gui::drawOverFlash();
  if (D3DDevice) {
    D3DDevice->EndScene();
    if (D3DDevice->TestCooperativeLevel() == platform::d3d::D3D_OK) D3DDevice->Present();
  }
  return true;
}

void passTail() {
  if (GameLoopStarted && passed(TileAnimTick, TileAnimStepMs)) {
    TileAnimTick = static_cast<int32_t>(now());
    TileAnimFrame = TileAnimFrame < 1 || TileAnimFrame == 6 ? 1 : static_cast<uint8_t>(TileAnimFrame + 1);
  }
  GameLoopStarted = true;
}

}  // namespace

using namespace platform::d3d;

namespace {

// The slots of the menu and the interface; the others are left as they are.
constexpr int LastReloadedSlot = 300;

void recreateMenuDevice() {
  for (int slot = 1; slot <= LastReloadedSlot; ++slot) TextureState[static_cast<size_t>(slot)].Loaded = false;
  // Made again as at start-up; when that fails the program ends.
  if (!InitGraphicsMode()) platform::endProcess(1);
  SetRenderStates();
}

}  // namespace

void MenuLoop() {
  ActivateMainWindow();
  OnMenuBegin = true;
  SetRenderStates();
  MenuFadeAlpha = 255;
  game::frameDriver().start();
}

void GameLoop() {
  gui::hidePlayerActionBar();
  InitGameGui();
  game::frameDriver().start();
}

void MenuFrame() {
  if (!D3DDevice) return;
  if (MenuDeviceLost) {
    // Events go on being delivered between these looks.
    if (D3DDevice->TestCooperativeLevel() == D3DERR_DEVICELOST) return;
    MenuDeviceLost = false;
    recreateMenuDevice();
    if (D3DDevice) D3DDevice->Present();
    return;
  }
  D3DDevice->Clear(0);
  D3DDevice->BeginScene();
  DrawMenu();
  D3DDevice->EndScene();
  const int32_t level = D3DDevice->TestCooperativeLevel();
  if (level == D3DERR_DEVICELOST) {
    MenuDeviceLost = true;
    return;
  }
  if (level != D3D_OK) recreateMenuDevice();
  if (D3DDevice) D3DDevice->Present();
}

void GameFrame() {
  if (!GameRunning) return;
  perPassUpkeep();
  if (passed(LastFrameTick, FrameGapMs) && !runFrame()) {
    endOfLoop();
    return;
  }
  passTail();
}

namespace game {

void awaitMap() { AwaitingMap = true; }

void endMapWait() {
  AwaitingMap = false;
  if (LocalPlayerIndex < 1) return;
  MapWaitCount = 0;
}

}  // namespace game

void ClearGameLoop() {
  game::gameLoop = {};
  LastFrameTick = 0;
}

void ClearMenuLoop() { game::menuLoop = {}; }
