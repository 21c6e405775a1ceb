/*
 * Checks the full-screen layers drawn over the map: server and map weather, night tint, thunder,
 * the hurt flash, the event tint and the counters that move them. Nothing is rendered; the drawing
 * calls leave their quads in a list, and the tests compare order, colours and source rectangles.
 * Time comes from a fake clock and chance from a single number the test sets, so thunder can be
 * called up or kept away. The weather, drift and tint values are globals, which the fixture resets
 * before and after each test.
 */
#include "render/screen_overlays.h"

#include "core/camera.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "core/world_state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using render::DrawnQuad;

// The weather layers with no device, every quad recorded; the particle
// systems stand in as one marker quad each (red 1 rain, 2 snow, 3 pollen) so
// that their order and bound slot show among the layers.
class Overlays : public ::testing::Test {
 protected:
  // The particle hooks are saved before they are replaced, and recording starts last, so quads
  // holds only what the test itself draws. LocalPlayerIndex 0 and a freshly filled Map give
  // currentMap() a record to return.
  void SetUp() override {
    render::resetScreenOverlays();
    core::resetWorldState();
    core::resetCamera();
    Map.assign(MaxMapStore + 1, MapRec{});
    LocalPlayerIndex = 0;
    WeatherOn[0] = true;
    ShadowsOn = true;
    DayNightPreview = 0;
    BindTexture(0);
    clock.set(100000);
    platform::setRandomSource([this] { return random; });
    auto& hooks = render::particleHooks();
    saved = hooks;
    hooks = {};
    hooks.UpdateRain = [this] { ++rainSteps; };
    hooks.DrawRain = [] { marker(1); };
    hooks.UpdateSnow = [this] { ++snowSteps; };
    hooks.DrawSnow = [] { marker(2); };
    // Does nothing and counts nothing; pollen is checked by its marker alone.
    hooks.UpdateAmbientParticles = [] {};
    hooks.DrawAmbientParticles = [] { marker(3); };
    hooks.UpdateRipples = [this] { ++rippleSteps; };
    render::recordQuads(&quads);
  }
  // The recorder, the hooks and the random source all point into this fixture and must be detached
  // before it is destroyed.
  void TearDown() override {
    render::recordQuads(nullptr);
    render::particleHooks() = saved;
    platform::setRandomSource({});
    WeatherOn[0] = false;
    ShadowsOn = false;
    Map.clear();
    render::resetScreenOverlays();
    core::resetWorldState();
    core::resetCamera();
  }
  // Alpha 1 sets a marker apart from the real layers, and the red byte carries the kind. The kind
  // must be 1 to 3, because name() uses it as an index.
  static void marker(uint8_t kind) { DrawColorRect(-1, -1, 1, 1, 1, kind, 0, 0); }
  static MapRec& map() { return *core::currentMap(); }

  // Turns a quad into a word by alpha, colour and texture slot. The marker test comes first. Rain
  // bound to a slot other than 4 is spelled with its number, such as rain@21, so a wrong texture
  // breaks the comparison instead of passing unseen.
  static std::string name(const DrawnQuad& q) {
    const auto a = static_cast<uint32_t>(q.argb) >> 24;
    if (!q.textured && a == 1) {
      const char* kinds[] = {"?", "rain", "snow", "pollen"};
      const std::string n = kinds[(q.argb >> 16) & 0xFF];
      return q.slot == 4 || n != "rain" ? n : "rain@" + std::to_string(q.slot);
    }
    if (!q.textured && q.argb == PackArgb(100, 60, 60, 60)) return "dark";
    if (!q.textured && q.argb == PackArgb(100, 255, 255, 255)) return "lightning";
    if (!q.textured && q.argb == PackArgb(50, 255, 255, 255)) return "thunder";
    if (q.textured && q.slot == 21 && a == 190) return "clouds";
    // Clouds and their shadows share texture 21 and differ only in alpha, 190 against 150.
    if (q.textured && q.slot == 21 && a == 150) return "shadow";
    if (q.textured && q.slot == 68) return "ray";
    if (q.textured && q.slot == 20) return "fog";
    // Quads that fit no rule still get a word, so an unexpected layer shows in the string.
    return "other";
  }
  std::string layers() const {
    std::string out;
    for (const DrawnQuad& q : quads) out += (out.empty() ? "" : " ") + name(q);
    return out;
  }

  platform::FakeClock clock;
  double random = 0.5;  // no thunder clap, no lightning
  render::ParticleHooks saved;
  std::vector<DrawnQuad> quads;
  int rainSteps = 0, snowSteps = 0, rippleSteps = 0;
};

