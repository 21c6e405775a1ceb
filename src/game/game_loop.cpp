#include "game/game_loop.h"

#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "game/menu_drawing.h"
#include "game/menu_layout.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/frame_driver.h"
#include "mainwindow/frmHalcyra.h"
#include "platform/process_exit.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"

using namespace platform::d3d;

bool MenuDeviceLost = false;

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
  frmHalcyra::window().showAndActivate();
  OnMenuBegin = true;
  SetRenderStates();
  MenuFadeAlpha = 255;
  mainwindow::frameDriver().start();
}

void GameLoop() { mainwindow::frameDriver().start(); }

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

// Stand-in until the game frame is built.
void GameFrame() {}

void ClearMenuLoop() { MenuDeviceLost = false; }
