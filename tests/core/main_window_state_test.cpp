/*
 * Calls the routines that change the main window and reads the results back from one shared
 * record, core::mainWindow. The first test runs a table of calls, each paired with a condition on
 * that record. The second follows the two clock labels through a sequence in which a step starts
 * from the state the previous one left, so its order matters. The fixture resets the record before
 * and after each test.
 */
#include "core/main_window_state.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/codepage.h"

namespace {

class WindowRecord : public ::testing::Test {
 protected:
  void SetUp() override { core::resetMainWindowState(); }
  void TearDown() override { core::resetMainWindowState(); }
};

}  // namespace

TEST_F(WindowRecord, EachRoutineSetsItsPart) {
  const MainWindowState& w = core::mainWindow;
  const struct {
    const char* what;
    std::function<void()> run;
    std::function<bool()> holds;
  } cases[] = {
      {"full-screen frame", [] { SetMainWindowFrame(true); }, [&] { return w.Shown && !w.Sizable; }},
      {"windowed frame", [] { SetMainWindowFrame(false); }, [&] { return w.Shown && w.Sizable; }},
      {"hidden",
       [] {
         // Shown first, so that the hide has something to change and the check cannot pass on
         // whatever the reset left.
         ShowMainWindow();
         HideMainWindow();
       },
       [&] { return !w.Shown; }},
      {"shown", [] { ShowMainWindow(); }, [&] { return w.Shown; }},
      {"activated", [] { ActivateMainWindow(); }, [&] { return w.Shown; }},
      {"arrow", [] { SetMainWindowPointerNormal(); }, [&] { return w.MousePointer == PointerArrow; }},
      {"caption", [] { SetMainWindowCaption("Tarvolis II"); }, [&] { return w.Caption == "Tarvolis II"; }},
      {"application title", [] { SetApplicationTitle(" Tarvolis "); },
       [&] { return w.ApplicationTitle == " Tarvolis "; }},
      {"sizable", [] { MakeMainWindowSizable(); }, [&] { return w.Sizable; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The record is global: without this reset a flag left by an earlier row, such as Shown, could
    // satisfy a later one.
    core::resetMainWindowState();
    c.run();
    EXPECT_TRUE(c.holds());
  }
}

TEST_F(WindowRecord, TheClockLabelsFollowTheClockPackets) {
  const MainWindowState& w = core::mainWindow;
  const std::string nowIs = platform::cp("Teraz jest:");
  // The clock's own packet shows the caption only; the timer keeps what it was.
  ShowGameTimeLabel();
  EXPECT_EQ(w.lblGameTime.Caption, nowIs);
  EXPECT_TRUE(w.lblGameTime.Visible);
  EXPECT_FALSE(w.lblGameClock.Visible);
  EXPECT_FALSE(w.GameClockRunning);

  SetGameClockShown(true);
  EXPECT_TRUE(w.lblGameClock.Visible);
  EXPECT_EQ(w.lblGameClock.Caption, "");
  EXPECT_TRUE(w.GameClockRunning);
  ShowGameTimeLabel();
  EXPECT_TRUE(w.GameClockRunning);

  SetGameClockShown(false);
  // Hiding the clock also empties the heading that ShowGameTimeLabel filled, beyond making it
  // invisible.
  EXPECT_EQ(w.lblGameTime.Caption, "");
  EXPECT_FALSE(w.lblGameTime.Visible || w.lblGameClock.Visible || w.GameClockRunning);
}
