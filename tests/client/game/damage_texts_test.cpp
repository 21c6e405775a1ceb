// Rising texts over NPCs and players, blood stains and the screen messages'
// lines as drawn.
#include "game/damage_texts.h"

#include <climits>

#include "core/camera.h"
#include "core/modGameLogic.h"
#include "game/world_drawing.h"
#include "render/entity_overlays.h"
#include "render/screen_texts.h"
#include "world_fixture.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using worldtest::argb;

// Sets up a view and an NPC whose tile, pixel offset and camera offset are all different from
// zero, so a term missing from a position formula changes the result.
class RisingTexts : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    ViewLeft = 35;
    ViewTop = 39;
    ViewOffsetX = 3;
    ViewOffsetY = -2;
    MapNpc[3].Num = 1;
    MapNpc[3].X = 52;
    MapNpc[3].Y = 48;
    MapNpc[3].XOffset = 4;
    MapNpc[3].YOffset = -6;
  }
  static uint32_t colour(const DrawnText& t) { return static_cast<uint32_t>(t.colour); }
};

TEST_F(RisingTexts, HitTextsAreRedUnlessTheyStartWithAPlus) {
  place(2, "Ola", 52, 50);
  AddPlayerHitText(2, "15");
  AddPlayerHitText(2, "+7");
  AddPlayerHitText(2, "Unik!");
  AddPlayerHitText(2, "7+");
  DrawRisingTexts(2, 300, 200);
  // Each text is drawn twice, the shadow first so that the text covers it. Hence the even entries
  // are shadows and the odd ones texts.
  ASSERT_EQ(texts.size(), 8u);
  // Alpha 252 is 255 less the 3 of the first drawing. Only a leading plus makes a text green, so
  // "7+" stays red.
  const uint32_t red = argb(252, 255, 0, 0), green = argb(252, 50, 255, 50);
  const uint32_t expected[] = {red, green, red, red};
  for (size_t k = 0; k < 4; ++k) {
    const DrawnText& shadow = texts[2 * k];
    const DrawnText& text = texts[2 * k + 1];
    EXPECT_EQ(colour(shadow), argb(252, 0, 0, 0)) << k;
    EXPECT_EQ(colour(text), expected[k]) << k;
    EXPECT_EQ(shadow.text, text.text);
    // Rise 9 after the first drawing; the text's rectangle starts a pixel lower.
    EXPECT_EQ(text.left, 235) << k;
    EXPECT_EQ(text.top, 200 + 9 + 1) << k;
    EXPECT_EQ(shadow.left, 236) << k;
    EXPECT_EQ(shadow.top, 200 + 9 + 2) << k;
    EXPECT_EQ(text.right - text.left, 200);
    EXPECT_EQ(text.face, "Georgia");
    EXPECT_DOUBLE_EQ(text.size, 9.75);  // size 10 as the font object holds it
    EXPECT_FALSE(text.bold);
    EXPECT_EQ(text.format, 1);
  }
}

TEST_F(RisingTexts, AHitTextRisesAPixelAndFadesThreePerDrawingUntilRiseMinus99) {
  AddPlayerHitText(1, "20");
  const FloatTextRec& e = Player[1].HitText[1];
  int drawn = 0, lastTop = 0;
  // Drawing n has Rise 10 - n and alpha 255 - 3n. The text is invisible from n = 85 but still
  // drawn up to n = 109, where Rise is -99. Going on to 300 shows that it does not come back.
  for (int n = 1; n <= 300; ++n) {
    clear();
    DrawRisingTexts(1, 300, 200);
    if (n <= 109) {
      ASSERT_EQ(texts.size(), 2u) << n;
      EXPECT_EQ(texts[1].top, 200 + 10 - n + 1) << n;
      EXPECT_EQ(colour(texts[1]) >> 24, static_cast<uint32_t>(std::max(255 - 3 * n, 0))) << n;
      lastTop = texts[1].top;
      ++drawn;
    } else {
      ASSERT_TRUE(texts.empty()) << n;
    }
  }
  EXPECT_EQ(drawn, 109);
  EXPECT_EQ(lastTop, 200 - 99 + 1);
  // Past its limit the entry stops moving and stays until overwritten.
  EXPECT_EQ(e.Rise, -250);
  EXPECT_EQ(e.Alpha, 0);
  EXPECT_EQ(e.Text, "20");
}

