/*
 * Asks CanMove whether the local player may step onto a tile, and checks the answer and the side
 * effects against tables of cases. The WalkWorld fixture sets up shared globals such as Map,
 * Player, MapNpc and DoorOpen, and a case changes just those it needs before the call. CanMove
 * also writes to globals: it can close windows, ask for a neighbouring map or end an animation.
 * Loops that alter the map or the players therefore call SetUp again for each case, while the
 * other tests build on the state of their earlier calls, so their statement order matters.
 */
#include "actions/movement_legality.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/game_loop.h"
#include "support/walk_world.h"

namespace {

class MovementLegality : public testsupport::WalkWorld {};

TEST_F(MovementLegality, TheTargetTileDecides) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int x, y;
    bool tilesOnly;
    bool expected;
  } cases[] = {
      {"a plain tile", [] {}, 6, 5, false, true},
      {"chat line open", [] { ChatLineOpen = 1; }, 6, 5, false, false},
      {"a map awaited", [] { AwaitingMap = true; }, 6, 5, false, false},
      {"own stall being filled", [] { Player[1].StallOpen = true; }, 6, 5, false, false},
      {"map editor, off the map", [] { InMapEditor = true; }, -3, 40, false, true},
      {"map editor, chat line open",
       [] {
         InMapEditor = true;
         ChatLineOpen = 1;
       },
       6, 5, false, false},
      {"blocked, facing left at offset 0",
       [] {
         // A blocked tile is refused only once the slide offset reaches a limit that depends on
         // the facing. To the left, offset 0 still passes and -1 does not.
         Map[1].Tile(4, 5).Type = 1;
         SetPlayerDir(1, 2);
       },
       4, 5, false, true},
      {"blocked, facing left at offset -1",
       [] {
         Map[1].Tile(4, 5).Type = 1;
         SetPlayerDir(1, 2);
         Player[1].XOffset = -1;
       },
       4, 5, false, false},
      {"blocked, facing right at offset 1",
       [] {
         Map[1].Tile(6, 5).Type = 1;
         SetPlayerDir(1, 3);
         Player[1].XOffset = 1;
       },
       6, 5, false, false},
      {"blocked, facing down at -9",
       [] {
         // Facing down, the limit is -8 and not 0: -9 passes and -8 is refused, so the directions
         // do not mirror each other.
         Map[1].Tile(5, 6).Type = 1;
         SetPlayerDir(1, 1);
         Player[1].YOffset = -9;
       },
       5, 6, false, true},
      {"blocked, facing down at -8",
       [] {
         Map[1].Tile(5, 6).Type = 1;
         SetPlayerDir(1, 1);
         Player[1].YOffset = -8;
       },
       5, 6, false, false},
      {"blocked, facing up at -1",
       [] {
         Map[1].Tile(5, 4).Type = 1;
         SetPlayerDir(1, 0);
         Player[1].YOffset = -1;
       },
       5, 4, false, false},
      {"probe below uses the facing: left at 0",
       [] {
         // The tile asked about lies below, but the player faces left, so XOffset decides: 0
         // passes here and -1 is refused in the next row.
         Map[1].Tile(5, 6).Type = 1;
         SetPlayerDir(1, 2);
       },
       5, 6, true, true},
      {"probe below uses the facing: left at -1",
       [] {
         Map[1].Tile(5, 6).Type = 1;
         SetPlayerDir(1, 2);
         Player[1].XOffset = -1;
       },
       5, 6, true, false},
      {"class block for the class, NPC on it",
       [] {
         // Data2 = 1 lets the player in, while the next row leaves it 0 and is refused. The NPC on
         // the tile does not matter, so this verdict comes before the search for occupants.
         Map[1].Tile(6, 5) = TileRec{.Type = 10, .Data1 = 4, .Data2 = 1};
         MapNpc[1] = MapNpcRec{.Num = 3, .X = 6, .Y = 5};
       },
       6, 5, false, true},
      {"class block for other classes", [] { Map[1].Tile(6, 5) = TileRec{.Type = 10, .Data1 = 4}; }, 6, 5, false,
       false},
      {"guild block", [] { Map[1].Tile(6, 5).Type = 25; }, 6, 5, false, false},
      {"open door",
       [] {
         Map[1].Tile(6, 5).Type = 15;
         *DoorOpen.At(6, 5) = 1;
       },
       6, 5, false, true},
      {"closed door", [] { Map[1].Tile(6, 5).Type = 15; }, 6, 5, false, false},
      {"open key tile",
       [] {
         Map[1].Tile(6, 5).Type = 5;
         for (int x = 0; x < DoorOpen.Cols(); ++x)
           for (int y = 0; y < DoorOpen.Rows(); ++y) *DoorOpen.At(x, y) = 1;
       },
       6, 5, false, true},
      {"key tile outside the door table",
       [] {
         Map[1].Tile(6, 5).Type = 5;
         // The new table covers columns 0 to 5, so column 6 has no entry. The tile counts as
         // closed although every entry there is open.
         DoorOpen.Create(6, 6);
         for (int x = 0; x < 6; ++x)
           for (int y = 0; y < 6; ++y) *DoorOpen.At(x, y) = 1;
       },
       6, 5, false, false},
      {"another player on it", [] { place(4, 6, 5); }, 6, 5, false, false},
      {"another player on another map",
       [] {
         place(4, 6, 5);
         SetPlayerMap(4, 2);
       },
       6, 5, false, true},
      {"the local player's own tile", [] {}, 5, 5, false, true},
      {"an NPC on it", [] { MapNpc[7] = MapNpcRec{.Num = 2, .X = 6, .Y = 5}; }, 6, 5, false, false},
      {"an empty NPC slot there", [] { MapNpc[7] = MapNpcRec{.Num = 0, .X = 6, .Y = 5}; }, 6, 5, false, true},
      {"an NPC, tiles only", [] { MapNpc[7] = MapNpcRec{.Num = 2, .X = 6, .Y = 5}; }, 6, 5, true, true},
      {"walk-through with a player and an NPC",
       [] {
         Map[1].Tile(6, 5).Type = 27;
         place(4, 6, 5);
         MapNpc[7] = MapNpcRec{.Num = 2, .X = 6, .Y = 5};
       },
       6, 5, false, true},
  };
  for (const Case& c : cases) {
    // Wipes what the previous case left behind. Without it the AwaitingMap set by the third row
    // would refuse the later steps too.
    SetUp();
    c.arrange();
    EXPECT_EQ(CanMove(c.x, c.y, c.tilesOnly), c.expected) << c.what;
  }
}

