// The server's weather, day and night and the game clock's labels.
#include "dispatch/weather_packets.h"

#include "core/main_window_state.h"
#include "core/world_state.h"
#include "dispatch_fixture.h"
#include "game/game_utilities.h"
#include "platform/codepage.h"

namespace {

using dispatchtest::inbound;

class WeatherPackets : public dispatchtest::DispatchTest {
 protected:
  // The base class resets the game state first; the maps are then filled afresh, with one extra
  // entry because the index runs up to MaxMapStore itself.
  void SetUp() override {
    DispatchTest::SetUp();
    Map.assign(MaxMapStore + 1, MapRec{});
  }
};

TEST_F(WeatherPackets, TheServersWeatherSetsTheRainCount) {
  // Both ends of the accepted range, 0 and 150. The second leaves 150 behind, which the refused
  // packet after the loop must not alter, and its weather kind of 2 must not be taken either.
  for (int intensity : {0, 150}) {
    HandleData(inbound("weather", {"1", std::to_string(intensity)}));
    EXPECT_EQ(ServerWeather, 1);
    EXPECT_EQ(WeatherIntensity, intensity);
    EXPECT_EQ(RainCount, intensity);
  }
  // More drops than there are is refused.
  HandleData(inbound("weather", {"2", "151"}));
  EXPECT_EQ(ServerWeather, 1);
  EXPECT_EQ(RainCount, 150);
}

TEST_F(WeatherPackets, AMapsWeatherChangesThatMapOnly) {
  HandleData(inbound("mapweather", {"4", "2"}));
  EXPECT_EQ(Map[4].Weather, 2);
  // Map 0 has an entry in the store but is no valid target, so its weather stays 0.
  HandleData(inbound("mapweather", {"0", "5"}));
  EXPECT_EQ(Map[0].Weather, 0);
  HandleData(inbound("mapweather", {"46", "5"}));
  EXPECT_EQ(Map[4].Weather, 2);
}

TEST_F(WeatherPackets, TimeSetsTheNight) {
  HandleData(inbound("time", {"1"}));
  EXPECT_EQ(TimeOfDay, 1);
  // The night is set first so that this packet has something to clear.
  HandleData(inbound("time", {"0"}));
  EXPECT_EQ(TimeOfDay, 0);
}

TEST_F(WeatherPackets, OnlyTheExactTrueHidesTheClock) {
  const MainWindowState& w = core::mainWindow;
  const std::string nowIs = platform::cp("Teraz jest:");
  // Lower-case "true" does not match, so the clock is shown and started; this also gives the exact
  // "True" below something to hide and stop.
  HandleData(inbound("dtime", {"true"}));
  EXPECT_TRUE(w.lblGameTime.Visible);
  EXPECT_TRUE(w.lblGameClock.Visible);
  EXPECT_EQ(w.lblGameTime.Caption, nowIs);
  EXPECT_EQ(w.lblGameClock.Caption, "");
  EXPECT_TRUE(w.GameClockRunning);
  HandleData(inbound("dtime", {"True"}));
  EXPECT_FALSE(w.lblGameTime.Visible);
  EXPECT_FALSE(w.lblGameClock.Visible);
  EXPECT_EQ(w.lblGameTime.Caption, "");
  EXPECT_FALSE(w.GameClockRunning);
}

TEST_F(WeatherPackets, TheClockPacketSetsTheClockAndShowsItsCaptionWithoutStartingIt) {
  // The fields are second, minute, hour and step, all with different values, so a swapped pair
  // would show.
  HandleData(inbound("3", {"5", "6", "7", "2"}));
  EXPECT_EQ(ClockSecond, 5);
  EXPECT_EQ(ClockMinute, 6);
  EXPECT_EQ(ClockHour, 7);
  EXPECT_EQ(ClockStep, 2);
  EXPECT_TRUE(core::mainWindow.lblGameTime.Visible);
  EXPECT_EQ(core::mainWindow.lblGameTime.Caption, platform::cp("Teraz jest:"));
  // Only the caption label appears; the label with the time itself stays hidden until a "dtime"
  // packet shows it.
  EXPECT_FALSE(core::mainWindow.lblGameClock.Visible);
  EXPECT_FALSE(core::mainWindow.GameClockRunning);
}

}  // namespace
