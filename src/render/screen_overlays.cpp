#include "render/screen_overlays.h"

#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

int32_t MarkerAngle = 0;

namespace {

void run(const std::function<void()>& step) {
  if (step) step();
}

void rain() {
  BindTexture(4);
  run(render::particleHooks().UpdateRain);
  run(render::particleHooks().DrawRain);
}

void snow() {
  run(render::particleHooks().UpdateSnow);
  run(render::particleHooks().DrawSnow);
}

}  // namespace

void DrawNightTint() {
  const MapRec* map = core::currentMap();
  BindTexture(0);
  DrawColorRect(0, 0, 1024, 768, map && map->Weather == 7 ? 70 : 80, 0, 0, 255);
}

// stand-in: the marker turns; no tint or hurt flash is drawn
void UpdateScreenEffects() {
  MarkerAngle += 3;
  if (MarkerAngle > 360) MarkerAngle = 1;
}

// stand-in: the particles fall; no darkening or thunder
void DrawGlobalWeather() {
  if (!WeatherOn[0]) return;
  if (ServerWeather == 1 || ServerWeather == 3) rain();
  if (ServerWeather == 2) snow();
}

// stand-in: the particles and sparkles run; no clouds, fog, shadows or flashes
void DrawMapWeather() {
  if (!WeatherOn[0]) return;
  const MapRec* map = core::currentMap();
  if (!map) return;
  run(render::particleHooks().UpdateRipples);
  BindTexture(4);
  const int16_t w = map->Weather;
  if (w == 1 || w == 3) rain();
  if (w == 2) snow();
  const bool serverWeather = ServerWeather == 1 || ServerWeather == 2 || ServerWeather == 3 || ServerWeather == 7;
  if (w == 5 && DayNightPreview == 0 && !serverWeather) {
    run(render::particleHooks().UpdateAmbientParticles);
    run(render::particleHooks().DrawAmbientParticles);
  }
}

namespace render {
void resetScreenOverlays() { MarkerAngle = 0; }
}  // namespace render
