#include "game/menu_drawing.h"

#include <gtest/gtest.h>

#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "game/game_loop.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/client_state.h"
#include "platform/random.h"
#include "render/modDirect3D.h"
#include "render/modText.h"
#include "render/modTextures.h"
#include "support/temp_folder.h"

using namespace platform::d3d;

namespace {

class MenuDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    D3DPresent = PresentParameters{};
    InitDirect3D(64);
    SetRenderStates();
    InitMenuLayout();
  }
  void TearDown() override {
    setCooperativeLevelSource({});
    setPresenter({});
    ClearTextureStates();
    D3DDevice.reset();
  }
  // Frames until `done` holds, at most `limit`.
  int framesUntil(const std::function<bool()>& done, int limit = 1000) {
    int n = 0;
    while (!done() && n < limit) {
      DrawMenu();
      ++n;
    }
    return n;
  }
  uint32_t pixelAfterFrame(int x, int y) {
    D3DDevice->Clear(0);
    DrawMenu();
    return D3DDevice->pixel(x, y);
  }
  // The first login-screen frame, always from the same start, with `caption`
  // in the element: the whole back buffer.
  std::vector<uint32_t> loginFrame(int element, const std::string& caption) {
    ResetClientState();
    platform::setRandomSource({});  // the particles' sequence from its start
    InitMenuLayout();
    OnMenuBegin = true;
    GuiElement[static_cast<size_t>(element)].Caption = caption;
    D3DDevice->Clear(0);
    DrawMenu();
    const uint32_t* p = D3DDevice->backBuffer();
    return {p, p + static_cast<size_t>(D3DDevice->width()) * static_cast<size_t>(D3DDevice->height())};
  }
  testsupport::TempProgramFolder folder;
};

TEST_F(MenuDrawing, MotionIsCountedInFrames) {
  MenuFadeAlpha = 255;
  OnMenuBegin = true;
  EXPECT_EQ(framesUntil([] { return MenuFadeAlpha == 0; }), 51);
  // The tint turns at 0 and 100: from the start the first frame only turns it.
  ClearMenuDrawing();
  std::vector<int> pulse;
  for (int i = 0; i < 202; ++i) {
    DrawMenu();
    pulse.push_back(MenuTintPulse);
  }
  EXPECT_EQ(pulse[0], 0);
  EXPECT_EQ(pulse[100], 100);
  EXPECT_EQ(pulse[200], 0);
  EXPECT_EQ(pulse[201], 1);
  // The far background wraps at -1590 in the frame that reaches it.
  ParallaxX1 = -1589;
  DrawMenu();
  EXPECT_EQ(ParallaxX1, 0);
  // Leaving the login screen slides the layout up in 19 frames, and back down.
  SetMenuScreen("Menu_CreateAcc");
  EXPECT_EQ(framesUntil([] { return MenuOffsetY == 5; }), 19);
  SetMenuScreen("Menu_Begin");
  EXPECT_EQ(framesUntil([] { return MenuOffsetY == 100; }), 19);
}

TEST_F(MenuDrawing, EachScreenTakesItsElementRangeAndNoneLeavesZero) {
  struct Row {
    const char* screen;
    int first, last;
  } rows[] = {{"Menu_Begin", 1, 10},
              {"Menu_SelectChar", 11, 31},
              {"Menu_CreateChar5", 47, 150},
              {"Menu_CreateAcc", 151, 170},
              {"nothing", 0, 0}};
  for (const Row& r : rows) {
    SetMenuScreen(r.screen);
    DrawMenu();
    EXPECT_EQ(MenuFirstElement, r.first) << r.screen;
    EXPECT_EQ(MenuLastElement, r.last) << r.screen;
  }
}

TEST_F(MenuDrawing, ANewStatusFlashesRedUntilItsAlphaFallsTo150) {
  OnMenuBegin = true;
  const auto red = [](uint32_t argb) { return (argb >> 16) & 0xFF; };
  const uint32_t plain = red(pixelAfterFrame(900, 760));
  SetMenuStatus("x");
  EXPECT_GT(red(pixelAfterFrame(900, 760)), plain);
  MenuStatusAlpha = 151;  // lowered to 150 by the frame: the flash is gone
  EXPECT_EQ(red(pixelAfterFrame(900, 760)), plain);
  EXPECT_EQ(MenuStatusAlpha, 150);
}

