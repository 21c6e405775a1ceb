// What is drawn on single players, NPCs and items: the bubble's lines, the
// health bars, the item pop, emoticons and arrows with the hit they report.
#include "render/entity_overlays.h"

#include <algorithm>

#include "game/world_drawing.h"
#include "net/modClientTCP.h"
#include "sample_world/sample_graphics.h"
#include "support/loopback.h"
#include "testserver/test_server.h"
#include "world_fixture.h"

namespace {

using render::DrawnQuad;
using worldtest::argb;

// The local player stands at (50, 50) of a 100 x 100 map: the view starts at
// column 35 and row 39, the tile rectangle spans 34 to 67 and 38 to 62.
class EntityOverlays : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    MaxNpcs = 3;
    Npc.create(static_cast<size_t>(MaxNpcs) + 1);
    game::placeCamera();
  }
  static int sx(int x) { return 32 * (x - 35); }
  static int sy(int y) { return 32 * (y - 39); }
  // One frame later, as the frame timer runs them.
  void frame() { clock.advance(31); }
};

TEST(ChatBubbleLines, BreakAfterNineteenCharactersIntoTwoLinesAtMost) {
  const std::string x236(236, 'x');
  struct Case {
    const char* what;
    std::string text, line0, line1;
  } cases[] = {
      {"two short words", "a b", "a b ", ""},
      {"two blanks give an empty word", "a  b", "a  b ", ""},
      {"up to a count of 19 on line 0", "abcdefgh abcdefghi", "abcdefgh abcdefghi ", ""},
      {"count 20 opens line 1", "abcdefgh abcdefghij", "abcdefgh ", "abcdefghij "},
      {"a long first word leaves line 0 empty", "abcdefghijklmnopqrs x y", "", "abcdefghijklmnopqrs x y "},
      {"a third line is not shown", "aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeee", "aaaaaaaaa ",
       "bbbbbbbbb ccccccccc "},
      {"the word opening line 1 is not counted", "aaaaaaaaaaaaaaaaaaa bbbbbbbbb cccccccc d", "",
       "aaaaaaaaaaaaaaaaaaa bbbbbbbbb cccccccc "},
      // A byte-sized count would wrap to 0 here and keep the word on line 0.
      {"a word of 236 characters after a count of 19", "aaaaaaaaaaaaaaaaaa " + x236, "aaaaaaaaaaaaaaaaaa ", x236 + " "},
      {"a blank at the end", "ab ", "ab  ", ""},
  };
  for (const Case& c : cases) {
    const auto lines = render::chatBubbleLines(c.text);
    EXPECT_EQ(lines[0], c.line0) << c.what;
    EXPECT_EQ(lines[1], c.line1) << c.what;
  }
}

