// The party window and the aiming panel: what their packets and presses
// leave, and what they draw.
#include "gui/party_window.h"

#include <gtest/gtest.h>

#include "core/modConfig.h"
#include "dispatch/modHandleData.h"
#include "game/modDeviceUpkeep.h"
#include "gui/aim_panel.h"
#include "gui/screen_position.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "net/modClientTCP.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "support/gui_state.h"
#include "window_fixture.h"

namespace {

using menutest::Strings;
using pointertest::InGame;

using windowtest::receive;
using windowtest::startDevice;

// Works on its own copy, so the caller's fields stay whole. An n above the size would pad with
// empty strings instead of cutting.
std::vector<std::string> take(std::vector<std::string> f, size_t n) {
  f.resize(n);
  return f;
}

// Seventeen fields: five names, five lengths for the first bar, five for the second, then "9" and
// the shown flag. Member 3 is therefore spread over indices 2, 7 and 12: "Ola", "75.5" and "-5".
std::vector<std::string> partyFields(const std::string& shown) {
  return {"Ja", "", "Ola", "", "", "74.5", "0", "75.5", "0", "0", "20", "0", "-5", "0", "0", "9", shown};
}

class PartyWindowTest : public InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
  }
  // Call this before each draw that is to be counted: it empties both lists, so quads from an
  // earlier draw do not add to the next one. The device is started on the first call only, and
  // tests that draw nothing go without it.
  void record() {
    if (!D3DDevice) startDevice();
    quads.clear();
    texts.clear();
    render::recordQuads(&quads);
    render::recordTexts(&texts);
  }
  // The recorder holds pointers to this fixture's vectors, so they are taken back before the
  // vectors are destroyed.
  void TearDown() override {
    render::recordQuads(nullptr);
    render::recordTexts(nullptr);
    InGame::TearDown();
  }
  std::vector<render::DrawnQuad> quads;
  std::vector<render::DrawnText> texts;
};

TEST_F(PartyWindowTest, SendPartyFillsTheRowsAndItsLastFieldDecidesTheWindow) {
  receive("sendparty", partyFields("1"));
  EXPECT_TRUE(PartyWindow);
  EXPECT_EQ((std::array{PartyNames[1], PartyNames[3], PartyBar1[1], PartyBar1[3], PartyBar2[3]}),
            (std::array<std::string, 5>{"Ja", "Ola", "74.5", "75.5", "-5"}));
  receive("sendparty", partyFields("0"));
  EXPECT_FALSE(PartyWindow) << "field 17 at 0 hides it whatever field 16 says";
  // The cut packet still carries "9" in field 16, so a handler that read that field as the flag
  // would open the window here.
  receive("sendparty", take(partyFields("1"), 16));
  EXPECT_FALSE(PartyWindow) << "a packet short of field 17 changes nothing";
}

TEST_F(PartyWindowTest, TheStripFoldsTheRowsAndItsXLeavesTheParty) {
  receive("sendparty", partyFields("1"));
  down(GuiX + 800.0f, GuiY + 30.0f);
  EXPECT_TRUE(PartyWindowExpanded);
  EXPECT_TRUE(sent().empty());
  down(GuiX + 800.0f, GuiY + 50.0f);  // below the strip
  EXPECT_TRUE(PartyWindowExpanded);
  down(GuiX + 800.0f, GuiY + 30.0f, 2);  // the right button
  EXPECT_TRUE(PartyWindowExpanded);
  // One press does two things: it lands in the strip, which folds the expanded rows again, and it
  // hits the X, which hides the window and sends the packet.
  down(GuiX + 885.0f, GuiY + 30.0f);
  EXPECT_FALSE(PartyWindowExpanded) << "the X lies in the strip";
  EXPECT_FALSE(PartyWindow);
  EXPECT_EQ(sent(), (Strings{"leaveparty"}));
}

TEST_F(PartyWindowTest, RowsDrawNamesAndBarsRoundedHalfToEven) {
  receive("sendparty", partyFields("1"));
  record();
  DrawPartyWindow();
  EXPECT_EQ(quads.size(), 1u) << "folded: the strip alone";
  gui::testing::partyWindow().PartyWindowExpanded = true;
  record();
  DrawPartyWindow();
  // The strip, five rows, and two bars for each named member with a length above 0.
  std::vector<int> redBars, rows;
  for (const auto& q : quads) {
    // Rows and bars are told apart by height alone, 30 against 4, and the colour then picks out
    // one of the two kinds of bar. Row tops step by 31, from 37 to 161.
    if (q.h == 30) rows.push_back(static_cast<int>(q.y) - GuiY);
    if (q.h == 4 && static_cast<uint32_t>(q.argb) == 0x64FF0101u) redBars.push_back(q.w);
  }
  EXPECT_EQ(rows, (std::vector<int>{37, 68, 99, 130, 161}));
  // Both lengths end in .5 and go to the even neighbour: 74.5 down to 74, 75.5 up to 76. Rounding
  // half up would give 75 for the first.
  EXPECT_EQ(redBars, (std::vector<int>{74, 76}));
  int names = 0;
  for (const auto& t : texts) names += t.text == "Ja" || t.text == "Ola";
  EXPECT_EQ(names, 2);
  EXPECT_EQ(PartyBarLength("74.5"), 74);
  EXPECT_EQ(PartyBarLength("75.5"), 76);
  EXPECT_EQ(PartyBarLength("abc"), 0);
}

