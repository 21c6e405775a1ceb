// The particle systems: spawning, motion and what they draw.
#include "game/particles.h"

#include "core/modSound.h"
#include "dispatch/weather_packets.h"
#include "world_fixture.h"

namespace {

class Particles : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    // SpawnRipple, UpdateRain and UpdateSnow do nothing while this option is off, so the tests
    // need it on from the start.
    WeatherOn[0] = true;
  }
};

TEST_F(Particles, ASparkleFadesInHoldsAndFadesOutToFour) {
  SpawnRipple(3, 4);
  // s refers to the first record, which the spawn fills in an empty table, so it follows each
  // update.
  const ParticleRec& s = Ripple[0];
  ASSERT_EQ(s.Life, 200);
  EXPECT_EQ(s.FadeIn, -1);
  std::vector<int32_t> alphas;
  for (int frame = 0; frame < 200; ++frame) {
    UpdateRipples();
    alphas.push_back(s.Alpha);
  }
  EXPECT_EQ(alphas[0], 10);
  EXPECT_EQ(alphas[24], 250);
  EXPECT_EQ(s.FadeIn, 0);
  // Held until Life drops below 120 (frame 81), then 6 less each frame down to 4.
  EXPECT_EQ(alphas[79], 250);
  EXPECT_EQ(alphas[80], 244);
  // Life is 119 after frame 81. From 250, 41 steps of 6 land on 4 at frame 121, and the sparkle
  // keeps that until its Life runs out at frame 200.
  EXPECT_EQ(alphas.back(), 4);
  EXPECT_EQ(s.Life, 0);
}

TEST_F(Particles, SparklesNeedAFreeRecordAndTheWeatherOption) {
  // These 101 spawns fill records 0 to 100 in order; the tile column is stored as pixels, so the
  // last is at 3200.
  for (int i = 0; i <= 100; ++i) SpawnRipple(i, 0);
  EXPECT_EQ(Ripple[100].X, 100 * 32);
  const auto before = Ripple;
  SpawnRipple(7, 7);  // all 101 alive
  EXPECT_EQ(Ripple[0].X, before[0].X);
  EXPECT_EQ(Ripple[100].X, before[100].X);

  // Freeing the records first makes the option the only thing that can stop the spawn.
  game::resetParticles();
  WeatherOn[0] = false;
  SpawnRipple(7, 7);
  UpdateRain();
  UpdateSnow();
  EXPECT_EQ(Ripple[0].Life, 0);
  EXPECT_EQ(RainDrop[0].Life, 0);
  EXPECT_EQ(SnowFlake[0].Life, 0);
  UpdateMenuParticles();  // the menu's run whatever the option
  EXPECT_GT(MenuParticle[0].Life, 0);
}

TEST_F(Particles, RainDrawsDropsZeroToTheCount) {
  for (int32_t count : {0, 10, 150}) {
    RainCount = count;
    clear();
    DrawRain();
    // The count is the last index drawn, not the number of drops: 0 still draws one and 150 draws
    // 151.
    ASSERT_EQ(quads.size(), static_cast<size_t>(count) + 1);
    EXPECT_EQ(quads[0].w, 32);
    EXPECT_EQ(quads[0].h, 64);
    EXPECT_EQ(quads[0].srcX, 129);
  }
}

TEST_F(Particles, MenuSpecksWrapAtTheEdges) {
  // Every roll is 0: Speed 0, and the random steps are 0 too.
  platform::setRandomSource([] { return 0.0; });
  MenuParticle[0] = {};
  MenuParticle[0].Life = 10;
  MenuParticle[0].X = -3;
  MenuParticle[0].DriftTimer = 1;
  MenuParticle[1] = MenuParticle[0];
  MenuParticle[1].X = 1030;
  UpdateMenuParticles();
  // The left edge adds 800 and the right one takes off 1024: -3 becomes 797 and 1030 becomes 6.
  EXPECT_EQ(MenuParticle[0].X, 797);
  EXPECT_EQ(MenuParticle[1].X, 6);
  EXPECT_EQ(MenuParticle[0].Life, 9);
}

TEST_F(Particles, ThePrewarmRunsTheRealRainAndSnow) {
  // PrewarmParticles reaches the particle systems through this table, which outlives the test, so
  // it is emptied again right after the call.
  render::particleHooks() = {&UpdateRain, &DrawRain, &UpdateSnow, &DrawSnow,
                             nullptr,     nullptr,   nullptr,     &UpdateFogParticles};
  PrewarmParticles();
  render::particleHooks() = {};
  int falling = 0;
  for (const ParticleRec& d : RainDrop) falling += d.Life > 0;
  EXPECT_GT(falling, 100);
  EXPECT_GT(SnowFlake[5].Life, 0);
  EXPECT_GT(FogParticle[5].Life, 0);
}

TEST_F(Particles, SparklesAreNotDrawnUnderServerRainSnowThunderOrMist) {
  for (int32_t weather : {0, 1, 2, 3, 4, 7}) {
    ServerWeather = weather;
    clear();
    DrawRipples();
    const bool drawn = weather == 0 || weather == 4;
    // No sparkle was spawned, yet each record gives a quad: drawing looks at the weather and not
    // at Life.
    EXPECT_EQ(quads.size(), drawn ? Ripple.size() : 0u) << weather;
  }
}

}  // namespace
