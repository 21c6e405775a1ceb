// Five small particle systems drawn from the effects sheet (slot 4): specks
// behind the menu, pollen around the player, snow, rain and the sparkles that
// rise from water; and the slow background specks the device set-up runs.
#pragma once

#include <array>
#include <cstdint>

struct ParticleRec {
  int16_t X = 0;
  int16_t Y = 0;
  uint8_t Speed = 0;
  int16_t Life = 0;  // frames left; 0 = free, respawned by the next update
  uint8_t Shade = 0;
  uint8_t Size = 0;
  uint8_t DriftTimer = 0;
  int32_t Drift = 0;  // x step of every second frame
  int32_t Alpha = 0;
  int32_t Angle = 0;
  int32_t FadeIn = 0;  // -1 while a sparkle fades in
  bool operator==(const ParticleRec&) const = default;
};

struct ParticlesState {
  std::array<ParticleRec, 401> MenuParticle{};
  std::array<ParticleRec, 401> AmbientParticle{};
  std::array<ParticleRec, 201> SnowFlake{};
  std::array<ParticleRec, 151> RainDrop{};
  std::array<ParticleRec, 101> Ripple{};
  std::array<ParticleRec, 501> FogParticle{};
  bool operator==(const ParticlesState&) const = default;
};

namespace game {
extern ParticlesState particles;
}  // namespace game

inline std::array<ParticleRec, 401>& MenuParticle = game::particles.MenuParticle;
inline std::array<ParticleRec, 401>& AmbientParticle = game::particles.AmbientParticle;
inline std::array<ParticleRec, 201>& SnowFlake = game::particles.SnowFlake;
inline std::array<ParticleRec, 151>& RainDrop = game::particles.RainDrop;
inline std::array<ParticleRec, 101>& Ripple = game::particles.Ripple;
inline std::array<ParticleRec, 501>& FogParticle = game::particles.FogParticle;

// Each update moves the live particles one frame and respawns the dead ones.
// All but the menu's, and SpawnRipple, do nothing while weather effects are off.
void UpdateMenuParticles();
void DrawMenuParticles();
void UpdateAmbientParticles();
// Nothing at night.
void DrawAmbientParticles();
void UpdateSnow();
void DrawSnow();
void UpdateRain();
// Drops 0 to RainCount, from the texture the caller bound.
void DrawRain();
// A sparkle at tile (x, y) in the first free record; none free, none started.
void SpawnRipple(int32_t x, int32_t y);
void UpdateRipples();
// Nothing while the server's weather is rain, snow, thunder or mist.
void DrawRipples();
// The background specks: x wraps at 800, they die below y 640; weather or not.
void UpdateFogParticles();

namespace game {
// Every particle free again (program start).
void resetParticles();
}  // namespace game
