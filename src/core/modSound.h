// Sound and music: one buffer for the music, one for the looping ambience and
// six that short effects take in turn, all played from the sfx folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sound_device.h"

// The sound device; none until InitDirectSound made one (and none without an
// audio output), and then every call stays silent.
extern std::unique_ptr<platform::SoundDevice> DS;
// The buffer the next call uses: 0 music, 1 ambience, 2 to 7 effects.
extern int32_t NextSoundBuffer;
extern std::string CurrentMusic;
extern std::string CurrentAmbience;

// World state the choosers read; set by the server's packets.
extern int16_t CityWarActive;
extern int32_t TimeOfDay;  // 1 = night (also called IsNight)
extern int32_t ServerWeather;

void InitDirectSound();
// Returns at once and never fails; silent while SoundOn is off.
void PlaySound(const std::string& name, bool music, bool loop, bool stop);
void PlayMapMusic();
void PlayAmbientSound();
// Called when a map transfer ends; it has no effect.
void CheckMapMusic(const std::string& name);

namespace core {
// Drops the device and puts the buffer state back to program start.
void resetSound();
}  // namespace core
