// The server's world event and colour filter, weather, day and night, the
// game clock's labels and the sound cues.
#include "dispatch/weather_packets.h"

#include <set>

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modSound.h"
#include "core/world_state.h"
#include "dispatch_fixture.h"
#include "game/game_utilities.h"
#include "platform/codepage.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"

namespace {

using dispatchtest::inbound;

// The map table is filled here because "mapweather" writes into it by map number.
class WeatherPackets : public dispatchtest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    // One more than the number of maps, because maps count from 1 and slot 0 stays unused.
    Map.assign(MaxMapStore + 1, MapRec{});
  }
};

TEST_F(WeatherPackets, TheServersWeatherSetsTheRainCount) {
  // Both ends of the accepted range: no drops and all 150.
  for (int intensity : {0, 150}) {
    HandleData(inbound("weather", {"1", std::to_string(intensity)}));
    EXPECT_EQ(ServerWeather, 1);
    EXPECT_EQ(WeatherIntensity, intensity);
    EXPECT_EQ(RainCount, intensity);
  }
  // More drops than there are is refused.
  HandleData(inbound("weather", {"2", "151"}));
  // The type 2 was valid in itself, so a weather still at 1 shows that the packet is checked as a
  // whole before anything is stored.
  EXPECT_EQ(ServerWeather, 1);
  EXPECT_EQ(RainCount, 150);
}

TEST_F(WeatherPackets, AMapsWeatherChangesThatMapOnly) {
  HandleData(inbound("mapweather", {"4", "2"}));
  EXPECT_EQ(Map[4].Weather, 2);
  HandleData(inbound("mapweather", {"0", "5"}));
  // Slot 0 exists in the table, so only the handler's range check keeps the packet from writing
  // there.
  EXPECT_EQ(Map[0].Weather, 0);
  HandleData(inbound("mapweather", {"46", "5"}));
  EXPECT_EQ(Map[4].Weather, 2);
}

TEST_F(WeatherPackets, TimeSetsTheNight) {
  HandleData(inbound("time", {"1"}));
  EXPECT_EQ(TimeOfDay, 1);
  HandleData(inbound("time", {"0"}));
  EXPECT_EQ(TimeOfDay, 0);
}

TEST_F(WeatherPackets, OnlyTheExactTrueHidesTheClock) {
  const MainWindowState& w = core::mainWindow;
  const std::string nowIs = platform::cp("Teraz jest:");
  // The comparison is case sensitive: "true" shows both labels and starts the clock, while "True"
  // counts as anything else, hiding them, emptying the caption and stopping the clock.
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
  // The fields run from the smallest unit up: second, minute, hour, then the step.
  HandleData(inbound("3", {"5", "6", "7", "2"}));
  EXPECT_EQ(ClockSecond, 5);
  EXPECT_EQ(ClockMinute, 6);
  EXPECT_EQ(ClockHour, 7);
  EXPECT_EQ(ClockStep, 2);
  EXPECT_TRUE(core::mainWindow.lblGameTime.Visible);
  EXPECT_EQ(core::mainWindow.lblGameTime.Caption, platform::cp("Teraz jest:"));
  // Only the caption label appears. The clock's own label and its running flag are left to
  // "dtime".
  EXPECT_FALSE(core::mainWindow.lblGameClock.Visible);
  EXPECT_FALSE(core::mainWindow.GameClockRunning);
}

