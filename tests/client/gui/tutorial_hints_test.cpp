// The start map's hints as the recording renderer sees them: which panels
// show for the player's level, place and progress, and where the arrows sit.
#include "gui/tutorial_hints.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/modTypes.h"
#include "game/world_fixture.h"  // tests/game
#include "gui/skill_window.h"
#include "gui/stats_window.h"
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;

// Every test starts from a level 1 player without experience at (30, 5) on the start map, changes
// the fields its hint depends on, draws one frame and looks at the recorded texts and quads.
// Nothing resets the arrow's swing between two draws of one test, so each further frame moves the
// arrows by another step.
class TutorialHints : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    PlayerRec& me = Player[1];
    me.Map = TutorialMap;
    me.Level = 1;
    me.Exp = 0;
    me.X = 30;
    me.Y = 5;
    gui::testing::tutorialHints().TutorialArrowBounce = 10;
    gui::testing::tutorialHints().TutorialArrowRising = true;  // the next frame draws the arrows at offset 11
  }
  void draw() {
    clear();
    DrawTutorialHints();
  }
  // The arrows drawn: their corners.
  std::vector<std::pair<float, float>> arrows() const {
    // The arrow is told from the other pictures on sheet 4 by its source corner (65, 160); the
    // glow is cut from the same sheet at row 192 and so is not counted.
    std::vector<std::pair<float, float>> out;
    for (const DrawnQuad& q : on(4))
      if (q.srcX == 65 && q.srcY == 160) out.push_back({q.x, q.y});
    return out;
  }
  bool shows(const std::string& utf8) const {
    // The text is given in UTF-8 and converted first, because the recorded texts are compared byte
    // by byte and Polish letters would not match otherwise.
    const std::string t = platform::cp(utf8);
    return std::any_of(texts.begin(), texts.end(),
                       [&](const DrawnText& d) { return d.text.find(t) != std::string::npos; });
  }
};

TEST_F(TutorialHints, WithTheStatsWindowOpenTheSkillArrowTakesTheFirstPlace) {
  Player[1].Level = 2;
  Player[1].Points = 3;
  SkillList[1].Id = 5;
  gui::testing::statsWindow().StatsWindow = 1;
  draw();
  EXPECT_FALSE(shows("drugi poziom"));
  EXPECT_TRUE(shows("Sprawdź co to za umiejętność."));
  // Alone, the skill arrow stands at (710, 725) plus the swing of 11. With the level hint also
  // showing, the next test finds it at (760, 675), which is 50 to the right and 50 up.
  EXPECT_EQ(arrows(), (std::vector<std::pair<float, float>>{{710 + 11, 725}}));
  gui::testing::skillWindow().SkillWindow = true;
  draw();
  // This is the second frame since SetUp, so the swing has gone from 11 to 12; the open skill
  // window moves the arrow's base from 710 to 210.
  EXPECT_EQ(arrows(), (std::vector<std::pair<float, float>>{{210 + 12, 725}}));
}

TEST_F(TutorialHints, TwoLevelHintsTogetherMoveTheSecondArrowRightAndUp) {
  Player[1].Level = 2;
  Player[1].Points = 1;
  SkillList[1].Id = 5;
  draw();
  EXPECT_TRUE(shows("drugi poziom"));
  EXPECT_EQ(arrows(), (std::vector<std::pair<float, float>>{{50 + 11, 50}, {760 + 11, 675}}));
  // With one skill on the bar and the window open, the last step; none once it is closed.
  SkillBar[1].Id = 5;
  gui::testing::skillWindow().SkillWindow = true;
  Player[1].Points = 0;
  draw();
  EXPECT_TRUE(shows("Doskonale!"));
  gui::testing::skillWindow().SkillWindow = false;
  draw();
  EXPECT_TRUE(texts.empty());
}

TEST_F(TutorialHints, TheAttackHintFollowsTheClass) {
  Player[1].X = 52;
  Player[1].Y = 18;
  // Both texts are checked for each class, so a class that got both hints, or neither, would fail
  // as well.
  for (const auto& [cls, ctrl] : {std::pair(0, true), std::pair(3, true), std::pair(1, false), std::pair(2, false)}) {
    Player[1].Class = cls;
    draw();
    EXPECT_EQ(shows("Podejdź do potwora i przytrzymaj CTRL."), ctrl) << cls;
    EXPECT_EQ(shows("Przytrzymaj prawy przycisk myszki."), !ctrl) << cls;
  }
}

TEST_F(TutorialHints, ExperienceHidesTheFirstStepsButNotThePickUpHint) {
  gui::testing::tutorialHints().PickUpHintState = 1;
  Player[1].X = 53;
  Player[1].Y = 18;
  Player[1].Exp = 2;
  draw();
  EXPECT_TRUE(shows("Podnoszenie przedmiotów:"));
  EXPECT_FALSE(shows("Atakowanie potwora:"));
  Player[1].X = 61;
  Player[1].Y = 14;
  draw();
  EXPECT_FALSE(shows("Poruszanie się postaci"));
  // The player stays at (61, 14), where the movement hint was absent with 2 experience, and it
  // appears once the experience is 0 again.
  Player[1].Exp = 0;
  WsadOn = true;
  draw();
  EXPECT_TRUE(shows("Poruszanie się postaci: WSAD."));
  gui::testing::tutorialHints().MoveHintDone = true;
  draw();
  EXPECT_FALSE(shows("Poruszanie się postaci"));
}

TEST_F(TutorialHints, TheGlowFadesOutAtTheBottomOfTheSwingAndStopsOffTheStartMap) {
  Player[1].Level = 2;
  Player[1].Points = 1;
  // A falling swing at 1 reaches 0 in the next frame and turns there, which is also where the
  // glow's alpha, the top byte of its colour, must be 0.
  gui::testing::tutorialHints().TutorialArrowBounce = 1;
  gui::testing::tutorialHints().TutorialArrowRising = false;
  draw();
  EXPECT_EQ(TutorialArrowOffset, 0);
  EXPECT_TRUE(TutorialArrowRising);
  const std::vector<DrawnQuad> sheet = on(4);
  const auto glow = std::find_if(sheet.begin(), sheet.end(), [](const DrawnQuad& q) { return q.srcY == 192; });
  ASSERT_NE(glow, sheet.end());
  EXPECT_EQ(static_cast<uint32_t>(glow->argb) >> 24, 0u);
  Player[1].Map = 1;
  draw();
  EXPECT_TRUE(quads.empty());
  // The swing was left rising at 0, so a frame that still moved it would have made it 1.
  EXPECT_EQ(TutorialArrowOffset, 0);
}

}  // namespace
