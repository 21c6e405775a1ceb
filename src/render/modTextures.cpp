#include "render/modTextures.h"

std::vector<platform::d3d::TexturePtr> Texture;
std::array<TextureStateRec, MaxTextureStateSlot + 1> TextureState{};

void InitTextureTable() { Texture.assign(MaxTextureSlot + 1, nullptr); }

void ClearTextureStates() { TextureState.fill(TextureStateRec{}); }
