// The HUD: as the recording renderer sees it (the chat log's lines and
// colours, the chat line's tabs, the bars at their lengths and the action bar's
// slide), the easing of its shown values, the hover and
// presses of its buttons and of the action bar, and the emoticon button and
// window.
#include "gui/hud.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/ui_flags.h"
#include "gui/aim_panel.h"
#include "gui/chat_panel.h"
#include "gui/drawing_fixture.h"  // tests/gui
#include "gui/face.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "gui/slot_bar.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::InGame;
using pointertest::Presses;
using pointertest::RequestPresses;
using render::DrawnQuad;
using render::DrawnText;
using windowtest::Hud;
using worldtest::argb;

TEST_F(Hud, LogLinesStandFromTheBottomAndTheShortPanelShowsTwo) {
  draw();
  // Texts are looked up by their left edge: 123 for the lines themselves and 124 for their
  // shadows, so the two copies can be checked apart.
  EXPECT_TRUE(textsAt(123).empty()) << "an empty log draws no lines";
  AddText("pierwsza", 10, true);
  draw();
  // A text's rectangle starts one pixel below the point it is drawn at.
  ASSERT_EQ(textsAt(123).size(), 1u);
  EXPECT_EQ(textsAt(123)[0].top - 1, GuiY + 585);
  EXPECT_EQ(textsAt(124)[0].top - 1, GuiY + 586);  // the shadow, black, one pixel right and down
  EXPECT_EQ(static_cast<uint32_t>(textsAt(124)[0].colour), argb(255, 0, 0, 0));
  // With "pierwsza" this makes nine lines, more than the seven the tall panel has room for, so
  // both panel heights are full. Lines stand 15 pixels apart: the seventh is at 585 - 6 * 15 =
  // 495.
  for (int i = 2; i <= 9; ++i) AddText("linia " + std::to_string(i), 10, true);
  struct Row {
    int32_t expanded;
    std::vector<int32_t> tops;
  } rows[] = {{0, {GuiY + 585, GuiY + 570}},
              {1, {GuiY + 585, GuiY + 570, GuiY + 555, GuiY + 540, GuiY + 525, GuiY + 510, GuiY + 495}}};
  for (const Row& r : rows) {
    gui::testing::chatPanel().ChatPanelExpanded = r.expanded;
    draw();
    std::vector<int32_t> tops;
    for (const DrawnText& t : textsAt(123)) tops.push_back(t.top - 1);
    EXPECT_EQ(tops, r.tops) << r.expanded;
    // Lines are drawn from the bottom up, so the first recorded text is the newest line at either
    // height.
    EXPECT_EQ(textsAt(123)[0].text, "linia 9");
  }
}

TEST_F(Hud, ALineOfColourZeroTakesTheColourOfTheLineBelowAndIsInvisibleAtTheBottom) {
  gui::testing::chatPanel().ChatPanelExpanded = 1;
  AddText("szara", 7, true);
  AddText("bez koloru", 0, true);
  AddText("czerwona", 12, true);
  AddText("na dole", 0, true);
  draw();
  std::vector<uint32_t> colours;
  for (const DrawnText& t : textsAt(123)) colours.push_back(static_cast<uint32_t>(t.colour));
  // The colours read from the bottom up. "na dole" has no line below it and stays 0, which is
  // fully transparent; "czerwona" is red; "bez koloru" takes that red; "szara" has its own grey.
  EXPECT_EQ(colours, (std::vector<uint32_t>{0, argb(255, 255, 0, 0), argb(255, 255, 0, 0), argb(255, 200, 200, 200)}));
}

TEST_F(Hud, TheScrollStaysWithinTheLog) {
  gui::testing::chatPanel().ChatPanelExpanded = 1;
  for (int i = 1; i <= ChatLogLines; ++i) AddText("linia " + std::to_string(i), 15, true);
  struct Row {
    int32_t scroll, kept;
    std::string bottom;
  } rows[] = {
      {5, 0, "linia 256"},  // a positive scroll goes back to 0 first
      {-3, -3, "linia 253"},
      {-249, -249, "linia 7"},     // the oldest seven lines
      {-100000, -249, "linia 7"},  // no further than the log goes
  };
  for (const Row& r : rows) {
    gui::testing::chatPanel().ChatScroll = r.scroll;
    draw();
    // Drawing writes the limited value back to ChatScroll, so an overshoot such as -100000 does
    // not linger and have to be scrolled back through.
    EXPECT_EQ(ChatScroll, r.kept) << r.scroll;
    ASSERT_EQ(textsAt(123).size(), 7u) << r.scroll;
    EXPECT_EQ(textsAt(123)[0].text, r.bottom) << r.scroll;
  }
}