// Rows change one condition at a time. Rays vanish at night and under the server's rain, but stay
// under its snow. Pollen vanishes when the server has weather 2 or 7 or when the preview is on,
// even though 7 draws nothing itself. Numbers outside the known range, such as -1, 8, 9 or -3, add
// no layer.
TEST_F(Overlays, MapAndServerWeatherDrawTheirLayersInOrder) {
  struct Case {
    int16_t map;
    int32_t server;
    const char* layers;  // the server's weather first, then the map's
    // Rain on both the server and the map advances the rain twice in a frame, so the count is 2
    // there.
    int rainSteps;
    int snowSteps;
    int night = 0;
    bool shadows = true;
    uint8_t preview = 0;
  } cases[] = {
      {0, 0, "", 0, 0},
      {0, 2, "snow", 0, 1},
      {0, 7, "", 0, 0},
      {1, 0, "dark clouds ray ray rain", 1, 0},
      {1, 1, "dark rain dark clouds rain", 2, 0},
      {1, 0, "dark clouds rain", 1, 0, 1},
      {2, 0, "snow clouds ray ray", 0, 1},
      {3, 0, "dark clouds ray ray rain", 1, 0},
      {3, 3, "dark rain dark clouds rain", 2, 0},
      {4, 0, "clouds ray ray", 0, 0},
      {4, 0, "clouds", 0, 0, 1},
      {4, 1, "dark rain clouds", 1, 0},
      {5, 0, "clouds ray ray pollen", 0, 0},
      {5, 2, "snow clouds ray ray", 0, 1},
      {5, 7, "clouds ray ray", 0, 0},
      {5, 0, "clouds ray ray", 0, 0, 0, true, 1},
      {6, 0, "shadow shadow", 0, 0},
      {6, 0, "", 0, 0, 0, false},
      {7, 0, "fog fog", 0, 0},
      {7, 1, "dark rain fog fog", 1, 0},
      {8, 0, "", 0, 0},
      {-1, 2, "snow", 0, 1},
      {0, 9, "", 0, 0},
      {4, -3, "clouds ray ray", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "map " << c.map << " server " << c.server << " night " << c.night << " shadows "
                                    << c.shadows << " preview " << int(c.preview));
    quads.clear();
    // Counters and quads start afresh for each row; the drift values run on, which does no harm
    // because only the names of the layers are compared.
    rainSteps = snowSteps = rippleSteps = 0;
    map().Weather = c.map;
    ServerWeather = c.server;
    TimeOfDay = c.night;
    ShadowsOn = c.shadows;
    DayNightPreview = c.preview;
    DrawGlobalWeather();
    DrawMapWeather();
    EXPECT_EQ(layers(), c.layers);
    EXPECT_EQ(rainSteps, c.rainSteps);
    EXPECT_EQ(snowSteps, c.snowSteps);
    // Ripples advance once per frame in every row, whether or not it rains.
    EXPECT_EQ(rippleSteps, 1);
  }
}

// With the switch off, even server weather 3 on top of each map weather must leave the ripples
// still, although they otherwise move in dry weather too.
TEST_F(Overlays, WeatherSwitchedOffDrawsAndAdvancesNothing) {
  WeatherOn[0] = false;
  for (int16_t w = 0; w <= 7; ++w) {
    map().Weather = w;
    ServerWeather = 3;
    DrawGlobalWeather();
    DrawMapWeather();
  }
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(rainSteps + snowSteps + rippleSteps, 0);
}

TEST_F(Overlays, NightTintIsLighterOnAFogMap) {
  // Pairs of map weather and expected alpha: 7 is the fog map, 0 and 1 stand for the rest.
  for (auto [weather, alpha] : {std::pair{0, 80}, {7, 70}, {1, 80}}) {
    quads.clear();
    map().Weather = static_cast<int16_t>(weather);
    DrawNightTint();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].argb, PackArgb(alpha, 0, 0, 255));
    EXPECT_EQ(quads[0].w, 1024);
    EXPECT_EQ(quads[0].h, 768);
  }
}

TEST_F(Overlays, MapThunderFlashesOneFrameInAHundredWithoutSound) {
  map().Weather = 3;
  // The draw is 1 + the whole part of random x 100: 0.075 gives 1 + 7 = 8 and flashes, while 0.08
  // gives 9 and does not.
  random = 0.075;  // 8 of 1 to 100
  DrawMapWeather();
  EXPECT_EQ(layers(), "dark clouds ray ray rain lightning");
  // The map's flash leaves the server's thunder timer alone; setting it would hide the map's
  // clouds in later frames.
  EXPECT_EQ(ThunderTick, 0);
  quads.clear();
  random = 0.08;
  DrawMapWeather();
  EXPECT_EQ(layers(), "dark clouds ray ray rain");
}

