// The player figure: cells by direction and pose, the mount, concealment and
// the layers' order.
#include "game/player_paperdoll.h"

#include "game/map_tiles.h"
#include "world_fixture.h"

namespace {

using worldtest::argb;

class Paperdoll : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    Player[1].Sprite = 1;
    Player[1].Gender = 1;
    Player[1].SkinR = 200;
    Player[1].SkinG = 150;
    Player[1].SkinB = 100;
    // The eyes always open.
    platform::setRandomSource([] { return 0.5; });
  }
  // The body quad: the skin-tinted cell above the eyes' and head's bands.
  std::vector<worldtest::DrawnQuad> bodies() const {
    std::vector<worldtest::DrawnQuad> out;
    for (const auto& q : on(113))
      if ((q.argb & 0xFFFFFF) == 0xC89664 && q.srcY < 384) out.push_back(q);
    return out;
  }
  static void wearMount() {
    Item[2].Pic = 1;
    Player[1].Inv[3].Num = 2;
    Player[1].WeaponSlot = 3;
  }
  void draw(bool upper = false) {
    clear();
    DrawPlayer(1, upper);
  }
};

struct PoseCase {
  const char* what;
  uint8_t dir, action, walkFrame, hit;
  int srcX, srcY;  // the body cell after the fold
};

TEST_F(Paperdoll, EachDirectionAndPoseShowsItsCell) {
  const PoseCase cases[] = {
      {"standing up", 0, 0, 0, 0, 0, 0},
      {"standing down", 1, 0, 0, 0, 8 * 64, 0},
      {"standing left", 2, 0, 0, 0, 16 * 64, 0},
      {"standing right", 3, 0, 0, 0, 24 * 64, 0},
      {"walking right", 3, 0, 3, 0, 27 * 64, 0},
      {"hit facing down", 1, 0, 0, 10, 13 * 64, 0},
      {"swing up", 0, 1, 0, 0, 0, 64},                     // cell 32: second row
      {"swing right", 3, 1, 0, 0, 12 * 64, 64},            // cell 44
      {"bow left", 2, 2, 0, 0, 16 * 64, 64},               // cell 48
      {"crossbow down", 1, 3, 0, 0, 76 * 64 - 2048, 128},  // third row, x still past 2048
      {"cast right", 3, 4, 0, 0, 92 * 64 - 2048, 128},
  };
  for (const PoseCase& c : cases) {
    PlayerRec& me = Player[1];
    me.Dir = c.dir;
    me.ActionState = c.action;
    me.ActionTick = static_cast<int32_t>(clock.now());
    me.ActionFrame = 0;
    me.ActionFrameTime = 0;
    me.WalkFrame = c.walkFrame;
    me.HitKind = c.hit;
    draw();
    const auto b = bodies();
    ASSERT_EQ(b.size(), 1u) << c.what;
    EXPECT_EQ(b[0].srcX, c.srcX) << c.what;
    EXPECT_EQ(b[0].srcY, c.srcY) << c.what;
    EXPECT_EQ(b[0].x, OwnScreenX - 16) << c.what;
    EXPECT_EQ(b[0].y, OwnScreenY - 32) << c.what;
    EXPECT_EQ(b[0].h, 64) << c.what;
  }
}