TEST_F(Hud, BarsAreEmptyAtZeroHalfAtHalfFullAtTheMaximumAndStartAgainAboveIt) {
  const int32_t me = LocalPlayerIndex;
  Player[1].MaxHP = 100;
  // The real value stays at 80 in every row while ShownHP varies, which separates the bar, drawn
  // from the shown value, from the numbers, drawn from the real one.
  SetPlayerHP(me, 80);
  struct Row {
    const char* what;
    int32_t shown, maximum, length, shownAfter;
  } rows[] = {
      {"empty", 0, 100, 0, 0},        {"half, rounded half to even", 50, 100, 76, 50},
      {"full", 100, 100, 153, 100},   {"above a lowered maximum: from nearly empty", 150, 100, 2, 1},
      {"no maximum yet", 0, 0, 0, 0}, {"a maximum below 0", 0, -5, 0, 1},
  };
  // The length is shown / maximum * 153, so 50 of 100 gives 76.5 and rounds to 76. A shown value
  // above the maximum restarts at 1: 150 of 100 becomes 1, and 1.53 rounds to 2. With a maximum of
  // -5 even 0 is above it, so it also becomes 1, but the length is held at 0.
  for (const Row& r : rows) {
    Player[1].MaxHP = r.maximum;
    gui::testing::hud().ShownHP = r.shown;
    draw();
    const DrawnQuad* bar = rectAt(65, 39, 7);
    // An empty bar is still recorded, as a quad of width 0, so a null here means that no bar was
    // drawn at all.
    ASSERT_NE(bar, nullptr) << r.what;
    EXPECT_EQ(bar->w, r.length) << r.what;
    EXPECT_EQ(static_cast<uint32_t>(bar->argb), argb(220, 180, 0, 0)) << r.what;
    EXPECT_EQ(ShownHP, r.shownAfter) << r.what;
    // The numbers are the real values at once.
    EXPECT_TRUE(hasText("80 / " + std::to_string(r.maximum))) << r.what;
  }
  // Experience measures against the next level, which the stats packet sends.
  gui::testing::hud().ExpToNextLevel = 200;
  gui::testing::hud().ShownExp = 100;
  HudExp = 150;
  draw();
  // The bar follows ShownExp, 100 of 200, and not the real 150, which would give a longer one; the
  // text below shows the real value.
  EXPECT_EQ(rectAt(65, 69, 7)->w, 76);
  EXPECT_TRUE(hasText("150 / 200"));
}

TEST_F(Hud, ThePortraitIsAWhiteSquareThenTheFaceAndTheStatusFrameOverBoth) {
  draw();
  // The indexes into quads stand for the drawing order, where a later quad covers an earlier one.
  // -1 means not found.
  int square = -1, frame = -1;
  std::vector<int> face;
  for (int i = 0; i < static_cast<int>(quads.size()); ++i) {
    const DrawnQuad& q = quads[static_cast<size_t>(i)];
    if (!q.textured && q.x == 15 && q.y == 28 && q.w == 48 && q.h == 48 &&
        static_cast<uint32_t>(q.argb) == argb(255, 255, 255, 255))
      square = i;
    if (q.textured && q.slot == FaceSheetSlot && q.x == 15 && q.y == 28 && q.w == 48 && q.h == 48) face.push_back(i);
    if (q.textured && q.slot == 37 && q.x == 0 && q.y == 10 && q.w == 276 && q.h == 82) frame = i;
  }
  // This has to stop the test on failure, since front() and back() below must not be called on an
  // empty vector.
  ASSERT_EQ(face.size(), 7u) << "the face's seven layers";
  // A missing square would pass the order check, because -1 is less than any index, so it needs a
  // check of its own. A missing frame fails the last comparison by itself.
  EXPECT_NE(square, -1);
  EXPECT_LT(square, face.front());
  EXPECT_LT(face.back(), frame);
}

