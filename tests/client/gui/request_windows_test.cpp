// The city-war and options windows as the recording renderer sees them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/city_war_window.h"
#include "gui/drawing_fixture.h"  // tests/gui
#include "gui/options_window.h"
#include "gui/screen_position.h"
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using windowtest::WindowDrawing;
using worldtest::argb;

TEST_F(WindowDrawing, TheCityWarTextIsWrappedInItsBox) {
  draw(&DrawCityWarWindow);
  EXPECT_TRUE(quads.empty());
  gui::showCityWarWindow("pierwszy");
  gui::showCityWarWindow(std::string(600, 'a') + " koniec");
  draw(&DrawCityWarWindow);
  const DrawnText* t = textOf(std::string(600, 'a') + " koniec");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->format, 16);
  EXPECT_EQ(std::pair(t->right - t->left, t->left), std::pair(380, GuiX + 210));
  // Cut at the box's bottom; the window's other texts are not.
  EXPECT_TRUE(t->clipBottom);
  EXPECT_EQ(t->bottom, GuiY + 235 + 150);
  EXPECT_FALSE(textOf("Gotowe")->clipBottom);
  EXPECT_FALSE(hasText("pierwszy"));
  EXPECT_TRUE(hasText("Wojna Miast"));
  EXPECT_TRUE(hasText("Gotowe"));
}

TEST_F(WindowDrawing, OptionLabelsAreWhileOnAndRedWhileOff) {
  draw(&DrawOptionsWindow);
  EXPECT_TRUE(texts.empty());
  gui::testing::optionsWindow().OptionsWindow = true;
  ShadowsOn = true;
  SoundOn = false;
  draw(&DrawOptionsWindow);
  const auto colourOf = [&](const std::string& label) {
    // The second of the pair is the coloured one, the first its black shadow.
    int32_t c = 0;
    for (const DrawnText& t : texts)
      if (t.text == label) c = t.colour;
    return static_cast<uint32_t>(c);
  };
  EXPECT_EQ(colourOf("Cienie"), argb(255, 255, 255, 255));
  EXPECT_EQ(colourOf(platform::cp("Dźwięki")), argb(255, 255, 0, 0));
  EXPECT_EQ(colourOf(platform::cp("Przeloguj się")), argb(255, 200, 255, 200));
  EXPECT_EQ(colourOf("Opcje gry"), argb(255, 200, 200, 255));
}

}  // namespace
