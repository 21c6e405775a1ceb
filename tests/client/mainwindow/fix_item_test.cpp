// The repair window that nothing opens: its lines and its request.
#include "mainwindow/frmFixItem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "support/gui_state.h"

namespace {

using menutest::Strings;

// Both windows are unloaded before the base fixture tears down the game state, so the next test
// starts with neither of them loaded.
class FixItem : public pointertest::InGame {
 protected:
  void TearDown() override {
    frmFixItem::Unload();
    frmFlash::Unload();
    InGame::TearDown();
  }
};

TEST_F(FixItem, LinesNameEachSlotWithTheCurrencyAmountAndTheWornMark) {
  Item[3].Type = 15;
  // The arguments read slot, item, amount. Slot 2 gets 250 of item 3, the one with Type 15, so
  // only its line shows an amount; slot 3 is never filled.
  give(1, 2, 1);
  give(2, 3, 250);
  give(4, 5, 1);
  Player[1].WeaponSlot = 4;
  Player[1].EquipSlot5 = 1;  // past the first four positions: no mark
  const struct {
    int slot;
    const char* line;
  } rows[] = {{1, "1> Rzecz2"}, {2, "2> Rzecz3 (250)"}, {3, "3> Empty"}, {4, "4> Rzecz5 (worn)"}};
  for (const auto& r : rows) EXPECT_EQ(frmFixItem::slotLine(r.slot), r.line);
  EXPECT_EQ(frmFixItem::form().lstItems.count(), 24);
  EXPECT_EQ(frmFixItem::form().lstItems.item(1)->text(), "2> Rzecz3 (250)");
}

TEST_F(FixItem, TheRepairAsksForTheChosenLinesSlotAndCancelClosesTheWindow) {
  connect();
  gui::testing::shopWindow().SellShopNum = 3;
  // Rows count from 0 and slots from 1, so row 6 asks for slot 7, after the shop number 3.
  frmFixItem::form().lstItems.setCurrentRow(6);
  frmFixItem::picFix_Click();
  EXPECT_EQ(sent(), Strings{"fixitem|3|7"});
  frmFixItem::form().picCancel.onClick();
  EXPECT_FALSE(frmFixItem::form().isVisible());
  // Cancel hides the window at once, but the unload is checked only after pending events have run.
  QCoreApplication::processEvents();
  EXPECT_FALSE(frmFixItem::loaded());
  EXPECT_EQ(frmFlash::form().windowTitle(), "Flash Event");
}

}  // namespace
