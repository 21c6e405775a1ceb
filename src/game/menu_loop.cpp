/*
 * Starts the menu and draws its frames, rebuilding the graphics device when it is lost. MenuLoop
 * only prepares the state; MenuFrame does one frame per call, and MenuDeviceLost carries the wait
 * from one call to the next.
 */
#include "game/menu_loop.h"

#include "core/modTypes.h"
#include "game/menu_drawing.h"
#include "game/menu_layout.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/frmHalcyra.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"

using namespace platform::d3d;

bool MenuDeviceLost = false;

namespace {

// The slots of the menu and the interface; the others load again anyway.
constexpr int LastReloadedSlot = 300;

// Clearing the Loaded marks comes first, since textures of the old device cannot serve the new
// one.
void recreateDevice() {
  for (int slot = 1; slot <= LastReloadedSlot; ++slot) TextureState[static_cast<size_t>(slot)].Loaded = false;
  game::initGraphicsMode();
  SetRenderStates();
}

}  // namespace

void MenuLoop() {
  frmHalcyra::window().showAndActivate();
  // Sets the flag directly, so the panel target and title stay untouched.
  OnMenuBegin = true;
  SetRenderStates();
  MenuFadeAlpha = 255;
}

void MenuFrame() {
  if (!D3DDevice) return;
  if (MenuDeviceLost) {
    // Events go on being delivered between these looks.
    if (D3DDevice->TestCooperativeLevel() == D3DERR_DEVICELOST) return;
    MenuDeviceLost = false;
    recreateDevice();
    // This frame draws no menu; drawing resumes with the next call.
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
  // Any other failure is handled at once, without waiting; the pointer is then tested again before
  // presenting.
  if (level != D3D_OK) recreateDevice();
  if (D3DDevice) D3DDevice->Present();
}

void ClearMenuLoop() { MenuDeviceLost = false; }
