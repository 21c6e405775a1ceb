/*
 * Sets the render state for alpha-blended quads and brings a lost Direct3D device back.
 * handleLostDevice leaves full screen first, since CheckDeviceReset reads that flag to make the
 * new device windowed; CheckDeviceReset then makes the device again, restores the render state and
 * clears the texture records.
 */
#include "game/modDeviceUpkeep.h"

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modGeneral.h"
#include "platform/process_exit.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"

using namespace platform::d3d;

namespace game {

void handleLostDevice() {
  if (D3DDevice) D3DDevice->Clear(0);
  FullScreen = false;
  MakeMainWindowSizable();
  CheckDeviceReset();
}

}  // namespace game

void SetRenderStates() {
  if (!D3DDevice) return;
  Device& d = *D3DDevice;
  d.SetVertexShader(FvfTransformedTextured);
  d.SetRenderState(RsLighting, 0);
  d.SetRenderState(RsSrcBlend, BlendSrcAlpha);
  d.SetRenderState(RsDestBlend, BlendInvSrcAlpha);
  d.SetRenderState(RsAlphaBlendEnable, static_cast<uint32_t>(-1));
  d.SetRenderState(RsFillMode, 3);
  d.SetRenderState(RsCullMode, CullNone);
  // No depth test: what is drawn later covers what came before.
  d.SetRenderState(RsZEnable, 0);
  d.SetRenderState(RsZWriteEnable, 0);
  d.SetTextureStageState(0, TssAlphaOp, OpModulate);
  d.SetRenderState(RsPointSpriteEnable, 1);
  d.SetRenderState(RsPointScaleEnable, 0);
  d.SetTextureStageState(0, TssMagFilter, 1);
  d.SetTextureStageState(0, TssMinFilter, 1);
}

void CheckDeviceReset() {
  if (!FullScreen) D3DPresent.windowed = 1;
  // A device that is still lost returns here too, so the check has to be repeated until it can be
  // reset.
  if (!D3DDevice || D3DDevice->TestCooperativeLevel() != D3DERR_DEVICENOTRESET) return;
  // Made again as at start-up; when that fails the program ends.
  if (!InitGraphicsMode()) platform::endProcess(1);
  SetRenderStates();
  for (int slot = 1; slot <= MaxTextureStateSlot; ++slot) TextureState[slot] = TextureStateRec{};
}