TEST_F(MenuDrawing, ElementsShowOnlyOnceTheLayoutAndThePanelHaveSettled) {
  OnMenuBegin = true;
  GuiElement[3].Focused = true;
  const auto [x, y] = std::pair{GuiElement[3].Left + 50, GuiElement[3].Top + 10};
  const uint32_t shown = pixelAfterFrame(x, y);
  MenuOffsetY = 50;  // sliding
  const uint32_t sliding = pixelAfterFrame(x, y);
  EXPECT_NE(shown, sliding);
  EXPECT_GT(shown & 0xFF, (shown >> 16) & 0xFF) << "a focused element is shaded blue";
}

// A remembered name or password can be of any length (the saved password
// gives a bullet per character): the field shows only what fits its box.
TEST_F(MenuDrawing, AFieldDrawsOnlyInsideItsBoxWhateverTheLengthOfItsText) {
  for (const int element : {menu::LoginName, menu::LoginPassword}) {
    const std::vector<uint32_t> empty = loginFrame(element, "");
    const std::vector<uint32_t> full = loginFrame(element, std::string(65535, '\x95'));
    const GuiElementRec& e = GuiElement[static_cast<size_t>(element)];
    int inside = 0, outside = 0;
    for (int y = 0; y < D3DDevice->height(); ++y)
      for (int x = 0; x < D3DDevice->width(); ++x) {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(D3DDevice->width()) + static_cast<size_t>(x);
        if (empty[i] == full[i]) continue;
        (x >= e.Left && x <= e.Right && y >= e.Top && y <= e.Bottom ? inside : outside)++;
      }
    EXPECT_EQ(outside, 0) << element;
    EXPECT_GT(inside, 0) << "the field shows its bullets; element " << element;
  }
}

TEST_F(MenuDrawing, AFieldTooShortForItsTextShowsTheEndWhereTypingGoes) {
  std::vector<render::DrawnText> texts;
  const auto drawnCaption = [&](int element, const std::string& caption) {
    texts.clear();
    render::recordTexts(&texts);
    loginFrame(element, caption);
    render::recordTexts(nullptr);
    const GuiElementRec& e = GuiElement[static_cast<size_t>(element)];
    for (const render::DrawnText& t : texts)
      if (t.left == e.Left + 3) return t.text;
    return std::string("(none)");
  };
  const std::string longName = "Poczatek" + std::string(500, 'x') + "Koniec";
  const std::string shown = drawnCaption(menu::LoginName, longName);
  EXPECT_GT(shown.size(), 10u);
  EXPECT_LT(shown.size(), 60u);
  EXPECT_EQ(longName.substr(longName.size() - shown.size()), shown);
  // What fits is drawn whole.
  EXPECT_EQ(drawnCaption(menu::LoginName, "Wojmir"), "Wojmir");
  EXPECT_EQ(drawnCaption(menu::LoginPassword, std::string(21, '\x95')), std::string(21, '\x95'));
  // A button is no field: its caption is its own.
  EXPECT_EQ(drawnCaption(menu::LoginButton, longName), longName);
}

TEST_F(MenuDrawing, ALostDeviceIsWaitedForThenMadeAgainWithTheMenuSlotsToLoadAgain) {
  int presented = 0;
  setPresenter([&](const PresentedFrame&) { ++presented; });
  int32_t level = D3DERR_DEVICELOST;
  setCooperativeLevelSource([&] { return level; });
  int made = 0;
  startupHooks().InitDirect3D = [&](int32_t flags) {
    ++made;
    InitDirect3D(flags);
    level = D3D_OK;  // the new device is usable
    return true;
  };
  TextureState[1].Loaded = TextureState[300].Loaded = TextureState[301].Loaded = true;
  MenuFrame();
  MenuFrame();
  EXPECT_TRUE(MenuDeviceLost);
  EXPECT_EQ(presented + made, 0);
  level = D3D_OK;
  MenuFrame();
  EXPECT_FALSE(MenuDeviceLost);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(presented, 1);
  EXPECT_FALSE(TextureState[1].Loaded || TextureState[300].Loaded);
  EXPECT_TRUE(TextureState[301].Loaded);
  // A device that is not lost but asks to be reset is made again at once.
  level = D3DERR_DEVICENOTRESET;
  MenuFrame();
  EXPECT_EQ(made, 2);
  EXPECT_EQ(presented, 2);
  resetStartupHooks();
}

}  // namespace
