// The options window as the recording renderer sees it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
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