TEST_F(RisingTexts, ADamageTextRisesOverItsNpcWithTheSideShake) {
  AddNpcText("12", 3);
  DrawDamageTexts();  // Rise 5, drawn at half a pixel
  clear();
  DrawDamageTexts();  // Rise 0
  // The NPC's pixel position: 17 tiles * 32 + 4 - 3 = 545 across, and 9 * 32 - 6 + 2 - 20 = 264
  // down, the last 20 lifting the text above it.
  const int bx = (52 - 35) * 32 + 4 - 3, by = (48 - 39) * 32 - 6 + 2 - 20;
  ASSERT_EQ(texts.size(), 2u);
  // Two drawings at 6 each have taken the alpha from 255 to 243, twice as fast as a hit text.
  EXPECT_EQ(colour(texts[0]), argb(243, 0, 0, 0));
  EXPECT_EQ(colour(texts[1]), argb(243, 255, 255, 255));
  EXPECT_EQ(texts[0].left, bx - 85);
  EXPECT_EQ(texts[0].top, by + 2);
  EXPECT_EQ(texts[1].left, bx - 86);
  EXPECT_EQ(texts[1].top, by + 1);
  EXPECT_EQ(texts[1].text, "12");

  // Shake moves the text sideways only, three pixels per step.
  ScreenShake[0] = 2;
  clear();
  DrawDamageTexts();  // Rise -5
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].left, bx - 86 + 6);
  EXPECT_EQ(texts[1].top, by - 3 + 1);  // -2.5 rounds to -2

  // The slot's NPC now stands elsewhere: the text follows it.
  ScreenShake[0] = 0;
  // The entry keeps the NPC's slot and not a position, so each drawing looks up where that NPC is
  // now: 5 * 32 + 4 - 3 - 86 = 75.
  MapNpc[3].X = 40;
  clear();
  DrawDamageTexts();  // Rise -10
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].left, (40 - 35) * 32 + 4 - 3 - 86);
  EXPECT_EQ(texts[1].top, by - 5 + 1);
}

TEST_F(RisingTexts, ADamageTextShowsFortyTwoFramesAndIsDrawnFiftyOne) {
  AddNpcText("7", 3);
  int drawn = 0, visible = 0;
  for (int n = 1; n <= 80; ++n) {
    clear();
    DrawDamageTexts();
    if (texts.empty()) continue;
    ASSERT_EQ(texts.size(), 2u);
    ++drawn;
    if (colour(texts[1]) >> 24 != 0) ++visible;
    // Equal only if no earlier drawing was skipped.
    EXPECT_EQ(n, drawn) << "drawn without a gap";
  }
  // Rise is 10 - 5n after drawing n: -245 at the 51st, and -250, the stopping value, at the next.
  EXPECT_EQ(drawn, 51);
  // Alpha is 255 - 6n, which leaves 3 at the 42nd drawing and nothing from the 43rd on.
  EXPECT_EQ(visible, 42);
  EXPECT_EQ(Player[1].NpcText[1].Rise, -250);
}

TEST_F(RisingTexts, IndicesOutsideTheirTablesDrawAndMoveNothing) {
  // Ring entries naming NPC slots beyond the table, as a stale record might.
  Player[1].NpcText[1] = FloatTextRec{"9", 0, 10, 255, 101};
  Player[1].NpcText[2] = FloatTextRec{"9", 0, 10, 255, INT32_MAX};
  DrawDamageTexts();
  for (int p : {-1, 0, MaxPlayers + 1, INT32_MAX, INT32_MIN}) DrawRisingTexts(p, 100, 100);
  EXPECT_TRUE(texts.empty());

  // An invalid local player must stop both drawing and adding, as either would index the player
  // table with it.
  LocalPlayerIndex = MaxPlayers + 5;
  DrawDamageTexts();
  AddNpcText("5", 3);
  // Valid again, so that the following calls are refused for their own index and not for the local
  // player.
  LocalPlayerIndex = 1;
  AddNpcText("5", 0);
  AddNpcText("5", 101);
  AddNpcText("5", INT32_MIN);
  AddPlayerHitText(0, "5");
  AddPlayerHitText(MaxPlayers + 1, "5");
  AddPlayerHitText(INT32_MIN, "5");
  EXPECT_TRUE(texts.empty());
  // The ring index moves with each added text, so 0 means none was taken. Slot 0 of the player
  // table exists and could have been written unnoticed.
  EXPECT_EQ(Player[1].NpcTextIndex, 0);
  EXPECT_EQ(Player[0].HitTextIndex, 0);
}

