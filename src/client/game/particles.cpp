/*
 * Moves and draws fixed pools of particles, reusing records in place instead of allocating. A
 * record lives while Life is above 0; once it has run out, the next update rolls fresh values for
 * it, except for ripples, which wait for SpawnRipple. The draw functions walk their pool without
 * looking at Life, so what shows depends on the values left in the record. The menu, snow and rain
 * pools hold screen pixels, while the ambient and ripple pools hold map pixels that are shifted by
 * the view when drawn.
 */
#include "game/particles.h"

#include <algorithm>

#include "core/camera.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "core/world_state.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

namespace game {
ParticlesState particles;
}  // namespace game

namespace {

constexpr int32_t SheetSize = 256;

int32_t r(int32_t low, int32_t high) { return RandomInt(low, high); }
int16_t i16(int32_t v) { return static_cast<int16_t>(v); }
uint8_t u8(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }
// A larger Size means a smaller square: Size 2 gives 32 / 3 = 10 pixels and Size 5 gives 5. The +
// 1 keeps Size 0 from dividing by zero.
int16_t sizeOf(const ParticleRec& p) { return i16(32 / (p.Size + 1)); }

// The drift is applied every second frame; rain drifts the other way.
void driftStep(ParticleRec& p, bool subtract = false) {
  // Set to 2 and lowered at once, the timer reads 1, then 0, and the next step follows at 0, so
  // the unsigned counter never drops below zero.
  if (p.DriftTimer == 0) {
    p.X = i16(subtract ? p.X - p.Drift : p.X + p.Drift);
    p.DriftTimer = 2;
  }
  --p.DriftTimer;
}

void age(ParticleRec& p) {
  if (p.Life > 0) --p.Life;
}

// Sideways exits come back at the other edge: 1030 becomes 6, and with a leftWrap of 800, -3
// becomes 797.
void wrapScreen(ParticleRec& p, int32_t leftWrap) {
  if (p.X > 1024) p.X = i16(p.X - 1024);
  if (p.X < 0) p.X = i16(p.X + leftWrap);
}

void fallingRespawn(ParticleRec& p) {
  p.X = i16(r(0, 1024));
  p.Y = i16(r(0, 100) - 25);
}

}  // namespace

void UpdateMenuParticles() {
  for (ParticleRec& p : MenuParticle) {
    if (p.Life > 0) {
      wrapScreen(p, 800);
      p.Y = i16(p.Y + p.Speed + r(0, 2));
      p.X = i16(p.X - p.Speed - r(0, 2));
      // The angle runs down to -1 and then restarts at 359, as 360 is lowered in the same frame.
      if (p.Angle < 0) p.Angle = 360;
      --p.Angle;
      // Ending Life here leaves the respawn to the next update; age() then finds 0 and doesn't
      // take it negative.
      if (p.Y > 800) p.Life = 0;
      age(p);
      driftStep(p);
    } else {
      p.X = i16(r(0, 1024));
      p.Y = i16(r(-100, 800));
      p.Speed = u8(r(0, 1));
      p.Life = i16(r(0, 450) + 1200);
      p.Shade = u8(r(25, 255));
      p.Size = u8(r(2, 5));
      p.Drift = r(0, 5) - 3;
      p.Alpha = r(50, 255);
      p.Angle = r(0, 360);
    }
  }
}

void DrawMenuParticles() {
  BindTexture(4);
  for (const ParticleRec& p : MenuParticle) {
    const int16_t s = sizeOf(p);
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(p.X),
                              .Y = static_cast<float>(p.Y),
                              .W = s,
                              .H = s,
                              .SrcW = static_cast<float>(32 - p.Size),
                              .SrcH = static_cast<float>(32 - p.Size),
                              .Alpha = u8(p.Alpha),
                              .TexW = SheetSize,
                              .TexH = SheetSize,
                              .Angle = p.Angle});
  }
}

