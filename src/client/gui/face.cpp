#include "gui/face.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

namespace {

struct Tint {
  uint8_t PlayerRec::*r;
  uint8_t PlayerRec::*g;
  uint8_t PlayerRec::*b;
};
constexpr Tint SkinTint{&PlayerRec::SkinR, &PlayerRec::SkinG, &PlayerRec::SkinB};
constexpr Tint EyeTint{&PlayerRec::EyeR, &PlayerRec::EyeG, &PlayerRec::EyeB};
constexpr Tint HairTint{&PlayerRec::HairR, &PlayerRec::HairG, &PlayerRec::HairB};
constexpr Tint MouthTint{&PlayerRec::MouthR, &PlayerRec::MouthG, &PlayerRec::MouthB};
constexpr Tint ExtraTint{&PlayerRec::ExtraR, &PlayerRec::ExtraG, &PlayerRec::ExtraB};

}  // namespace

void DrawFace(int32_t player, float x, float y, int32_t source) {
  const PlayerRec* p = core::playerSlot(player);
  if (!p) return;
  struct Layer {
    uint8_t style;
    int row;
    Tint tint;
  };
  const Layer layers[] = {
      {p->FaceShape, 0, SkinTint},
      {p->BrowStyle, 288, SkinTint},
      {p->EyeStyle, 145, EyeTint},
      {p->MouthStyle, 193, MouthTint},
      {p->NoseStyle, 241, SkinTint},
      {p->ExtraStyle, 337, ExtraTint},
      {p->HairStyle, p->Gender == 1 ? 49 : 97, HairTint},
  };
  BindTexture(FaceSheetSlot);
  for (const Layer& l : layers)
    DrawTexturedQuad(QuadArgs{.X = x,
                              .Y = y,
                              .W = 48,
                              .H = 48,
                              .SrcX = 48.0f * l.style + 1,
                              .SrcY = static_cast<float>(l.row),
                              .SrcW = 48,
                              .SrcH = 48,
                              .Red = p->*l.tint.r,
                              .Green = p->*l.tint.g,
                              .Blue = p->*l.tint.b,
                              .TexH = 512});
}
