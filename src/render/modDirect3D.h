// The one device everything on the game screen is drawn with, and its set-up.
#pragma once

#include "platform/d3d8.h"
#include "platform/d3dx.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct Direct3DState {
  std::shared_ptr<platform::d3d::DirectX8> DX;
  std::shared_ptr<platform::d3d::Direct3D> D3D;
  platform::d3d::DevicePtr D3DDevice;
  std::shared_ptr<platform::d3d::D3DX8> D3DX;
  // Kept between set-ups and never cleared: a later set-up inherits what it does not write.
  platform::d3d::PresentParameters D3DPresent;
  // "21" (32-bit A8R8G8B8) or "26" (16-bit A4R4G4B4).
  std::string TextureFormat;
  bool operator==(const Direct3DState&) const = default;
};

namespace render {
extern Direct3DState direct3d;
// Drops the device, its textures and its set-up values, as at program start
// (the texture flags have their own clear, ClearTextureStates).
void resetDirect3D();
}  // namespace render

inline std::shared_ptr<platform::d3d::DirectX8>& DX = render::direct3d.DX;
inline std::shared_ptr<platform::d3d::Direct3D>& D3D = render::direct3d.D3D;
inline platform::d3d::DevicePtr& D3DDevice = render::direct3d.D3DDevice;
inline std::shared_ptr<platform::d3d::D3DX8>& D3DX = render::direct3d.D3DX;
inline platform::d3d::PresentParameters& D3DPresent = render::direct3d.D3DPresent;
inline std::string& TextureFormat = render::direct3d.TextureFormat;

// Behaviour flags 32, 64 or 128 (vertex processing). A device that cannot be
// made is reported and ends the set-up with an exception.
void InitDirect3D(int32_t behaviourFlags);
void ReleaseDirectX();
// Runs rain, snow and the background particles 401 steps forward.
void PrewarmParticles();

namespace render {

// The main window's handle for the device (set when the window is made).
void setMainWindowHandle(uint32_t handle);
uint32_t mainWindowHandle();

// The particle systems of the world drawing, which the pre-warm and the
// weather layers run; the wiring (programs/client_wiring) fills them in. An
// empty step is skipped.
struct ParticleHooks {
  std::function<void()> UpdateRain;
  std::function<void()> DrawRain;
  std::function<void()> UpdateSnow;
  std::function<void()> DrawSnow;
  std::function<void()> UpdateAmbientParticles;
  std::function<void()> DrawAmbientParticles;
  std::function<void()> UpdateRipples;
  std::function<void()> UpdateFogParticles;
};
ParticleHooks& particleHooks();

}  // namespace render