TEST_F(Hud, TheChatLineShowsItsTabsTheWhisperFieldOnlyForPrivateAndTheClockOnlyWhileClosed) {
  static const std::string nameLabel = "Nazwa gracza:";
  gui::testing::hud().ClockText = "7:01:00 AM";
  gui::testing::chatPanel().ChatPanelExpanded = 1;
  draw();
  EXPECT_TRUE(hasText("7:01:00 AM"));
  EXPECT_FALSE(hasText("Globalny"));

  ChatLineOpen = 1;
  // The panel is made short on purpose: drawing with the chat line open must set it back to tall,
  // as checked after the draw.
  gui::testing::chatPanel().ChatPanelExpanded = 0;
  gui::testing::chatPanel().MyText = "hej";
  draw();
  EXPECT_EQ(ChatPanelExpanded, 1);
  EXPECT_FALSE(hasText("7:01:00 AM"));
  EXPECT_TRUE(hasText("hej"));
  EXPECT_FALSE(hasText("Gildii")) << "no guild, no guild tab";
  EXPECT_FALSE(hasText(nameLabel));
  EXPECT_NE(rectAt(GuiX + 8, GuiY + 450, 15), nullptr) << "the normal tab's mark";

  // The guild tab depends on the player having a guild, not on the chosen channel, so from here on
  // each row expects it.
  SetPlayerGuild(1, "Smoki");
  struct Row {
    const char* channel;
    bool normal, guild, global, whisper, edit, nameField;
  } rows[] = {
      {"normal", true, false, false, false, false, false},          {"guild", false, true, false, false, false, false},
      {"global", false, false, true, false, false, false},          {"private", false, false, false, true, false, true},
      {"editing the name", false, false, false, false, true, true},
  };
  // The name field shows for the private channel and also while the name is being edited, even
  // with no channel flag set, as in the last row.
  for (const Row& r : rows) {
    gui::testing::chatPanel().ChatChannelNormal = r.normal;
    gui::testing::chatPanel().ChatModeGuild = r.guild;
    gui::testing::chatPanel().ChatModeGlobal = r.global;
    gui::testing::chatPanel().ChatModePrivate = r.whisper;
    gui::testing::chatPanel().WhisperNameEdit = r.edit;
    // The name is filled in for every row, so when "Ola" is missing it is the flags that hide it
    // and not an empty name.
    gui::testing::chatPanel().WhisperName = "Ola";
    draw();
    EXPECT_TRUE(hasText("Gildii")) << r.channel;
    EXPECT_EQ(hasText(nameLabel), r.nameField) << r.channel;
    EXPECT_EQ(hasText("Ola"), r.nameField) << r.channel;
    const DrawnQuad* field = rectAt(GuiX + 223, GuiY + 450, 15);
    EXPECT_EQ(field != nullptr, r.nameField) << r.channel;
  }
}

TEST_F(Hud, TheOptionsLabelIsYellowOnlyUnderThePointer) {
  for (const bool hover : {false, true}) {
    gui::testing::hud().HoverOptionsButton = hover;
    draw();
    const std::vector<DrawnText> label = textsAt(GuiX + 630);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(static_cast<uint32_t>(label[0].colour), hover ? argb(255, 255, 250, 0) : argb(255, 255, 255, 255));
  }
}

TEST_F(Hud, TheAimingPanelAndTheEmoticonWindowSlideOneStepPerDraw) {
  draw();
  EXPECT_EQ(AimPanelY, 317);
  for (int i = 0; i < 10; ++i) draw();
  // The limit is tested before the step is taken, so the panel comes to rest just beyond it: at
  // 345 for a limit of 340, and at 219 for 220 on the way up the screen.
  EXPECT_EQ(AimPanelY, 345);  // rises while at most 340
  gui::testing::chatPanel().ChatPanelExpanded = 1;
  for (int i = 0; i < 30; ++i) draw();
  EXPECT_EQ(AimPanelY, 219);  // falls while at least 220

  gui::testing::hud().EmoticonWindow = true;
  draw();
  // At 30 a draw the window needs 12 draws to reach 360, so the 20 draws in the loops below are
  // enough to show that it stops at either end.
  EXPECT_EQ(EmoticonSlide, 30);
  const DrawnQuad* background = rectAt(GuiX + 504, GuiY + 502, 100);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->w, 2);
  // The shift leaves only the alpha byte: at the first step the background is both narrow and
  // nearly transparent.
  EXPECT_EQ(static_cast<uint32_t>(background->argb) >> 24, 12u);
  for (int i = 0; i < 20; ++i) draw();
  EXPECT_EQ(EmoticonSlide, 360);
  gui::testing::hud().EmoticonWindow = false;
  for (int i = 0; i < 20; ++i) draw();
  EXPECT_EQ(EmoticonSlide, 0);
}

