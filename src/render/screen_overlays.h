// What lies over the whole game view: the night tint, the event tint, the
// hurt flash and the weather layers.
#pragma once

#include <cstdint>

// Turn of the target marker under the local player's target, in degrees
// (SpinAngle to the overlays' description); 3 more every frame.
extern int32_t MarkerAngle;

void DrawNightTint();
// The per-frame counters.
void UpdateScreenEffects();
// The server-wide weather.
void DrawGlobalWeather();
// The current map's own weather.
void DrawMapWeather();

namespace render {
// The overlays' counters back to program start.
void resetScreenOverlays();
}  // namespace render
