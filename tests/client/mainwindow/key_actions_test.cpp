// Keys as game actions, through the window's key events on a fake clock: the
// quit question, picking up, the attack key, the arrow keys' held flags and
// Shift.
#include "mainwindow/key_actions.h"

#include <gtest/gtest.h>

#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/ui_flags.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/exit_routine.h"
#include "gui/input_box.h"
#include "gui/tutorial_hints.h"
#include "mainwindow/menu_fixture.h"
#include "platform/clock.h"
#include "support/gui_state.h"

namespace {

using namespace menutest;

// Windows virtual-key codes, the form in which the key handlers take their keys.
constexpr int16_t Esc = 27, Space = 32, Shift = 16, Ctrl = 17, Left = 37, Up = 38, Right = 39, Down = 40;

class KeyActions : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    MenuRunning = false;
    MaxPlayers = 2;
    // Players are counted from 1, so two players need three records; slot 0 stays unused.
    Player.assign(3, PlayerRec{});
    LocalPlayerIndex = 1;
    SetPlayerName(1, "Gracz");
    MaxItems = 10;  // the bag getters compare item numbers with it
    Player[1].X = 4;  // no map to check the setters against
    Player[1].Y = 6;
    // The clock starts well above zero, so a tick still at 0 means "not set" and can't be mistaken
    // for a recorded time.
    clock.set(100000);
  }
  void down(int16_t key) { frmHalcyra::Form_KeyDown(key, 0); }
  void up(int16_t key) { frmHalcyra::Form_KeyUp(key, 0); }
  PlayerRec& me() { return Player[1]; }
  platform::FakeClock clock;
};

TEST_F(KeyActions, EscAsksWhetherToQuitOnDownAndUpAlsoInTheMenus) {
  MenuRunning = true;
  down(Esc);
  EXPECT_TRUE(InputBoxOpen);
  EXPECT_EQ(InputBoxCaption, platform::cp("Wyjście"));
  EXPECT_EQ(InputBoxPrompt, platform::cp("Czy na pewno chcesz wyjść teraz z Tarvolis?"));
  // Only the identity of the accept action is compared; it is not run, so the test does not quit
  // anything.
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptQuit));
  EXPECT_FALSE(InputBoxHasField);
  CloseInputBox();
  // The box was closed just before, so it is the key-up alone that opens it again.
  up(Esc);
  EXPECT_TRUE(InputBoxOpen);
  EXPECT_TRUE(guitest::inputBoxAccepts(&gui::acceptQuit));
  // During a map transfer the key-down still asks.
  CloseInputBox();
  AwaitingMap = true;
  down(Esc);
  EXPECT_TRUE(InputBoxOpen);
}

TEST_F(KeyActions, SpaceSendsTheTileAndPicksUpAtMostEvery250MsWithAnEmptyChatLine) {
  connect();
  gui::testing::tutorialHints().PickUpHintState = 1;
  gui::testing::chatPanel().MyText = "czesc";
  down(Space);
  // Reading sent() also empties it: the next check lists only the packets of the second press.
  EXPECT_EQ(sent(), (Strings{"xy|4|6"}));
  EXPECT_EQ(PickUpHintState, 1);
  gui::testing::chatPanel().MyText = "  ";  // blanks count as empty
  down(Space);
  EXPECT_EQ(sent(), (Strings{"xy|4|6", "mapgetitem"}));
  EXPECT_EQ(PickUpHintState, 2);
  // The waits add up from the last pick-up: 200 and then 250 ms are refused, 251 picks. The limit
  // is therefore strict, and a refused press does not start the wait anew. The last row waits 251
  // ms from the third row's pick-up and picks again.
  struct Row {
    uint32_t after;
    bool picks;
  } rows[] = {{200, false}, {50, false}, {1, true}, {251, true}};
  for (const Row& r : rows) {
    clock.advance(r.after);
    down(Space);
    EXPECT_EQ(sent(), r.picks ? (Strings{"xy|4|6", "mapgetitem"}) : (Strings{"xy|4|6"})) << r.after;
  }
  // Key-up picks nothing up, nor does Space in the menus.
  clock.advance(1000);
  // The 250 ms wait has long run out here, so it can't be what keeps these two presses silent.
  up(Space);
  MenuRunning = true;
  down(Space);
  EXPECT_TRUE(sent().empty());
}

TEST_F(KeyActions, CtrlHoldsTheAttackUnlessItemTwoIsTheWeaponAndSlidesAtMostEverySecond) {
  // Bag slot 3 holds item 2, and WeaponSlot names the slot, not the item. Putting item 7 in the
  // same slot further down is thus enough to change the weapon.
  SetPlayerInvItemNum(1, 3, 2);
  me().WeaponSlot = 3;
  down(Ctrl);
  EXPECT_FALSE(ControlDown);
  SetPlayerInvItemNum(1, 3, 7);
  down(Ctrl);
  EXPECT_TRUE(ControlDown);
  EXPECT_EQ(SlideTick, 0);  // standing: no slide
  me().Moving = true;
  down(Ctrl);
  EXPECT_EQ(SlideTick, 100000);
  // At 101000 exactly 1000 ms have passed since the slide and the tick stays; at 101001 it moves.
  // The wait must be longer than a second, not equal to it.
  clock.advance(1000);
  down(Ctrl);
  EXPECT_EQ(SlideTick, 100000);
  clock.advance(1);
  down(Ctrl);
  EXPECT_EQ(SlideTick, 101001);
}