TEST_F(Overlays, ServerThunderLightsTheScreenFor200MsAndHidesTheMapsClouds) {
  map().Weather = 4;
  ServerWeather = 3;
  // 799 x 7.5 / 799 = 7.5, whose whole part plus 1 is 8. Aiming at the middle of the step keeps
  // rounding errors from tipping it to 7 or 9.
  random = 7.5 / 799;  // 8 of 1 to 799
  DrawGlobalWeather();
  DrawMapWeather();
  EXPECT_EQ(layers(), "dark rain thunder");
  EXPECT_EQ(ThunderTick, 100000);
  // Gives 1 + 399 = 400, so no new clap starts and the tick keeps the time of the first one.
  random = 0.5;
  // Both limits are strict: the flash needs less than 200 ms, the clouds more than 200. At exactly
  // 200 neither is drawn.
  for (auto [later, want] : {std::pair{199u, "dark rain thunder"}, {200u, "dark rain"}, {201u, "dark rain clouds"}}) {
    SCOPED_TRACE(later);
    quads.clear();
    clock.set(100000 + later);
    DrawGlobalWeather();
    DrawMapWeather();
    EXPECT_EQ(layers(), want);
    EXPECT_EQ(ThunderTick, 100000);
  }
}

TEST_F(Overlays, DriftCountersRunTheirRangeAndStartOver) {
  map().Weather = 7;
  std::vector<int32_t> fog1, fog2;
  // 1281 frames take the slower counter through its full range of 1280 and one step beyond, so its
  // return to 1 is seen as well.
  for (int frame = 0; frame < 1281; ++frame) {
    DrawFog();
    fog1.push_back(FogDrift1);
    fog2.push_back(FogDrift2);
  }
  EXPECT_EQ(fog1[0], 1);
  EXPECT_EQ(fog1[639], 640);
  EXPECT_EQ(fog1[640], 1);
  EXPECT_EQ(fog2[0], 1);
  EXPECT_EQ(fog2[1279], 1280);
  EXPECT_EQ(fog2[1280], 1);

  std::vector<int32_t> clouds;
  // The clouds count downwards, from -1 to -640, and then start over at -1.
  for (int frame = 0; frame < 641; ++frame) {
    DrawClouds();
    clouds.push_back(CloudScroll);
  }
  EXPECT_EQ(clouds[0], -1);
  EXPECT_EQ(clouds[639], -640);
  EXPECT_EQ(clouds[640], -1);

  // A value from outside its range starts over too.
  FogDrift1 = 5000;
  FogDrift2 = -7;
  CloudScroll = 12;
  DrawFog();
  DrawClouds();
  EXPECT_EQ(FogDrift1, 1);
  EXPECT_EQ(FogDrift2, 1);
  EXPECT_EQ(CloudScroll, -1);
}

TEST_F(Overlays, LayersFollowTheCameraAndTheDrift) {
  ViewLeft = 3;
  ViewTop = 4;
  ViewOffsetX = 5;
  ViewOffsetY = 6;
  CloudOffsetX = -101;
  CloudOffsetY = -40;
  RayAngle1 = 30;
  RayAngle2 = 61;
  DrawFog();
  DrawClouds();
  DrawCloudShadows();
  // The order follows the three calls: 0 and 1 are fog, 2 is the clouds, 3 and 4 the rays, 5 and 6
  // the cloud shadows.
  ASSERT_EQ(quads.size(), 7u);
  // Fog: base 32 x (1 - 3) - 5 = -69; the second layer at half the drift and 150 texels higher.
  EXPECT_FLOAT_EQ(quads[0].srcX, 68);
  EXPECT_FLOAT_EQ(quads[0].srcY, 190);
  EXPECT_FLOAT_EQ(quads[1].srcX, 68.5);
  EXPECT_FLOAT_EQ(quads[1].srcY, 40);
  for (int i : {0, 1}) {
    EXPECT_EQ(quads[i].argb, PackArgb(40, 255, 255, 255));
    EXPECT_EQ(quads[i].texW, 640);
    EXPECT_FLOAT_EQ(quads[i].srcW, 640);
  }
  EXPECT_FLOAT_EQ(quads[2].srcX, 101);
  EXPECT_FLOAT_EQ(quads[2].srcY, 40);
  EXPECT_FLOAT_EQ(quads[2].srcW, 1024);
  // 480 texels of height are stretched over 768 pixels, while the width stays one to one.
  EXPECT_FLOAT_EQ(quads[2].srcH, 480);
  EXPECT_EQ(quads[2].w, 1024);
  EXPECT_EQ(quads[2].h, 768);
  EXPECT_EQ(quads[3].x, -250);
  EXPECT_EQ(quads[3].w, 500);
  EXPECT_EQ(quads[3].angle, 30);
  EXPECT_EQ(quads[3].argb, PackArgb(255, 255, 255, 200));
  EXPECT_EQ(quads[4].x, -540);
  EXPECT_EQ(quads[4].y, -480);
  EXPECT_EQ(quads[4].w, 1000);
  EXPECT_EQ(quads[4].angle, 61);
  for (int i : {5, 6}) {
    EXPECT_FLOAT_EQ(quads[i].srcX, 101);
    EXPECT_FLOAT_EQ(quads[i].srcY, 134);
  }
}