TEST_F(Paperdoll, AMountedPlayerRidesTwelvePixelsHigherWithoutItsShadow) {
  wearMount();
  for (uint8_t dir = 0; dir < 4; ++dir) {
    Player[1].Dir = dir;
    draw();
    const auto b = bodies();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].y, OwnScreenY - 12 - 32);
    EXPECT_EQ(b[0].h, 42);  // the lower pass draws the upper-pass way
    for (const auto& q : on(113)) EXPECT_FALSE(q.srcX == 0 && q.srcY == 768) << "no figure shadow";
    const auto mount = on(126);
    ASSERT_EQ(mount.size(), 2u);
    const bool side = dir >= 2;
    // Up and down the mount goes under the rider before it; sideways over it.
    const int x = side ? OwnScreenX - 16 : OwnScreenX - 15;
    const int y = side ? OwnScreenY - 12 - 32 : OwnScreenY - 12;
    EXPECT_EQ(mount[0].x, x);
    EXPECT_EQ(mount[0].y, side ? y + 35 : y + 6);
    EXPECT_EQ(static_cast<uint32_t>(mount[0].argb) >> 24, 40u);
    EXPECT_EQ(mount[1].y, side ? y + 12 : y - 14);
    size_t mountAt = 0, bodyAt = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
      if (quads[i].slot == 126 && mountAt == 0) mountAt = i + 1;
      if (quads[i].slot == 113 && bodyAt == 0) bodyAt = i + 1;
    }
    EXPECT_EQ(mountAt < bodyAt, !side) << int(dir);
  }
}

TEST_F(Paperdoll, ConcealedPlayersAreFaintForStaffAndThemselvesOnly) {
  place(2, "Ty", 51, 50);
  Player[2].Sprite = 1;
  Player[2].Gender = 1;
  Player[2].SkinR = 200;
  Player[2].SkinG = 150;
  Player[2].SkinB = 100;
  Player[2].Hidden = 1;
  MyTarget = -2;
  bool upper = false;
  DrawPlayer(2, upper);
  EXPECT_EQ(MyTarget, -1);  // the target becomes the local player itself, chosen as a player
  auto alphas = [this] {
    std::vector<uint32_t> a;
    for (const auto& q : bodies()) a.push_back(static_cast<uint32_t>(q.argb) >> 24);
    return a;
  };
  EXPECT_EQ(alphas(), std::vector<uint32_t>{0u});
  Player[1].Access = 2;
  clear();
  DrawPlayer(2, upper);
  EXPECT_EQ(alphas(), std::vector<uint32_t>{100u});
  Player[1].Access = 0;
  Player[1].Hidden = 1;
  draw();
  EXPECT_EQ(alphas(), std::vector<uint32_t>{100u});
}

TEST_F(Paperdoll, WithoutBodiesOnlyTheItemsAreDrawnUnmoved) {
  Item[5].Pic = 7;
  TextureState[407] = {true, true};
  Player[1].Inv[4].Num = 5;
  Player[1].EquipSlot5 = 4;
  Player[1].Dir = 1;
  draw();
  ASSERT_EQ(on(407).size(), 1u);
  EXPECT_EQ(on(407)[0].x, OwnScreenX - 16);
  EXPECT_EQ(on(407)[0].y, OwnScreenY - 32);
  ServerSetting16 = 1;
  draw();
  EXPECT_TRUE(on(113).empty());
  ASSERT_EQ(on(407).size(), 1u);
  EXPECT_EQ(on(407)[0].x, OwnScreenX);
  EXPECT_EQ(on(407)[0].y, OwnScreenY);
  // A missing item sheet draws nothing.
  TextureState[407] = {false, true};
  draw();
  EXPECT_TRUE(on(407).empty());
}

TEST_F(Paperdoll, SpriteNumbersPastEverySheetKeepTheFiguresBandsInOrder) {
  // The head lies 576 rows and the eyes 384 rows below the body, on whichever band.
  const struct {
    int32_t sprite;
    bool below;  // the band lies before the sheet's top
  } cases[] = {{3, false}, {INT32_MAX, false}, {INT32_MAX / 192 + 2, false}, {0, true}, {INT32_MIN, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sprite);
    Player[1].Sprite = c.sprite;
    draw();
    const auto cells = on(113);
    ASSERT_EQ(cells.size(), 6u);  // shadow, body, head, eyes, then head and eyes again
    const float body = cells[1].srcY;
    EXPECT_EQ(body < 0, c.below);
    EXPECT_EQ(cells[2].srcY, body + 576);
    EXPECT_EQ(cells[3].srcY, body + 384);
  }
}

