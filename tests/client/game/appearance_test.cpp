#include "game/appearance.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/modTypes.h"
#include "game/menu_layout.h"
#include "mainwindow/client_state.h"
#include "platform/d3d8.h"
#include "platform/random.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"

using namespace platform::d3d;

namespace {

class Appearance : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetGameState();
    ResetClientState();
    MaxPlayers = 2;
    Player.assign(3, PlayerRec{});
    LocalPlayerIndex = 1;
    platform::seedRandom(20240611);
  }
  void TearDown() override { platform::setRandomSource({}); }
  static PlayerRec& me() { return Player[1]; }
};

TEST_F(Appearance, RollsStayInsideTheScreensRangesForBothCities) {
  for (bool endurion : {false, true}) {
    OriginEndurion = endurion;
    const int skinLow = endurion ? 100 : 170;
    const int skinHigh = endurion ? 168 : 244;
    std::vector<bool> skinSeen(256, false);
    for (int roll = 0; roll < 2000; ++roll) {
      me().Gender = 1;
      me().EyeR = 11;
      me().EyeG = 22;
      me().EyeB = 33;
      RandomizeAppearance();
      const PlayerRec& p = me();
      ASSERT_GE(p.SkinR, skinLow);
      ASSERT_LE(p.SkinR, skinHigh);
      skinSeen[p.SkinR] = true;
      ASSERT_TRUE(p.SkinG == p.SkinR && p.SkinB == p.SkinR);
      ASSERT_TRUE(p.MouthR == p.SkinR && p.MouthG == p.SkinR && p.MouthB == p.SkinR);
      ASSERT_LE(p.FaceShape, 3);
      ASSERT_LE(p.HairStyle, 7);
      ASSERT_LE(p.EyeStyle, 7);
      ASSERT_LE(p.MouthStyle, 8);
      ASSERT_LE(p.BrowStyle, 8);
      ASSERT_LE(p.NoseStyle, 4);
      ASSERT_LE(p.ExtraStyle, 17);
      for (uint8_t tint : {p.HairR, p.HairG, p.HairB, p.ExtraR, p.ExtraG, p.ExtraB}) {
        ASSERT_GE(tint, 10);
        ASSERT_LE(tint, 239);
      }
      // Gender and the eye tint are not rolled.
      ASSERT_EQ(p.Gender, 1);
      ASSERT_TRUE(p.EyeR == 11 && p.EyeG == 22 && p.EyeB == 33);
    }
    EXPECT_EQ(SkinToneMin, skinLow);
    EXPECT_EQ(SkinToneMax, skinHigh + 1);
    // Both ends of the skin range come up; the range's top value never does.
    EXPECT_TRUE(skinSeen[skinLow]);
    EXPECT_TRUE(skinSeen[skinHigh]);
  }
}

TEST_F(Appearance, EachDrawGoesToItsFieldInOrder) {
  // A source that counts up shows which draw filled which field.
  std::vector<double> draws;
  for (int i = 0; i < 14; ++i) draws.push_back(i / 100.0);
  size_t next = 0;
  platform::setRandomSource([&] { return draws[next++ % draws.size()]; });
  OriginEndurion = false;
  RandomizeAppearance();
  EXPECT_EQ(next, 14u);
  const PlayerRec& p = me();
  EXPECT_EQ(p.SkinR, 170);    // 170 + floor(75 * 0)
  EXPECT_EQ(p.FaceShape, 0);  // floor(4 * 0.01)
  // 10 + floor(230 * 0.02), 10 + floor(230 * 0.03), 10 + floor(230 * 0.04)
  EXPECT_EQ((std::array{p.HairR, p.HairG, p.HairB}), (std::array<uint8_t, 3>{14, 16, 19}));
  EXPECT_EQ(p.ExtraStyle, 1);  // floor(18 * 0.10)
  EXPECT_EQ((std::array{p.ExtraR, p.ExtraG, p.ExtraB}), (std::array<uint8_t, 3>{35, 37, 39}));
  // A source at the top of its range gives the top values.
  platform::setRandomSource([] { return 0.999999; });
  OriginEndurion = true;
  RandomizeAppearance();
  EXPECT_EQ(me().SkinR, 168);
  EXPECT_EQ(me().HairStyle, 7);
  EXPECT_EQ(me().ExtraB, 239);
}

