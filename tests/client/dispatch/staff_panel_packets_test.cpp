/*
 * Feeds staff panel packets through HandleData and reads the resulting form state: names online,
 * server statistics, the map report and the script label. The fixture sends "maxinfo" before each
 * test, because the player list is checked against MaxPlayers. The lists differ in how they fill:
 * names online accumulate, while the map report starts afresh.
 */
#include "dispatch/staff_panel_packets.h"

#include "core/modTypes.h"
#include "dispatch_fixture.h"
#include "mapeditor/frmScript.h"
#include "quest/frmAdmin.h"
#include "quest/frmMapReport.h"
#include "quest/frmPanelPomocnika.h"

namespace {

using dispatchtest::DispatchTest;
using dispatchtest::inbound;
using Strings = std::vector<std::string>;

class StaffPanelPackets : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    HandleData(inbound("maxinfo", dispatchtest::maxInfoFields(3)));
  }
};

TEST_F(StaffPanelPackets, PlayersOnlineAppendToBothPanelsEmptyLinesToo) {
  // The same packet goes out twice, so six entries prove that the handler appends without
  // clearing.
  HandleData(inbound("graczeonline", {"Ala", "", "Ola"}));
  HandleData(inbound("graczeonline", {"Ala", "", "Ola"}));
  const Strings six = {"Ala", "", "Ola", "Ala", "", "Ola"};
  EXPECT_EQ(frmAdmin::state.List2, six);
  EXPECT_EQ(frmPanelPomocnika::state.List2, six);
  // Fewer names than MaxPlayers is malformed.
  HandleData(inbound("graczeonline", {"Ala", ""}));
  EXPECT_EQ(frmAdmin::state.List2.size(), 6u);
}

TEST_F(StaffPanelPackets, OnlyTheExactSubCommandFillsTheStatistics) {
  const Strings stats = {" 1 ", "2", "3", "4", "5", "6", "7"};
  Strings fields = {"Nowestaty"};
  // The sub-command is field 0, so the seven statistics shift down by one: fields[1] lands in
  // Text[0], its spaces kept.
  fields.insert(fields.end(), stats.begin(), stats.end());
  HandleData(inbound("sendpaneladminadata", fields));
  EXPECT_EQ(frmAdmin::state.Text[0], "");
  fields[0] = "nowestaty";
  HandleData(inbound("sendpaneladminadata", fields));
  EXPECT_EQ(Strings(frmAdmin::state.Text.begin(), frmAdmin::state.Text.end()), stats);
}

TEST_F(StaffPanelPackets, TheMapReportReplacesItsListAndTheScriptLabelTakesTheText) {
  Strings names(45, "");
  names[0] = " Łąka ";
  HandleData(inbound("mapreport", names));
  // A repeat must still leave 45 lines, not 90. Names are trimmed and numbered from 1, and an
  // empty name keeps its line.
  HandleData(inbound("mapreport", names));
  ASSERT_EQ(frmMapReport::state.lstIndex.size(), 45u);
  EXPECT_EQ(frmMapReport::state.lstIndex[0], "1: Łąka");
  EXPECT_EQ(frmMapReport::state.lstIndex[1], "2: ");
  EXPECT_TRUE(frmMapReport::state.Visible);

  HandleData(inbound("scripttile", {"Skrypt 5: drzwi"}));
  EXPECT_EQ(frmScript::state.lblScript, "Skrypt 5: drzwi");
  HandleData(inbound("scripttile", {""}));
  EXPECT_EQ(frmScript::state.lblScript, "");
}

}  // namespace