TEST_F(KeyActions, AnArrowKeyHoldsItsDirectionAndClosesTheChatLineAndWindows) {
  struct Row {
    int16_t key;
    bool* flag;
  } rows[] = {{Left, &DirLeft}, {Up, &DirUp}, {Right, &DirRight}, {Down, &DirDown}};
  for (const Row& r : rows) {
    // Lets go of the direction held by the row before; without it the sum of the four flags would
    // be 2 in the second row.
    actions::resetKeyActions();
    ChatLineOpen = 1;
    gui::testing::chatPanel().ChatPanelExpanded = 1;
    gui::testing::chatPanel().MyText = "tekst";
    CustomWindow = true;
    CustomWindowName = "okno";
    StallViewOpen = true;
    OwnCastStart = 99000;
    // The release comes first, while no direction is held, so a flag set by the key-up would be
    // caught before the key-down sets it.
    up(r.key);
    EXPECT_FALSE(*r.flag) << "key-up holds nothing";
    down(r.key);
    EXPECT_TRUE(*r.flag) << r.key;
    // The bools add up as 0 or 1, so a sum of 1 means no other direction is held.
    EXPECT_EQ(DirLeft + DirUp + DirRight + DirDown, 1);
    EXPECT_EQ(ChatLineOpen, 0);
    EXPECT_EQ(ChatPanelExpanded, 0);
    EXPECT_EQ(MyText, "tekst");
    EXPECT_FALSE(CustomWindow);
    EXPECT_EQ(CustomWindowName, "CLOSED");
    EXPECT_FALSE(StallViewOpen);
    EXPECT_EQ(OwnCastStart, 0);
  }
  // The configured movement keys are not the arrows.
  actions::resetKeyActions();
  // 'W' is code 87, while the up arrow is 38: a letter key does not set DirUp here.
  down('W');
  EXPECT_FALSE(DirUp);
}

TEST_F(KeyActions, AnArrowKeyDoesLessWithTheStallOpenDuringAnAttackOrLocked) {
  // The own stall open for buyers: a viewed stall closes, nothing else.
  me().StallSign = true;
  ChatLineOpen = 1;
  StallViewOpen = true;
  down(Left);
  EXPECT_FALSE(DirLeft);
  EXPECT_FALSE(StallViewOpen);
  EXPECT_EQ(ChatLineOpen, 1);
  // Each block undoes its own condition, so the next one tests a single cause.
  me().StallSign = false;

  me().ActionState = 1;  // swinging
  StallViewOpen = true;
  down(Left);
  EXPECT_FALSE(DirLeft);
  EXPECT_TRUE(StallViewOpen);
  EXPECT_EQ(ChatLineOpen, 1);
  me().ActionState = 0;

  // Locked by the server: not even Shift counts on its key-down.
  me().MoveBlocked = true;
  // Shift counts only for staff, so without this access level the false below would say nothing
  // about the lock. The key-up does not look at the lock, which is why it sets the flag in the
  // end.
  SetPlayerAccess(1, 1);
  down(Left);
  down(Shift);
  EXPECT_FALSE(DirLeft);
  EXPECT_FALSE(ShiftDown);
  up(Shift);
  EXPECT_TRUE(ShiftDown);
}

TEST_F(KeyActions, ShiftForStaffOnDownAndUpUndoesTheEditorsLastChange) {
  down(Shift);
  EXPECT_FALSE(ShiftDown) << "level 0";
  SetPlayerAccess(1, 1);
  MenuRunning = true;
  down(Shift);
  EXPECT_FALSE(ShiftDown) << "in the menus";
  MenuRunning = false;
  down(Shift);
  EXPECT_TRUE(ShiftDown);
  // Cleared by hand, so the true after the release can only come from the key-up.
  ShiftDown = false;
  up(Shift);
  EXPECT_TRUE(ShiftDown);

  SetPlayerMap(1, 1);
  // Map 1 needs a vector of at least two entries; taking the larger size keeps one that is already
  // longer from being cut.
  Map.resize(std::max<size_t>(Map.size(), 2));
  MapBackup.resize(std::max<size_t>(MapBackup.size(), 2));
  Map[1].CreateGrid(3, 3);
  MapBackup[1].CreateGrid(3, 3);
  // The map holds 5 and the backup 7, so the tile tells whether the backup was copied back: it
  // stays 5 outside the editor and turns 7 in it.
  Map[1].Tile(1, 2).Ground = 5;
  MapBackup[1].Tile(1, 2).Ground = 7;
  down(Shift);
  EXPECT_EQ(Map[1].Tile(1, 2).Ground, 5) << "not in the editor";
  InMapEditor = true;
  up(Shift);
  EXPECT_EQ(Map[1].Tile(1, 2).Ground, 7);
  InMapEditor = false;
}

TEST_F(KeyActions, DuringAMapTransferShiftAndCtrlOnlyClearTheirFlags) {
  connect();
  SetPlayerAccess(1, 1);
  // Both flags start set, and the access level would let Shift count, so finding them false shows
  // that the transfer cleared them.
  ShiftDown = ControlDown = true;
  AwaitingMap = true;
  down(Shift);
  down(Ctrl);
  down(Left);
  down(Space);
  EXPECT_FALSE(ShiftDown);
  EXPECT_FALSE(ControlDown);
  EXPECT_FALSE(DirLeft);
  EXPECT_TRUE(sent().empty());
}

TEST_F(KeyActions, EveryKeyDownOrUpClosesTheTop100List) {
  const int16_t keys[] = {Left, Space, Shift, Ctrl, Esc};
  for (const int16_t key : keys) {
    for (const bool pressed : {true, false}) {
      // Opened again for each key and direction, since the event before has closed it.
      gui::testing::top100List().Top100Window = true;
      AwaitingMap = pressed && key == Shift;  // a key-down also while a map is on its way
      pressed ? down(key) : up(key);
      EXPECT_FALSE(Top100Window) << key << (pressed ? " down" : " up");
    }
  }
  AwaitingMap = false;
}

}  // namespace
