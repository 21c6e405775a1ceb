// What lies over the whole game view: the night tint, the event tint, the
// hurt flash and the weather layers.
#pragma once

#include <cstdint>

// The overlays' counters. They run on through map changes; the clouds' drift
// is the camera's CloudScroll (CloudDrift to the overlays), since the lower
// tile pass folds it into CloudOffsetX.
struct ScreenOverlaysState {
  int32_t FogDrift1 = 0;  // first fog layer, runs 1 to 640
  int32_t FogDrift2 = 0;  // second fog layer, runs 1 to 1280
  int32_t RayAngle1 = 0;  // turn of the two light rays, in degrees
  int32_t RayAngle2 = 0;
  int32_t RayTick = 0;      // tick of the rays' last step
  int32_t ThunderTick = 0;  // tick of the server weather's last thunder clap
  // Turn of the target marker under the local player's target, in degrees
  // (SpinAngle to the overlays' description); 3 more every frame.
  int32_t MarkerAngle = 0;
  int32_t HurtFlashAlpha = 0;  // the red hurt flash, set to 100 when hurt; 7 less every frame
  bool operator==(const ScreenOverlaysState&) const = default;
};

namespace render {
extern ScreenOverlaysState screenOverlays;
}  // namespace render

inline int32_t& FogDrift1 = render::screenOverlays.FogDrift1;
inline int32_t& FogDrift2 = render::screenOverlays.FogDrift2;
inline int32_t& RayAngle1 = render::screenOverlays.RayAngle1;
inline int32_t& RayAngle2 = render::screenOverlays.RayAngle2;
inline int32_t& RayTick = render::screenOverlays.RayTick;
inline int32_t& ThunderTick = render::screenOverlays.ThunderTick;
inline int32_t& MarkerAngle = render::screenOverlays.MarkerAngle;
inline int32_t& HurtFlashAlpha = render::screenOverlays.HurtFlashAlpha;

void DrawNightTint();
// Two fog layers drifting at different speeds.
void DrawFog();
// The drifting clouds and, by day and without rain or thunder from the
// server, two turning light rays near the top-left corner.
void DrawClouds();
// Strong cloud shadows that follow the camera; nothing with shadows off.
void DrawCloudShadows();
// Fades the red hurt flash by 7 and draws what is left of it.
void DrawHurtFlash();
// A full-screen quad in that colour.
void DrawScreenTint(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);
// The per-frame counters, the skill bar's fading highlights and the hurt flash.
void UpdateScreenEffects();
// The server-wide weather, with its thunder.
void DrawGlobalWeather();
// The current map's own weather.
void DrawMapWeather();

namespace render {
// The overlays' counters back to program start.
void resetScreenOverlays();
}  // namespace render
