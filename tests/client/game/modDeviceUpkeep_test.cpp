/*
 * Drives the lost-device handling with a cooperative level that the tests choose. Each call of
 * frame() asks the device for that level and hands over to game::handleLostDevice when it is not
 * D3D_OK. A new device comes through the start-up hook, and the window takes its border from the
 * main window record through another hook. Comparing device pointers shows whether the device was
 * made again.
 */
#include "game/modDeviceUpkeep.h"

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modGeneral.h"
#include "mainwindow/frmHalcyra.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modTextures.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::d3d;

namespace {

class DeviceUpkeep : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("config.ini", "[CONFIG]\nStaryKomputer=0\n");
    D3DPresent = PresentParameters{};
    // Starting full screen and borderless makes a later change to a sizable window visible.
    FullScreen = true;
    InitDirect3D(64);
    SetRenderStates();
    // The level is read at every query, so a test changes the device's condition just by assigning
    // the member.
    setCooperativeLevelSource([this] { return level; });
    // The device is made again through the start-up's graphics mode.
    startupHooks().InitDirect3D = [](int32_t flags) {
      InitDirect3D(flags);
      return true;
    };
    core::mainWindowHooks().Apply = &frmHalcyra::applyShownState;  // the window follows its record
    makeBorderless();
  }
  void TearDown() override {
    // This source captures the fixture and must be gone before the fixture is.
    setCooperativeLevelSource({});
    resetStartupHooks();
    core::mainWindowHooks() = {};
    frmHalcyra::destroy();
    ClearTextureStates();
    FullScreen = false;
    D3DDevice.reset();
  }
  // One game frame's device check.
  void frame() {
    if (D3DDevice->TestCooperativeLevel() != D3D_OK) game::handleLostDevice();
  }
  testsupport::TempProgramFolder folder;
  static void makeBorderless() { frmHalcyra::window().setWindowFlag(Qt::FramelessWindowHint, true); }
  static bool sizable() { return !frmHalcyra::window().windowFlags().testFlag(Qt::FramelessWindowHint); }
  int32_t level = D3D_OK;
};

}  // namespace

TEST_F(DeviceUpkeep, SetsTheFixedRenderStates) {
  struct Case {
    uint32_t state, value;
  } states[] = {{RsLighting, 0},          {RsSrcBlend, 5},        {RsDestBlend, 6}, {RsAlphaBlendEnable, 0xFFFFFFFFu},
                {RsFillMode, 3},          {RsCullMode, 1},        {RsZEnable, 0},   {RsZWriteEnable, 0},
                {RsPointSpriteEnable, 1}, {RsPointScaleEnable, 0}};
  for (const Case& c : states) EXPECT_EQ(D3DDevice->renderState(c.state), c.value) << c.state;
  EXPECT_EQ(D3DDevice->vertexShader(), 0x1C4u);
  EXPECT_EQ(D3DDevice->textureStageState(TssAlphaOp), 4u);
  EXPECT_EQ(D3DDevice->textureStageState(TssMagFilter), 1u);
  EXPECT_EQ(D3DDevice->textureStageState(TssMinFilter), 1u);
  EXPECT_EQ(D3DDevice->textureStageState(TssColorOp), 4u);  // left at the default

  // Vertex alpha 128 over an opaque texture draws half transparent, unfiltered.
  uint32_t px[2] = {0xFFFF0000u, 0xFF0000FFu};
  D3DDevice->SetTexture(0, D3DDevice->CreateTexture(2, 1, FormatA8R8G8B8, px));
  D3DDevice->Clear(0xFF000000u);
  // Two texels over 40 pixels give 20 pixels each. Alpha 128 over black turns 255 into 128, or
  // 0x80, and the hard change from pixel 19 to 20 shows that nothing is filtered.
  DrawTexturedQuad(QuadArgs{.W = 40, .H = 10, .SrcW = 3, .SrcH = 2, .Alpha = 128, .TexW = 2, .TexH = 1});
  EXPECT_EQ(D3DDevice->pixel(0, 0) & 0xFFFFFF, 0x800000u);
  EXPECT_EQ(D3DDevice->pixel(19, 5) & 0xFFFFFF, 0x800000u);
  EXPECT_EQ(D3DDevice->pixel(20, 5) & 0xFFFFFF, 0x000080u);
}

TEST_F(DeviceUpkeep, RecreatesTheDeviceOnceWhenItCanBeReset) {
  for (int slot : {0, 1, 300, 450, 700}) TextureState[slot] = {true, true};
  // Keeping this reference holds the old device alive, so a new one cannot have the same address.
  auto first = D3DDevice;
  level = D3DERR_DEVICELOST;
  EXPECT_FALSE(sizable());
  // While the device is only lost it stays in place with its textures, but the switch to windowed
  // mode has already happened.
  for (int i = 0; i < 4; ++i) frame();
  EXPECT_EQ(D3DDevice, first);
  EXPECT_FALSE(FullScreen);
  EXPECT_EQ(D3DPresent.windowed, 1u);
  EXPECT_TRUE(sizable());
  EXPECT_TRUE(TextureState[1].Loaded);

  // The border is taken away again, so the later check proves that recreation restores it too.
  makeBorderless();
  level = D3DERR_DEVICENOTRESET;
  frame();
  auto second = D3DDevice;
  EXPECT_NE(second, first);
  EXPECT_EQ(second->presentParameters().windowed, 1u);
  EXPECT_EQ(second->width(), 1024);
  EXPECT_EQ(second->renderState(RsAlphaBlendEnable), 0xFFFFFFFFu);
  // Both flags are cleared so that the textures can be loaded again for the new device. Slot 0 is
  // left out of this and keeps its state.
  for (int slot : {1, 300, 450, 700}) {
    EXPECT_FALSE(TextureState[slot].Loaded) << slot;
    EXPECT_FALSE(TextureState[slot].Tried) << slot;
  }
  EXPECT_TRUE(TextureState[0].Loaded);
  EXPECT_TRUE(TextureState[0].Tried);
  EXPECT_TRUE(sizable());

  makeBorderless();
  level = D3D_OK;
  frame();
  frame();
  EXPECT_EQ(D3DDevice, second);
  EXPECT_FALSE(sizable());  // a working device leaves the window alone
}

TEST_F(DeviceUpkeep, DeviceLostInAWindowIsRecreatedInAWindow) {
  FullScreen = false;
  // SetUp made a full-screen device, so a windowed one replaces it before the pointer is
  // remembered.
  InitDirect3D(64);
  auto first = D3DDevice;
  level = D3DERR_DEVICENOTRESET;
  frame();
  EXPECT_NE(D3DDevice, first);
  EXPECT_TRUE(sizable());
  EXPECT_EQ(D3DPresent.windowed, 1u);
}
