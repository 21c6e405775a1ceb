// The NPC figures, their remains, name plates and the items on the map, as
// the quads and texts they ask for.
#include "game/map_items.h"
#include "game/npc_names.h"
#include "game/npc_sprites.h"

#include <tuple>

#include "game/npc_drawing_fixture.h"  // tests/game
#include "game/player_names.h"
#include "game/world_drawing.h"
#include "platform/codepage.h"
#include "render/screen_overlays.h"
#include "world_fixture.h"

namespace {

using render::DrawnQuad;
using worldtest::argb;

using npctest::NpcDrawing;
using npctest::Q;
using npctest::q;
using npctest::Shadow;
using npctest::White;

// DrawNpc adds the shadow and the whole figure, DrawNpcUpper lays the top half over them again, so
// a case lists its three quads in that order. Kind 1 has sprite 2, whose rows start at 2 * 64 =
// 128; the figure is read from row 130.
TEST_F(NpcDrawing, BigFiguresWithShadowFadeAndGiantSize) {
  // A 64 pixel cell centred on a 32 pixel tile starts 16 to its left: sx(50) is 480, so x is 464.
  // Doubled to 128 it starts at 432, and its middle stays at 496.
  const float x = sx(50) - 16.f, y = sy(45);
  struct Case {
    const char* what;
    int size, fade;
    std::vector<Q> want;
  } cases[] = {
      {"plain, facing down",
       0,
       0,
       {{30, x, y - 9, 64, 64, 0, 960, 64, 64, Shadow},
        {30, x, y - 32, 64, 64, 192, 130, 64, 64, White},
        {30, x, y - 32, 64, 32, 192, 130, 64, 32, White}}},
      // The first frame lowers the flash to 95: green and blue fall by it.
      {"hit: 5 lower and 5 shorter",
       0,
       100,
       {{30, x, y - 9, 64, 64, 0, 960, 64, 64, Shadow},
        {30, x, y - 27, 64, 59, 192, 130, 64, 64, argb(255, 255, 160, 160)},
        {30, x, y - 27, 64, 27, 192, 130, 64, 32, argb(255, 255, 160, 160)}}},
      {"giant: doubled, shadow too",
       3,
       0,
       {{30, x - 32, y - 25, 128, 128, 0, 960, 64, 64, Shadow},
        {30, x - 32, y - 64, 128, 128, 192, 130, 64, 64, White},
        {30, x - 32, y - 64, 128, 64, 192, 130, 64, 32, White}}},
      {"giant and hit",
       3,
       100,
       {{30, x - 32, y - 25, 128, 128, 0, 960, 64, 64, Shadow},
        {30, x - 32, y - 54, 128, 118, 192, 130, 64, 64, argb(255, 255, 160, 160)},
        {30, x - 32, y - 54, 128, 54, 192, 130, 64, 32, argb(255, 255, 160, 160)}}},
      {"size 1 tinted",
       1,
       0,
       {{30, x, y - 9, 64, 64, 0, 960, 64, 64, Shadow},
        {30, x, y - 32, 64, 64, 192, 130, 64, 64, argb(255, 0, 255, 200)},
        {30, x, y - 32, 64, 32, 192, 130, 64, 32, argb(255, 0, 255, 200)}}},
      {"size 4 draws nothing", 4, 0, {}},
  };
  for (const Case& c : cases) {
    // put clears the whole record first, so the flash left over from one case can't reach the
    // next. DrawNpc takes 5 off Fade before it draws and the upper pass uses what is left, so both
    // quads of a hit show 255 - 95 = 160.
    MapNpcRec& n = put(1, 1, 50, 45, 1);
    n.Size = static_cast<uint8_t>(c.size);
    n.Fade = static_cast<uint8_t>(c.fade);
    // A hit must not lift the feet off the ground: y - 27 + 59 ends at y + 32 just as y - 32 + 64
    // does, and the giant's y - 54 + 118 ends at y + 64 like its plain case.
    EXPECT_EQ(both(1), c.want) << c.what;
  }
  // The flash lasts 20 frames.
  MapNpcRec& n = put(1, 1, 50, 45, 1);
  n.Fade = 100;
  // n refers to the entry in MapNpc, so it shows what DrawNpc writes there: 5 less on each call,
  // 100 / 5 = 20 calls.
  for (int f = 0; f < 20; ++f) DrawNpc(1);
  EXPECT_EQ(n.Fade, 0);
  clear();
  DrawNpc(1);
  // With no target marker the figure is the last quad of DrawNpc, so back() passes over the
  // shadow. One frame more at Fade 0 must leave the tint at full white.
  EXPECT_EQ(static_cast<uint32_t>(quads.back().argb), White);
}

// The figure is two 32 x 32 cells: DrawNpc puts the lower one on the NPC's own tile, DrawNpcUpper
// the other a tile above. Sprite n has them at rows n * 64 + 33 and n * 64 + 1, so sprite 1 gives
// 97 and 65.
TEST_F(NpcDrawing, TallFiguresDrawTheLowerHalfThenTheUpper) {
  const float x = sx(50), y = sy(45);
  struct Case {
    const char* what;
    // The sprite also picks the texture: 16 * 64 = 1024 moves from slot 281 to 282, and 32 * 64 =
    // 2048 to 283. The expected source row still counts from the top of the whole sheet, 1057 and
    // not 33.
    int size, fade, sprite;
    bool shadows;
    std::vector<Q> want;
  } cases[] = {
      // Facing up at rest shows frame 1.
      {"plain",
       0,
       0,
       1,
       true,
       {{281, x - 15, y + 10, 64, 32, 447, 1, 64, 32, Shadow},
        {281, x, y, 32, 32, 32, 97, 32, 32, White},
        {281, x, y - 32, 32, 32, 32, 65, 32, 32, White}}},
      {"no shadows",
       0,
       0,
       1,
       false,
       {{281, x, y, 32, 32, 32, 97, 32, 32, White}, {281, x, y - 32, 32, 32, 32, 65, 32, 32, White}}},
      // A hit squashes by 2.5 pixels, the height rounded to even (29.5 to 30);
      // the upper half goes down twice that.
      {"hit",
       0,
       100,
       1,
       true,
       {{281, x - 15, y + 10, 64, 32, 447, 1, 64, 32, Shadow},
        {281, x, y + 2.5f, 32, 30, 32, 97, 32, 32, argb(255, 255, 160, 160)},
        {281, x, y - 27, 32, 30, 32, 65, 32, 32, argb(255, 255, 160, 160)}}},
      {"giant",
       3,
       0,
       1,
       true,
       {{281, x - 48, y + 10, 128, 64, 447, 1, 64, 32, Shadow},
        {281, x - 16, y - 16, 64, 64, 32, 97, 32, 32, White},
        {281, x - 16, y - 80, 64, 64, 32, 65, 32, 32, White}}},
      {"giant and hit",
       3,
       100,
       1,
       true,
       {{281, x - 48, y + 10, 128, 64, 447, 1, 64, 32, Shadow},
        {281, x - 16, y - 6, 64, 54, 32, 97, 32, 32, argb(255, 255, 160, 160)},
        {281, x - 16, y - 60, 64, 54, 32, 65, 32, 32, argb(255, 255, 160, 160)}}},
      // Rows from 1024 on are the second texture, from 2048 the third.
      {"second band",
       0,
       0,
       16,
       false,
       {{282, x, y, 32, 32, 32, 16 * 64 + 33, 32, 32, White},
        {282, x, y - 32, 32, 32, 32, 16 * 64 + 1, 32, 32, White}}},
      {"third band",
       0,
       0,
       32,
       false,
       {{283, x, y, 32, 32, 32, 32 * 64 + 33, 32, 32, White},
        {283, x, y - 32, 32, 32, 32, 32 * 64 + 1, 32, 32, White}}},
  };
  for (const Case& c : cases) {
    // The shadow option and the kind's sprite lie outside the map record, so put doesn't reset
    // them and each case has to set both.
    ShadowsOn = c.shadows;
    Npc[2].Sprite = c.sprite;
    MapNpcRec& n = put(2, 2, 50, 45, 0);
    n.Size = static_cast<uint8_t>(c.size);
    n.Fade = static_cast<uint8_t>(c.fade);
    // The halves have to meet after a squash too: the giant's upper half ends at y - 60 + 54 = y -
    // 6, which is where its lower half starts.
    EXPECT_EQ(both(2), c.want) << c.what;
  }
}

// Each direction has three cells side by side, so the source column is (3 * dir + frame) * 64.
// Facing down, 300 ms into a shot, that is (3 + 2) * 64 = 320.
TEST_F(NpcDrawing, FramesOfWalkingAndShooting) {
  struct Case {
    const char* what;
    // The offsets are the pixels still to walk, positive when going up or left and negative when
    // going down or right. Exactly 16 to go gives frame 0, and 17 gives frame 1.
    int dir, xOffset, yOffset, shotAgo;  // shotAgo -1: not shooting
    int frame;
  } cases[] = {
      {"up at rest", 0, 0, 0, -1, 1},        {"down at rest", 1, 0, 0, -1, 0},     {"left at rest", 2, 0, 0, -1, 1},
      {"right at rest", 3, 0, 0, -1, 0},     {"up, 16 to go", 0, 0, 16, -1, 0},    {"down, 17 to go", 1, 0, -17, -1, 1},
      {"right, 16 to go", 3, -16, 0, -1, 0}, {"shot 100 ms ago", 1, 0, 0, 100, 1}, {"shot 300 ms ago", 1, 0, 0, 300, 2},
      {"shot 600 ms ago", 1, 0, 0, 600, 0},
  };
  for (const Case& c : cases) {
    MapNpcRec& n = put(1, 1, 50, 45, c.dir);
    n.XOffset = static_cast<int16_t>(c.xOffset);
    n.YOffset = static_cast<int16_t>(c.yOffset);
    // Without a shot the record keeps the Shot of 0 that put gave it, and the frame follows from
    // direction and offset alone. The test clock stands at 100000, so the subtraction makes the
    // shot exactly shotAgo ms old.
    if (c.shotAgo >= 0) {
      n.Shot = 1;
      n.ShotTick = 100000 - c.shotAgo;
    }
    clear();
    DrawNpc(1);
    EXPECT_EQ(quads.back().srcX, (3 * c.dir + c.frame) * 64) << c.what;
  }
}

TEST_F(NpcDrawing, TheAttackWobbleStepsTwiceAFrameAndTheShotEnds) {
  MapNpcRec& n = put(1, 1, 50, 45, 2);
  n.Shot = 1;
  n.ShotTick = 100000;
  std::vector<int> xs;
  // Both passes step the wobble by 1. In the sixth frame DrawNpc reaches -11, which turns it, and
  // DrawNpcUpper brings it back to -10; that is why -10 is recorded twice.
  for (int f = 0; f < 12; ++f) {
    DrawNpc(1);
    DrawNpcUpper(1);
    xs.push_back(n.WobbleX);
  }
  // Shrinking to below -10 turns it to grow.
  EXPECT_EQ(xs, (std::vector<int>{-2, -4, -6, -8, -10, -10, -8, -6, -4, -2, 0, 2}));
  // Facing left moves the x wobble alone; the y wobble belongs to the NPC facing up below.
  EXPECT_EQ(n.WobbleY, 0);
  // The wobble is drawn: the figure stands 2 pixels further right.
  clear();
  DrawNpc(1);
  // DrawNpc steps the wobble before it places the figure, so the 2 left by the loop has become 3
  // here.
  EXPECT_EQ(quads.back().x, sx(50) - 16 + 3);
  // Facing up the y wobble turns at 5.
  MapNpcRec& m = put(2, 1, 50, 45, 0);
  m.Shot = 1;
  m.ShotTick = 100000;
  // Only the lower pass runs from here on, so a call is one step: four calls reach -4, the next
  // three go to -5, to -6, where it turns, and back to -5.
  for (int f = 0; f < 4; ++f) DrawNpc(2);
  EXPECT_EQ(m.WobbleY, -4);
  for (int f = 0; f < 3; ++f) DrawNpc(2);
  EXPECT_EQ(m.WobbleY, -5);
  // The shot lasts a whole second; past it the NPC wobbles once more and is
  // done, and then the wobble goes back by 1 a step.
  clock.advance(1000);
  // At exactly 1000 ms the shot still counts as running, and the wobble takes an ordinary step
  // from -5 to -4.
  DrawNpc(2);
  EXPECT_EQ(std::tuple(m.Shot, m.WobbleY), std::tuple(1, -4));
  clock.advance(1);
  DrawNpc(2);
  // The call that ends the shot still steps the wobble, from -4 to -3, and clears ShotTick
  // together with Shot.
  EXPECT_EQ(std::tuple(m.Shot, m.ShotTick, m.WobbleY), std::tuple(0, 0, -3));
  DrawNpc(2);
  EXPECT_EQ(m.WobbleY, -2);
}

TEST_F(NpcDrawing, WhatIsNotDrawn) {
  // Neither big nor tall: nothing, in either pass.
  put(3, 3, 50, 45, 1);
  EXPECT_TRUE(both(3).empty());
  // A number outside the NPC table draws nothing and changes nothing.
  MapNpcRec& far = put(4, 31, 70, 45, 1);
  EXPECT_TRUE(both(4).empty());
  // Column 70 lies outside the tile rectangle, where a walker of a valid kind would have its place
  // set to 0. X staying at 70 shows that the number is checked before the place.
  EXPECT_EQ(far.X, 70);
  // A sprite row that no sheet holds.
  Npc[4] = Npc[1];
  // Kind 4 copies the big kind 1, so the sprite alone can keep it from being drawn. Its row,
  // 16777217 * 64 = 1073741888, still fits in 32 bits, as does the negative one below.
  Npc[4].Sprite = (1 << 24) + 1;
  put(7, 4, 50, 45, 1);
  EXPECT_TRUE(both(7).empty());
  Npc[4].Sprite = -(1 << 24) - 1;
  EXPECT_TRUE(both(7).empty());
  // No known place.
  put(5, 1, 0, 0, 1);
  // It is the pair (0, 0) that means no place. A single 0 is a real column: the map edge test
  // draws an NPC at (0, 3).
  EXPECT_TRUE(both(5).empty());
  // In the map editor.
  put(6, 1, 50, 45, 1);
  // The same kind on the same tile is drawn in other tests, so the empty result comes from the
  // editor flag.
  InMapEditor = true;
  EXPECT_TRUE(both(6).empty());
  InMapEditor = false;
}

TEST_F(NpcDrawing, AWalkerOutOfViewIsForgottenAStandingOneKept) {
  // Column 68 is one past the rectangle's last column, 67, so this is the nearest place that
  // counts as out of view.
  MapNpcRec& walker = put(1, 1, 68, 45, 1);
  EXPECT_TRUE(both(1).empty());
  // Drawing is what forgets the walker: both coordinates become 0, the value that stands for no
  // known place. A caller can't count on X and Y surviving a draw.
  EXPECT_EQ(std::tuple(walker.X, walker.Y), std::tuple(0, 0));
  // Back in view it stays unseen until the server places it again.
  walker.Y = 0;
  EXPECT_TRUE(both(1).empty());

  // Standing is set on the kind, not on the map record, so put doesn't clear it. Row 37 is one
  // above the rectangle's first row, 38.
  Npc[2].Standing = 1;
  MapNpcRec& stander = put(2, 2, 50, 37, 1);
  EXPECT_TRUE(both(2).empty());
  EXPECT_EQ(std::tuple(stander.X, stander.Y), std::tuple(50, 37));
}

TEST_F(NpcDrawing, TheTargetMarkerTurnsOverTheFigure) {
  MarkerAngle = 33;
  MapNpcRec& big = put(1, 1, 50, 45, 1);
  big.Targeted = 1;
  clear();
  DrawNpc(1);
  // Shadow, figure, marker: the marker comes last so that it lies on top. The assert also keeps
  // quads[2] below from reading past the end.
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(q(quads[2]), Q(4, sx(50) - 16 - 4, sy(45) - 30, 64, 64, 1, 160, 64, 64, argb(120, 255, 255, 255)));
  EXPECT_EQ(std::tuple(quads[2].angle, quads[2].texW, quads[2].texH), std::tuple(33, 256, 256));
  MapNpcRec& tall = put(2, 2, 50, 45, 1);
  tall.Targeted = 1;
  clear();
  DrawNpc(2);
  // The marker's 64 pixels are centred on the tile: from 480 - 16 to 528 across and from 192 - 16
  // to 240 down, around (496, 208).
  EXPECT_EQ(q(quads.back()), Q(4, sx(50) - 16, sy(45) - 16, 64, 64, 1, 160, 64, 64, argb(120, 255, 255, 255)));
}

TEST_F(NpcDrawing, BigFiguresAtTheMapsEdgesMoveTheirSource) {
  // The view at the map's top-left corner.
  ViewLeft = ViewTop = ViewOffsetX = ViewOffsetY = 0;
  // The tile rectangle has to move with the view. With the fixture's 34 to 67 and 38 to 62, the
  // NPC at (0, 3) would count as out of view and lose its place.
  DrawMinX = DrawMinY = 0;
  DrawMaxX = DrawMaxY = 32;
  MapNpcRec& n = put(1, 1, 0, 3, 1);
  clear();
  DrawNpc(1);
  // 16 pixels past the left edge: the source starts 16 further right.
  EXPECT_EQ(std::tuple(quads.back().x, quads.back().srcX), std::tuple(0.f, 192.f + 16));
  // Above the top edge the source starts lower.
  n = MapNpcRec{};
  // put returns the record it has just filled, so the offset can be set on it in the same
  // statement.
  put(1, 1, 5, 1, 1).YOffset = -40;
  clear();
  DrawNpcUpper(1);
  // py = 32 - 40 - 32 = -40: Top 128 + 40, Bottom Top + 32, drawn from Bottom - 30.
  EXPECT_EQ(std::tuple(quads.back().y, quads.back().srcY), std::tuple(0.f, 128.f + 40 + 2));
}

TEST_F(NpcDrawing, QuestMarksStartOncePerPulse) {
  MapNpcRec& n = put(7, 2, 50, 45, 1);
  n.QuestMark = 1;
  // A pulse exactly 1000 ms old is not yet due; the 1001 ms further down is the first age that
  // starts the marks.
  PulseTimer = 100000 - 1000;
  DrawNpc(7);
  int running = 0;
  for (const AnimationRec& a : Animation) running += a.Active;
  EXPECT_EQ(running, 0);
  PulseTimer = 100000 - 1001;
  DrawNpc(7);
  // The spell number is looked up in Spell and its SpellAnim compared, so the test doesn't depend
  // on which spell record carries the animation. The first mark is tied to the NPC by a target of
  // minus its slot, -7; the second has target 0 and a map tile, two rows above the NPC's row 45.
  std::vector<std::tuple<int, int, int, int, int, bool>> started;
  for (const AnimationRec& a : Animation)
    if (a.Active)
      started.emplace_back(Spell[static_cast<size_t>(a.SpellNum)].SpellAnim, a.X, a.Y, a.Target, a.Alpha, a.LowLayer);
  EXPECT_EQ(started, (std::vector<std::tuple<int, int, int, int, int, bool>>{{1, 0, -25, -7, 100, true},
                                                                             {68, 50, 43, 0, 255, false}}));
}

TEST_F(NpcDrawing, NpcsSlideTwoPixelsAFrame) {
  struct Case {
    // Each step takes 2 pixels off the offset along the direction, and Moving is cleared when it
    // reaches 0, as in -2 to 0. Direction 4 is none of the four, so neither offset nor Moving
    // changes.
    int dir, xOffset, yOffset;
    int xAfter, yAfter, moving;
  } cases[] = {
      {0, 0, 32, 0, 30, 1}, {1, 0, -32, 0, -30, 1}, {2, 32, 0, 30, 0, 1},
      {3, -2, 0, 0, 0, 0},  {1, 0, -2, 0, 0, 0},    {4, 0, 6, 0, 6, 1},
  };
  for (const Case& c : cases) {
    MapNpcRec& n = put(1, 1, 50, 45, c.dir);
    n.XOffset = static_cast<int16_t>(c.xOffset);
    n.YOffset = static_cast<int16_t>(c.yOffset);
    n.Moving = 1;
    MoveNpcOffset(1);
    EXPECT_EQ(std::tuple(n.XOffset, n.YOffset, n.Moving), std::tuple(c.xAfter, c.yAfter, c.moving)) << c.dir;
  }
  // Not moving: no slide.
  MapNpcRec& still = put(1, 1, 50, 45, 0);
  // Moving is 0 from put, so even an offset that is left over stays as it is.
  still.YOffset = 8;
  MoveNpcOffset(1);
  EXPECT_EQ(still.YOffset, 8);
}

TEST_F(NpcDrawing, RemainsAreSquashedGreyFigures) {
  // Remains keep their full source cell but are drawn flatter: 64 rows become 50 for a big figure
  // and 40 for a tall one, and giants double that to 100 and 80.
  const float x = sx(50), y = sy(45);
  Npc[2].Sprite = 16;
  struct Case {
    const char* what;
    int npc, size, sheetX;
    std::vector<Q> want;
  } cases[] = {
      {"big", 1, 0, 64 * 3, {{30, x - 10, y - 12, 64, 50, 192, 2 * 64, 64, 64, argb(200, 200, 200, 200)}}},
      {"big giant", 1, 3, 64 * 3, {{30, x - 42, y - 44, 128, 100, 192, 2 * 64, 64, 64, argb(200, 200, 200, 200)}}},
      // From the band of its own row: sprite 16 lies on the second texture.
      {"tall", 2, 0, 96, {{282, x, y - 8, 32, 40, 96, 16 * 64, 32, 64, argb(200, 200, 200, 200)}}},
      {"tall giant", 2, 3, 96, {{282, x - 16, y - 41, 64, 80, 96, 16 * 64, 32, 64, argb(200, 200, 200, 200)}}},
      {"outside the NPC table", 31, 0, 0, {}},
  };
  for (const Case& c : cases) {
    // SheetY is 32 rows below the top of the sprite's cell, and the expected source starts 32 rows
    // above it: sprite 2 stores 160 and is read from 128. For kind 31 std::min takes the sprite of
    // kind 30, so the test stays inside the table while NpcNum still holds 31.
    Corpse[1] = CorpseRec{.X = 50,
                          .Y = 45,
                          .SheetY = Npc[static_cast<size_t>(std::min(c.npc, 30))].Sprite * 64 + 32,
                          .SheetX = c.sheetX,
                          .Alpha = 200,
                          .NpcNum = c.npc,
                          .Size = static_cast<uint8_t>(c.size)};
    clear();
    DrawCorpse(1);
    EXPECT_EQ(drawn(), c.want) << c.what;
  }
  // Number 0 marks a record without remains, whatever its other fields hold.
  Corpse[1].NpcNum = 0;
  clear();
  DrawCorpse(1);
  EXPECT_TRUE(quads.empty());
}

TEST(NpcNameColour, ByLevelDifference) {
  struct Case {
    // The difference is the player's level less the NPC's, so a negative one means a stronger NPC.
    // The values sit on both sides of each change of colour, such as -16 and -15 or 5 and 6.
    int d;
    uint32_t rgb;
  } cases[] = {
      {-20, 0xFF3232}, {-16, 0xFF3232}, {-15, 0xFF9632}, {-11, 0xFF9632}, {-10, 0xFFFF64},
      {-6, 0xFFFF64},  {-5, 0xFFFFFF},  {0, 0xFFFFFF},   {5, 0xFFFFFF},   {6, 0x96FFFF},
      {10, 0x96FFFF},  {11, 0x96C8FF},  {15, 0x96C8FF},  {16, 0x9664C8},  {200, 0x9664C8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NpcNameColour(c.d, 50), 0xFF000000u | c.rgb) << c.d;
    // The second argument is the NPC's level; at 0 the name is white whatever the difference.
    EXPECT_EQ(NpcNameColour(c.d, 0), 0xFFFFFFFFu) << c.d;
  }
}

TEST_F(NpcDrawing, NamePlatesOutlinedAboveTheFigure) {
  Player[1].Level = 30;
  // The name is padded to 20 characters, and the padding must be gone before the level is added.
  Npc[1].Name = "Wilk" + std::string(16, ' ');
  Npc[1].Level = 50;
  MapNpcRec& n = put(1, 1, 50, 45, 1);
  n.XOffset = 4;
  DrawNpcName(1);
  ASSERT_EQ(texts.size(), 5u);
  // The left edge is 2 * (480 + 4 + 38) - 95 = 949 while the right one stays at 51, so left is the
  // larger. Only their middle, 500, places the text.
  const int left = 2 * (sx(50) + 4 + 38) - 95, top = sy(45) - 44;
  const int at[5][2] = {{left - 1, top}, {left + 1, top}, {left, top - 1}, {left, top + 1}, {left, top}};
  // The four black copies, each a pixel off to one side, come first, so the coloured text at index
  // 4 covers them.
  for (size_t i = 0; i < 5; ++i) {
    const render::DrawnText& t = texts[i];
    EXPECT_EQ(t.text, "Wilk (50)");
    EXPECT_EQ(std::tuple(t.left, t.top, t.right, t.bottom, t.format), std::tuple(at[i][0], at[i][1], 51, 10, 1)) << i;
    EXPECT_EQ(std::tuple(t.face, t.bold), std::tuple(std::string("Arial"), true));
    EXPECT_EQ(static_cast<uint32_t>(t.colour), i < 4 ? argb(255, 0, 0, 0) : argb(255, 255, 50, 50)) << i;
  }
  // The middle of the rectangle is the tile's middle.
  EXPECT_EQ((texts[4].left + texts[4].right) / 2, sx(50) + 4 + 16);

  struct Case {
    const char* what;
    int num, level, mage, size;
    std::string text;
    // The plate starts 44 above the tile for a big figure, 32 more for a giant and only 16 for an
    // NPC that is neither big nor tall.
    int top;
    uint32_t colour;
  } cases[] = {
      {"a giant mage", 1, 50, 1, 3, "Gigantyczny Wilk Mag  (50)", sy(45) - 76, argb(255, 255, 50, 50)},
      {"level 0", 1, 0, 0, 1, "Mocny Wilk", sy(45) - 44, White},
      {"level 0 mage", 1, 0, 1, 2, platform::cp("Potężny Wilk Mag "), sy(45) - 44, White},
      {"neither big nor tall", 3, 10, 0, 0, "Wilk (10)", sy(45) - 16, argb(255, 150, 100, 200)},
      {"definition 21 shows no level", 21, 50, 0, 0, "Wilk", sy(45) - 16, White},
      {"the lowest level, far below the player", 3, INT32_MIN, 0, 0, "Wilk", sy(45) - 16, argb(255, 150, 100, 200)},
  };
  for (const Case& c : cases) {
    // The name is set anew for each case, since the kind still has the padded one from above.
    Npc[static_cast<size_t>(c.num)].Name = "Wilk";
    Npc[static_cast<size_t>(c.num)].Level = c.level;
    MapNpcRec& m = put(1, c.num, 50, 45, 1);
    m.Mage = static_cast<uint8_t>(c.mage);
    m.Size = static_cast<uint8_t>(c.size);
    clear();
    DrawNpcName(1);
    ASSERT_EQ(texts.size(), 5u) << c.what;
    EXPECT_EQ(texts[4].text, c.text) << c.what;
    EXPECT_EQ(texts[4].top, c.top) << c.what;
    // The player is still level 30, so level 50 gives -20 and red. With INT32_MIN the difference
    // is 2147483678, more than 32 bits hold; wrapped, it would turn negative and give red instead
    // of the colour for a far weaker NPC.
    EXPECT_EQ(static_cast<uint32_t>(texts[4].colour), c.colour) << c.what;
  }
  put(1, 31, 50, 45, 1);
  clear();
  DrawNpcName(1);
  EXPECT_TRUE(texts.empty());
}

TEST_F(NpcDrawing, AnItemAtRestIsDrawnTwice) {
  Item[2].Pic = 7;
  const float x = sx(52), y = sy(47);
  const Q rest(291, x, y, 32, 32, 32, 32, 32, 32, White);
  struct Case {
    const char* what;
    // A picture is drawn for each finished animation, so two at rest, one while either runs and
    // none while both do. The single picture takes the lift and spin of the one still running.
    bool dropDone, vanishDone;
    std::vector<std::tuple<float, int>> drawn;  // y, angle
  } cases[] = {
      {"at rest", true, true, {{y, 0}, {y, 0}}},
      {"dropping", false, true, {{y - 20, 30}}},
      {"vanishing", true, false, {{y - 10, 15}}},
      {"both running", false, false, {}},
  };
  for (const Case& c : cases) {
    // Lift and spin are set even for the item at rest, which must ignore them and lie at y with
    // angle 0.
    MapItem[3] = MapItemRec{.Num = 2,
                            .DropLift = 20,
                            .DropSpin = 30,
                            .DropDone = c.dropDone,
                            .VanishLift = 10,
                            .VanishSpin = 15,
                            .VanishDone = c.vanishDone,
                            .X = 52,
                            .Y = 47};
    clear();
    DrawMapItem(3);
    std::vector<std::tuple<float, int>> got;
    for (const DrawnQuad& d : quads) {
      EXPECT_EQ(std::tuple(d.slot, d.x, d.srcX, d.srcY), std::tuple(291, x, 32.f, 32.f)) << c.what;
      got.emplace_back(d.y, d.angle);
    }
    EXPECT_EQ(got, c.drawn) << c.what;
  }
  // An item number outside the table draws nothing.
  MapItem[3].Num = 11;
  // The last case left both flags false, which draws nothing by itself. Setting them makes the
  // item number the only reason for the empty result.
  MapItem[3].DropDone = MapItem[3].VanishDone = true;
  clear();
  DrawMapItem(3);
  EXPECT_TRUE(quads.empty());
}

}  // namespace