TEST_F(EntityOverlays, ABubbleIsABoxAndFiveTextsPerLineAboveThePlayer) {
  place(2, "Ty", 52, 50);
  Player[2].XOffset = 4;
  PlayerChat[2] = {"a b", 100000};
  DrawChatBubble(2);
  const int x0 = sx(52) + 4 + 32, y0 = sy(50) - 7;
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].slot, 0);
  EXPECT_EQ(std::tuple(quads[0].x, quads[0].y, quads[0].w, quads[0].h), std::tuple(float(x0), float(y0), 32, 16));
  EXPECT_EQ(static_cast<uint32_t>(quads[0].argb), argb(120, 0, 0, 0));
  ASSERT_EQ(texts.size(), 5u);
  const int at[5][2] = {{x0 + 4, y0}, {x0 + 2, y0}, {x0 + 3, y0 + 1}, {x0 + 3, y0 - 1}, {x0 + 3, y0}};
  for (size_t i = 0; i < 5; ++i) {
    const render::DrawnText& t = texts[i];
    EXPECT_EQ(t.text, "a b ");
    // The text routine lays a text out from one pixel below its y.
    EXPECT_EQ(std::tuple(t.left, t.top, t.right, t.bottom),
              std::tuple(at[i][0], at[i][1] + 1, at[i][0] + 32, at[i][1] + 250))
        << i;
    // Size 10 as the font reports it.
    EXPECT_EQ(std::tuple(t.face, t.size, t.bold, t.format), std::tuple(std::string("Arial"), 9.75, true, 16)) << i;
    EXPECT_EQ(static_cast<uint32_t>(t.colour), i < 4 ? argb(255, 0, 0, 0) : argb(255, 255, 255, 255)) << i;
  }

  // Only line 1 holds text: it takes the first row.
  clear();
  PlayerChat[2].Text = "abcdefghijklmnopqrs x";
  DrawChatBubble(2);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(std::tuple(quads[0].y, quads[0].w), std::tuple(float(y0), 8 * 22));
  // Two lines: the second sixteen pixels lower.
  clear();
  PlayerChat[2].Text = "abcdefgh abcdefghij";
  DrawChatBubble(2);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(std::tuple(quads[0].y, quads[0].w, quads[1].y, quads[1].w),
            std::tuple(float(y0), 8 * 9, float(y0 + 16), 8 * 11));

  clear();
  InMapEditor = true;
  DrawChatBubble(2);
  EXPECT_TRUE(quads.empty() && texts.empty());
}

TEST_F(EntityOverlays, HealthBarsByKindStepAndRounding) {
  Npc[1].Big = 0;
  Npc[2].Big = 1;
  struct Case {
    const char* what;
    int npc, size, maxHP, hp, barBefore;
    int barAfter;
    int bx, by, width, lines;  // width -1: the bar is left out; lines 0: nothing drawn
  } cases[] = {
      {"a maximum of 30 has no bar", 1, 0, 30, 10, 30, 30, 0, 0, 0, 0},
      {"31 steps by 1", 1, 0, 31, 31, 0, 1, 0, 32, 32, 32},
      {"89 steps by 1", 1, 0, 89, 10, 20, 19, 0, 32, 4, 32},
      {"90 steps by 2; an ordinary bar shows HP", 1, 0, 90, 45, 90, 88, 0, 32, 16, 32},
      {"150 steps by 2, half to even", 1, 0, 150, 150, 0, 2, 0, 32, 32, 32},
      {"the width rounds half to even", 1, 0, 3200, 250, 250, 250, 0, 32, 2, 32},
      {"and up to even", 1, 0, 3200, 350, 350, 350, 0, 32, 4, 32},
      {"big of size 3", 2, 3, 600, 300, 600, 590, -49, 64, 126, 128},
      {"big of another size: 50 under lines of 48", 2, 0, 600, 600, 300, 310, -9, 32, 26, 48},
      {"size 3, not big", 1, 3, 100, 50, 50, 50, -48, 48, 64, 128},
      {"a width past 16 bits leaves only the lines", 1, 0, 31, 2000000000, 0, 1, 0, 32, -1, 32},
      {"a dead NPC is eased but has no bar", 1, 0, 600, 0, 600, 590, 0, 0, 0, 0},
      {"an NPC number outside the table", 4, 0, 600, 600, 0, 10, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    clear();
    MapNpcRec& n = MapNpc[7];
    n = MapNpcRec{};
    n.Num = c.npc;
    n.Size = static_cast<uint8_t>(c.size);
    n.MaxHP = c.maxHP;
    n.HP = c.hp;
    n.BarHP = c.barBefore;
    n.X = 40;
    n.Y = 45;
    n.XOffset = 3;
    DrawNpcHpBar(7);
    EXPECT_EQ(n.BarHP, c.barAfter) << c.what;
    const float x = static_cast<float>(sx(40) + 3 + c.bx), y = static_cast<float>(sy(45) + c.by);
    std::vector<std::tuple<float, float, int, int, uint32_t>> want;
    if (c.width >= 0 && c.lines) want.emplace_back(x, y, c.width, 4, argb(120, 255, 0, 0));
    if (c.lines) {
      want.emplace_back(x, y, c.lines, 1, argb(255, 0, 0, 0));
      want.emplace_back(x, y + 3, c.lines, 1, argb(255, 0, 0, 0));
    }
    std::vector<std::tuple<float, float, int, int, uint32_t>> got;
    for (const DrawnQuad& q : quads) got.emplace_back(q.x, q.y, q.w, q.h, static_cast<uint32_t>(q.argb));
    EXPECT_EQ(got, want) << c.what;
  }
}

TEST_F(EntityOverlays, ABigBarFollowsTheHitPointsTenPerFrameAndStopsOutsideTheRectangle) {
  Npc[2].Big = 1;
  MapNpcRec& n = MapNpc[1];
  n.Num = 2;
  n.Size = 3;
  n.MaxHP = 600;
  n.HP = 300;
  n.BarHP = 600;
  n.X = 40;
  n.Y = 45;
  for (int i = 1; i <= 30; ++i) DrawNpcHpBar(1);
  EXPECT_EQ(n.BarHP, 300);
  clear();
  DrawNpcHpBar(1);
  EXPECT_EQ(n.BarHP, 300);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].w, 64);

  n.X = 33;  // left of the rectangle
  n.HP = 600;
  clear();
  DrawNpcHpBar(1);
  EXPECT_EQ(n.BarHP, 300);
  EXPECT_TRUE(quads.empty());
}