// The alpha is lowered before drawing, so 100 is first seen as 93 and the fourteenth frame shows
// 2. The next step would give -5, which is held at 0 and draws nothing; the remaining frames of
// the 20 check that it stays so.
TEST_F(Overlays, HurtFlashFadesBySevenAndStopsAtZero) {
  HurtFlashAlpha = 100;
  std::vector<int> drawn;
  for (int frame = 0; frame < 20; ++frame) {
    quads.clear();
    DrawHurtFlash();
    for (const DrawnQuad& q : quads) {
      EXPECT_EQ(q.argb & 0xFFFFFF, 0xFF0000);
      drawn.push_back(static_cast<int>(static_cast<uint32_t>(q.argb) >> 24));
    }
  }
  const std::vector<int> want = {93, 86, 79, 72, 65, 58, 51, 44, 37, 30, 23, 16, 9, 2};
  EXPECT_EQ(drawn, want);
  EXPECT_EQ(HurtFlashAlpha, 0);

  quads.clear();
  HurtFlashAlpha = 5;
  DrawHurtFlash();
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(HurtFlashAlpha, 0);
}

// The steps are 1 for the first ray, 2 for the second and 3 for the marker, and a full turn is
// taken off past 360: 359 + 2 = 361 becomes 1, and so does 358 + 3. Hover alpha falls by 5 and
// stops at 0; entry 10 is left alone.
TEST_F(Overlays, FrameCountersTurnAndWrap) {
  SkillBar[1].HoverAlpha = 150;
  SkillBar[9].HoverAlpha = 3;
  SkillBar[10].HoverAlpha = 150;
  RayAngle1 = 360;
  RayAngle2 = 359;
  MarkerAngle = 358;
  UpdateScreenEffects();
  EXPECT_EQ(RayAngle1, 1);
  EXPECT_EQ(RayAngle2, 1);
  EXPECT_EQ(RayTick, 100000);
  EXPECT_EQ(MarkerAngle, 1);
  EXPECT_EQ(SkillBar[1].HoverAlpha, 145);
  EXPECT_EQ(SkillBar[9].HoverAlpha, 0);
  EXPECT_EQ(SkillBar[10].HoverAlpha, 150);
  // The rays step only once more than 50 ms have passed.
  clock.advance(50);
  UpdateScreenEffects();
  EXPECT_EQ(RayAngle1, 1);
  clock.advance(1);
  UpdateScreenEffects();
  EXPECT_EQ(RayAngle1, 2);
  EXPECT_EQ(RayAngle2, 3);
  // The marker has no time limit and moves with each of the three calls: 1, 4, 7.
  EXPECT_EQ(MarkerAngle, 7);
  // Emptied here so that the hover values do not reach a later test.
  SkillBar = {};
}

TEST_F(Overlays, TheEventTintIsDrawnUnderTheHurtFlashWhileItShows) {
  // Alpha comes first, then red, green and blue: 80, 150, 30, 30 is 50, 96, 1E, 1E in hexadecimal.
  EventTint = {80, 150, 30, 30};
  HurtFlashAlpha = 100;
  UpdateScreenEffects();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(static_cast<uint32_t>(quads[0].argb), 0x50961E1Eu);
  EXPECT_EQ(quads[0].w, 1024);
  EXPECT_EQ(quads[0].h, 768);
  EXPECT_EQ(static_cast<uint32_t>(quads[1].argb) & 0xFFFFFFu, 0xFF0000u);
  quads.clear();
  EventTint = {};
  HurtFlashAlpha = 0;
  UpdateScreenEffects();
  EXPECT_TRUE(quads.empty());
}

}  // namespace
