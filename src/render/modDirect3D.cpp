/*
 * Sets up the Direct3D 8 device and keeps it with its helper objects in one shared state.
 * InitDirect3D picks the texture format, fills the present parameters, creates the device, and
 * then builds the texture table and runs the particles ahead. The window handle and the particle
 * hooks have to be set before that call.
 */
#include "render/modDirect3D.h"

#include "core/modConfig.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "render/modTextures.h"

#include <stdexcept>

using namespace platform::d3d;

namespace render {

Direct3DState direct3d;

void resetDirect3D() {
  // Assigned in place, so the global references to its members stay valid.
  direct3d = {};
  // The textures belong to the device that went with it.
  Texture.clear();
}

namespace {
uint32_t mainWindow = 0;
}

ParticleHooks& particleHooks() {
  // Built on first use, so it can be filled in at any point of start-up.
  static ParticleHooks hooks;
  return hooks;
}

void setMainWindowHandle(uint32_t handle) { mainWindow = handle; }
uint32_t mainWindowHandle() { return mainWindow; }

}  // namespace render

namespace {

constexpr uint32_t SwapFlip = 2;
constexpr uint32_t SwapCopy = 3;
constexpr uint32_t DeviceHal = 1;

double oldComputerKey() { return platform::val(platform::trim(IniRead("CONFIG", "StaryKomputer", ConfigFile()))); }

}  // namespace

void InitDirect3D(int32_t behaviourFlags) {
  // Only a clear 1 asks for 16-bit textures; anything else, missing included, keeps 32-bit.
  TextureFormat = oldComputerKey() == 1 ? "26" : "21";

  DX = std::make_shared<DirectX8>();
  D3D = DX->Direct3DCreate();
  DisplayMode mode = D3D->GetAdapterDisplayMode(0);

  D3DPresent.swapEffect = SwapCopy;
  D3DPresent.deviceWindow = render::mainWindowHandle();
  D3DPresent.backBufferFormat = mode.format;
  if (!FullScreen) D3DPresent.windowed = 1;
  if (FullScreen) {
    // Full screen takes the chosen texture format for the back buffer, so TextureFormat must be
    // set by now; a window keeps the desktop's format.
    D3DPresent.backBufferFormat = static_cast<uint32_t>(std::stoul(TextureFormat));
    D3DPresent.swapEffect = SwapFlip;
    D3DPresent.backBufferCount = 1;
    D3DPresent.backBufferWidth = 1024;
    D3DPresent.backBufferHeight = 768;
    D3DPresent.deviceWindow = render::mainWindowHandle();
  }

  D3DDevice =
      D3D->CreateDevice(0, DeviceHal, render::mainWindowHandle(), static_cast<uint32_t>(behaviourFlags), D3DPresent);
  // The caller (the graphics-mode set-up) tells the player and ends the program.
  if (!D3DDevice) {
    throw std::runtime_error("device creation failed");
  }
  D3DX = std::make_shared<D3DX8>();
  // Reached only with a working device, so a failed set-up leaves the texture table and the
  // particles alone.
  InitTextureTable();
  PrewarmParticles();
}

void PrewarmParticles() {
  const render::ParticleHooks& s = render::particleHooks();
  for (int i = 0; i <= 400; ++i) {
    if (s.UpdateRain) s.UpdateRain();
    if (s.UpdateSnow) s.UpdateSnow();
    if (s.UpdateFogParticles) s.UpdateFogParticles();
  }
}

// Drops only this reference; D3D, the device and D3DX are held separately and stay.
void ReleaseDirectX() { DX.reset(); }