TEST_F(EntityOverlays, ADroppedItemBouncesAndAPickedUpOneRisesAndGoes) {
  MapItemRec& m = MapItem[2];
  m = MapItemRec{};
  m.Num = 4;
  m.X = 40;
  m.DropRising = true;
  m.DropSpin = 60;
  m.VanishDone = true;
  std::vector<int> lifts, angles;
  for (int i = 0; i < 11; ++i) {
    AnimateMapItem(2);
    lifts.push_back(m.DropLift);
    angles.push_back(m.DropSpin);
  }
  EXPECT_EQ(lifts, (std::vector<int>{5, 10, 15, 20, 25, 25, 20, 15, 10, 5, 0}));
  EXPECT_EQ(angles, (std::vector<int>{55, 50, 45, 40, 35, 25, 20, 15, 10, 5, 0}));
  EXPECT_TRUE(m.DropDone);
  EXPECT_EQ(m.Num, 4);

  m.VanishRising = true;
  m.VanishDone = false;
  lifts.clear();
  angles.clear();
  for (int i = 0; i < 10; ++i) {
    AnimateMapItem(2);
    lifts.push_back(m.VanishLift);
    angles.push_back(m.VanishSpin);
  }
  EXPECT_EQ(lifts, (std::vector<int>{5, 10, 15, 20, 25, 25, 20, 15, 10, 5}));
  EXPECT_EQ(angles, (std::vector<int>{5, 10, 15, 20, 25, 35, 40, 45, 50, 55}));
  EXPECT_EQ(m.Num, 4);
  AnimateMapItem(2);
  EXPECT_EQ(std::tuple(m.Num, m.X, m.VanishLift, m.VanishSpin, m.VanishDone), std::tuple(0, 0, 0, 0, true));

  // Neither rising nor done: over in one call, and a pick-up empties the slot.
  MapItem[3] = MapItemRec{};
  MapItem[3].Num = 6;
  MapItem[3].DropDone = true;
  AnimateMapItem(3);
  EXPECT_EQ(std::tuple(MapItem[3].Num, MapItem[3].VanishDone), std::tuple(0, true));

  // Slots outside the list are left alone.
  AnimateMapItem(0);
  AnimateMapItem(MaxMapItems + 1);
  EXPECT_EQ(MapItem[0].DropLift, 0);
}

