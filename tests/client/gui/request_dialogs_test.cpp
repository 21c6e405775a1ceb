// The request dialogs (the party, trade, guild-war and arena invitations):
// what they draw, their countdown, what "okno" leaves and the presses that
// answer them.
#include "gui/request_dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dispatch/packet_fixtures.h"   // tests/dispatch
#include "game/game_loop_fixture.h"     // tests/game
#include "gui/drawing_fixture.h"        // tests/gui
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using dispatchtest::ServerDialogs;
using looptest::GameLoopTest;
using menutest::Strings;
using pointertest::RequestPresses;
using render::DrawnQuad;
using windowtest::ItemWindows;
using windowtest::WindowDrawing;
using worldtest::argb;

// Checks that the red bar's width is worked out from the countdown on each draw, and that at zero
// the dialog draws no quad at all, not just a bar of no width.
TEST_F(WindowDrawing, ARequestDialogsBarShrinksWithItsCountdownAndIsGoneAtZero) {
  // The widths fit one pixel per 50 units of countdown: 10000 / 50 = 200, 5050 / 50 = 101 and 100
  // / 50 = 2.
  for (const auto& [countdown, width] : {std::pair(10000, 200), std::pair(5050, 101), std::pair(100, 2)}) {
    gui::testing::requestDialogs().PartyInviteTime = countdown;
    draw(&DrawPartyInvite);
    const auto bar = plainAt(10, 188);
    // Fatal on purpose: the next lines index bar[0], which an empty result would not have.
    ASSERT_EQ(bar.size(), 1u) << countdown;
    EXPECT_EQ(bar[0].w, width) << countdown;
    EXPECT_EQ(static_cast<uint32_t>(bar[0].argb), argb(100, 255, 1, 1));
    // The quad at (10, 192) is 216 wide in each pass, so it must not follow the countdown as the
    // bar above it does.
    ASSERT_EQ(plainAt(10, 192).size(), 1u);
    EXPECT_EQ(plainAt(10, 192)[0].w, 216);
  }
  gui::testing::requestDialogs().PartyInviteTime = 0;
  draw(&DrawPartyInvite);
  EXPECT_TRUE(quads.empty());
}

TEST_F(GameLoopTest, InvitationsCountDownInStepsOf100AndStopAtZero) {
  gui::testing::requestDialogs().PartyInviteTime = 10000;
  gui::testing::requestDialogs().TradeInviteTime = 50;
  // One frame after an advance of 101 takes exactly 100 off: 10000 becomes 9900.
  clock.advance(101);
  GameFrame();
  // The countdowns are set through gui::testing::requestDialogs() and read by their plain names,
  // so both must reach the same state.
  EXPECT_EQ(PartyInviteTime, 9900);
  EXPECT_EQ(TradeInviteTime, 0);  // not -50
  // 9900 is left after the first frame, so 99 more steps of 100 end exactly at 0; one step fewer
  // would leave 100.
  for (int step = 0; step < 99; ++step) {
    clock.advance(101);
    GameFrame();
  }
  EXPECT_EQ(PartyInviteTime, 0);
}

TEST_F(WindowDrawing, EachDialogShowsItsTitleAndLines) {
  // All four dialogs are open at once with different names, so a routine that drew another
  // dialog's lines or name would fail its row.
  gui::openRequestDialog(1, "Ola");
  gui::openRequestDialog(2, "Ala");
  gui::openRequestDialog(3, "Smoki");
  gui::openRequestDialog(4, "");
  // Expected texts with Polish letters go through platform::cp, while plain ASCII ones are
  // compared as they stand. The arena row has no name line, hence five texts instead of six.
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
    // Compares the whole list, so a missing, extra or reordered text fails too.
    EXPECT_EQ(textsDrawn(), r.lines);
  }
}

TEST_F(ItemWindows, TradeRequestShowsItsAskerAndABarThatShrinks) {
  gui::testing::requestDialogs().TradeRequesterName = "Wanda";
  // Gives -1 when no untextured quad starts at (10, 188), which keeps a missing bar apart from one
  // of width 0.
  const auto barWidth = [&] {
    for (const DrawnQuad& q : quads)
      if (!q.textured && q.x == 10.0f && q.y == 188.0f) return q.w;
    return -1;
  };
  const struct {
    int32_t countdown;
    int bar;
  } rows[] = {{10000, 200}, {5050, 101}, {100, 2}, {0, -1}};
  for (const auto& r : rows) {
    gui::testing::requestDialogs().TradeInviteTime = r.countdown;
    draw(DrawTradeInvite);
    EXPECT_EQ(barWidth(), r.bar) << r.countdown;
    // The asker's line must come and go with the countdown: the last row, at 0, expects neither
    // bar nor name.
    EXPECT_EQ(textAt("Gracz: Wanda", 16, 120), r.countdown > 0) << r.countdown;
  }
}