TEST_F(WeatherPackets, TheDemonAttackTintsTheScreenAndAnyOtherEventClearsTheTint) {
  struct Case {
    const char* event;
    uint8_t current;
    TintRec target;
  };
  const TintRec darkRed{80, 150, 30, 30};
  // Event 4 comes twice with another event between, so the tint must come back after it was
  // cleared. 255 is the largest event number accepted.
  for (const Case& c : {Case{"4", 4, darkRed}, Case{"1", 1, {}}, Case{"4", 4, darkRed}, Case{"0", 0, {}},
                        Case{"5", 5, {}}, Case{"255", 255, {}}}) {
    SCOPED_TRACE(c.event);
    // A target that matches neither outcome, so that both setting and clearing it must really
    // write.
    EventTintTarget = {1, 2, 3, 4};
    HandleData(inbound("event", {c.event}));
    EXPECT_EQ(CurrentEvent, c.current);
    EXPECT_EQ(EventTintTarget, c.target);
  }
  // The drawn tint is the game loop's to move.
  EXPECT_EQ(EventTint, TintRec{});
}

TEST_F(WeatherPackets, TheFilterSetsAnyTintTarget) {
  HandleData(inbound("event", {"4"}));
  // Follows an event with its own tint: the filter replaces the target but leaves the event number
  // at 4.
  HandleData(inbound("filtr", {"10", "20", "30", "255"}));
  EXPECT_EQ(EventTintTarget, (TintRec{10, 20, 30, 255}));
  EXPECT_EQ(CurrentEvent, 4);
  HandleData(inbound("filtr", {"0", "0", "0", "0"}));
  EXPECT_EQ(EventTintTarget, TintRec{});
}