TEST_F(EntityOverlays, AnEmoticonRunsTwelveFramesInOnePointThreeSeconds) {
  MaxEmoticons = 5;
  place(2, "Ty", 52, 50);
  PlayerRec& p = Player[2];
  p.EmoticonNum = 3;
  p.EmoticonTick = 200000;
  struct Step {
    int after, frame;
  } steps[] = {{0, 0}, {107, 0}, {108, 1}, {650, 6}, {1190, 10}, {1191, 11}, {1299, 11}};
  for (const Step& s : steps) {
    clear();
    clock.set(200000 + s.after);
    DrawPlayerEmoticon(2);
    EXPECT_EQ(p.EmoticonFrame, s.frame) << s.after;
    ASSERT_EQ(quads.size(), 1u) << s.after;
    const DrawnQuad& q = quads[0];
    EXPECT_EQ(std::tuple(q.slot, q.x, q.y, q.w, q.h), std::tuple(36, float(sx(52) + 16), float(sy(50) - 32), 32, 32));
    EXPECT_EQ(std::tuple(q.srcX, q.srcY, q.texW, q.texH), std::tuple(32.0f * s.frame + 1, 96.0f, 1024, 1024));
    EXPECT_EQ(static_cast<uint32_t>(q.argb), argb(210, 255, 255, 255));
  }
  clear();
  clock.set(201300);
  DrawPlayerEmoticon(2);
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(p.EmoticonFrame, 11);

  // A number above the emoticon table's is drawn from its row all the same;
  // only a negative one is none.
  for (int num : {6, 29, 1000000, INT32_MAX}) {
    p.EmoticonNum = num;
    clear();
    clock.set(200500);
    DrawPlayerEmoticon(2);
    ASSERT_EQ(quads.size(), 1u) << num;
    EXPECT_EQ(quads[0].srcY, 32.0f * static_cast<float>(num)) << num;
  }
  for (int num : {-1, INT32_MIN}) {
    p.EmoticonNum = num;
    clear();
    DrawPlayerEmoticon(2);
    EXPECT_TRUE(quads.empty()) << num;
  }

  // The local player's sits over its figure, and not above the screen.
  PlayerRec& me = Player[1];
  me.EmoticonNum = 1;
  me.EmoticonTick = 200000;
  DrawPlayerEmoticon(1);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(std::tuple(quads[0].x, quads[0].y), std::tuple(float(OwnScreenX + 16), float(OwnScreenY - 32)));
  clear();
  OwnScreenY = 31;
  DrawPlayerEmoticon(1);
  EXPECT_TRUE(quads.empty());
}

class Arrows : public EntityOverlays {
 protected:
  void SetUp() override {
    EntityOverlays::SetUp();
    place(2, "Ty", 45, 45);
    Arrow[1].Range = 5;
    Arrow[1].Pic = 2;
  }
  static FlyingArrowRec& shoot(int p, int entry, int x, int y, int dir) {
    FlyingArrowRec& a = Player[static_cast<size_t>(p)].Arrows[static_cast<size_t>(entry)];
    a = FlyingArrowRec{};
    a.Active = 1;
    a.ArrowNum = 1;
    a.Pic = Arrow[1].Pic;
    a.StepTick = static_cast<int32_t>(platform::tickCount());
    a.StartX = x;
    a.StartY = y;
    a.Dir = static_cast<uint8_t>(dir);
    return a;
  }
};

