/*
 * Guards core::resetGameState with a table of rows, one per group of globals, where one function
 * dirties the group and another tells whether it is back at its starting values. The rows use
 * globals alone and capture nothing, so their order does not matter. State newly added to the core
 * needs a place in a row here, or a reset that forgets it goes unnoticed.
 */
#include "core/modTypes.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/camera.h"
#include "core/frmDebug.h"
#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/ui_flags.h"
#include "core/world_state.h"

namespace {

// The two functions have to cover the same values: fresh must be false after set and true after
// the reset.
struct FreshCase {
  const char* what;
  std::function<void()> set;    // as a played session leaves it
  std::function<bool()> fresh;  // as at program start
};

}  // namespace

// What start-up, the options, the debug window, the world and the main
// window hold used to outlive the reset; each row is set, reset and read.
TEST(CoreReset, LeavesEveryCoreOwnerAsAtProgramStart) {
  const FreshCase cases[] = {
      {"menu title", [] { MenuTitle = "      Logowanie"; }, [] { return MenuTitle.empty(); }},
      {"movement keys and last direction",
       [] {
         MoveKeyUp = 87;
         MoveKeyRight = 68;
         // Start-up itself leaves -1 here, while the value at program start is 0.
         LastDir = -1;
       },
       [] { return MoveKeyUp == 0 && MoveKeyRight == 0 && LastDir == 0; }},
      {"options",
       [] {
         // Full screen is on at program start, so the row has to switch it off to make a
         // difference.
         FullScreen = false;
         ViewRange = 13;
         WeatherOn[0] = WeatherOn[1] = true;
         SoundOn = WsadOn = true;
       },
       [] { return FullScreen && ViewRange == 0 && !WeatherOn[0] && !WeatherOn[1] && !SoundOn && !WsadOn; }},
      {"debug window",
       [] {
         frmDebug::Visible = true;
         // Adding text also moves the caret, so both are read back.
         AddTextToTextBox(frmDebug::txtDebug, "37", true);
       },
       [] { return !frmDebug::Visible && frmDebug::txtDebug.Text.empty() && frmDebug::txtDebug.SelStart == 0; }},
      {"world",
       [] {
         ServerWeather = 3;
         WeatherIntensity = RainCount = 150;
         TimeOfDay = 1;
         CityWarActive = 1;
         CurrentEvent = 4;
         EventTintTarget = {80, 150, 30, 30};
         EventTint = {40, 40, 30, 30};
       },
       [] {
         return ServerWeather == 0 && WeatherIntensity == 0 && RainCount == 0 && TimeOfDay == 0 && CityWarActive == 0 &&
                CurrentEvent == 0 && EventTintTarget == TintRec{} && EventTint == TintRec{};
       }},
      {"main window",
       [] {
         // Goes through the window functions, so the record and the clock state change as they do
         // in play.
         SetMainWindowCaption("Inna gra");
         SetGameClockShown(true);
         SetMainWindowPointerNormal();
         ActivateMainWindow();
         OnlineText = "Online";
       },
       [] {
         const MainWindowState& w = core::mainWindow;
         return w.Caption == settings::GameNameDefault && !w.Shown && w.MousePointer == PointerDefault &&
                !w.lblGameTime.Visible && !w.GameClockRunning && OnlineText.empty();
       }},
      {"limits and shared flags",
       [] {
         GameName = "Inna gra";
         MaxPlayers = 7;
         // Starts at 150 rather than 0, so a reset that merely zeroed the limits would fail.
         MaxAnimations = 3;
         GameLoopStarted = true;
         MyTarget = -2;
       },
       [] {
         return GameName == settings::GameNameDefault && MaxPlayers == 0 && MaxAnimations == 150 && !GameLoopStarted &&
                MyTarget == 0;
       }},
      {"door table's map",
       [] {
         // The map store comes first, as fitDoorOpen sizes the door table for the local player's
         // map. At program start the table belongs to no map, marked by -1 because 0 is a valid
         // slot.
         core::createMapStore();
         LocalPlayerIndex = 0;
         core::fitDoorOpen();
       },
       [] { return DoorOpenMap == -1 && DoorOpen.Cols() == 0; }},
      {"camera and interface",
       [] {
         ViewLeft = 40;
         ScreenShake = {3, 4};
         ShowHud = true;
         CurX = 12;
       },
       [] { return ViewLeft == 0 && ScreenShake[0] == 0 && ScreenShake[1] == 0 && !ShowHud && CurX == 0; }},
  };
  for (const FreshCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what an earlier row or test left, so the next check speaks for this row's set alone.
    core::resetGameState();
    c.set();
    // One changed value is enough to pass here, since fresh joins its conditions with "and". A
    // failure ends the whole test, while the check after the reset lets the remaining rows run.
    ASSERT_FALSE(c.fresh()) << "the row sets nothing";
    core::resetGameState();
    EXPECT_TRUE(c.fresh());
  }
}