TEST_F(WeatherPackets, MalformedEventsAndFiltersChangeNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> fields;
  };
  // Covers values outside a byte, text, trailing characters and missing fields. Where only the
  // last filter value is bad, the three good ones before it must not be stored either.
  const Case cases[] = {
      {"event", {"256"}},
      {"event", {"-1"}},
      {"event", {"x"}},
      {"event", {}},
      {"event", {"4x"}},
      {"filtr", {"10", "20", "30"}},
      {"filtr", {"10", "20", "30", "256"}},
      {"filtr", {"-1", "20", "30", "40"}},
      {"filtr", {"10", "y", "30", "40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.fields.size());
    // Set again for each case, so that one failing case does not spoil those after it.
    CurrentEvent = 2;
    EventTintTarget = {1, 2, 3, 4};
    HandleData(inbound(c.name, c.fields));
    EXPECT_EQ(CurrentEvent, 2);
    EXPECT_EQ(EventTintTarget, (TintRec{1, 2, 3, 4}));
  }
}

// Sounds go to a recording device and the files to a temporary folder, so a test can ask which
// file each buffer is playing. Buffer 0 is for music, 1 for a loop and 2 to 7 for effects.
class SoundCues : public WeatherPackets {
 protected:
  void SetUp() override {
    WeatherPackets::SetUp();
    core::resetSound();
    for (const char* name : {"critical.wav", "miss.wav", "key.wav", "magic0.wav", "magic3.wav", "magic12.wav",
                             "Bell.wav", "e1.wav", "e2.wav", "e3.wav", "e4.wav", "e5.wav", "e6.wav"})
      folder.write(std::string("sfx/") + name, Wave);
    folder.write("bell.wav", Wave);  // beside the sound folder: never reachable
    // The device does not exist yet; the pointer is filled once InitDirectSound creates one, which
    // is why freshSound() must come after this.
    testsupport::useRecordingSoundDevice(device);
    SoundOn = true;
    freshSound();
  }
  // The device as after start-up, whose music left effects to buffers 2 to 7.
  void freshSound() {
    core::resetSound();
    InitDirectSound();
    ASSERT_NE(device, nullptr);
    // Start-up alone does not leave this value here, and effects must not begin in the music or
    // loop buffer.
    NextSoundBuffer = 2;
  }
  void TearDown() override {
    core::resetSound();
    // The factory is global and would otherwise hand this test's recorder to later ones.
    platform::setSoundDeviceFactory(nullptr);
    WeatherPackets::TearDown();
  }
  // What the six effect buffers sound now.
  std::multiset<std::string> sounding() const {
    // A multiset, so a sound started twice counts twice while the buffer it landed in does not
    // matter.
    std::multiset<std::string> out;
    for (int b = 2; b <= 7; ++b)
      if (!device->sounding(b).empty()) out.insert(device->sounding(b));
    return out;
  }
  // A 44-byte WAV header without samples. The explicit length of 16 is needed because the text
  // contains zero bytes, at the first of which a plain string would end. The size field 0x24 is
  // 36, the 44 bytes less the first 8.
  static inline const std::string Wave = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(28, '\0');
  testsupport::TempProgramFolder folder;
  platform::RecordingSoundDevice* device = nullptr;
};

TEST_F(SoundCues, EachCuePlaysItsSoundOnceAsAnEffect) {
  struct Case {
    std::vector<std::string> fields;
    const char* plays;  // "" for nothing
  };
  // Cue names are trimmed and matched whatever their case. For "magic" the number becomes part of
  // the file name, so 3 gives magic3.wav.
  const Case cases[] = {
      {{"critical"}, "critical.wav"},
      {{"  MISS  "}, "miss.wav"},
      {{"Key"}, "key.wav"},
      {{"magic", "3"}, "magic3.wav"},
      {{"magic", "12"}, "magic12.wav"},
      {{"soundattribute", "  Bell.wav "}, "Bell.wav"},
      {{"soundattribute", "BELL.WAV"}, "Bell.wav"},  // found whatever its case
      {{"5"}, ""},
      {{"pain"}, ""},
      {{"thunder", "x"}, ""},
      {{"warp"}, ""},  // no warp sound in the folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.front());
    // Without a new device the sound of the previous case would still be in its buffer.
    freshSound();
    HandleData(inbound("12", c.fields));
    const std::multiset<std::string> expected =
        *c.plays ? std::multiset<std::string>{c.plays} : std::multiset<std::string>{};
    EXPECT_EQ(sounding(), expected);
    EXPECT_TRUE(device->sounding(0).empty());  // neither music
    EXPECT_TRUE(device->sounding(1).empty());  // nor a loop
  }
}

TEST_F(SoundCues, TheWarpCuePlaysOnlyWhenItsFileIsThere) {
  folder.write("sfx/warp.wav", Wave);  // looked for as SFX\warp.wav, whatever the case
  // The file was written after the sound start-up, so the folder has to be consulted when the cue
  // arrives.
  HandleData(inbound("12", {"warp"}));
  EXPECT_EQ(sounding(), std::multiset<std::string>{"warp.wav"});
}

TEST_F(SoundCues, ANameWithAFolderPartPlaysNothingAndCutsNoSoundOff) {
  // Every effect buffer sounds; a refused name must not take the next one.
  for (int n = 1; n <= 6; ++n) PlaySound("e" + std::to_string(n) + ".wav", false, false, false);
  const std::multiset<std::string> before = sounding();
  // All six buffers must be busy; with a free one, a stray sound could start without cutting off
  // another.
  ASSERT_EQ(before.size(), 6u);
  const int32_t next = NextSoundBuffer;
  for (const char* name :
       {"../bell.wav", "..\\bell.wav", "sfx/Bell.wav", "sfx\\Bell.wav", "C:bell.wav", "..", "", "   "}) {
    SCOPED_TRACE(name);
    HandleData(inbound("12", {"soundattribute", name}));
    EXPECT_EQ(sounding(), before);
    // Moving on to the next buffer would already be a side effect: the following real sound would
    // then cut off the wrong one.
    EXPECT_EQ(NextSoundBuffer, next);
  }
}

// magic0.wav is there: a missing number must not read as 0.
TEST_F(SoundCues, ACueWithoutItsFieldPlaysNothing) {
  // The last entry is a packet without even a cue name.
  for (const std::vector<std::string>& fields : {std::vector<std::string>{"magic"}, {"soundattribute"}, {}}) {
    SCOPED_TRACE(fields.size());
    HandleData(inbound("12", fields));
    EXPECT_TRUE(sounding().empty());
  }
}

}  // namespace