TEST_F(Appearance, ButtonsStepStylesAndTintsWithinTheirLimits) {
  OriginEndurion = false;
  platform::setRandomSource([] { return 0.0; });
  me().Gender = 0;
  ASSERT_TRUE(game::applyAppearanceButton(47));
  EXPECT_EQ(me().Gender, 1);
  EXPECT_EQ(me().SkinR, 170);

  // Styles: "<" stops at 0, ">" at the row's maximum.
  struct StyleCase {
    int lower;
    uint8_t PlayerRec::*field;
    uint8_t max;
  } styles[] = {{50, &PlayerRec::FaceShape, 4},   {60, &PlayerRec::HairStyle, 8},  {80, &PlayerRec::EyeStyle, 8},
                {90, &PlayerRec::MouthStyle, 9},  {100, &PlayerRec::BrowStyle, 9}, {110, &PlayerRec::NoseStyle, 5},
                {120, &PlayerRec::ExtraStyle, 18}};
  for (const auto& s : styles) {
    me().*s.field = 0;
    game::applyAppearanceButton(s.lower);
    EXPECT_EQ(me().*s.field, 0) << s.lower;
    for (int i = 0; i < 30; ++i) game::applyAppearanceButton(s.lower + 1);
    EXPECT_EQ(me().*s.field, s.max) << s.lower;
  }

  // Skin: every skin row steps the same colour; up to 9 past the range.
  me().SkinR = 244;
  game::applyAppearanceButton(53);  // "Twarz" red +
  EXPECT_EQ(me().SkinR, 254);
  game::applyAppearanceButton(113);  // "Nos" red +
  EXPECT_EQ(me().SkinR, 254);
  me().SkinB = 175;
  game::applyAppearanceButton(106);  // "Brwi" blue -
  EXPECT_EQ(me().SkinB, 165);
  game::applyAppearanceButton(106);
  EXPECT_EQ(me().SkinB, 165);

  // Other tints: "-" only above 10, "+" only below 230.
  struct TintCase {
    int element;
    uint8_t PlayerRec::*field;
    uint8_t start, after;
  } tints[] = {
      {62, &PlayerRec::HairR, 11, 1},    {62, &PlayerRec::HairR, 10, 10},  {63, &PlayerRec::HairR, 229, 239},
      {63, &PlayerRec::HairR, 230, 230}, {84, &PlayerRec::EyeG, 100, 90},  {87, &PlayerRec::EyeB, 100, 110},
      {96, &PlayerRec::MouthB, 50, 40},  {127, &PlayerRec::ExtraB, 0, 10}, {122, &PlayerRec::ExtraR, 240, 230}};
  for (const auto& t : tints) {
    me().*t.field = t.start;
    game::applyAppearanceButton(t.element);
    EXPECT_EQ(me().*t.field, t.after) << t.element << " from " << int(t.start);
  }
  // Captions and empty cells do nothing.
  for (int element : {49, 58, 59, 68, 128, 46, 130}) {
    const PlayerRec before = me();
    EXPECT_FALSE(game::applyAppearanceButton(element)) << element;
    EXPECT_EQ(me().HairR, before.HairR);
  }
}

// A 48 x 48 device on which the face sheet's layers can be told apart.
class Face : public Appearance {
 protected:
  void SetUp() override {
    Appearance::SetUp();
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
    TextureState[game::FaceSheetSlot].Loaded = true;
    CurrentTexture = -1;
  }
  void TearDown() override {
    D3DDevice.reset();
    InitTextureTable();
    Appearance::TearDown();
  }
  // A sheet that is clear except for one opaque cell: white, or the given colour.
  static void sheetWithCell(int style, int row, uint32_t colour) {
    std::vector<uint32_t> px(1024 * 512, 0);
    for (int y = row; y < row + 48; ++y)
      for (int x = 48 * style + 1; x < 48 * style + 49; ++x) px[y * 1024 + x] = colour;
    Texture[game::FaceSheetSlot] = std::make_shared<DeviceTexture>(1024, 512, FormatA8R8G8B8, px.data());
    CurrentTexture = -1;  // bound again on the next draw
  }
  static uint32_t drawn() {
    D3DDevice->Clear(0xFF000000u);
    D3DDevice->BeginScene();
    DrawFace(1, 0, 0, 0);
    D3DDevice->EndScene();
    return D3DDevice->pixel(24, 24) & 0xFFFFFFu;
  }
};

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
  p.Gender = 0;
  for (const auto& c : cases) {
    sheetWithCell(c.style, c.row, 0xFFFFFFFFu);
    EXPECT_EQ(drawn(), c.tint) << c.layer;
    // The neighbouring style's cell is not the one cut.
    sheetWithCell(c.style + 1, c.row, 0xFFFFFFFFu);
    EXPECT_EQ(drawn(), 0u) << c.layer;
  }
}

TEST_F(Face, TheHairRowFollowsTheGender) {
  me().HairStyle = 0;
  me().HairR = me().HairG = me().HairB = 255;
  struct Case {
    uint8_t gender;
    int row;
  } cases[] = {{1, 49}, {0, 97}, {2, 97}};
  for (const auto& c : cases) {
    me().Gender = c.gender;
    sheetWithCell(0, c.row, 0xFF00FF00u);
    EXPECT_EQ(drawn(), 0x00FF00u) << int(c.gender);
    sheetWithCell(0, c.row == 49 ? 97 : 49, 0xFF00FF00u);
    EXPECT_EQ(drawn(), 0u) << int(c.gender);
  }
}

}  // namespace
