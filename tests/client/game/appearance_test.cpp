/*
 * Checks how the local player's look is rolled at random and how the appearance screen's buttons
 * change it. RandomizeAppearance picks its skin range by OriginEndurion and takes its numbers from
 * the platform's random source, so tests set the city first and often replace the source.
 * applyAppearanceButton takes a screen element's number and steps one style or tint of the same
 * player record. The two keep different limits: buttons can reach values that a roll does not
 * give.
 */
#include "game/appearance.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/modTypes.h"
#include "game/menu_layout.h"
#include "mainwindow/client_state.h"
#include "platform/random.h"
#include "support/two_players.h"

namespace {

class Appearance : public testsupport::TwoPlayers {};

TEST_F(Appearance, RollsStayInsideTheScreensRangesForBothCities) {
  for (bool endurion : {false, true}) {
    OriginEndurion = endurion;
    const int skinLow = endurion ? 100 : 170;
    const int skinHigh = endurion ? 168 : 244;
    // Indexed by the skin value itself, a byte, hence 256 entries.
    std::vector<bool> skinSeen(256, false);
    // Enough rolls to meet both ends: with 75 equally likely values, the chance of missing a given
    // one 2000 times is about 2 in a million million.
    for (int roll = 0; roll < 2000; ++roll) {
      // Set before each roll, so a roll that touched these fields would show.
      me().Gender = 1;
      me().EyeR = 11;
      me().EyeG = 22;
      me().EyeB = 33;
      RandomizeAppearance();
      const PlayerRec& p = me();
      ASSERT_GE(p.SkinR, skinLow);
      ASSERT_LE(p.SkinR, skinHigh);
      skinSeen[p.SkinR] = true;
      // Skin is a shade of grey from a single draw, and the mouth starts in the same colour.
      ASSERT_TRUE(p.SkinG == p.SkinR && p.SkinB == p.SkinR);
      ASSERT_TRUE(p.MouthR == p.SkinR && p.MouthG == p.SkinR && p.MouthB == p.SkinR);
      ASSERT_LE(p.FaceShape, 3);
      ASSERT_LE(p.HairStyle, 7);
      ASSERT_LE(p.EyeStyle, 7);
      ASSERT_LE(p.MouthStyle, 8);
      ASSERT_LE(p.BrowStyle, 8);
      ASSERT_LE(p.NoseStyle, 4);
      ASSERT_LE(p.ExtraStyle, 17);
      for (uint8_t tint : {p.HairR, p.HairG, p.HairB, p.ExtraR, p.ExtraG, p.ExtraB}) {
        ASSERT_GE(tint, 10);
        ASSERT_LE(tint, 239);
      }
      // Gender and the eye tint are not rolled.
      ASSERT_EQ(p.Gender, 1);
      ASSERT_TRUE(p.EyeR == 11 && p.EyeG == 22 && p.EyeB == 33);
    }
    EXPECT_EQ(SkinToneMin, skinLow);
    // SkinToneMax is exclusive, one above the highest skin a roll can give.
    EXPECT_EQ(SkinToneMax, skinHigh + 1);
    // Both ends of the skin range come up; the range's top value never does.
    EXPECT_TRUE(skinSeen[skinLow]);
    EXPECT_TRUE(skinSeen[skinHigh]);
  }
}

TEST_F(Appearance, EachDrawGoesToItsFieldInOrder) {
  // A source that counts up shows which draw filled which field.
  std::vector<double> draws;
  // Draw i returns i / 100. Draw 0 is the skin, 1 the face, 2 to 4 the hair tint, 5 to 9 the other
  // styles, 10 the extra style and 11 to 13 its tint. Adding or moving a draw shifts all those
  // after it.
  for (int i = 0; i < 14; ++i) draws.push_back(i / 100.0);
  size_t next = 0;
  // The remainder keeps surplus draws inside the list, so a wrong number of draws fails at the
  // count below instead of reading past the end. The source refers to local variables and must not
  // be called once this test has ended.
  platform::setRandomSource([&] { return draws[next++ % draws.size()]; });
  OriginEndurion = false;
  RandomizeAppearance();
  EXPECT_EQ(next, 14u);
  const PlayerRec& p = me();
  EXPECT_EQ(p.SkinR, 170);    // 170 + floor(75 * 0)
  EXPECT_EQ(p.FaceShape, 0);  // floor(4 * 0.01)
  // 10 + floor(230 * 0.02), 10 + floor(230 * 0.03), 10 + floor(230 * 0.04)
  EXPECT_EQ((std::array{p.HairR, p.HairG, p.HairB}), (std::array<uint8_t, 3>{14, 16, 19}));
  EXPECT_EQ(p.ExtraStyle, 1);  // floor(18 * 0.10)
  EXPECT_EQ((std::array{p.ExtraR, p.ExtraG, p.ExtraB}), (std::array<uint8_t, 3>{35, 37, 39}));
  // A source at the top of its range gives the top values.
  platform::setRandomSource([] { return 0.999999; });
  OriginEndurion = true;
  RandomizeAppearance();
  EXPECT_EQ(me().SkinR, 168);
  EXPECT_EQ(me().HairStyle, 7);
  EXPECT_EQ(me().ExtraB, 239);
}

TEST_F(Appearance, ButtonsStepStylesAndTintsWithinTheirLimits) {
  OriginEndurion = false;
  platform::setRandomSource([] { return 0.0; });
  me().Gender = 0;
  ASSERT_TRUE(game::applyAppearanceButton(47));
  EXPECT_EQ(me().Gender, 1);
  // The button also rolls the look anew: a source of 0 gives the lowest skin, 170. That roll sets
  // the skin range which the skin steps below depend on.
  EXPECT_EQ(me().SkinR, 170);

  // Styles: "<" stops at 0, ">" at the row's maximum.
  struct StyleCase {
    int lower;
    uint8_t PlayerRec::*field;
    uint8_t max;
  } styles[] = {{50, &PlayerRec::FaceShape, 4},   {60, &PlayerRec::HairStyle, 8},  {80, &PlayerRec::EyeStyle, 8},
                {90, &PlayerRec::MouthStyle, 9},  {100, &PlayerRec::BrowStyle, 9}, {110, &PlayerRec::NoseStyle, 5},
                {120, &PlayerRec::ExtraStyle, 18}};
  for (const auto& s : styles) {
    // At 0 a step down must not wrap the byte round to 255.
    me().*s.field = 0;
    game::applyAppearanceButton(s.lower);
    EXPECT_EQ(me().*s.field, 0) << s.lower;
    // Thirty presses exceed the longest row, 18. The maximum is one above what a roll gives, as
    // with FaceShape: 4 here, at most 3 there.
    for (int i = 0; i < 30; ++i) game::applyAppearanceButton(s.lower + 1);
    EXPECT_EQ(me().*s.field, s.max) << s.lower;
  }

  // Skin: every skin row steps the same colour; up to 9 past the range.
  me().SkinR = 244;
  game::applyAppearanceButton(53);  // "Twarz" red +
  // The limit is tested before the step of 10: 244 is below 245, so it goes to 254, and from there
  // no further. Downwards 175 is above 170 and goes to 165, where it stops.
  EXPECT_EQ(me().SkinR, 254);
  game::applyAppearanceButton(113);  // "Nos" red +
  EXPECT_EQ(me().SkinR, 254);
  me().SkinB = 175;
  game::applyAppearanceButton(106);  // "Brwi" blue -
  EXPECT_EQ(me().SkinB, 165);
  game::applyAppearanceButton(106);
  EXPECT_EQ(me().SkinB, 165);

  // Other tints: "-" only above 10, "+" only below 230.
  struct TintCase {
    int element;
    uint8_t PlayerRec::*field;
    uint8_t start, after;
  } tints[] = {
      {62, &PlayerRec::HairR, 11, 1},    {62, &PlayerRec::HairR, 10, 10},  {63, &PlayerRec::HairR, 229, 239},
      {63, &PlayerRec::HairR, 230, 230}, {84, &PlayerRec::EyeG, 100, 90},  {87, &PlayerRec::EyeB, 100, 110},
      {96, &PlayerRec::MouthB, 50, 40},  {127, &PlayerRec::ExtraB, 0, 10}, {122, &PlayerRec::ExtraR, 240, 230}};
  // The test before the step lets values leave 10 to 230 once: 11 drops to 1 and 229 climbs to
  // 239, but 10 and 230 stay. Starting values outside the limits, such as 0 or 240, can still step
  // back.
  for (const auto& t : tints) {
    me().*t.field = t.start;
    game::applyAppearanceButton(t.element);
    EXPECT_EQ(me().*t.field, t.after) << t.element << " from " << int(t.start);
  }
  // Captions and empty cells do nothing.
  for (int element : {49, 58, 59, 68, 128, 46, 130}) {
    const PlayerRec before = me();
    // The return value tells the caller whether the element was a button at all.
    EXPECT_FALSE(game::applyAppearanceButton(element)) << element;
    EXPECT_EQ(me().HairR, before.HairR);
  }
}

}  // namespace