TEST_F(PartyWindowTest, TheMemberListFollowsUpdateAndRemove) {
  MaxPartyMembers = 3;
  // Slot 0 is unused, so three members need four elements.
  Player[1].Party.Members.assign(4, 0);
  receive("updatemembers", {"2", "3"});
  EXPECT_EQ(Player[1].Party.Members[2], 3);
  // Slot 4 would also lie past the end of the four-element vector.
  receive("updatemembers", {"4", "1"});    // past MaxPartyMembers
  receive("updatemembers", {"1", "256"});  // not a byte
  EXPECT_EQ(Player[1].Party.Members, (std::vector<uint8_t>{0, 0, 3, 0}));
  receive("removemembers", {});
  EXPECT_EQ(Player[1].Party.Members, (std::vector<uint8_t>{0, 0, 0, 0}));
  Player[1].Party.Members[1] = 2;
  receive("leaveparty211", {});
  EXPECT_EQ(Player[1].Party.Members[1], 0);
  LocalPlayerIndex = 0;
  // Player 0 gets a list of full size so that a wrongly accepted update would show up as a changed
  // value.
  Player[0].Party.Members.assign(4, 0);
  receive("updatemembers", {"1", "2"});
  EXPECT_EQ(Player[0].Party.Members[1], 0) << "before the login reply nothing changes";
}

TEST_F(PartyWindowTest, TheAimingPanelStaysParkedAndItsPressesNeedAttackChoice) {
  InitGameGui();
  EXPECT_EQ(AimPanelX, -200);
  record();
  DrawAimPanel();
  // Without this check the loop below would pass on an empty list.
  EXPECT_FALSE(quads.empty()) << "drawn every frame at its parked place";
  for (const auto& q : quads) EXPECT_LT(q.x, -40.0f);
  // A press where the panel would be does nothing while AttackChoice is off.
  gui::testing::aimPanel().AimPanelX = 10;
  down(10 + 100.0f, AimPanelY + 85.0f);
  EXPECT_EQ(AimTarget, 2);
  gui::testing::aimPanel().AttackChoice = true;
  down(10 + 100.0f, AimPanelY + 85.0f);
  EXPECT_EQ(std::tuple(AimTarget, AimMarkerX, AimMarkerY), std::tuple(4, 19, 110));
  // The list holds one packet for both presses, which also shows that the one made while
  // AttackChoice was off sent nothing.
  EXPECT_EQ(sent(), (Strings{"wyborataku|4"}));
  down(10 + 145.0f, AimPanelY + 20.0f);
  EXPECT_TRUE(AimPanelPinned);
  down(10 + 145.0f, AimPanelY + 5.0f);
  EXPECT_FALSE(AttackChoice);
}

TEST_F(PartyWindowTest, TheAimingPanelDrawsTheChoiceAndNothingAtZero) {
  gui::testing::aimPanel().AimPanelX = 10;
  gui::testing::aimPanel().AimPanelY = 300;
  gui::testing::aimPanel().AimTarget = 1;
  gui::testing::aimPanel().AimMarkerDrawX = 112;
  record();
  DrawAimPanel();
  int pressed = 0;
  // The pressed picture is known by its source row 192 and sits 7 below the panel's top, 300 + 7 =
  // 307.
  for (const auto& q : quads)
    if (q.textured && q.srcY == 192 && q.y == 307.0f) ++pressed;
  EXPECT_EQ(pressed, 1);
  bool bar = false;
  // The bar takes its width straight from AimMarkerDrawX and lies 140 below the panel's top.
  for (const auto& q : quads) bar |= !q.textured && q.y == 440.0f && q.w == 112;
  EXPECT_TRUE(bar);
  gui::testing::aimPanel().AimTarget = 7;
  record();
  DrawAimPanel();
  for (const auto& q : quads) EXPECT_NE(q.srcY, 192) << "no choice outside 1 to 4";
  // Zero is the one place tested that stops the drawing; the parked -200 still draws.
  gui::testing::aimPanel().AimPanelX = 0;
  record();
  DrawAimPanel();
  EXPECT_TRUE(quads.empty());
}

}  // namespace