TEST_F(Hud, TheActionBarSlidesInForAnotherPlayerOnlyAndBackFromWhereItIs) {
  gui::testing::hud().ActionBarOffset = 40;
  // Draws the given number of frames and returns the bar's offset after each one, so a test can
  // see the single steps as well as the end. The offset carries over from one call to the next.
  const auto heights = [this](int frames) {
    std::vector<int32_t> out;
    for (int i = 0; i < frames; ++i) {
      draw();
      out.push_back(ActionBarOffset);
    }
    return out;
  };
  // The sign of MyTarget tells the kinds apart: positive is an NPC, negative is a player's number
  // negated, 0 is nothing. The local player is 1, so -1 is oneself and does not bring the bar out.
  for (const int32_t target : {0, 3, -1}) {  // nothing, an NPC, oneself
    MyTarget = target;
    EXPECT_EQ(heights(3), (std::vector<int32_t>{40, 40, 40})) << target;
    EXPECT_FALSE(hasText("Handel")) << target;
  }
  MyTarget = -2;
  EXPECT_EQ(heights(3), (std::vector<int32_t>{45, 50, 55}));
  EXPECT_TRUE(hasText("Handel"));
  EXPECT_TRUE(hasText(platform::cp("Drużyna")));
  // The target goes while the bar is at 55, short of its end, and it turns back from there instead
  // of finishing or jumping.
  MyTarget = 0;
  EXPECT_EQ(heights(3), (std::vector<int32_t>{50, 45, 40}));
  EXPECT_FALSE(hasText("Handel")) << "never drawn at 40";
  MyTarget = -2;
  // Six steps of 5 take the bar from 40 to 70, where the last two frames hold it.
  EXPECT_EQ(heights(8), (std::vector<int32_t>{45, 50, 55, 60, 65, 70, 70, 70}));
  gui::testing::hud().ActionBarHover = 2;
  draw();
  for (const DrawnText& t : texts)
    if (t.left == ActionBarX + 75) EXPECT_EQ(static_cast<uint32_t>(t.colour), argb(255, 200, 200, 255));
}

// The distance between the two extremes at the end is 4294967295, which does not fit a signed
// 32-bit integer, so the step cannot come from a plain int32_t subtraction.
TEST(Easing, TheStepGrowsWithTheDistanceAndTakesTheSmallerStepAtEachBoundary) {
  struct Row {
    int32_t distance, step;
  };
  // The rows pair the last distance of one step with the first of the next: 10 still gives 1 and
  // 11 gives 2, 50 gives 5 and 51 jumps to 10.
  const Row rows[] = {
      {0, 1},
      {1, 1},
      {10, 1},
      {11, 2},
      {20, 2},
      {21, 3},
      {30, 3},
      {31, 4},
      {40, 4},
      {41, 5},
      {50, 5},
      {51, 10},
      {100, 10},
      {101, 20},
      {200, 20},
      {201, 30},
      {300, 30},
      {301, 50},
      {500, 50},
      {501, 200},
      {4000, 200},
      {4001, 400},
      {10000, 400},
      {10001, 1000},
      {20000, 1000},
      {20001, 2000},
      {100000, 2000},
      {100001, 10000},
      {500000, 10000},
      {500001, 50000},
      {INT32_MAX, 50000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.distance);
    // Either way round, and far from zero.
    EXPECT_EQ(GetEasingStep(r.distance, 0), r.step);
    EXPECT_EQ(GetEasingStep(0, r.distance), r.step);
    // The sum cannot overflow even for INT32_MAX, as its two terms have opposite signs.
    EXPECT_EQ(GetEasingStep(-700000 + r.distance, -700000), r.step);
  }
  // The widest distance there is does not overflow.
  EXPECT_EQ(GetEasingStep(INT32_MAX, INT32_MIN), 50000);
}

