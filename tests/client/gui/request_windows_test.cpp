// The statistics window, the request dialogs, the city-war and options
// windows and the quest log as the recording renderer sees them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "game/world_fixture.h"  // tests/game
#include "gui/city_war_window.h"
#include "gui/options_window.h"
#include "gui/quest_log.h"
#include "gui/request_dialogs.h"
#include "gui/screen_position.h"
#include "gui/stats_window.h"
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using worldtest::argb;

// Fixture for tests that call one drawing routine and look at what it recorded. draw() fills quads
// and texts afresh, and the other helpers search them by text or position, so they describe the
// latest draw only.
class WindowDrawing : public worldtest::World {
 protected:
  // The window origin is set after the base's SetUp, so nothing done there can replace it. Tests
  // then count from a known point: GuiX + 600 is 713.
  void SetUp() override {
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
  }
  // Clears first, so that an "is empty" check after a second draw does not see the quads and texts
  // of the first.
  void draw(void (*routine)()) {
    clear();
    routine();
  }
  // Keeps the drawing order, which lets a test compare a whole dialog at once.
  std::vector<std::string> textsDrawn() const {
    std::vector<std::string> out;
    for (const DrawnText& t : texts) out.push_back(t.text);
    return out;
  }
  bool hasText(const std::string& s) const {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == s; });
  }
  // Returns the first match, or null if there is none. The pointer leads into texts, so it must
  // not be used after the next draw().
  const DrawnText* textOf(const std::string& s) const {
    for (const DrawnText& t : texts)
      if (t.text == s) return &t;
    return nullptr;
  }
  // Compares positions exactly, without tolerance, and leaves out textured quads. The result holds
  // copies, so it outlives the next draw().
  std::vector<DrawnQuad> plainAt(float x, float y) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : quads)
      if (!q.textured && q.x == x && q.y == y) out.push_back(q);
    return out;
  }
};

TEST_F(WindowDrawing, StatsWindowDrawsFromOneUpAndItsPlusButtonsOnlyWithPoints) {
  // At -1 the window is closed and the routine must draw nothing at all.
  gui::testing::statsWindow().StatsWindow = -1;
  draw(&DrawStatsWindow);
  EXPECT_TRUE(quads.empty());
  EXPECT_TRUE(texts.empty());
  gui::testing::statsWindow().StatsWindow = 1;
  // An empty value still leaves its label on screen, with the space after the colon, as "Siła: "
  // below expects.
  gui::testing::statsWindow().StrengthText = "";
  gui::testing::statsWindow().DefenceText = "12 (+3)";
  Player[1].PvpWins = 4;
  Player[1].PvpLosses = 2;
  draw(&DrawStatsWindow);
  EXPECT_TRUE(hasText(platform::cp("Siła: ")));
  EXPECT_TRUE(hasText("Obrona: 12 (+3)"));
  EXPECT_TRUE(hasText("Wygrane/Przegrane: 4/2"));
  EXPECT_TRUE(hasText("Blokada PvP: "));
  // Holds the fixture by reference, so the same lambda counts anew after the second draw.
  const auto plusCount = [&] {
    return std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "+"; });
  };
  // One "+" stays even without points to spend; with points there are 8, so seven of them depend
  // on StatPointsAvailable.
  EXPECT_EQ(plusCount(), 1);
  ASSERT_EQ(plainAt(108, 283).size(), 1u);
  gui::testing::statsWindow().StatPointsAvailable = true;
  draw(&DrawStatsWindow);
  EXPECT_EQ(plusCount(), 8);
  EXPECT_EQ(plainAt(108, 118).size(), 1u);
  EXPECT_EQ(plainAt(108, 208).size(), 1u);
}

TEST_F(WindowDrawing, ARequestDialogsBarShrinksWithItsCountdownAndIsGoneAtZero) {
  // A width is the countdown divided by 50, so 5050 gives 101.
  for (const auto& [countdown, width] : {std::pair(10000, 200), std::pair(5050, 101), std::pair(100, 2)}) {
    gui::testing::requestDialogs().PartyInviteTime = countdown;
    draw(&DrawPartyInvite);
    const auto bar = plainAt(10, 188);
    ASSERT_EQ(bar.size(), 1u) << countdown;
    EXPECT_EQ(bar[0].w, width) << countdown;
    EXPECT_EQ(static_cast<uint32_t>(bar[0].argb), argb(100, 255, 1, 1));
    // The wider quad four pixels below the bar's top keeps its 216 whatever the countdown is.
    ASSERT_EQ(plainAt(10, 192).size(), 1u);
    EXPECT_EQ(plainAt(10, 192)[0].w, 216);
  }
  gui::testing::requestDialogs().PartyInviteTime = 0;
  draw(&DrawPartyInvite);
  // No quad may be left, so the frame has to vanish together with the bar.
  EXPECT_TRUE(quads.empty());
}

