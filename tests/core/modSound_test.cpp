/*
 * Drives the sound player against a recording device and judges it by the device's call log, by
 * what a buffer holds and by what is sounding. Buffer 0 carries music, buffer 1 ambience, and
 * effects rotate through 2 to 7. The wave files, the options and the device factory have to be in
 * place before InitDirectSound, and after a resetSound it has to run again before more sounds are
 * played.
 */
#include "core/modSound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "core/modTypes.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"

namespace {

// The length 16 is given because the text contains zero bytes, which would otherwise end it early.
// With 28 more bytes this is a 44-byte header without samples, and the size field holds 44 - 8 =
// 36, or 0x24.
const std::string Wave = std::string("RIFF\x24\0\0\0WAVEfmt ", 16) + std::string(28, '\0');

class Sound : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetGameState();
    core::resetSound();
    // Set after the reset, which clears the options, and before InitDirectSound, which makes no
    // device while sound is off.
    SoundOn = true;
    MusicOn = true;
    for (const char* name : {"main.wav", "step.wav", "hit.wav", "music_vovurize.wav", "music_endurion.wav",
                             "music_war.wav", "noc.wav", "rain.wav", "ocean.wav", "forest.wav", "darkforest.wav"})
      folder.write(std::string("sfx/") + name, Wave);
    for (int n = 1; n <= 7; ++n) folder.write("sfx/e" + std::to_string(n) + ".wav", Wave);
    testsupport::useRecordingSoundDevice(device);
    InitDirectSound();
  }
  void TearDown() override {
    core::resetSound();
    platform::setSoundDeviceFactory(nullptr);
  }
  // The map store has to exist before Map is indexed. Two player records are made so that index 1
  // is valid for the local player.
  void onMap(int map, uint8_t indoors = 0, int16_t weather = 0) {
    core::createMapStore();
    MaxPlayers = 1;
    Player.assign(2, PlayerRec{});
    LocalPlayerIndex = 1;
    Player[1].Map = map;
    Map[map].Indoors = indoors;
    Map[map].Weather = weather;
  }
  testsupport::TempProgramFolder folder;
  platform::RecordingSoundDevice* device = nullptr;
};

// Covers both orders: sound switched off with a device present, and off before one is made. Unlike
// with music off, the music name is not recorded either.
TEST_F(Sound, DoesNothingWhileSoundIsOff) {
  SoundOn = false;
  PlaySound("step.wav", false, false, false);
  PlaySound("main.wav", true, false, false);
  EXPECT_TRUE(device->calls.empty());
  EXPECT_EQ(CurrentMusic, "");
  core::resetSound();
  device = nullptr;
  InitDirectSound();
  EXPECT_EQ(DS, nullptr);
}

TEST_F(Sound, EffectsRotateThroughSixBuffersAndTheSeventhReplacesTheFirst) {
  // Without this the first effect would land in buffer 0. After it, e1 to e6 fill buffers 2 to 7,
  // e7 wraps round to 2, and the next is 3.
  PlaySound("main.wav", true, false, false);  // as start-up does
  device->calls.clear();
  for (int n = 1; n <= 7; ++n) PlaySound("e" + std::to_string(n) + ".wav", false, false, false);
  EXPECT_EQ(device->calls.front(), "load 2 e1.wav");
  EXPECT_EQ(device->holds(7), "e6.wav");
  EXPECT_EQ(device->holds(2), "e7.wav");
  EXPECT_EQ(NextSoundBuffer, 3);
}

TEST_F(Sound, MusicAndAmbienceLeaveTheNextEffectInBufferTwo) {
  struct Row {
    const char* name;
    bool music, loop;
    int bufferUsed;
  };
  for (const Row& r : {Row{"main.wav", true, false, 0}, Row{"rain.wav", false, true, 1}}) {
    SCOPED_TRACE(r.name);
    core::resetSound();
    InitDirectSound();
    PlaySound("step.wav", false, false, false);  // buffer 0 at program start
    PlaySound(r.name, r.music, r.loop, false);
    EXPECT_EQ(device->sounding(r.bufferUsed), r.name);
    PlaySound("hit.wav", false, false, false);
    EXPECT_EQ(device->holds(2), "hit.wav");
  }
}

TEST_F(Sound, TheSameMusicTwiceLoadsOnceAndAnEmptyNameStopsIt) {
  PlaySound("music_vovurize.wav", true, false, false);
  PlaySound("music_vovurize.wav", true, false, false);
  // The second call finds its name already current and does nothing. Music loops although the loop
  // argument is false.
  EXPECT_EQ(device->calls, (std::vector<std::string>{"load 0 music_vovurize.wav", "loop 0"}));
  PlaySound("", true, false, false);
  EXPECT_EQ(device->sounding(0), "");
  EXPECT_EQ(device->calls.back(), "stop 0");
  EXPECT_EQ(CurrentMusic, "");
}

