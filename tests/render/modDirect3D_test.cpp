/*
 * Checks what one device set-up reads, writes and leaves behind. InitDirect3D takes the texture
 * format from config.ini and the window mode from FullScreen, fills D3DPresent, makes the device,
 * empties the texture table and runs the particle hooks. The config file and FullScreen must
 * therefore be set before the call. The results live in globals that carry over from one set-up to
 * the next, and several tests depend on exactly that.
 */
#include "render/modDirect3D.h"

#include "core/modConfig.h"
#include "render/modTextures.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::d3d;

namespace {

// One letter for each particle hook call, in the order of the calls.
std::vector<char> steps;

class DeviceSetUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // D3DPresent keeps its fields between set-ups, so without this a test would see what an
    // earlier one wrote.
    D3DPresent = PresentParameters{};
    FullScreen = false;
    setDesktopMode({1920, 1080, 60, FormatX8R8G8B8});
    render::setMainWindowHandle(5);
    steps.clear();
  }
  void TearDown() override {
    render::particleHooks() = {};
    D3DDevice.reset();
    FullScreen = false;
  }
  // Null leaves the key out, while an empty string writes the key with no value; both must give
  // the default format.
  void oldComputer(const std::string* value) {
    folder.write("config.ini", value ? "[CONFIG]\nStaryKomputer=" + *value + "\n" : "[CONFIG]\n");
  }
  testsupport::TempProgramFolder folder;
};

}  // namespace

TEST_F(DeviceSetUp, ChoosesTheTextureFormatFromTheOldComputerKey) {
  struct Case {
    const char* value;  // null: key missing
    // Direct3D format numbers as text: 21 is A8R8G8B8 and 26 is A4R4G4B4. Only the value 1, spaces
    // aside, picks 26.
    const char* format;
  } cases[] = {{"0", "21"}, {"1", "26"}, {"  1 ", "26"}, {"2", "21"}, {"", "21"}, {nullptr, "21"}, {"-1", "21"}};
  for (const Case& c : cases) {
    std::string v = c.value ? c.value : "";
    oldComputer(c.value ? &v : nullptr);
    InitDirect3D(64);
    EXPECT_EQ(TextureFormat, c.format) << (c.value ? c.value : "(missing)");
  }
}

TEST_F(DeviceSetUp, FullScreenAsksForTheTextureFormatAtTheDesignSize) {
  std::string one = "1";
  oldComputer(&one);
  FullScreen = true;
  InitDirect3D(128);
  ASSERT_TRUE(D3DDevice);
  EXPECT_EQ(D3DPresent.backBufferFormat, FormatA4R4G4B4);
  EXPECT_EQ(D3DPresent.swapEffect, 2u);
  EXPECT_EQ(D3DPresent.backBufferCount, 1u);
  EXPECT_EQ(D3DPresent.backBufferWidth, 1024u);
  EXPECT_EQ(D3DPresent.backBufferHeight, 768u);
  EXPECT_EQ(D3DPresent.windowed, 0u);
  EXPECT_EQ(D3DPresent.deviceWindow, 5u);
  EXPECT_EQ(D3DDevice->behaviourFlags(), 128u);
  EXPECT_EQ(D3DDevice->backBufferFormat(), FormatA4R4G4B4);

  // Falling back to a window keeps what the full-screen set-up wrote.
  FullScreen = false;
  InitDirect3D(64);
  // The windowed format comes from the desktop mode given in SetUp, although the key is still 1.
  EXPECT_EQ(D3DPresent.backBufferFormat, FormatX8R8G8B8);
  EXPECT_EQ(D3DPresent.swapEffect, 3u);
  EXPECT_EQ(D3DPresent.windowed, 1u);
  EXPECT_EQ(D3DPresent.backBufferCount, 1u);
  EXPECT_EQ(D3DDevice->width(), 1024);
  EXPECT_EQ(D3DDevice->height(), 768);
  EXPECT_EQ(D3DPresent.multiSampleType, 0u);
  EXPECT_EQ(D3DPresent.enableAutoDepthStencil, 0u);
}

TEST_F(DeviceSetUp, AResetForgetsTheDeviceAndWhatItsSetUpWrote) {
  FullScreen = true;
  InitDirect3D(64);
  ASSERT_TRUE(D3DDevice);
  render::resetDirect3D();
  EXPECT_FALSE(D3DDevice || DX || D3D || D3DX);
  EXPECT_TRUE(Texture.empty());
  EXPECT_EQ(TextureFormat, "");
  // A windowed set-up after the reset starts as the first one of a run does.
  FullScreen = false;
  InitDirect3D(64);
  // Zero here, but 1 after a full-screen set-up without a reset: the leftover fields are gone.
  EXPECT_EQ(D3DPresent.backBufferCount, 0u);
  EXPECT_EQ(D3DPresent.backBufferWidth, 0u);
}

TEST_F(DeviceSetUp, EmptiesTheTextureTableAndRunsTheParticlesForward) {
  oldComputer(nullptr);
  render::particleHooks().UpdateRain = [] { steps.push_back('r'); };
  render::particleHooks().UpdateSnow = [] { steps.push_back('s'); };
  render::particleHooks().UpdateFogParticles = [] { steps.push_back('f'); };
  Texture.assign(3, std::make_shared<DeviceTexture>(1, 1, FormatA8R8G8B8, nullptr));
  InitDirect3D(32);
  ASSERT_EQ(Texture.size(), 601u);
  for (const auto& t : Texture) EXPECT_FALSE(t);
  ASSERT_EQ(steps.size(), 3u * 401);
  // Each of the 401 rounds calls rain, snow and fog in that order. The size check above keeps the
  // three-letter reads inside the vector.
  for (size_t i = 0; i < steps.size(); i += 3) ASSERT_EQ(std::string(&steps[i], 3), "rsf") << i;

  auto device = D3DDevice;
  InitDirect3D(32);
  EXPECT_NE(D3DDevice, device);  // every set-up makes a new device
  // The second set-up runs all 401 rounds again, giving 2406 calls in total.
  EXPECT_EQ(steps.size(), 6u * 401);

  ReleaseDirectX();
  EXPECT_FALSE(DX);
  EXPECT_TRUE(D3DDevice);
}