TEST_F(MovementLegality, ADoubleTapWalksThroughPlayersButNotNpcs) {
  LastKeyDown = testsupport::VkRight;
  KeyRepeated = true;
  WalkKeyUpTick = static_cast<int32_t>(clock.now()) - 599;
  place(4, 6, 5);
  EXPECT_TRUE(CanMove(6, 5, false));
  MapNpc[2] = MapNpcRec{.Num = 1, .X = 6, .Y = 5};
  EXPECT_FALSE(CanMove(6, 5, false));
  // Emptying the slot leaves player 4 as the sole occupant, so the last refusal can come only from
  // the expired double tap.
  MapNpc[2].Num = 0;
  WalkKeyUpTick -= 1;  // 600 ms ago: too late
  EXPECT_FALSE(CanMove(6, 5, false));
}

TEST_F(MovementLegality, AMovementKeyClosesTheViewedStallAndMostScriptedWindows) {
  struct Case {
    const char* name;
    bool staysOpen;
  } cases[] = {{"TablicaOgloszen1", true}, {"TablicaOgloszen2", true}, {"ZalozGildie", true}, {"Sklep", false}};
  for (const Case& c : cases) {
    LastKeyDown = testsupport::VkUp;
    StallViewOpen = true;
    CustomWindow = true;
    CustomWindowName = c.name;
    // The answer is ignored, as only the side effects count here. The flags are set again in each
    // round because the call clears them.
    CanMove(5, 4, false);
    EXPECT_EQ(CustomWindow, c.staysOpen) << c.name;
    EXPECT_FALSE(StallViewOpen) << c.name;
  }
  // Tiles only, or the last key not a movement key: nothing closes.
  CustomWindowName = "Sklep";
  CustomWindow = true;
  // LastKeyDown is still the up key, so tilesOnly alone has to keep the window open. The next call
  // tests the other condition with key code 90.
  CanMove(5, 4, true);
  LastKeyDown = 65 + 25;
  CanMove(5, 4, false);
  EXPECT_TRUE(CustomWindow);
}

TEST_F(MovementLegality, EdgesAskForTheNeighbouringMapOnlyWhereThereIsOne) {
  struct Case {
    const char* what;
    int up, down, left, right;
    int dir;
    int x, y;
    bool asks;
  } cases[] = {
      {"top with a map above", 3, 0, 0, 0, 0, 5, -1, true},
      {"top without", 0, 0, 0, 0, 0, 5, -1, false},
      {"bottom facing down", 0, 3, 0, 0, 1, 5, 10, true},
      {"bottom facing left", 0, 3, 0, 0, 2, 5, 10, false},
      {"left edge", 0, 0, 3, 0, 2, -1, 5, true},
      {"right edge", 0, 0, 0, 3, 3, 10, 5, true},
      {"right edge without", 0, 0, 0, 0, 3, 10, 5, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Map[1].Up = c.up;
    Map[1].Down = c.down;
    Map[1].Left = c.left;
    Map[1].Right = c.right;
    // The facing matters as well as the tile: row 10 with a map below asks for it facing down, but
    // not facing left.
    SetPlayerDir(1, c.dir);
    EXPECT_FALSE(CanMove(c.x, c.y, true)) << c.what;
    EXPECT_EQ(AwaitingMap, c.asks) << c.what;
    if (c.asks) {
      // The player's own tile is normally allowed, so this refusal comes from AwaitingMap alone.
      EXPECT_FALSE(CanMove(5, 5, false)) << c.what << ": every call refuses while the map is awaited";
    }
  }
}

TEST_F(MovementLegality, AStepBreaksOffAMeleeAnimationButNotAShotOrACast) {
  me().ActionState = 2;
  SlideTick = static_cast<int32_t>(clock.now()) - 100;
  EXPECT_TRUE(CanMove(6, 5, false));  // within 400 ms of a slide
  EXPECT_EQ(me().ActionState, 2);

  // The slide is now 500 ms old, past its 400 ms, so a running animation counts again.
  clock.advance(400);
  Item[9].Data3 = 1;  // a bow
  // The weapon is found in two steps: the weapon slot names inventory slot 4, which holds item 9.
  // Slot 0 below means no weapon, which makes state 2 a melee animation.
  SetPlayerWeaponSlot(1, 4);
  SetPlayerInvItemNum(1, 4, 9);
  EXPECT_FALSE(CanMove(6, 5, false));
  SetPlayerWeaponSlot(1, 0);
  OwnCastStart = 5;
  EXPECT_FALSE(CanMove(6, 5, false));
  OwnCastStart = 0;
  EXPECT_TRUE(CanMove(6, 5, false));
  EXPECT_EQ(me().ActionState, 0);
}

}  // namespace
