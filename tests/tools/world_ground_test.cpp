// The items on the sample world's ground, played through the client: Space
// picks up what lies on the player's tile, the bag's drop puts an item or part
// of a stack there, and the map's item list and the bag follow; a full bag or a
// worn item is refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/ui_flags.h"
#include "gui/bag_window.h"
#include "gui/gui_buttons.h"
#include "gui/input_box.h"
#include "support/gui_state.h"
#include "mainwindow/key_actions.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "testserver/world_ground.h"
#include "testserver/world_npcs.h"
#include "testserver/world_trade.h"
#include "tools/staff_world_fixture.h"  // tests/tools

namespace {

using testserver::WorldGround;

constexpr int Meadow = 1;
constexpr int Gold = 1, Arrows = 3, Ring = 5, Potions = 7;

class TheGroundOfTheSampleWorld : public testsupport::StaffWorldFixture {
 protected:
  void SetUp() override {
    StaffWorldFixture::SetUp();
    clock.set(100000);
    world.npcs().setInterval(0);
    ASSERT_TRUE(enterAs("gracz"));
    MenuRunning = false;
  }
  static int32_t bag(int slot) { return GetPlayerInvItemNum(LocalPlayerIndex, slot); }
  static int32_t amount(int slot) { return GetPlayerInvItemValue(LocalPlayerIndex, slot); }
  // Space, a while after the last one.
  void space() {
    clock.advance(300);
    HandleKeyUpDown(true, 32, 0);
    HandleKeyUpDown(false, 32, 0);
  }
  // The bag's drop of a slot; a stack asks how many first.
  static void drop(int slot, const std::string& typed = "") {
    SelectedInvSlot = slot;
    DropSelectedItem();
    if (!InputBoxOpen) return;
    gui::testing::inputBox().InputBoxText = typed;
    HandleGuiCommand(22);
  }
  // The map-item slot whose item the client shows on a tile, 0 when none.
  static int shownAt(int item, int x, int y) {
    for (int k = 1; k <= MaxMapItems; ++k) {
      const MapItemRec& m = MapItem[static_cast<size_t>(k)];
      if (m.Num == item && m.X == x && m.Y == y && m.VanishDone) return k;
    }
    return 0;
  }

  platform::FakeClock clock;
};

TEST_F(TheGroundOfTheSampleWorld, TheCoinsOnTheRoadGoIntoTheGoldAndOffTheMapsList) {
  ASSERT_EQ(MapItem[1].Num, Gold);
  ASSERT_TRUE(walk({{13, 9}, {13, 10}}));
  ASSERT_EQ(amount(1), 250);
  space();
  ASSERT_TRUE(waitFor([] { return amount(1) == 251; })) << "into the gold the bag holds";
  ASSERT_TRUE(waitFor([] { return !MapItem[1].VanishDone; })) << "taken from the map: it rises and goes";
  EXPECT_EQ(world.ground().at(Meadow, 1).item, 0);
  EXPECT_EQ(bag(8), 0) << "no new slot for a stack";

  // The map's list on the next entry comes without them.
  SendNeedMap(false);
  ASSERT_TRUE(waitFor([] { return MapItem[1].Num == 0; }));
  EXPECT_EQ(MapItem[2].Num, 2);
}

TEST_F(TheGroundOfTheSampleWorld, TheRingOnTheRoadIsGrabbedAndDroppedAgain) {
  for (int i = 0; i < 9; ++i) world.npcs().step();
  ASSERT_TRUE(waitFor([] { return MapItem[WorldGround::RingSlot].Num == Ring; }));
  ASSERT_TRUE(walk({{13, 9}, {14, 9}, {WorldGround::RingX, WorldGround::RingY}}));
  space();
  ASSERT_TRUE(waitFor([] { return bag(8) == Ring; })) << "into the first free slot";
  ASSERT_TRUE(waitFor([] { return !MapItem[WorldGround::RingSlot].VanishDone; }));
  EXPECT_FALSE(world.ground().ringLies());

  // Dropped where the player stands, in a slot of its own: the ring's slot stays the world's.
  drop(8);
  ASSERT_TRUE(waitFor([] { return bag(8) == 0; }));
  ASSERT_TRUE(waitFor([] { return MapItem[5].Num == Ring; }));
  EXPECT_EQ(std::tuple(MapItem[5].X, MapItem[5].Y, MapItem[5].DropDone), std::tuple(14, 8, false)) << "it bounces in";
  EXPECT_EQ(world.ground().at(Meadow, 5).item, Ring);

  // The world's next ring comes to its slot beside the dropped one; Space takes one at a time.
  for (int i = 0; i < 9; ++i) world.npcs().step();
  ASSERT_TRUE(waitFor([this] { return world.ground().ringLies(); }));
  EXPECT_EQ(world.ground().at(Meadow, 5).item, Ring);
  space();
  ASSERT_TRUE(waitFor([] { return bag(8) == Ring; }));
  EXPECT_FALSE(world.ground().ringLies());
  EXPECT_EQ(world.ground().at(Meadow, 5).item, Ring);
  space();
  ASSERT_TRUE(waitFor([] { return bag(9) == Ring; }));
  EXPECT_EQ(world.ground().at(Meadow, 5).item, 0);
}

TEST_F(TheGroundOfTheSampleWorld, AStackIsDroppedByTheAmountTypedAndPickedUpOntoItsStack) {
  const int x = GetPlayerX(LocalPlayerIndex), y = GetPlayerY(LocalPlayerIndex);
  ASSERT_EQ(std::tuple(bag(3), amount(3)), std::tuple(Potions, 5));
  drop(3, "2");
  ASSERT_TRUE(waitFor([] { return amount(3) == 3; }));
  ASSERT_TRUE(waitFor([&] { return MapItem[5].Num == Potions && MapItem[5].X == x && MapItem[5].Y == y; }));
  EXPECT_EQ(MapItem[5].Value, 2);
  space();
  ASSERT_TRUE(waitFor([] { return amount(3) == 5; }));
  EXPECT_EQ(world.ground().at(Meadow, 5).item, 0);
}

TEST_F(TheGroundOfTheSampleWorld, AFullBagAndAWornItemAreRefusedWithAMessage) {
  // Every free slot of the world's bag filled: the arrows by the pond find no room.
  testserver::WorldBag& held = world.trade().bag();
  testsupport::fill(held, 48);
  ASSERT_TRUE(walk({{13, 9}, {14, 9}, {15, 9}, {16, 9}, {17, 9}, {18, 9}, {19, 9}, {19, 10}}));
  space();
  ASSERT_TRUE(waitFor([] { return chatCount("Nie masz miejsca w plecaku.") > 0; }));
  EXPECT_EQ(world.ground().at(Meadow, 3).item, Arrows);
  EXPECT_EQ(shownAt(Arrows, 19, 10), 3) << "still on the map";

  // The worn axe stays in the bag.
  ASSERT_EQ(bag(7), 6);
  drop(7);
  ASSERT_TRUE(waitFor([] { return chatCount("Nie możesz upuścić przedmiotu, który nosisz.") > 0; }));
  EXPECT_EQ(held[7].item, 6);
  EXPECT_EQ(bag(7), 6);
  for (int k = 5; k <= WorldGround::Slots; ++k) EXPECT_EQ(world.ground().at(Meadow, k).item, 0) << k;
}

}  // namespace
