// An item's icon: its square of the sheet of six, tinted and turned.
#include "gui/item_icon.h"

#include <cstdint>
#include <tuple>

#include "game/npc_drawing_fixture.h"  // tests/game

namespace {

using npctest::NpcDrawing;
using npctest::Q;
using npctest::q;
using worldtest::argb;

TEST_F(NpcDrawing, ItemIconsFromTheSheetOfSix) {
  Item[2].Pic = 13;
  int32_t angle = 45;
  DrawItemIcon(10, 20, 2, 1, 2, 3, 4, angle);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(q(quads[0]), Q(291, 10, 20, 32, 32, 32, 64, 32, 32, argb(4, 1, 2, 3)));
  EXPECT_EQ(std::tuple(quads[0].angle, quads[0].texW, quads[0].texH), std::tuple(45, 512, 2048));
  clear();
  for (int item : {0, -1, 11}) DrawItemIcon(10, 20, item, 255, 255, 255, 255, angle);
  EXPECT_TRUE(quads.empty());
  // The highest picture number still finds its square.
  Item[3].Pic = INT32_MAX;
  DrawItemIcon(10, 20, 3, 255, 255, 255, 255, angle);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(std::tuple(quads[0].srcX, quads[0].srcY), std::tuple(32.f, float(int64_t{INT32_MAX / 6} * 32)));
}

}  // namespace
