/*
 * Draws the layers that cover the whole game view, such as weather, fog, clouds and colour tints,
 * and advances the counters that animate them. Most counters move one step per call, so their
 * speed follows the frame rate; the light rays and the server's thunder flash go by the clock
 * instead. Weather sent by the server and weather belonging to the map have separate entry points
 * but share the particle hooks and the time of the last thunder. Layers blend in call order, and
 * each textured one binds its sheet first because a plain tint leaves none bound.
 */
#include "render/screen_overlays.h"

#include "core/camera.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "core/world_state.h"
#include "platform/clock.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

#include <algorithm>
#include <functional>

namespace render {
ScreenOverlaysState screenOverlays;
}  // namespace render

namespace {

constexpr int16_t ScreenW = 1024, ScreenH = 768;
constexpr int32_t FogSlot = 20, CloudSlot = 21, RaySlot = 68, ParticleSlot = 4;
// How long a server thunder clap lights the screen, and how often the rays turn.
constexpr int64_t ThunderFlashMs = 200, RayStepMs = 50;

void run(const std::function<void()>& step) {
  // A hook that was never set is skipped; calling an empty std::function would throw.
  if (step) step();
}

int64_t now() { return platform::signedTickCount(); }

void fullQuad(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  // Slot 0 gives a flat colour. It also drops the caller's texture, so whatever is drawn from a
  // sheet afterwards has to bind it again.
  BindTexture(0);
  DrawColorRect(0, 0, ScreenW, ScreenH, a, r, g, b);
}

// The darkened sky of rain and thunder, then the drops from the particle sheet.
void darkRain() {
  fullQuad(100, 60, 60, 60);
  BindTexture(ParticleSlot);
  run(render::particleHooks().UpdateRain);
  run(render::particleHooks().DrawRain);
}

void snow() {
  run(render::particleHooks().UpdateSnow);
  run(render::particleHooks().DrawSnow);
}

// Kinds 1 and 3 both rain; 3 adds thunder in DrawGlobalWeather.
bool serverRains() { return ServerWeather == 1 || ServerWeather == 3; }

}  // namespace

void DrawNightTint() {
  const MapRec* map = core::currentMap();
  // Maps with fog, kind 7, get a slightly weaker blue; without a current map the normal 80
  // applies.
  fullQuad(map && map->Weather == 7 ? 70 : 80, 0, 0, 255);
}

void DrawFog() {
  // Runs from 1 to 1280 and is halved below, so this layer moves half a pixel per call, while
  // FogDrift1 runs from 1 to 640 in whole pixels. Both cycles end after exactly one 640 pixel
  // sheet width, so a repeating sheet shows no jump.
  if (FogDrift2 <= 0 || FogDrift2 >= 1280) FogDrift2 = 0;
  ++FogDrift2;
  if (FogDrift1 <= 0 || FogDrift1 >= 640) FogDrift1 = 0;
  ++FogDrift1;
  // Subtracted from the source position, this moves the fog with the view, 32 pixels a tile:
  // ViewLeft 11 with offset 0 gives -320, which shifts the source by +320.
  const double base = 32.0 * (1.0 - ViewLeft) - ViewOffsetX;
  BindTexture(FogSlot);
  DrawTexturedQuad(QuadArgs{.W = ScreenW,
                            .H = ScreenH,
                            .SrcX = static_cast<float>(-FogDrift1 - base),
                            .SrcY = static_cast<float>(150 - CloudOffsetY),
                            .SrcW = 640,
                            .SrcH = 480,
                            .Alpha = 40,
                            .TexW = 640,
                            .TexH = 480});
  DrawTexturedQuad(QuadArgs{.W = ScreenW,
                            .H = ScreenH,
                            .SrcX = static_cast<float>(-FogDrift2 / 2.0 - base),
                            .SrcY = static_cast<float>(-CloudOffsetY),
                            .SrcW = 640,
                            .SrcH = 480,
                            .Alpha = 40,
                            .TexW = 640,
                            .TexH = 480});
}

void DrawClouds() {
  if (CloudScroll >= 0 || CloudScroll <= -640) CloudScroll = 0;
  --CloudScroll;
  BindTexture(CloudSlot);
  // The source is wider than its 640 pixel sheet: 1023 / 640 spans about 1.6 repeats across the
  // screen, while the 480 rows are stretched over 768.
  DrawTexturedQuad(QuadArgs{.W = ScreenW,
                            .H = ScreenH,
                            .SrcX = static_cast<float>(-CloudOffsetX),
                            .SrcY = static_cast<float>(-CloudOffsetY),
                            .SrcW = 1024,
                            .SrcH = 480,
                            .Alpha = 190,
                            .TexW = 640,
                            .TexH = 480});
  if (serverRains() || TimeOfDay == 1) return;
  BindTexture(RaySlot);
  // A 500 pixel square from -250 has its centre on the screen's top-left corner, so about a
  // quarter of it shows. The larger one below turns about -40, 20, at its own angle.
  DrawTexturedQuad(QuadArgs{.X = -250,
                            .Y = -250,
                            .W = 500,
                            .H = 500,
                            .SrcW = 500,
                            .SrcH = 500,
                            .Blue = 200,
                            .TexW = 500,
                            .TexH = 500,
                            .Angle = RayAngle1});
  DrawTexturedQuad(QuadArgs{.X = -540,
                            .Y = -480,
                            .W = 1000,
                            .H = 1000,
                            .SrcW = 500,
                            .SrcH = 500,
                            .TexW = 500,
                            .TexH = 500,
                            .Angle = RayAngle2});
}

