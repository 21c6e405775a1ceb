/*
 * Applies the server's world state and plays its sound cues. Most handlers only check their fields
 * and store them in shared globals, which other code reads later. The event and the colour filter
 * share one target, EventTintTarget, so whichever packet comes last decides the tint.
 */
#include "dispatch/weather_packets.h"

#include <filesystem>
#include <system_error>

#include "core/main_window_state.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "core/world_state.h"
#include "dispatch/modHandleData.h"
#include "game/particles.h"
#include "platform/codepage.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace dispatch {
namespace {

// The event whose dark red tint covers the screen while it runs.
constexpr uint8_t DemonAttackEvent = 4;
constexpr TintRec DemonAttackTint{.Alpha = 80, .Red = 150, .Green = 30, .Blue = 30};

void playEffect(const std::string& name) { PlaySound(name, false, false, false); }

bool warpSoundPresent() {
  const auto path = platform::resolveInProgramFolder("SFX\\warp.wav");
  // The error_code overload reports a failed lookup as false instead of throwing, so an unreadable
  // path counts as no sound.
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

}  // namespace

void onEvent(PacketReader& f) {
  const uint8_t event = f.strictByte(1);
  if (!f.ok()) return;
  CurrentEvent = event;
  // Any event other than the tinted one sets a default tint, which also replaces a colour set
  // earlier by onFilter.
  EventTintTarget = event == DemonAttackEvent ? DemonAttackTint : TintRec{};
}

void onFilter(PacketReader& f) {
  TintRec target;
  target.Alpha = f.strictByte(1);
  target.Red = f.strictByte(2);
  target.Green = f.strictByte(3);
  target.Blue = f.strictByte(4);
  if (!f.ok()) return;
  EventTintTarget = target;
}

void onSoundCue(PacketReader& f) {
  // Trimming and lower-casing come first, so " Warp " matches "warp". The sound name in field 2 is
  // only trimmed and keeps its case.
  const std::string cue = platform::lcase(platform::trim(f.text(1)));
  if (!f.ok()) return;
  if (cue == "critical" || cue == "miss" || cue == "key") {
    playEffect(cue + ".wav");
  } else if (cue == "magic") {
    // Field 2 is read only for the cues that use it, so "miss" or "key" may come without one.
    const double n = f.number(2);
    if (!f.ok()) return;
    playEffect("magic" + platform::str(n) + ".wav");
  } else if (cue == "warp") {
    if (warpSoundPresent()) playEffect("warp.wav");
  } else if (cue == "soundattribute") {
    const std::string name = platform::trim(f.text(2));
    if (!f.ok()) return;
    // A name with a folder part plays nothing, as every other sound name.
    if (!IsBareSoundName(name)) {
      // An empty name is dropped silently; only a name that holds something is worth a warning.
      if (!name.empty())
        qCWarning(lcDispatch).noquote() << "sound cue refused, not a bare file name:" << platform::toUnicode(name);
      return;
    }
    playEffect(name);
  }
  // "5", "pain" and any other cue play nothing.
}

void onWeather(PacketReader& f) {
  const int32_t kind = f.int32(1);
  const int32_t intensity = f.int32(2);
  // The intensity picks rain drops 0 to it; there are no more than the array holds.
  if (!f.ok() || !f.require(intensity < static_cast<int32_t>(RainDrop.size()))) return;
  ServerWeather = kind;
  WeatherIntensity = intensity;
  RainCount = WeatherIntensity;
}

void onMapWeather(PacketReader& f) {
  const int32_t n = f.int32In(1, 0, MaxMapStore);
  const int16_t weather = f.int16(2);
  // Map number 0 is accepted by the range check but changes nothing, and is not treated as an
  // error.
  if (!f.ok() || n == 0) return;
  // The number may be within MaxMapStore and still lie past the end of Map, so the container's own
  // size is checked before indexing.
  if (!f.require(static_cast<size_t>(n) < Map.size())) return;
  Map[static_cast<size_t>(n)].Weather = weather;
}

void onTime(PacketReader& f) {
  const int32_t night = f.int32(1);
  if (!f.ok()) return;
  TimeOfDay = night;
}

void onGameClock(PacketReader& f) {
  const int16_t second = f.int16(1);
  const int16_t minute = f.int16(2);
  const int16_t hour = f.int16(3);
  const int16_t step = f.int16(4);
  if (!f.ok()) return;
  SetGameClock(second, minute, hour, step);
}

void onDTime(PacketReader& f) {
  // The text is neither trimmed nor lower-cased, so "true" or "1" leaves the clock shown.
  const std::string off = f.text(1);
  if (!f.ok()) return;
  // Only the exact text switches the clock off.
  SetGameClockShown(off != "True");
}

}  // namespace dispatch
