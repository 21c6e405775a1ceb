// A staff member in the sample world: the staff account logs in with its
// access level, and the item editor's road runs through the index chooser.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frmIndex.h"
#include "editors/frmNpcEditor.h"
#include "game/frame_driver.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"
#include "support/loopback.h"
#include "support/sample_world_client.h"
#include "support/temp_folder.h"
#include "tarvolis_settings.h"
#include "testserver/test_server.h"
#include "testserver/world_server.h"

namespace {

using testserver::TestServer;
using testserver::WorldServer;
using Strings = std::vector<std::string>;

bool waitFor(const std::function<bool()>& done) { return testsupport::waitFor(done, 5000); }

class StaffInTheSampleWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    testsupport::startClientAsTheProgramDoes(folder);
    MenuRunning = true;
    world.setBotInterval(0);
    world.setWeatherInterval(0);
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    game::frameDriver().stop();
    Socket().close();
    net::clientHooks() = {};
    if (frmHalcyra::exists()) frmHalcyra::destroy();
    ResetClientState();
    ClearTextureStates();
    D3DDevice.reset();
  }
  // Logs in under the account, makes a character and enters the game.
  bool enterAs(const std::string& account) {
    SendData("givemethemax" + END);
    if (!waitFor([] { return MaxInfoReceived; })) return false;
    SendLogin(account, "haslo");
    if (!waitFor([] { return LocalPlayerIndex == 1; })) return false;
    std::array<int32_t, 25> look{};
    look[0] = 1;  // gender
    look[2] = 1;  // the slot
    if (!SendAddChar("Wojmir", look)) return false;
    if (!waitFor([] { return CharacterList[1].Name == "Wojmir"; })) return false;
    SendUseChar(1);
    if (!waitFor([] { return GameRunning && !AwaitingMap; })) return false;
    server.clearReceived();
    return true;
  }
  Strings sent(size_t expected) { return testsupport::takeReceived(server, expected); }
  static bool anyFlag() {
    return InItemEditor || InNpcEditor || InShopEditor || InSpellEditor || InElementEditor || InEmoticonEditor ||
           InArrowEditor;
  }
  testsupport::TempProgramFolder folder;
  TestServer server;
  WorldServer world{server};
};

TEST_F(StaffInTheSampleWorld, TheChooserOpensOnTheItemsAndOkAsksForExactlyTheChosenItem) {
  ASSERT_TRUE(enterAs(settings::SampleStaffAccount));
  EXPECT_EQ(GetPlayerAccess(LocalPlayerIndex), settings::SampleStaffAccess);

  SendData(net::packet("requestedititem", {}));
  ASSERT_TRUE(waitFor([] { return frmIndex::state.Visible; }));
  EXPECT_TRUE(InItemEditor);
  ASSERT_EQ(frmIndex::state.lstIndex.size(), 100u);
  EXPECT_EQ(frmIndex::state.lstIndex[0], platform::cp("1: Złoto"));
  EXPECT_EQ(frmIndex::state.lstIndex[2], platform::cp("3: Mikstura życia"));
  EXPECT_EQ(frmIndex::state.lstIndex[4], platform::cp("5: Pierścień"));
  EXPECT_EQ(frmIndex::state.lstIndex[5], "6: ");

  server.clearReceived();
  frmIndex::form().lstIndex.setCurrentRow(1);
  frmIndex::form().cmdOk.click();
  ASSERT_TRUE(waitFor([] { return editors::editorOpen(EditorKind::Item); }));
  EXPECT_EQ(sent(1), Strings{"edititem 2"});
  EXPECT_EQ(editors::windows.ShownRecord[static_cast<size_t>(EditorKind::Item)], 2);
  EXPECT_EQ(platform::trim(Item[2].Name), "Miecz");
  EXPECT_EQ(Item[2].Type, 1);
  EXPECT_EQ(Item[2].Desc, core::fixedText(platform::cp("Zwykły żelazny miecz."), 150));
}

TEST_F(StaffInTheSampleWorld, TheNpcEditorOpensOnTheChosenNpcStepsAndSavesItBack) {
  ASSERT_TRUE(enterAs(settings::SampleStaffAccount));
  SendData(net::packet("requesteditnpc", {}));
  ASSERT_TRUE(waitFor([] { return frmIndex::state.Visible && frmIndex::state.FilledFor == EditorKind::Npc; }));
  EXPECT_EQ(frmIndex::state.lstIndex[1], "2: Wilk");
  frmIndex::form().lstIndex.setCurrentRow(1);
  frmIndex::form().cmdOk.click();
  ASSERT_TRUE(waitFor([] { return frmNpcEditor::loaded() && frmNpcEditor::shownRecord() == 2; }));
  frmNpcEditor::Window& w = frmNpcEditor::form();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(platform::fromUnicode(w.txtName.text()), "Wilk");
  EXPECT_EQ(platform::fromUnicode(w.Text11.text()), "8");
  EXPECT_TRUE(w.BigNpc.isChecked());

  // ">" brings NPC 3 into the same window.
  w.Command1.click();
  ASSERT_TRUE(waitFor([] { return frmNpcEditor::shownRecord() == 3; }));
  EXPECT_EQ(platform::fromUnicode(w.txtName.text()), platform::cp("Niedźwiedź"));
  EXPECT_EQ(w.scrlNum.value(), 3);  // its first drop: item 3

  server.clearReceived();
  w.Text1.setText(QStringLiteral("99"));
  w.txtAttackSay.setText(QStringLiteral("Mruuu"));
  w.cmdOk.click();
  ASSERT_TRUE(server.waitForPackets(1));
  const auto& p = server.received().front();
  EXPECT_EQ(p.name, "savenpc");
  ASSERT_EQ(p.fields.size(), 50u);  // the number, 48 fields and the closing separator
  EXPECT_EQ(p.fields[0], "3");
  EXPECT_EQ(p.fields[1], platform::cp("Niedźwiedź"));
  EXPECT_EQ(p.fields[2], "Mruuu");
  EXPECT_EQ(p.fields[7], "99");
  EXPECT_EQ(Npc[3].Strength, 99);
}

TEST_F(StaffInTheSampleWorld, CancelClearsEveryFlagAndAsksForNothing) {
  ASSERT_TRUE(enterAs(settings::SampleStaffAccount));
  SendData(net::packet("requesteditnpc", {}));
  SendData(net::packet("requestedititem", {}));
  ASSERT_TRUE(waitFor([] { return InNpcEditor && InItemEditor && frmIndex::state.FilledFor == EditorKind::Item; }));
  server.clearReceived();
  frmIndex::form().cmdCancel.click();
  EXPECT_FALSE(anyFlag());
  EXPECT_FALSE(frmIndex::state.Visible);
  EXPECT_EQ(sent(0), Strings{});
}

TEST_F(StaffInTheSampleWorld, AnOrdinaryPlayerGetsNoAnswer) {
  ASSERT_TRUE(enterAs("gracz"));
  EXPECT_EQ(GetPlayerAccess(LocalPlayerIndex), 0);
  // The map transfer defines the items; an answer to "edititem" would write item 1 again.
  Item[1].Name = core::fixedText("", 30);
  SendData(net::packet("requestedititem", {}));
  SendData(net::packet("edititem", {"1"}));
  TestServer::pump(200);
  EXPECT_FALSE(frmIndex::state.Visible);
  EXPECT_FALSE(anyFlag());
  EXPECT_EQ(platform::trim(Item[1].Name), "");
}

}  // namespace