TEST_F(Arrows, ARangeOfFiveEndsOnTheFifthRowAndIsDrawnThereOnce) {
  // Shot down from (40, 40): starts on (40, 41).
  FlyingArrowRec& a = shoot(2, 1, 40, 41, 0);
  int frames = 0;
  while (a.Active && frames < 50) {
    frame();
    clear();
    EXPECT_FALSE(DrawPlayerArrows(2));
    ++frames;
  }
  EXPECT_EQ(frames, 13);  // 130 pixels: row 41 + 4
  ASSERT_EQ(quads.size(), 1u);
  const DrawnQuad& q = quads[0];
  EXPECT_EQ(std::tuple(q.slot, q.x, q.y, q.w, q.h), std::tuple(5, float(sx(40)), float(sy(41) + 130), 32, 32));
  EXPECT_EQ(std::tuple(q.srcX, q.srcY, q.srcW, q.srcH, q.texW, q.texH), std::tuple(0.f, 65.f, 32.f, 32.f, 128, 2200));
  EXPECT_EQ(static_cast<uint32_t>(q.argb), argb(255, 255, 255, 255));
  frame();
  clear();
  DrawPlayerArrows(2);
  EXPECT_TRUE(quads.empty());
}

TEST_F(Arrows, TheStepWaitsThirtyMillisecondsAndEachDirectionHasItsColumn) {
  struct Case {
    int dir, x, y;
  } cases[] = {{0, 0, 10}, {1, 0, -10}, {2, 10, 0}, {3, -10, 0}};
  for (const Case& c : cases) {
    FlyingArrowRec& a = shoot(2, 1, 40, 45, c.dir);
    clock.advance(30);
    clear();
    DrawPlayerArrows(2);
    EXPECT_EQ(a.OffsetX, 0) << c.dir;
    clock.advance(1);
    clear();
    DrawPlayerArrows(2);
    EXPECT_EQ(std::tuple(a.OffsetX, a.OffsetY), std::tuple(10, 10)) << c.dir;
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(std::tuple(quads[0].x, quads[0].y, quads[0].srcX),
              std::tuple(float(sx(40) + c.x), float(sy(45) + c.y), 32.0f * c.dir))
        << c.dir;
    a.Active = 0;
  }
}

TEST_F(Arrows, AWallEndsTheArrowOnItsCellAndOffTheMapNothingIsDrawn) {
  Map[1].Tile(43, 45).Type = 1;
  Arrow[1].Range = 20;
  FlyingArrowRec& a = shoot(2, 1, 40, 45, 2);
  int frames = 0, drawn = 0;
  while (a.Active && frames < 50) {
    frame();
    clear();
    DrawPlayerArrows(2);
    drawn += static_cast<int>(quads.size());
    ++frames;
  }
  EXPECT_EQ(frames, 10);  // 100 pixels: column 43
  EXPECT_EQ(drawn, 10);
  EXPECT_EQ(quads.at(0).x, float(sx(40) + 100));

  // Leftward past column 0: ended by its range, never drawn off the map.
  FlyingArrowRec& b = shoot(2, 1, 0, 45, 3);
  frames = drawn = 0;
  while (b.Active && frames < 100) {
    frame();
    clear();
    DrawPlayerArrows(2);
    drawn += static_cast<int>(quads.size());
    ++frames;
  }
  EXPECT_EQ(drawn, 3);  // on column 0 for its first three steps only
}

TEST_F(Arrows, OnlyTheShootersOwnHitIsReportedAndLaterArrowsWaitAFrame) {
  MapNpc[3].Num = 1;
  MapNpc[3].X = 50;
  MapNpc[3].Y = 42;
  // The local player's arrows: one that reaches the NPC in its first step, one behind it.
  FlyingArrowRec& first = shoot(1, 1, 50, 42, 1);
  FlyingArrowRec& second = shoot(1, 2, 50, 47, 1);
  frame();
  const auto hit = DrawPlayerArrows(1);
  ASSERT_TRUE(hit);
  EXPECT_EQ(std::tuple(hit->Kind, hit->Target, hit->X, hit->Y), std::tuple(1, 3, 50, 42));
  EXPECT_EQ(first.Active, 0);
  EXPECT_EQ(std::tuple(second.Active, second.OffsetY), std::tuple(1, 0));
  frame();
  EXPECT_FALSE(DrawPlayerArrows(1));
  EXPECT_EQ(second.OffsetY, 10);

  // Another player's arrow on a player: ended, nothing to report.
  FlyingArrowRec& theirs = shoot(2, 1, 50, 50, 0);
  frame();
  EXPECT_FALSE(DrawPlayerArrows(2));
  EXPECT_EQ(theirs.Active, 0);
  // The local player's on another player: kind 0 and that player.
  shoot(1, 1, 45, 45, 2);
  second.Active = 0;
  frame();
  const auto onPlayer = DrawPlayerArrows(1);
  ASSERT_TRUE(onPlayer);
  EXPECT_EQ(std::tuple(onPlayer->Kind, onPlayer->Target, onPlayer->X, onPlayer->Y), std::tuple(0, 2, 45, 45));
  // Over the shooter's own tile: it flies on and nothing is reported.
  FlyingArrowRec& over = shoot(1, 1, 50, 50, 2);
  frame();
  EXPECT_FALSE(DrawPlayerArrows(1));
  EXPECT_EQ(std::tuple(over.Active, over.OffsetX), std::tuple(1, 10));
}

