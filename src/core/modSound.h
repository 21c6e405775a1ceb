// Sound and music: one buffer for the music, one for the looping ambience and
// six that short effects take in turn, all played from the sfx folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/world_state.h"  // CityWarActive, TimeOfDay and ServerWeather, which the choosers read
#include "platform/sound_device.h"

struct SoundState {
  // The sound device; none until InitDirectSound made one (and none without an
  // audio output), and then every call stays silent.
  std::unique_ptr<platform::SoundDevice> DS;
  // The buffer the next call uses: 0 music, 1 ambience, 2 to 7 effects.
  int32_t NextSoundBuffer = 0;
  std::string CurrentMusic;
  std::string CurrentAmbience;
  bool operator==(const SoundState&) const = default;
};

namespace core {
extern SoundState sound;
// Drops the device and puts the buffer state back to program start.
void resetSound();
}  // namespace core

inline std::unique_ptr<platform::SoundDevice>& DS = core::sound.DS;
inline int32_t& NextSoundBuffer = core::sound.NextSoundBuffer;
inline std::string& CurrentMusic = core::sound.CurrentMusic;
inline std::string& CurrentAmbience = core::sound.CurrentAmbience;

// Names come from the server and from files: only a bare file name under sfx
// may be played (no "/", "\", ":" or ".."), so a name never reaches outside
// that folder; its letter case does not matter when the file is looked up.
bool IsBareSoundName(std::string_view name);

void InitDirectSound();
// Returns at once and never fails; silent while SoundOn is off.
void PlaySound(const std::string& name, bool music, bool loop, bool stop);
void PlayMapMusic();
void PlayAmbientSound();
// Called when a map transfer ends; it has no effect.
void CheckMapMusic(const std::string& name);
