/*
 * Draws a portrait by stacking seven tinted cuts of one sheet on the same spot, with styles and
 * colours read from the player's record at each call. A player without a record draws nothing.
 */
#include "gui/face.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

void DrawFace(int32_t player, float x, float y, int32_t source) {
  const PlayerRec* p = core::playerSlot(player);
  if (!p) return;
  struct Layer {
    uint8_t style;
    int row;
    gui::Tint tint;
  };
  // Array order is drawing order: the face shape lies at the bottom and the hair on top. The style
  // picks the column, so style 2 starts at 48 * 2 + 1 = 97; only the hair's row depends on gender.
  const Layer layers[] = {
      {p->FaceShape, 0, gui::SkinTint},
      {p->BrowStyle, 288, gui::SkinTint},
      {p->EyeStyle, 145, gui::EyeTint},
      {p->MouthStyle, 193, gui::MouthTint},
      {p->NoseStyle, 241, gui::SkinTint},
      {p->ExtraStyle, 337, gui::ExtraTint},
      {p->HairStyle, p->Gender == 1 ? 49 : 97, gui::HairTint},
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
