// A player's portrait: each layer of the face sheet cut and tinted.
#include "gui/face.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/modTypes.h"
#include "mainwindow/client_state.h"
#include "platform/d3d8.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"
#include "support/two_players.h"

using namespace platform::d3d;

namespace {

// A 48 x 48 device on which the face sheet's layers can be told apart.
class Face : public testsupport::TwoPlayers {
 protected:
  // Modulate multiplies each texel by the layer's tint, and alpha blending lets clear texels leave
  // the black background as it is. A layer therefore shows only where the test sheet has its
  // opaque cell.
  void SetUp() override {
    TwoPlayers::SetUp();
    PresentParameters p;
    p.backBufferWidth = 48;
    p.backBufferHeight = 48;
    p.backBufferFormat = FormatX8R8G8B8;
    D3DDevice = Direct3D().CreateDevice(0, 1, 0, 48, p);
    D3DDevice->SetVertexShader(FvfTransformedTextured);
    D3DDevice->SetRenderState(RsSrcBlend, BlendSrcAlpha);
    D3DDevice->SetRenderState(RsDestBlend, BlendInvSrcAlpha);
    D3DDevice->SetRenderState(RsAlphaBlendEnable, 1);
    D3DDevice->SetTextureStageState(0, TssAlphaOp, OpModulate);
    D3DDevice->Clear(0xFF000000u);
    InitTextureTable();
    // The tests put their own sheet into this slot, so it is marked as loaded by hand.
    TextureState[FaceSheetSlot].Loaded = true;
    CurrentTexture = -1;
  }
  void TearDown() override {
    // The device and the texture table are global, so both are put back before the base fixture is
    // torn down.
    D3DDevice.reset();
    InitTextureTable();
    TwoPlayers::TearDown();
  }
  // A sheet that is clear except for one opaque cell: white, or the given colour.
  static void sheetWithCell(int style, int row, uint32_t colour) {
    std::vector<uint32_t> px(1024 * 512, 0);
    // A cell is 48 x 48 and starts one pixel to the right of a multiple of 48: style 2 in row 0
    // covers columns 97 to 144 and rows 0 to 47.
    for (int y = row; y < row + 48; ++y)
      for (int x = 48 * style + 1; x < 48 * style + 49; ++x) px[y * 1024 + x] = colour;
    Texture[FaceSheetSlot] = std::make_shared<DeviceTexture>(1024, 512, FormatA8R8G8B8, px.data());
    CurrentTexture = -1;  // bound again on the next draw
  }
  // Draws the whole face on black and returns the colour of the middle pixel without its top byte.
  // 0 means that no layer had an opaque texel there.
  static uint32_t drawn() {
    D3DDevice->Clear(0xFF000000u);
    D3DDevice->BeginScene();
    DrawFace(1, 0, 0, 0);
    D3DDevice->EndScene();
    return D3DDevice->pixel(24, 24) & 0xFFFFFFu;
  }
};

// All layers are drawn every time, but the sheet has one opaque cell, so the pixel shows a single
// layer. White times the tint gives the tint itself: skin 200, 150, 100 becomes 0xC89664, which
// the face, eyebrows and nose share.
TEST_F(Face, EachLayerIsCutByItsStyleAndTintedByItsColour) {
  PlayerRec& p = me();
  p.FaceShape = 2;
  p.BrowStyle = 3;
  p.EyeStyle = 4;
  p.MouthStyle = 5;
  p.NoseStyle = 1;
  p.ExtraStyle = 18;
  p.HairStyle = 6;
  p.SkinR = 200, p.SkinG = 150, p.SkinB = 100;
  p.EyeR = 10, p.EyeG = 20, p.EyeB = 30;
  p.MouthR = 40, p.MouthG = 50, p.MouthB = 60;
  p.ExtraR = 70, p.ExtraG = 80, p.ExtraB = 90;
  p.HairR = 1, p.HairG = 2, p.HairB = 3;
  struct Case {
    const char* layer;
    int style, row;
    uint32_t tint;
  } cases[] = {
      {"face", 2, 0, 0xC89664},           {"eyebrows", 3, 288, 0xC89664}, {"eyes", 4, 145, 0x0A141E},
      {"mouth", 5, 193, 0x28323C},        {"nose", 1, 241, 0xC89664},     {"accessory", 18, 337, 0x46505A},
      {"hair (female)", 6, 97, 0x010203},
  };
  // Gender 0 takes its hair from row 97, the row in the last case.
  p.Gender = 0;
  for (const auto& c : cases) {
    sheetWithCell(c.style, c.row, 0xFFFFFFFFu);
    EXPECT_EQ(drawn(), c.tint) << c.layer;
    // The neighbouring style's cell is not the one cut.
    sheetWithCell(c.style + 1, c.row, 0xFFFFFFFFu);
    EXPECT_EQ(drawn(), 0u) << c.layer;
  }
}

// Gender 1 uses row 49, while 0 and also 2 use row 97.
TEST_F(Face, TheHairRowFollowsTheGender) {
  me().HairStyle = 0;
  // A white tint leaves the green of the cell unchanged.
  me().HairR = me().HairG = me().HairB = 255;
  struct Case {
    uint8_t gender;
    int row;
  } cases[] = {{1, 49}, {0, 97}, {2, 97}};
  for (const auto& c : cases) {
    me().Gender = c.gender;
    sheetWithCell(0, c.row, 0xFF00FF00u);
    EXPECT_EQ(drawn(), 0x00FF00u) << int(c.gender);
    // The cell now lies in the other gender's row, so nothing may show: this proves that the row
    // is chosen and not that both are drawn.
    sheetWithCell(0, c.row == 49 ? 97 : 49, 0xFF00FF00u);
    EXPECT_EQ(drawn(), 0u) << int(c.gender);
  }
}

}  // namespace