// One frame of the HUD's easing as the game loop does it.
void easeOnce(int32_t& shown, int32_t real) {
  // The two tests need no else: no step is larger than a distance above 0, so a rise never ends
  // above the target and sets off the fall. At the target neither test holds, which matters
  // because the step for distance 0 is 1, not 0.
  if (real > shown) shown += GetEasingStep(real, shown);
  if (real < shown) shown -= GetEasingStep(real, shown);
}

TEST(Easing, AShownValueMeetsItsTargetWithoutPassingIt) {
  // A rise of 5 000 in ever smaller steps.
  int32_t shown = 0;
  std::vector<int32_t> steps;
  while (shown != 5000) {
    const int32_t before = shown;
    easeOnce(shown, 5000);
    // Besides checking, this ends the loop: a value that passed 5000 could swing around it without
    // ever being equal.
    ASSERT_LE(shown, 5000);
    // Only changes of step are noted, so a run of equal steps takes one entry.
    if (steps.empty() || steps.back() != shown - before) steps.push_back(shown - before);
  }
  // Three steps of 400 bring the distance from 5000 to 3800, and seventeen of 200 bring it to 400,
  // already in the range of 50. From there it enters each smaller range in turn.
  EXPECT_EQ(steps, (std::vector<int32_t>{400, 200, 50, 30, 20, 10, 5, 4, 3, 2, 1}));

  // One below reaches it in one frame; falls never pass it either.
  for (int32_t start : {4999, 5001, 5051, 600000, -3}) {
    SCOPED_TRACE(start);
    shown = start;
    int frames = 0;
    // The cap on frames turns an easing that never settles into a failure instead of an endless
    // loop.
    while (shown != 5000 && frames < 1000) {
      const bool above = shown > 5000;
      easeOnce(shown, 5000);
      // A value that started above must stay above until it equals the target, and one that
      // started below must never be above. The side is noted before the step because the step may
      // end on the target.
      ASSERT_EQ(shown > 5000, above && shown != 5000) << "passed the target";
      ++frames;
    }
    EXPECT_EQ(shown, 5000);
    if (start == 4999 || start == 5001) EXPECT_EQ(frames, 1);
  }
}

TEST_F(InGame, TheActionBarsLaterEntryWinsTheSharedPixelAndAHiddenBarKeepsItsHover) {
  gui::testing::hud().ActionBarOffset = 70;
  const struct {
    float x, y;
    int hover;
  } rows[] = {{11, 80, 0},  {12, 80, 1},  {70, 80, 1},  {70.5f, 80, 2}, {139, 80, 2},   {140, 80, 0},
              {141, 80, 3}, {219, 80, 3}, {220, 80, 0}, {50, 70, 0},    {50, 99.5f, 1}, {50, 100, 0}};
  // At y 80 entry 1 covers 12 to 70, entry 2 goes on from there past 139, and entry 3 covers 141
  // to 219; 140 is a gap. Vertically 70 and 100 are both outside.
  for (const auto& r : rows) {
    move(r.x, r.y);
    EXPECT_EQ(ActionBarHover, r.hover) << r.x << "," << r.y;
  }
  // This lights entry 1 first. With the bar then at its resting offset of 40, a move far away does
  // not clear the hover, so code reading ActionBarHover cannot take it as proof that the bar is
  // out.
  move(50, 80);
  gui::testing::hud().ActionBarOffset = 40;
  move(500, 500);
  EXPECT_EQ(ActionBarHover, 1);
}