TEST_F(WindowDrawing, EachDialogShowsItsTitleAndLines) {
  // Opening one dialog must not close or rename another: all four are drawn from the state set up
  // here.
  gui::openRequestDialog(1, "Ola");
  gui::openRequestDialog(2, "Ala");
  gui::openRequestDialog(3, "Smoki");
  gui::openRequestDialog(4, "");
  const struct {
    void (*routine)();
    std::vector<std::string> lines;
  } rows[] = {
      {&DrawPartyInvite,
       {platform::cp("Drużyna"), "Gracz: Ola", platform::cp("chce zaprosić Cię do drużyny."),
        "Czy akceptujesz zaproszenie?", "Tak", "Nie"}},
      {&DrawTradeInvite,
       {"Handel", "Gracz: Ala", platform::cp("chce z Tobą handlować."), platform::cp("Czy akceptujesz prośbę wymiany?"),
        "Tak", "Nie"}},
      {&DrawGuildWarInvite,
       {"Wojna gildii", "Gildia: Smoki", platform::cp("Chce walczyć z Twoją gildią."), "Czy akceptujesz wyzwanie?",
        "Tak", "Nie"}},
      {&DrawArenaInvite,
       {"Arena", platform::cp("Rozpoczyna się walka o chwałę na arenie!"),
        platform::cp("Czy chcesz wziąć udział w turnieju?"), "Tak", "Nie"}},
  };
  for (const auto& r : rows) {
    draw(r.routine);
    // Equality of the full lists fixes the order as well: title, lines, then "Tak" and "Nie".
    EXPECT_EQ(textsDrawn(), r.lines);
  }
}

TEST_F(WindowDrawing, TheCityWarTextIsWrappedInItsBox) {
  // Before showCityWarWindow is called there is nothing to draw.
  draw(&DrawCityWarWindow);
  EXPECT_TRUE(quads.empty());
  gui::showCityWarWindow("pierwszy");
  // The second call replaces the first text. Its 600 letters have no break between them, which
  // makes it far too long for one line of the box.
  gui::showCityWarWindow(std::string(600, 'a') + " koniec");
  draw(&DrawCityWarWindow);
  // The text is found whole, so the routine hands it over as one string with a box and does not
  // split it into lines itself.
  const DrawnText* t = textOf(std::string(600, 'a') + " koniec");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->format, 16);
  // The box is 380 wide and starts at GuiX + 210, here from 323 to 703.
  EXPECT_EQ(std::pair(t->right - t->left, t->left), std::pair(380, GuiX + 210));
  // Cut at the box's bottom; the window's other texts are not.
  EXPECT_TRUE(t->clipBottom);
  // With GuiY at 94 the bottom edge is 94 + 235 + 150 = 479.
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
  // One option on and one off, so a single draw shows both colours.
  ShadowsOn = true;
  SoundOn = false;
  draw(&DrawOptionsWindow);
  // The last match wins. A label that was not drawn gives 0, which equals none of the opaque
  // colours expected below.
  const auto colourOf = [&](const std::string& label) {
    // The second of the pair is the coloured one, the first its black shadow.
    int32_t c = 0;
    for (const DrawnText& t : texts)
      if (t.text == label) c = t.colour;
    return static_cast<uint32_t>(c);
  };
  EXPECT_EQ(colourOf("Cienie"), argb(255, 255, 255, 255));
  EXPECT_EQ(colourOf(platform::cp("Dźwięki")), argb(255, 255, 0, 0));
  // These two labels are no switches and have colours of their own, neither the white nor the red.
  EXPECT_EQ(colourOf(platform::cp("Przeloguj się")), argb(255, 200, 255, 200));
  EXPECT_EQ(colourOf("Opcje gry"), argb(255, 200, 200, 255));
}

TEST_F(WindowDrawing, TheQuestLogDrawsItsQuestsAndRaisesTheHoveredCard) {
  gui::testing::questLog().QuestLogOpen = true;
  draw(&DrawQuestLog);
  EXPECT_TRUE(quads.empty());  // no quests
  gui::addQuest(1, "Wilki", "Zabij wilki");
  gui::addQuest(2, "Ryby", platform::cp("Złów ryby"));
  // One quest is hovered and the other selected, so the effects of the two flags can be told
  // apart.
  gui::testing::questLog().QuestLog[2].Hovered = true;
  gui::testing::questLog().QuestLog[1].Selected = true;
  draw(&DrawQuestLog);
  EXPECT_EQ(QuestLog[1].X, GuiX + 600);
  EXPECT_EQ(QuestLog[2].Y, GuiY + 540);
  // Fatal, because both entries are indexed below.
  ASSERT_EQ(on(37).size(), 2u);
  // Entry 2 first (higher), then entry 1 over it; the marked one bright.
  EXPECT_EQ(static_cast<uint32_t>(on(37)[0].argb), argb(255, 180, 180, 180));
  EXPECT_EQ(static_cast<uint32_t>(on(37)[1].argb), argb(255, 255, 255, 225));
  // Being selected does not bring up a quest's description; only the hovered quest shows its own.
  EXPECT_TRUE(hasText("Zabij wilki") == false);
  // Searched by colour as well as text, as the title alone would not show that it is yellow.
  const DrawnText* title = nullptr;
  for (const DrawnText& t : texts)
    if (t.text == "Ryby" && static_cast<uint32_t>(t.colour) == argb(255, 255, 255, 0)) title = &t;
  EXPECT_NE(title, nullptr);  // hovered but not marked: a grey card, a yellow title
  EXPECT_TRUE(hasText(platform::cp("Złów ryby")));
  EXPECT_EQ(QuestLog[2].Slide, 10);
  // Each draw adds 10 to the slide. Seven of these ten bring it from 10 to 80, and the other three
  // must leave it there.
  for (int i = 0; i < 10; ++i) draw(&DrawQuestLog);
  EXPECT_EQ(QuestLog[2].Slide, 80);
  // Under a scripted window nothing is drawn and the slide stays.
  CustomWindow = true;
  // Hovering ends while the scripted window is up, so only the draw after it closes may start
  // lowering the card, from 80 to 70.
  gui::testing::questLog().QuestLog[2].Hovered = false;
  draw(&DrawQuestLog);
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(QuestLog[2].Slide, 80);
  CustomWindow = false;
  draw(&DrawQuestLog);
  EXPECT_EQ(QuestLog[2].Slide, 70);
}

}  // namespace