void UpdateAmbientParticles() {
  if (!WeatherOn[0]) return;
  // Tiles to map pixels. A speck more than 400 pixels from the player on either axis is retired,
  // so walking on makes those left behind respawn around the new position.
  const int32_t px = GetPlayerX(LocalPlayerIndex) * 32;
  const int32_t py = GetPlayerY(LocalPlayerIndex) * 32;
  for (ParticleRec& p : AmbientParticle) {
    if (p.Life > 0) {
      if (p.X < px - 400 || p.X > px + 400) p.Life = 0;
      // The extra 1 makes a speck rise at least one pixel a frame even when Speed and the roll are
      // both 0.
      p.Y = i16(p.Y - p.Speed - r(0, 2) - 1);
      if (p.Y < py - 400 || p.Y > py + 400) p.Life = 0;
      age(p);
      driftStep(p);
    } else {
      p.X = i16(r(px - 400, px + 400));
      p.Y = i16(r(py - 300, py + 300));
      p.Speed = u8(r(0, 1));
      p.Life = i16(r(0, 450) + 200);
      p.Shade = u8(r(25, 255));
      p.Size = u8(r(2, 5));
      p.Drift = r(0, 5) - 3;
    }
  }
}

void DrawAmbientParticles() {
  if (TimeOfDay == 1) return;
  BindTexture(4);
  const int32_t ox = ScreenShake[0] - ViewLeft * 32 - ViewOffsetX - 100;
  const int32_t oy = ScreenShake[0] - ViewTop * 32 - ViewOffsetY;
  for (const ParticleRec& p : AmbientParticle) {
    const int16_t s = sizeOf(p);
    // Each speck is drawn three times at fixed offsets, so the 401 records cover a wider area as
    // 1203 quads.
    for (auto [dx, dy] : {std::pair{0, 0}, std::pair{640, 0}, std::pair{70, 480}})
      DrawTexturedQuad(QuadArgs{.X = static_cast<float>(p.X + ox + dx),
                                .Y = static_cast<float>(p.Y + oy + dy),
                                .W = s,
                                .H = s,
                                .SrcX = 97,
                                .SrcY = 128,
                                .SrcW = 32,
                                .SrcH = 32,
                                .Alpha = p.Shade,
                                .TexW = SheetSize,
                                .TexH = SheetSize});
  }
}

void UpdateSnow() {
  if (!WeatherOn[0]) return;
  for (ParticleRec& p : SnowFlake) {
    if (p.Life > 0) {
      wrapScreen(p, 1024);
      p.Y = i16(p.Y + p.Speed + r(0, 2) - 1);
      if (p.Y > 840) p.Life = 0;
      age(p);
      driftStep(p);
    } else {
      fallingRespawn(p);
      p.Speed = u8(r(2, 5));
      p.Life = i16(r(0, 450) + 200);
      p.Shade = u8(r(25, 175));
      p.Size = u8(r(2, 5));
      p.Drift = r(0, 5) - 3;
    }
  }
}

void DrawSnow() {
  for (const ParticleRec& p : SnowFlake) {
    BindTexture(4);
    const int16_t s = sizeOf(p);
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(p.X),
                              .Y = static_cast<float>(p.Y),
                              .W = s,
                              .H = s,
                              .SrcX = 97,
                              .SrcY = 97,
                              .SrcW = 32,
                              .SrcH = 32,
                              .Alpha = u8(255 - p.Shade),
                              .TexW = SheetSize,
                              .TexH = SheetSize});
  }
}

void UpdateRain() {
  if (!WeatherOn[0]) return;
  for (ParticleRec& p : RainDrop) {
    if (p.Life > 0) {
      wrapScreen(p, 1024);
      p.Y = i16(p.Y + p.Speed);
      if (p.Y > 840) p.Life = 0;
      age(p);
      // Subtracting a Drift of 5 to 7 slants the rain to the left. At the lowest speed, 17, a drop
      // starting at -25 passes 840 after 51 frames, well before its Life of 200 or more runs out.
      driftStep(p, true);
    } else {
      fallingRespawn(p);
      p.Speed = u8(r(17, 22));
      p.Life = i16(r(0, 450) + 200);
      p.Shade = u8(r(150, 220));
      p.Size = 0;
      p.Drift = r(5, 7);
    }
  }
}