TEST_F(ServerDialogs, InvitationsSetTheirNameAndStartTheirCountdown) {
  // The first field is the dialog's kind, the second the name to show.
  arrive("okno", {"1", "Ola"});
  arrive("okno", {"2", "Jan"});
  arrive("okno", {"3", "Smoki"});
  arrive("okno", {"4"});  // the arena names nobody
  EXPECT_EQ(std::tuple(PartyInviteName, TradeInviteName, GuildWarInviteName),
            std::tuple(std::string("Ola"), std::string("Jan"), std::string("Smoki")));
  EXPECT_EQ((std::array{PartyInviteTime, TradeInviteTime, GuildWarInviteTime, ArenaInviteTime}),
            (std::array{10000, 10000, 10000, 10000}));
  // Lowered first, so that the repeated request can be seen to start the countdown again at 10000
  // as well as change the name.
  gui::testing::requestDialogs().PartyInviteTime = 300;
  arrive("okno", {"1", "Ewa"});
  EXPECT_EQ(std::tuple(PartyInviteName, PartyInviteTime), std::tuple(std::string("Ewa"), 10000));
  // With both countdowns at 0, a refused packet that still opened one of these dialogs would show
  // up below.
  gui::testing::requestDialogs().PartyInviteTime = gui::testing::requestDialogs().TradeInviteTime = 0;
  arrive("okno", {"5", "Nikt"});
  arrive("okno", {"1"});           // no name
  arrive("okno", {"1x", "Ktos"});  // a kind is a strict number
  // "Ewa" is left from the last accepted packet: a refused one must change neither the name nor
  // the time.
  EXPECT_EQ(std::tuple(PartyInviteName, PartyInviteTime, TradeInviteTime), std::tuple(std::string("Ewa"), 0, 0));
}

TEST_F(RequestPresses, EachDialogAnswersYesAndNoWithItsOwnPacket) {
  // Each row points at its own dialog's countdown, so the loop can check that the press closed
  // that dialog. The arena's refusal sends nothing, yet must still close it.
  const struct {
    int kind;
    int32_t* countdown;
    Strings yes, no;
  } rows[] = {{1, &gui::testing::requestDialogs().PartyInviteTime, {"joinparty"}, {"leaveparty"}},
              {2, &gui::testing::requestDialogs().TradeInviteTime, {"atrade"}, {"dtrade"}},
              {3, &gui::testing::requestDialogs().GuildWarInviteTime, {"wojnagildiiakceptacja|nic"}, {"dtrade"}},
              {4, &gui::testing::requestDialogs().ArenaInviteTime, {"pvptp|"}, {}}};
  for (const auto& r : rows) {
    for (const bool yes : {true, false}) {
      // Opened again for each answer, because the press before has set the countdown to 0.
      gui::openRequestDialog(r.kind, "Ola");
      ASSERT_EQ(*r.countdown, 10000);
      down(yes ? 40.0f : 190.0f, 175.0f);
      EXPECT_EQ(*r.countdown, 0) << r.kind;
      // sent() has to yield only what went out since its last call, or the second answer would be
      // compared with both packets.
      EXPECT_EQ(sent(), yes ? r.yes : r.no) << r.kind << " " << yes;
    }
  }
}

TEST_F(RequestPresses, OnePressAnswersOnlyTheTopmostOfStackedDialogs) {
  gui::openRequestDialog(1, "Ola");
  gui::openRequestDialog(2, "Ala");
  EXPECT_EQ(gui::topmostRequestDialog(), 2);  // the trade request is drawn over the party invitation
  // Both dialogs have their buttons in the same place, so this point would answer either one.
  down(40, 175);
  EXPECT_EQ(sent(), Strings{"atrade"});
  EXPECT_EQ(TradeInviteTime, 0);
  EXPECT_EQ(PartyInviteTime, 10000);
  // The same point now reaches the party invitation, as the trade request above it is gone.
  down(40, 175);
  EXPECT_EQ(sent(), Strings{"joinparty"});
  EXPECT_EQ(PartyInviteTime, 0);
  // The guild war, drawn after the trade window, lies over all of them.
  gui::openRequestDialog(4, "");
  // Kind 3 must win over kind 4, so the stacking does not follow the kind numbers. "dtrade" tells
  // them apart, since refusing the arena sends nothing.
  gui::openRequestDialog(3, "Smoki");
  down(190, 175);
  EXPECT_EQ(sent(), Strings{"dtrade"});
  EXPECT_EQ(ArenaInviteTime, 10000);
}

TEST_F(RequestPresses, TheButtonsAreStrictAndTakeTheLeftButtonOnly) {
  gui::openRequestDialog(2, "Ola");
  // The presses at x 16 and 63 and at y 165 and 184 must miss, so "Tak" is hit only strictly
  // between them. x 100 falls between the two buttons, and the last press is in the right place
  // with button 2.
  for (const auto& [x, y, button] :
       {std::tuple(16.0f, 175.0f, 1), std::tuple(63.0f, 175.0f, 1), std::tuple(40.0f, 165.0f, 1),
        std::tuple(40.0f, 184.0f, 1), std::tuple(100.0f, 175.0f, 1), std::tuple(40.0f, 175.0f, 2)})
    down(x, y, static_cast<int16_t>(button));
  EXPECT_TRUE(sent().empty());
  EXPECT_EQ(TradeInviteTime, 10000);
  // Without a dialog shown the buttons' places do nothing.
  gui::testing::requestDialogs().TradeInviteTime = 0;
  // This point answers "Tak" while the dialog is up; a countdown of 0 counts as not shown.
  down(40, 175);
  EXPECT_TRUE(sent().empty());
}

TEST_F(RequestPresses, AnOtherKindOpensNothingAndANewRequestReplacesTheName) {
  gui::openRequestDialog(5, "X");
  // 0 means that no dialog is open.
  EXPECT_EQ(gui::topmostRequestDialog(), 0);
  gui::openRequestDialog(1, "Ola");
  gui::testing::requestDialogs().PartyInviteTime = 300;
  gui::openRequestDialog(1, "Ewa");
  EXPECT_EQ(PartyInviterName, "Ewa");
  EXPECT_EQ(PartyInviteTime, 10000);
}

}  // namespace
