#include "render/state_owners.h"

#include "render/modTextures.h"
#include "render/screen_overlays.h"

namespace render {

namespace {

// The device and what is made with it live from InitDirect3D to the
// program's end; their own clears (resetDirect3D, resetTextDraw) go with it.
constexpr std::string_view WithTheDevice = "kept by the reset: made with the device, which outlives it";

constexpr core::StateOwner Owners[] = {
    core::clearedBy<textureStates>("render::textureStates", &ClearTextureStates),
    core::clearedBy<screenOverlays>("render::screenOverlays", &resetScreenOverlays),
    {"render::direct3d", nullptr, nullptr, WithTheDevice},
    {"render::textDraw", nullptr, nullptr, WithTheDevice},
    {"Texture", nullptr, nullptr, WithTheDevice},
    {"QuadVertices", nullptr, nullptr, "kept by the reset: each quad fills it before it draws"},
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace render