TEST_F(InGame, HudButtonsAndTheChatPanelHoverStrictlyAndADragKeepsThePanelShort) {
  const struct {
    float x, y;
    // Each row holds the address of its flag, so the loop reads the value left by the move and not
    // one copied when the table was built.
    bool* flag;
    bool hit;
  } rows[] = {{GuiX + 620.0f, GuiY + 629.0f, &gui::testing::hud().HoverQuestButton, true},
              {GuiX + 619.0f, GuiY + 629.0f, &gui::testing::hud().HoverQuestButton, false},
              {GuiX + 668.0f, GuiY + 650.0f, &gui::testing::hud().HoverGuildButton, true},
              {GuiX + 697.0f, GuiY + 640.0f, &gui::testing::hud().HoverBagButton, false},
              {GuiX + 771.0f, GuiY + 616.0f, &gui::testing::hud().HoverPremiumButton, true},
              {GuiX + 750.0f, GuiY + 664.0f, &gui::testing::hud().HoverVoteButton, false},
              {GuiX + 621.0f, GuiY + 653.0f, &gui::testing::hud().HoverOptionsButton, true}};
  for (const auto& r : rows) {
    move(r.x, r.y);
    EXPECT_EQ(*r.flag, r.hit) << r.x << "," << r.y;
  }
  // The chat panel grows while the pointer is over it, up to 467 from the GUI's left edge, and
  // shrinks again from 468.
  move(GuiX + 467.0f, GuiY + 600.0f);
  EXPECT_EQ(ChatPanelExpanded, 1);
  move(GuiX + 468.0f, GuiY + 600.0f);
  EXPECT_EQ(ChatPanelExpanded, 0);
  // A non-zero DragId marks a drag. The panel is short at this point, and the next move goes to a
  // place well inside the range that would otherwise expand it.
  gui::testing::slotBar().DragId = 3;
  move(GuiX + 200.0f, GuiY + 600.0f);
  EXPECT_EQ(ChatPanelExpanded, 0);
}

TEST_F(Presses, TheActionBarsRangesAreDisjointAsTheirShadesAreDrawn) {
  gui::testing::hud().ActionBarOffset = 70;
  Player[3].Name = "Obcy";
  const struct {
    float x;
    Strings packets;
  } rows[] = {{11, {}},
              {12, {"pptrade|Obcy"}},
              {70, {"pptrade|Obcy"}},
              {70.5f, {"party|Obcy"}},
              {139.5f, {"party|Obcy"}},
              {140, {}},
              {141, {"wojnagildiipytanie|3"}}};
  for (const auto& r : rows) {
    // The target is set again for each row because a press may drop it. Trade and party requests
    // carry the name of player 3, while the guild-war question carries the number.
    MyTarget = -3;
    down(r.x, 85);
    EXPECT_EQ(sent(), r.packets) << r.x;
  }
  // This looks at what the last row left behind, so the guild-war row has to stay last in the
  // table.
  EXPECT_EQ(MyTarget, 0) << "the guild-war question drops the target";
  // No frame is drawn here, so the bar is still at 70 and the press lands where it asked for a
  // trade before; only the kind of target stops it.
  MyTarget = 4;  // an NPC: the bar sliding away asks nobody
  down(50, 85);
  EXPECT_TRUE(sent().empty());
}

TEST_F(RequestPresses, TheEmoticonButtonTogglesTheWindowAndACellPicksItsEmoticon) {
  at(502, 600, 2);  // a right press does not toggle
  EXPECT_FALSE(EmoticonWindow);
  at(470, 600);
  ASSERT_TRUE(EmoticonWindow);
  EXPECT_EQ(std::pair(EmoticonCell[1].X, EmoticonCell[1].Y), std::pair(GuiX + 142, GuiY + 536));
  // The corner cells fit a grid of ten columns and three rows 32 pixels apart: 9 * 32 = 288 across
  // and 2 * 32 = 64 down.
  EXPECT_EQ(std::pair(EmoticonCell[30].X, EmoticonCell[30].Y), std::pair(GuiX + 142 + 288, GuiY + 600));
  // No frames are drawn in this test, so the slide is set to its end by hand. The cells' stored
  // places leave it out, which is why the presses below add 360 to X.
  gui::testing::hud().EmoticonSlide = 360;
  down(static_cast<float>(EmoticonCell[1].X + 360 + 16), static_cast<float>(EmoticonCell[1].Y - 18));
  EXPECT_EQ(sent(), Strings{"checkemoticons|0"});
  EXPECT_FALSE(EmoticonWindow);
  EXPECT_EQ(StallEmoticon, 0);
  at(480, 580);
  ASSERT_TRUE(EmoticonWindow);
  down(static_cast<float>(EmoticonCell[12].X + 360 + 16), static_cast<float>(EmoticonCell[12].Y - 18));
  // Cells are numbered from 1 but the packet counts from 0, so cell 12 sends 11, and StallEmoticon
  // keeps the same number.
  EXPECT_EQ(sent(), Strings{"checkemoticons|11"});
  EXPECT_EQ(StallEmoticon, 11);
  // Picking a cell has closed the window, so the first of these two presses opens it and the
  // second closes it.
  at(480, 580);
  at(480, 580);
  EXPECT_FALSE(EmoticonWindow);
}

}  // namespace