TEST_F(Paperdoll, OnMoralOneMapsTheHeadItemGivesWayToTheHair) {
  Item[6].Pic = 8;
  TextureState[408] = {true, true};
  Player[1].Inv[5].Num = 6;
  Player[1].EquipSlot3 = 5;
  for (uint8_t moral : {0, 1}) {
    Map[1].Moral = moral;
    draw();
    EXPECT_EQ(on(408).size(), moral == 1 ? 0u : 1u);
    // Twice: with the body and again over the items.
    EXPECT_EQ(on(115).size(), moral == 1 ? 2u : 0u);
  }
}

TEST_F(Paperdoll, TheTargetMarkerTurnsUnderTheTarget) {
  Player[1].Targeted = true;
  draw();
  ASSERT_EQ(on(4).size(), 1u);
  EXPECT_EQ(on(4)[0].srcY, 160);
  EXPECT_EQ(on(4)[0].x, OwnScreenX - 16 - 3);
  EXPECT_EQ(GuildWarTarget, 1);
}

TEST_F(Paperdoll, ASwingStepsFourCellsThenThePoseEnds) {
  Player[1].Dir = 0;
  Player[1].ActionState = 1;
  Player[1].ActionTick = static_cast<int32_t>(clock.now());
  std::vector<int> cells;
  for (int t = 0; t <= 750; t += 50) {
    draw();
    UpdatePlayerPose(1);
    const auto b = bodies();
    cells.push_back(b.empty() ? -1 : static_cast<int>(b[0].srcX / 64 + (b[0].srcY / 64) * 32));
    clock.advance(50);
  }
  // Cells 32..35, a step once more than a quarter interval (150 ms) has passed
  // since the last one; the pose ends once more than the 600 ms interval has.
  EXPECT_EQ(cells[0], 32);
  EXPECT_EQ(cells[3], 32);
  EXPECT_EQ(cells[4], 33);
  EXPECT_EQ(cells[8], 34);
  EXPECT_EQ(cells[12], 35);
  EXPECT_EQ(cells[13], 35);
  EXPECT_EQ(cells[14], 0);
  EXPECT_EQ(Player[1].ActionState, 0);
}

TEST_F(Paperdoll, TheIdleBobRunsBetweenMinusTwoAndOne) {
  std::vector<int> bob;
  for (int i = 0; i < 7; ++i) {
    clock.advance(201);
    UpdatePlayerPose(1);
    bob.push_back(Player[1].BobOffset);
  }
  EXPECT_EQ(bob, (std::vector<int>{-1, -2, -1, 0, 1, 0, -1}));
  Player[1].Moving = true;
  clock.advance(201);
  UpdatePlayerPose(1);
  EXPECT_EQ(Player[1].BobOffset, 0);
}

TEST_F(Paperdoll, TheWeaponSitsByTheCellsOffsetTable) {
  struct Case {
    int row, col, dx, dy;
  } cases[] = {{1, 0, -22, -46}, {1, 5, -25, -45}, {1, 30, 20, -10}, {2, 6, 12, 40},
               {2, 20, 0, 0},    {3, 10, 0, 0},    {3, 33, 15, -44}, {3, 40, 15, -60}};
  for (const Case& c : cases) {
    SheetRow = c.row;
    SrcRect.Left = c.col * 64;
    PlaceWeapon(1, 100, 200);
    EXPECT_EQ(WeaponX, 100 + c.dx) << c.row << "," << c.col;
    EXPECT_EQ(WeaponY, 200 + c.dy) << c.row << "," << c.col;
  }
  // A bow held up sits 16 left and 30 up, whatever the cell.
  Item[3].Data3 = 2;
  Player[1].Inv[1].Num = 3;
  Player[1].WeaponSlot = 1;
  PlaceWeapon(1, 100, 200);
  EXPECT_EQ(WeaponX, 84);
  EXPECT_EQ(WeaponY, 170);
}

}  // namespace
