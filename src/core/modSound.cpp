/*
 * Plays music, ambience and effects through eight numbered buffers of one sound device. PlaySound
 * chooses the buffer from its flags and the shared NextSoundBuffer, and remembers the current
 * music and ambience so that repeated requests are cheap. PlayMapMusic and PlayAmbientSound turn
 * the game state into such requests. InitDirectSound has to run first; without a device nothing is
 * heard.
 */
#include "core/modSound.h"

#include <optional>

#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "platform/paths.h"

namespace core {
SoundState sound;
}  // namespace core

namespace {

constexpr int MusicBuffer = 0;
constexpr int AmbienceBuffer = 1;
constexpr int FirstEffectBuffer = 2;
// Effects take buffers 2 to 7 in turn, so a seventh effect in a row reuses buffer 2 and cuts off
// what it still plays.
constexpr int LastEffectBuffer = 7;

std::optional<std::filesystem::path> soundFile(const std::string& name) {
  if (!IsBareSoundName(name)) return std::nullopt;
  return platform::resolveInProgramFolder("sfx\\" + name);
}

// A file that cannot be loaded leaves the buffer silent rather than
// replaying whatever it held before.
void createAndPlay(int buffer, const std::string& name, bool looping) {
  if (!DS) return;
  const auto file = soundFile(name);
  if (!file || !DS->load(buffer, *file)) {
    DS->clear(buffer);
    return;
  }
  DS->play(buffer, looping);
}

}  // namespace

// Refusing separators, colons and double dots keeps the joined path directly inside the sfx
// folder.
bool IsBareSoundName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
         name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

void InitDirectSound() {
  if (!SoundOn) return;
  DS = platform::openSoundDevice();
}

void PlaySound(const std::string& name, bool music, bool loop, bool stop) {
  if (!SoundOn) return;
  // What is already current costs nothing; the per-frame choosers rely on it.
  if (!name.empty() && (name == CurrentMusic || name == CurrentAmbience)) return;
  if (music) {
    NextSoundBuffer = MusicBuffer;
    CurrentMusic = name;
  }
  // The counter stands at 1 after music has played; an effect must not land in the ambience
  // buffer, so it moves on to 2.
  if (NextSoundBuffer == AmbienceBuffer) NextSoundBuffer = FirstEffectBuffer;
  if (loop) {
    NextSoundBuffer = AmbienceBuffer;
    CurrentAmbience = name;
  }
  // Returns before the counter advances. With loop also set, the name is already stored as
  // CurrentAmbience, so the same stop request returns early next time.
  if (stop) {
    if (DS) DS->stop(AmbienceBuffer);
    return;
  }
  // With MusicOn false the name is still recorded as current, though nothing plays.
  if (MusicOn && NextSoundBuffer == MusicBuffer) {
    createAndPlay(MusicBuffer, name, true);
    if (name.empty() && DS) DS->stop(MusicBuffer);
  }
  if (NextSoundBuffer == AmbienceBuffer) createAndPlay(AmbienceBuffer, name, true);
  if (NextSoundBuffer >= FirstEffectBuffer && NextSoundBuffer <= LastEffectBuffer)
    createAndPlay(NextSoundBuffer, name, false);
  ++NextSoundBuffer;
  if (NextSoundBuffer > LastEffectBuffer) NextSoundBuffer = FirstEffectBuffer;
}

void PlayMapMusic() {
  const int32_t map = GetPlayerMap(LocalPlayerIndex);
  std::string name;
  if (CityWarActive)
    name = "music_war.wav";
  else if (map == 7 || map == 9 || map == 11 || map == 13)
    name = "music_vovurize.wav";
  else if (map == 8 || map == 10 || map == 12 || map == 14)
    name = "music_endurion.wav";
  // On a map without its own track the name is empty, which clears and stops the music buffer.
  PlaySound(name, true, false, false);
}

void PlayAmbientSound() {
  const int32_t map = GetPlayerMap(LocalPlayerIndex);
  // A map outside the store reads as an empty outdoor map.
  static const MapRec noMap;
  const MapRec& m = map >= 0 && static_cast<size_t>(map) < Map.size() ? Map[static_cast<size_t>(map)] : noMap;
  // "brak" names no file: asked for with stop, it silences the ambience once.
  if (m.Indoors != 0) {
    PlaySound("brak", false, true, true);
  } else if (TimeOfDay == 1) {
    PlaySound("noc.wav", false, true, false);
  } else if (ServerWeather == 1 || ServerWeather == 3) {
    PlaySound("rain.wav", false, true, false);
  } else if (map == 6) {
    PlaySound("ocean.wav", false, true, false);
  } else if ((m.Weather == 4 || m.Weather == 5) && map != 7) {
    PlaySound("forest.wav", false, true, false);
  } else if (m.Weather == 7) {
    PlaySound("darkforest.wav", false, true, false);
  } else {
    PlaySound("brak", false, true, true);
  }
}

void CheckMapMusic(const std::string&) {}

namespace core {

void resetSound() { sound = {}; }

}  // namespace core