TEST_F(Sound, WithMusicOffTheNameIsRecordedButNotPlayed) {
  MusicOn = false;
  PlaySound("main.wav", true, false, false);
  EXPECT_EQ(CurrentMusic, "main.wav");
  EXPECT_TRUE(device->calls.empty());
  MusicOn = true;
  PlaySound("main.wav", true, false, false);
  // The name recorded while music was off still counts as current, so the same request is dropped
  // and switching the option back on starts nothing.
  EXPECT_TRUE(device->calls.empty());
}

TEST_F(Sound, AFileThatCannotBePlayedLeavesItsBufferSilent) {
  folder.write("sfx/broken.wav", "not a sound");
  // A valid wave outside sfx, so the two names that lead to it must be turned down for their path,
  // not for their content.
  folder.write("other/x.wav", Wave);
  for (const char* name : {"missing.wav", "broken.wav", "../other/x.wav", "..\\other\\x.wav", "sub/e1.wav", ".."}) {
    SCOPED_TRACE(name);
    core::resetSound();
    InitDirectSound();
    PlaySound("main.wav", true, false, false);
    for (int n = 1; n <= 6; ++n) PlaySound("e" + std::to_string(n) + ".wav", false, false, false);
    PlaySound(name, false, false, false);  // lands in buffer 2, which held e1.wav
    EXPECT_EQ(device->holds(2), "");
    EXPECT_EQ(device->sounding(2), "");
  }
  // The music buffer too: a missing music file does not restart the old one.
  core::resetSound();
  InitDirectSound();
  PlaySound("main.wav", true, false, false);
  PlaySound("missing.wav", true, false, false);
  EXPECT_EQ(device->sounding(0), "");
}

TEST_F(Sound, MapMusicFollowsTheMapAndTheCityWar) {
  struct Row {
    int map;
    int16_t war;
    const char* music;
  };
  // The rows share one device, so silence on map 1 means the war music of the row before was
  // really stopped.
  for (const Row& r : {Row{7, 0, "music_vovurize.wav"}, Row{14, 0, "music_endurion.wav"}, Row{1, 1, "music_war.wav"},
                       Row{1, 0, ""}, Row{8, 0, "music_endurion.wav"}}) {
    SCOPED_TRACE(r.map);
    onMap(r.map);
    CityWarActive = r.war;
    PlayMapMusic();
    EXPECT_EQ(CurrentMusic, r.music);
    EXPECT_EQ(device->sounding(0), r.music);
  }
}

TEST_F(Sound, AmbienceIsChosenByTheFirstConditionThatHolds) {
  struct Row {
    int map;
    uint8_t indoors;
    int16_t weather;
    int32_t night, serverWeather;
    const char* ambience;  // "" : silenced
  };
  // Indoors outranks everything, then night, then server weather 3, then the map's own weather.
  // Row two has night and rain together and gets noc.wav. The map number matters too: weather 4
  // gives ocean.wav on map 6 but nothing on map 7.
  const Row rows[] = {
      {1, 1, 4, 1, 1, ""},
      {1, 0, 0, 1, 3, "noc.wav"},
      {1, 0, 0, 0, 3, "rain.wav"},
      {6, 0, 4, 0, 0, "ocean.wav"},
      {2, 0, 5, 0, 0, "forest.wav"},
      {7, 0, 4, 0, 0, ""},
      {3, 0, 7, 0, 0, "darkforest.wav"},
      {3, 0, 0, 0, 2, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.map) + "/" + r.ambience);
    core::resetSound();
    InitDirectSound();
    onMap(r.map, r.indoors, r.weather);
    TimeOfDay = r.night;
    ServerWeather = r.serverWeather;
    PlayAmbientSound();
    EXPECT_EQ(device->sounding(1), r.ambience);
    // With no ambience the current name is "brak", not an empty string.
    EXPECT_EQ(CurrentAmbience, *r.ambience ? r.ambience : "brak");
  }
}

TEST_F(Sound, AnIndoorMapStopsTheAmbienceOnceAndLeavingStartsItAgain) {
  onMap(2, 1);
  PlaySound("forest.wav", false, true, false);
  PlayAmbientSound();
  PlayAmbientSound();
  // The first call stops the buffer and sets the name to "brak"; the second sees that and leaves
  // the device alone.
  EXPECT_EQ(std::count(device->calls.begin(), device->calls.end(), "stop 1"), 1);
  EXPECT_EQ(CurrentAmbience, "brak");
  Map[2].Indoors = 0;
  Map[2].Weather = 4;
  PlayAmbientSound();
  EXPECT_EQ(device->sounding(1), "forest.wav");
}

}  // namespace