TEST_F(RisingTexts, TheMapEditorShowsNoTexts) {
  AddNpcText("5", 3);
  AddPlayerHitText(1, "5");
  InMapEditor = true;
  DrawDamageTexts();
  DrawRisingTexts(1, 300, 200);
  EXPECT_TRUE(texts.empty());
  // Adding still works in the editor, but the entries do not age: both keep their starting Rise of
  // 10.
  EXPECT_EQ(Player[1].NpcText[1].Rise, 10);
  EXPECT_EQ(Player[1].HitText[1].Rise, 10);
  // The flag is global, so it is put back for whatever runs next.
  InMapEditor = false;
}

// Replaces the random source, because a stain draws its tile offset and its picture. Tests choose
// the draw value to reach the middle or either end of the ranges.
class BloodStains : public RisingTexts {
 protected:
  void SetUp() override {
    RisingTexts::SetUp();
    place(2, "Ola", 50, 50);
    // Each draw in the middle of its range: the target's own tile, picture 5.
    platform::setRandomSource([] { return 0.5; });
  }
  static int count() {
    int n = 0;
    // An alpha of 0 marks a slot as free, so no separate counter is needed.
    for (size_t i = 1; i <= MaxBloodStains; ++i) n += BloodStain[i].Alpha != 0;
    return n;
  }
};

TEST_F(BloodStains, AStainLandsNearItsTargetOncePerTile) {
  AddBloodStain(2);
  EXPECT_EQ(BloodStain[1].X, 50);
  EXPECT_EQ(BloodStain[1].Y, 50);
  EXPECT_EQ(BloodStain[1].Variant, 5);
  EXPECT_EQ(BloodStain[1].Alpha, 255);
  // The constant source picks the same tile again, and a tile that already has a stain gets no
  // second one.
  AddBloodStain(2);
  EXPECT_EQ(count(), 1);

  // The lowest draws: the upper left neighbour, picture 1.
  platform::setRandomSource([] { return 0.0; });
  // A negative target is an NPC slot: -3 means NPC 3 at 52, 48, and the lowest draws move one tile
  // left and up, to 51, 47.
  AddBloodStain(-3);
  EXPECT_EQ(BloodStain[2].X, 51);
  EXPECT_EQ(BloodStain[2].Y, 47);
  EXPECT_EQ(BloodStain[2].Variant, 1);
  // The highest: the lower right neighbour, picture 8.
  platform::setRandomSource([] { return 0.999; });
  AddBloodStain(2);
  EXPECT_EQ(BloodStain[3].X, 51);
  EXPECT_EQ(BloodStain[3].Y, 51);
  EXPECT_EQ(BloodStain[3].Variant, 8);
  // No target: the map's corner.
  AddBloodStain(0);
  EXPECT_EQ(BloodStain[4].X, 0);
  EXPECT_EQ(BloodStain[4].Y, 0);
}

TEST_F(BloodStains, OnlyStainsBeforeTheFirstFreeSlotBlockATile) {
  // The search goes up from slot 1 and stops at the first free one. Slot 1 is free, so the stain
  // in slot 2 on the same tile is never compared, and the tile ends up with two.
  BloodStain[2] = BloodStainRec{50, 50, 3, 200};
  AddBloodStain(2);
  EXPECT_EQ(BloodStain[1].Alpha, 255);
  EXPECT_EQ(BloodStain[1].X, 50);
  EXPECT_EQ(count(), 2);
}

TEST_F(BloodStains, AFullListAndTargetsOutsideTheirTablesAddNothing) {
  for (int target : {-101, MaxPlayers + 1, INT32_MIN, INT32_MAX}) AddBloodStain(target);
  EXPECT_EQ(count(), 0);
  // Row 99 marks the old stains: a new one would land on row 50, so the loop below would find any
  // that had been replaced.
  for (size_t i = 1; i <= MaxBloodStains; ++i) BloodStain[i] = BloodStainRec{static_cast<int32_t>(i), 99, 1, 5};
  AddBloodStain(2);
  EXPECT_EQ(count(), 100);
  for (size_t i = 1; i <= MaxBloodStains; ++i) EXPECT_NE(BloodStain[i].Y, 50);
}

