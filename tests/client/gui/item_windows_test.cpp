// The crafting window as the recording renderer sees it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/bank_window.h"
#include "gui/craft_window.h"
#include "gui/drawing_fixture.h"  // tests/gui
#include "gui/gui_buttons.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/screen_position.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using windowtest::ItemWindows;
using worldtest::argb;

TEST_F(ItemWindows, CraftCellsGlowWhileSomethingIsDragged) {
  gui::testing::craftWindow().CraftWindow = true;
  LayoutSkillSlots(GuiX, GuiY);
  CraftSlot[1].Id = 1;
  Player[1].Inv[1] = {.Num = 3, .Value = 1};
  gui::testing::craftWindow().CraftResultText = "Ulepsz Miecz";
  const auto cellBlue = [&] {
    const auto cells = rectsAt(GuiX + 210 + CraftSlot[2].X, GuiY + 250 + CraftSlot[2].Y);
    return cells.empty() ? -1 : static_cast<int>(static_cast<uint32_t>(cells[0].argb) & 0xFF);
  };
  draw(DrawCraftWindow);
  EXPECT_EQ(cellBlue(), 0);
  EXPECT_EQ(std::pair(PanelX, PanelY), std::pair(GuiX + 210, GuiY + 250));
  EXPECT_TRUE(hasText("Ulepsz Miecz"));
  gui::testing::slotBar().DragId = -1;
  for (int i = 0; i < 20; ++i) StepDragGlow();
  EXPECT_EQ(DragGlow, 150);
  draw(DrawCraftWindow);
  EXPECT_EQ(cellBlue(), 100);
  gui::testing::slotBar().DragId = 0;
  StepDragGlow();
  EXPECT_EQ(DragGlow, 140);
  draw(DrawCraftWindow);
  EXPECT_EQ(cellBlue(), 93);
}

}  // namespace