TEST_F(Arrows, AnArrowTypeOutsideTheTableDrawsNothing) {
  for (int num : {0, -1, MaxArrows + 1}) {
    FlyingArrowRec& a = shoot(2, 1, 40, 45, 0);
    a.ArrowNum = num;
    frame();
    clear();
    EXPECT_FALSE(DrawPlayerArrows(2));
    EXPECT_TRUE(quads.empty()) << num;
    EXPECT_EQ(a.Active, 0) << num;
  }
}

TEST_F(Arrows, AFlyingArrowIsDrawnFromTheArrowSheet) {
  // The sample world's sheet in the program folder, as an installation has it.
  const auto& pictures = samples::samplePictures();
  const auto sheet = std::find_if(pictures.begin(), pictures.end(), [](const auto& p) { return p.slot == 5; });
  ASSERT_NE(sheet, pictures.end());
  std::string error;
  ASSERT_TRUE(samples::writeSamplePicture(folder.path(), *sheet, error)) << error;

  Arrow[1].Pic = 0;
  shoot(2, 1, 40, 45, 2);  // flying right, still in its first cell
  constexpr uint32_t Ground = 0xFF306020u;
  D3DDevice->Clear(Ground);
  DrawPlayerArrows(2);
  int drawn = 0, white = 0;
  for (int y = sy(45); y < sy(45) + 32; ++y)
    for (int x = sx(40); x < sx(40) + 32; ++x) {
      const uint32_t c = D3DDevice->pixel(x, y) & 0xFFFFFFu;
      drawn += c != (Ground & 0xFFFFFFu);
      white += c == 0xFFFFFFu;
    }
  // The arrow's shape, with the ground seen around it: not a plain square.
  EXPECT_GT(drawn, 40);
  EXPECT_LT(drawn, 32 * 32 / 3);
  EXPECT_EQ(white, 0);
  EXPECT_EQ(D3DDevice->pixel(sx(40) + 2, sy(45) + 2) & 0xFFFFFFu, Ground & 0xFFFFFFu) << "the cell's clear corner";
}

class ArrowsLoopback : public Arrows {
 protected:
  void SetUp() override {
    Arrows::SetUp();
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    Socket().close();
    Arrows::TearDown();
  }
  testserver::TestServer server;
};

TEST_F(ArrowsLoopback, TheWorldFrameSendsOneArrowhitPerHit) {
  MapNpc[3].Num = 1;
  MapNpc[3].X = 50;
  MapNpc[3].Y = 46;
  shoot(1, 1, 50, 49, 1);  // flying up onto the NPC over ten frames
  shoot(2, 1, 46, 46, 2);  // another player's, onto the same NPC: not ours to report
  for (int i = 0; i < 20; ++i) {
    frame();
    game::cameraAndWorld();
  }
  EXPECT_EQ(testsupport::takeReceived(server, 1), (std::vector<std::string>{"arrowhit 1 3 50 46"}));
}

}  // namespace