void DrawCloudShadows() {
  if (!ShadowsOn) return;
  BindTexture(CloudSlot);
  const auto x = static_cast<float>(32 * ViewLeft + ViewOffsetX);
  const auto y = static_cast<float>(32 * ViewTop + ViewOffsetY);
  // The same quad twice deepens the shadows: with ordinary alpha blending one layer at 150 covers
  // about 59 percent, two about 83.
  for (int layer = 0; layer < 2; ++layer)
    DrawTexturedQuad(QuadArgs{.W = ScreenW,
                              .H = ScreenH,
                              .SrcX = x,
                              .SrcY = y,
                              .SrcW = 640,
                              .SrcH = 480,
                              .Alpha = 150,
                              .TexW = 640,
                              .TexH = 480});
}

void DrawHurtFlash() {
  if (HurtFlashAlpha > 0) {
    // Fades by 7 a call before drawing, so 100 first shows as 93. From 5 it would reach -2:
    // nothing is drawn and the value returns to 0. The cap at 255 matters because 293 cast to a
    // byte would wrap to 37.
    HurtFlashAlpha -= 7;
    if (HurtFlashAlpha > 0) fullQuad(static_cast<uint8_t>(std::min(HurtFlashAlpha, 255)), 255, 0, 0);
  }
  if (HurtFlashAlpha < 0) HurtFlashAlpha = 0;
}

void DrawScreenTint(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) { fullQuad(alpha, red, green, blue); }

void UpdateScreenEffects() {
  for (int32_t i = 1; i <= 9; ++i) {
    uint8_t& hover = SkillBar[static_cast<size_t>(i)].HoverAlpha;
    // The test against 5 keeps the byte from wrapping: 3 - 5 would become 254 and light the slot
    // up again.
    if (hover > 0) hover = static_cast<uint8_t>(hover > 5 ? hover - 5 : 0);
  }
  // At most one step per call, however long the pause was; missed steps are not made up. The sum
  // is taken in 64 bits so that it cannot overflow.
  if (now() > static_cast<int64_t>(RayTick) + RayStepMs) {
    RayTick = platform::signedTickCount();
    RayAngle1 += 1;
    // Starts again at 1, since 360 already showed the same picture as 0.
    if (RayAngle1 > 360) RayAngle1 = 1;
    RayAngle2 += 2;
    if (RayAngle2 > 360) RayAngle2 = 1;
  }
  MarkerAngle += 3;
  if (MarkerAngle > 360) MarkerAngle = 1;
  // A clear tint changes no pixel; the full-screen quad is left out.
  if (EventTint.Alpha > 0) DrawScreenTint(EventTint.Alpha, EventTint.Red, EventTint.Green, EventTint.Blue);
  // Last, so the red flash lies over the event tint.
  DrawHurtFlash();
}

void DrawGlobalWeather() {
  if (!WeatherOn[0]) return;
  if (serverRains()) darkRain();
  if (ServerWeather == 2) snow();
  if (ServerWeather != 3) return;
  // Drawn anew at every call, so thunder comes more often at a higher frame rate.
  if (RandomInt(1, 800) == 8) {
    ThunderTick = platform::signedTickCount();
    PlaySound("thunder.wav", false, false, false);
  }
  // A clap at tick 5000 whitens each frame up to tick 5199. It follows the rain so that the flash
  // covers the drops too.
  if (now() < static_cast<int64_t>(ThunderTick) + ThunderFlashMs) fullQuad(50, 255, 255, 255);
}

void DrawMapWeather() {
  if (!WeatherOn[0]) return;
  const MapRec* map = core::currentMap();
  if (!map) return;
  run(render::particleHooks().UpdateRipples);
  BindTexture(ParticleSlot);
  // Kinds outside 1 to 7 draw nothing.
  switch (map->Weather) {
    case 1:
    case 3:
      fullQuad(100, 60, 60, 60);
      DrawClouds();
      // The dark quad and the clouds have both changed the binding, so the particle sheet must be
      // selected again before the drops.
      BindTexture(ParticleSlot);
      run(render::particleHooks().UpdateRain);
      run(render::particleHooks().DrawRain);
      // A lightning flash of one frame, without sound, one frame in a hundred.
      if (map->Weather == 3 && RandomInt(1, 101) == 8) fullQuad(100, 255, 255, 255);
      break;
    case 2:
      snow();
      DrawClouds();
      break;
    case 4:
      // Clouds pause for 200 ms after a clap. Zero means no clap yet and needs its own test,
      // because the signed clock can be negative and would then fail the comparison.
      if (now() > static_cast<int64_t>(ThunderTick) + ThunderFlashMs || ThunderTick == 0) DrawClouds();
      break;
    case 5: {
      DrawClouds();
      const bool serverWeather = ServerWeather == 1 || ServerWeather == 2 || ServerWeather == 3 || ServerWeather == 7;
      // Ambient particles give way to server weather of kinds 1, 2, 3 and 7, and to any day and
      // night preview other than 0.
      if (DayNightPreview == 0 && !serverWeather) {
        run(render::particleHooks().UpdateAmbientParticles);
        run(render::particleHooks().DrawAmbientParticles);
      }
      break;
    }
    case 6: DrawCloudShadows(); break;
    case 7: DrawFog(); break;
    default: break;
  }
}

namespace render {
void resetScreenOverlays() { screenOverlays = {}; }
}  // namespace render