void DrawRain() {
  // The weather packet keeps the count inside the array.
  const int32_t last = std::min<int32_t>(RainCount, static_cast<int32_t>(RainDrop.size()) - 1);
  // The count is used as the last index, so 150 draws all 151 drops; a negative count draws none.
  for (int32_t i = 0; i <= last; ++i) {
    const ParticleRec& p = RainDrop[static_cast<size_t>(i)];
    // A drop never spawned has no shade; its alpha stays a byte.
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(p.X),
                              .Y = static_cast<float>(p.Y),
                              .W = 32,
                              .H = 64,
                              .SrcX = 129,
                              .SrcY = 97,
                              .SrcW = 32,
                              .SrcH = 64,
                              .Alpha = u8(305 - p.Shade),
                              .TexW = SheetSize,
                              .TexH = SheetSize});
  }
}

void SpawnRipple(int32_t x, int32_t y) {
  if (!WeatherOn[0]) return;
  for (ParticleRec& p : Ripple) {
    if (p.Life >= 1) continue;
    p.X = i16(x * 32);
    p.Y = i16(y * 32);
    // UpdateRipples takes 1 off this in each step, so 1 to 3 means a move of 0 to 2 pixels to the
    // right.
    p.Drift = r(1, 3);
    p.Size = u8(r(5, 15));
    p.Speed = 1;
    p.Shade = u8(r(100, 255));
    p.Life = 200;
    p.Angle = r(0, 360);
    p.Alpha = 0;
    p.FadeIn = -1;
    return;
  }
}

void UpdateRipples() {
  if (!WeatherOn[0]) return;
  for (ParticleRec& p : Ripple) {
    if (p.Life <= 0) continue;
    p.Y = i16(p.Y + p.Speed);
    --p.Life;
    if (p.Angle < 0) p.Angle = 360;
    p.Angle -= 2;
    p.X = i16(p.X + p.Drift - 1);
    if (p.FadeIn == -1) {
      p.Alpha += 10;
      // The exact match works because Alpha starts at 0 and climbs by 10, reaching 250 on the 25th
      // frame; another start or step could miss it and the fade-in would not end.
      if (p.Alpha == 250) p.FadeIn = 0;
    }
    // Fading out starts at Life 119 and takes Speed + 5 = 6 a frame: from 250, 41 steps lead to 4,
    // where the test stops it short of zero.
    if (p.Life < 120 && p.FadeIn != -1 && p.Alpha - p.Speed - 5 > 0) p.Alpha -= p.Speed + 5;
  }
}

void DrawRipples() {
  if (ServerWeather == 1 || ServerWeather == 2 || ServerWeather == 3 || ServerWeather == 7) return;
  BindTexture(4);
  const int32_t viewX = ViewLeft * 32 + ViewOffsetX;
  const int32_t viewY = ViewTop * 32 + ViewOffsetY;
  for (const ParticleRec& p : Ripple) {
    // Size comes straight off the 32 pixels here, so 5 to 15 gives squares of 27 down to 17,
    // unlike sizeOf.
    const int16_t s = i16(32 - p.Size);
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(p.X - 90 - viewX + ScreenShake[0]),
                              .Y = static_cast<float>(p.Y - viewY + ScreenShake[0]),
                              .W = s,
                              .H = s,
                              .SrcX = 224,
                              .SrcW = 32,
                              .SrcH = 32,
                              .Alpha = u8(p.Alpha),
                              .Green = p.Shade,
                              .TexW = SheetSize,
                              .TexH = SheetSize,
                              .Angle = p.Angle});
  }
}

void UpdateFogParticles() {
  for (ParticleRec& p : FogParticle) {
    if (p.Life > 0) {
      p.Y = i16(p.Y + p.Speed);
      if (p.X > 800) p.X = i16(p.X - 800);
      if (p.Y > 640) p.Life = 0;
      age(p);
      driftStep(p);
    } else {
      p.X = i16(r(0, 800));
      p.Y = i16(r(0, 640));
      p.Speed = u8(r(1, 3));
      p.Life = i16(r(0, 450) + 200);
      p.Shade = u8(r(25, 255));
      p.Size = u8(r(2, 5));
      p.Drift = r(0, 5) - 3;
    }
  }
}

namespace game {

// Assigning in place keeps the header's array references valid, since they point into this object.
void resetParticles() { particles = {}; }

}  // namespace game
