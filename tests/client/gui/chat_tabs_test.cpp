// The chat tabs and the top-100 list: the tab presses that choose a channel
// and the list's pages.
#include "gui/chat_tabs.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/chat_panel.h"
#include "mainwindow/press_fixtures.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;
using pointertest::RequestPresses;

// The flags are compared as a whole, so a row fails both when its channel is not chosen and when
// another one stays on.
TEST_F(RequestPresses, ChatTabsChooseOneChannelOnlyWhileTheLineIsOpen) {
  const auto flags = [] {
    return std::vector<bool>{ChatChannelNormal, ChatModeGuild, ChatModeGlobal, ChatModePrivate, WhisperNameEdit};
  };
  // One flag is on beforehand, so the press on the closed line has something it could wrongly
  // change.
  gui::testing::chatPanel().ChatChannelNormal = true;
  at(100, 457);  // "Globalny" with the line closed
  EXPECT_EQ(flags(), (std::vector<bool>{true, false, false, false, false}));
  ChatLineOpen = 1;
  const struct {
    float dx, dy;
    std::vector<bool> after;
  } rows[] = {{100, 457, {false, false, true, false, false}}, {30, 437, {false, true, false, false, false}},
              {170, 457, {false, false, false, true, false}}, {250, 457, {false, false, false, false, true}},
              {30, 457, {true, false, false, false, false}},  {60, 457, {true, false, false, false, false}}};
  // The rows run in order without a reset: each press starts from the channel the row before chose
  // and must also clear that one.
  for (const auto& r : rows) {
    at(r.dx, r.dy);
    EXPECT_EQ(flags(), r.after) << r.dx << "," << r.dy;
  }
  EXPECT_TRUE(sent().empty());
}

TEST_F(RequestPresses, TheTop100PagesStopAtOneAndTen) {
  gui::testing::top100List().Top100Window = true;
  gui::testing::top100List().Top100ListKind = 1;
  gui::testing::top100List().Top100Page = 1;
  down(375, 477);  // previous, on page 1
  EXPECT_TRUE(sent().empty());
  down(435, 477);
  // The request carries the page first and then the list. sent() gives only what went out since
  // its last call.
  EXPECT_EQ(sent(), Strings{"sendtop100|2|1|0"});
  // Changing the list keeps the page, so page 2 is asked for again.
  down(460, 300);  // the second list
  EXPECT_EQ(sent(), Strings{"sendtop100|2|2|0"});
  gui::testing::top100List().Top100Page = 10;
  down(435, 477);
  EXPECT_TRUE(sent().empty());
  down(375, 477);
  EXPECT_EQ(sent(), Strings{"sendtop100|9|2|0"});
  down(400, 495);
  EXPECT_FALSE(Top100Window);
  // The page is 9 here, so a next page exists; nothing goes out because the window is closed.
  down(435, 477);
  EXPECT_TRUE(sent().empty());
}

}  // namespace
