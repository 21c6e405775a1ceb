// The player menu as the recording renderer sees it: the three labels in the
// bands where their rows can be hovered, rows 0, 4 and 5 blank, the hovered
// band marked, nothing while closed.
#include "gui/player_menu.h"

#include "game/world_fixture.h"  // tests/game
#include "gui/screen_position.h"
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using render::DrawnText;
using worldtest::argb;

class PlayerMenu : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
  }
  // The labels drawn in colour, without their shadows.
  std::vector<DrawnText> labels() const {
    std::vector<DrawnText> out;
    for (const DrawnText& t : texts)
      if (static_cast<uint32_t>(t.colour) != argb(255, 0, 0, 0)) out.push_back(t);
    return out;
  }
};

TEST_F(PlayerMenu, LabelsStandInTheBandsTheHoverCanReach) {
  gui::layoutPlayerMenu(300, 200);
  DrawPlayerMenu();
  EXPECT_TRUE(texts.empty() && quads.empty()) << "closed";

  gui::testing::playerMenu().PlayerMenuOpen = true;
  DrawPlayerMenu();
  const std::vector<DrawnText> shown = labels();
  ASSERT_EQ(shown.size(), 3u);
  const char* words[] = {"Handel", "Drużyna", "Wojna Gildii"};
  for (int r = 1; r <= 3; ++r) {
    const DrawnText& t = shown[static_cast<size_t>(r - 1)];
    const gui::MenuBand band = gui::playerMenuBand(r);
    EXPECT_EQ(t.text, platform::cp(words[r - 1]));
    EXPECT_EQ(t.left, 413 + 8);
    // Inside the band below the row before, which the hover reaches first.
    EXPECT_GE(t.top, band.Top);
    EXPECT_LE(t.top + 14, band.Bottom + 1);
    EXPECT_EQ(band.Top, 200 + 94 + 18 * (r - 1) + 104 + 1);
    EXPECT_EQ(static_cast<uint32_t>(t.colour), argb(255, 255, 255, 255));
  }
  // The whole laid-out menu from (x + 113, y + 94) to the bottom of row 5.
  ASSERT_FALSE(quads.empty());
  EXPECT_EQ(quads[0].x, 413);
  EXPECT_EQ(quads[0].y, 294);
  EXPECT_EQ(quads[0].w, 214);
  EXPECT_EQ(quads[0].h, 18 * 5 + 105);

  // The hovered row's label brightens; row 0 hovered marks nothing.
  gui::testing::playerMenu().PlayerMenuRow[2].Hover = true;
  clear();
  DrawPlayerMenu();
  EXPECT_EQ(static_cast<uint32_t>(labels()[1].colour), argb(255, 200, 200, 255));
  EXPECT_EQ(static_cast<uint32_t>(labels()[0].colour), argb(255, 255, 255, 255));
  gui::testing::playerMenu().PlayerMenuRow[2].Hover = false;
  gui::testing::playerMenu().PlayerMenuRow[0].Hover = true;
  clear();
  DrawPlayerMenu();
  for (const DrawnText& t : labels()) EXPECT_EQ(static_cast<uint32_t>(t.colour), argb(255, 255, 255, 255));
}

}  // namespace
