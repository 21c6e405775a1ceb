// The skill window: its frames and learned skills as the recording renderer
// sees them, the HUD's button that opens it with the drags out of the bar,
// and a skill dragged from it onto the bar.
#include "gui/skill_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "gui/bag_window.h"
#include "gui/drawing_fixture.h"  // tests/gui
#include "gui/slot_bar.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::barX;
using pointertest::barY;
using pointertest::Drops;
using pointertest::Presses;
using render::DrawnQuad;
using windowtest::SlotBar;
using worldtest::argb;

class SkillWindowDraw : public SlotBar {};

TEST_F(SkillWindowDraw, ThirtySixFramesAndTheLearnedSkillsAtTheirPlaces) {
  DrawCraftSlots();
  EXPECT_TRUE(quads.empty()) << "closed";
  gui::testing::skillWindow().SkillWindow = true;
  ASSERT_TRUE(AddSkillSlot(46, 1, 0));
  ASSERT_TRUE(AddSkillSlot(60, 38, 4));  // a row without frames still shows its skill
  SkillList[2].Id = 0;
  clear();
  DrawCraftSlots();
  EXPECT_EQ(std::tuple(PanelX, PanelY), std::tuple(GuiX + 210, GuiY + 250));
  const DrawnQuad bg = on(37).at(0);
  EXPECT_EQ(std::tuple(bg.x, bg.y, bg.w, bg.h, bg.srcX, bg.srcY),
            std::tuple(float(PanelX - 15), float(PanelY - 10), 285, 310, 382.0f, 0.0f));
  std::vector<std::tuple<float, float>> frames;
  for (const auto& q : iconQuads())
    if (std::get<4>(q) == argb(150, 0, 0, 0)) frames.emplace_back(std::get<0>(q), std::get<1>(q));
  ASSERT_EQ(frames.size(), 36u);
  EXPECT_EQ(frames.front(), std::tuple(float(PanelX + 24), float(PanelY + 50)));
  EXPECT_EQ(frames.back(), std::tuple(float(PanelX + 194), float(PanelY + 220)));
  const auto icons = iconQuads();
  const auto drew = [&](float x, float y, float sx, float sy) {
    return std::any_of(icons.begin(), icons.end(), [&](const auto& q) {
      return std::get<0>(q) == x && std::get<1>(q) == y && std::get<2>(q) == sx && std::get<3>(q) == sy;
    });
  };
  EXPECT_TRUE(drew(PanelX + 24, PanelY + 50, 0, 160));
  // Entry 38: column 2 of row 6.
  EXPECT_TRUE(drew(PanelX + 58, PanelY + 254, 0, 224));
  ASSERT_EQ(textsOf("4").size(), 3u) << "its label";
}

TEST_F(Presses, TheSkillWindowButtonAndDragsOutOfTheBar) {
  SkillList[5].Id = 8;
  down(GuiX + 590.0f, GuiY + 630.0f);
  EXPECT_TRUE(SkillWindow);
  EXPECT_EQ(SkillList[5].Id, 0);
  EXPECT_EQ(sent(), Strings{"open_windowskill|0|0"});
  // With the window open a skill leaves its bar slot; an item shortcut only with the bag open too.
  SkillBar[2].Id = 14;
  SkillBar[3].Id = -6;
  down(SkillBar[2].X + 16.0f, SkillBar[2].Y + 16.0f);
  EXPECT_EQ(DragId, 14);
  EXPECT_EQ(SkillBar[2].Id, 0);
  EXPECT_EQ(sent(), Strings{"saveskill|2|0"});
  down(SkillBar[3].X + 16.0f, SkillBar[3].Y + 16.0f);
  EXPECT_EQ(SkillBar[3].Id, -6);
  gui::testing::bagWindow().InvWindow = true;
  down(SkillBar[3].X + 16.0f, SkillBar[3].Y + 16.0f);
  EXPECT_EQ(SkillBar[3].Id, 0);
  EXPECT_EQ(DragId, -6);
  EXPECT_TRUE(sent().empty());
  down(GuiX + 583.0f, GuiY + 630.0f);
  EXPECT_TRUE(SkillWindow) << "the button's edge";
  down(GuiX + 596.0f, GuiY + 653.0f);
  EXPECT_FALSE(SkillWindow);
  EXPECT_TRUE(sent().empty());
}

TEST_F(Drops, ASkillDraggedFromTheWindowLandsOnTheBarThroughRealEvents) {
  gui::testing::skillWindow().SkillWindow = true;
  gui::testing::skillWindow().PanelX = GuiX + 210, gui::testing::skillWindow().PanelY = GuiY + 250;
  SkillList[8].Id = 21;  // entry 8: column 2, row 1, at (58, 84) from the origin
  const float fromX = PanelX + 70.0f, fromY = PanelY + 100.0f;
  down(fromX, fromY);
  EXPECT_EQ(DragId, 21);
  move(400, 500, 1);
  EXPECT_EQ(SkillDef(21).DragX, 400);
  up(barX(6), barY(6));
  EXPECT_EQ(sent(), Strings{"saveskill|6|21"});
  EXPECT_EQ(SkillBar[6].Id, 21);
  EXPECT_EQ(DragId, 0);
}

}  // namespace