TEST_F(BloodStains, AStainIsDrawnAtItsTileWithItsPictureAndOpacity) {
  BloodStain[7] = BloodStainRec{50, 45, 3, 120};
  DrawBloodStain(7);
  // The one-second timer fades it; the drawing follows.
  BloodStain[7].Alpha = 115;
  DrawBloodStain(7);
  // A free slot draws fully transparent.
  BloodStain[7] = BloodStainRec{};
  DrawBloodStain(7);
  for (int i : {0, -1, 101, INT32_MAX}) DrawBloodStain(i);
  // Three calls with a valid slot give three quads, the free slot included. The indices outside 1
  // to 100 add none.
  ASSERT_EQ(quads.size(), 3u);
  const DrawnQuad& q = quads[0];
  EXPECT_EQ(q.slot, 4);
  EXPECT_EQ(q.x, 32 * (50 - 35) - 3 - 9);
  EXPECT_EQ(q.y, 32 * (45 - 39) + 2);
  EXPECT_EQ(q.w, 32);
  EXPECT_EQ(q.h, 32);
  // The pictures lie side by side, 32 pixels each, so picture 3 starts at (3 - 1) * 32 = 64.
  EXPECT_EQ(q.srcX, 64);
  EXPECT_EQ(q.srcY, 223);
  EXPECT_EQ(q.srcW, 32);
  EXPECT_EQ(q.srcH, 32);
  EXPECT_EQ(q.texW, 256);
  EXPECT_EQ(q.texH, 256);
  EXPECT_EQ(static_cast<uint32_t>(q.argb), argb(120, 255, 255, 255));
  EXPECT_EQ(static_cast<uint32_t>(quads[1].argb), argb(115, 255, 255, 255));
  EXPECT_EQ(static_cast<uint32_t>(quads[2].argb) >> 24, 0u);
}

TEST_F(RisingTexts, ScreenMessagesStackUpwardNewestAtTheBottom) {
  for (size_t i = 1; i <= static_cast<size_t>(MaxScreenTexts); ++i) ScreenMessage[i].Used = 1;
  AddScreenMessage("pierwszy", 12);
  clock.set(101000);
  AddScreenMessage("drugi", 14);
  clear();
  game::cameraAndWorld();
  int firstTop = 0, secondTop = 0;
  // Matching the colour as well as the text leaves out the black shadow, whose top differs from
  // that of the line itself.
  for (const DrawnText& t : texts) {
    if (t.text == "pierwszy" && colour(t) == argb(255, 255, 0, 0)) firstTop = t.top;
    if (t.text == "drugi" && colour(t) == argb(255, 255, 255, 0)) secondTop = t.top;
  }
  ASSERT_NE(secondTop, 0);
  EXPECT_EQ(firstTop, secondTop - 15);
  // Seven seconds after it was placed the first line goes; the second stays.
  clock.set(107000);
  clear();
  game::cameraAndWorld();
  int first = 0, second = 0;
  for (const DrawnText& t : texts) {
    first += t.text == "pierwszy";
    second += t.text == "drugi";
  }
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);  // the shadow and the line
}

TEST_F(RisingTexts, TheWorldDrawingMovesAPlayersTextOncePerDrawingOfThePlayer) {
  game::placeCamera();
  AddPlayerHitText(1, "15");
  AddNpcText("30", 3);
  game::cameraAndWorld();
  int hit = 0, damage = 0;
  // The mask drops the alpha, which changes with each drawing, and the colour test skips the
  // shadows.
  for (const DrawnText& t : texts) {
    if (t.text == "15" && (colour(t) & 0xFFFFFFu) == 0xFF0000u) ++hit;
    if (t.text == "30" && (colour(t) & 0xFFFFFFu) == 0xFFFFFFu) ++damage;
  }
  ASSERT_GE(hit, 1);
  // A player may be drawn more than once in a frame, and each drawing moves the hit text by one,
  // so the expected Rise follows the number of copies found. Damage texts are drawn once per frame
  // and move by 5.
  EXPECT_EQ(Player[1].HitText[1].Rise, 10 - hit);
  EXPECT_EQ(damage, 1);
  EXPECT_EQ(Player[1].NpcText[1].Rise, 5);
}

}  // namespace
