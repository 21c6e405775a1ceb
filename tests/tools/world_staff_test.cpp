// A staff member in the sample world: the staff account logs in with its
// access level, and the item editor's road runs through the index chooser.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frmEditArrows.h"
#include "editors/frmElementEditor.h"
#include "editors/frmEmoticonEditor.h"
#include "editors/frmIndex.h"
#include "editors/frmItemEditor.h"
#include "editors/frmNpcEditor.h"
#include "game/frame_driver.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "net/staff_packets.h"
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
#include "tools/staff_world_fixture.h"  // tests/tools

namespace {

using testserver::TestServer;
using testserver::WorldServer;
using Strings = std::vector<std::string>;

// Drives the item, NPC, emoticon, element and arrow editors against the test world, using the
// client's real requests and widgets. A request makes the world answer, the answer fills the
// chooser and raises that kind's flag, and Ok in the chooser asks for one record, whose arrival
// opens the editor. The tests wait for each of these states before acting, because the answers
// come over the connection. They clear the server's received list just before the step under test,
// so that what it holds afterwards belongs to that step.
class StaffInTheSampleWorld : public testsupport::StaffWorldFixture {
 protected:
  // Each packet becomes one string of name and fields, such as "edititem 2".
  Strings sent(size_t expected) { return testsupport::takeReceived(server, expected); }
  static bool anyFlag() {
    return InItemEditor || InNpcEditor || InShopEditor || InSpellEditor || InElementEditor || InEmoticonEditor ||
           InArrowEditor;
  }
};

TEST_F(StaffInTheSampleWorld, TheChooserOpensOnTheItemsAndOkAsksForExactlyTheChosenItem) {
  ASSERT_TRUE(enterAs(settings::SampleStaffAccount));
  EXPECT_EQ(GetPlayerAccess(LocalPlayerIndex), settings::SampleStaffAccess);

  SendRequestEditItem();
  ASSERT_TRUE(waitFor([] { return frmIndex::state.Visible; }));
  EXPECT_TRUE(InItemEditor);
  // Asserted rather than expected, since the lines below index into the list.
  ASSERT_EQ(frmIndex::state.lstIndex.size(), 100u);
  EXPECT_EQ(frmIndex::state.lstIndex[0], platform::cp("1: Złoto"));
  EXPECT_EQ(frmIndex::state.lstIndex[2], platform::cp("3: Strzały"));
  EXPECT_EQ(frmIndex::state.lstIndex[4], platform::cp("5: Pierścień"));
  EXPECT_EQ(frmIndex::state.lstIndex[5], platform::cp("6: Topór"));
  EXPECT_EQ(frmIndex::state.lstIndex[6], platform::cp("7: Mikstura życia"));
  EXPECT_EQ(frmIndex::state.lstIndex[7], platform::cp("8: Łuk"));
  // A slot without a name still gets its line, which keeps a row equal to the record number less
  // one.
  EXPECT_EQ(frmIndex::state.lstIndex[8], "9: ");

  server.clearReceived();
  frmIndex::form().lstIndex.setCurrentRow(1);
  frmIndex::form().cmdOk.click();
  ASSERT_TRUE(waitFor([] { return editors::editorOpen(EditorKind::Item); }));
  // Row 1 stands for item 2, and exactly one packet may result from the choice.
  EXPECT_EQ(sent(1), Strings{"edititem 2"});
  EXPECT_EQ(editors::windows.ShownRecord[static_cast<size_t>(EditorKind::Item)], 2);
  EXPECT_EQ(platform::trim(Item[2].Name), "Miecz");
  EXPECT_EQ(Item[2].Type, 1);
  // The description is compared at its fixed width of 150, whereas the name above is trimmed
  // first.
  EXPECT_EQ(Item[2].Desc, core::fixedText(platform::cp("Zwykły żelazny miecz."), 150));
}

TEST_F(StaffInTheSampleWorld, TheItemEditorSavesAChangedItemToTheServer) {
  ASSERT_TRUE(enterAs(settings::SampleStaffAccount));
  SendRequestEditItem();
  ASSERT_TRUE(waitFor([] { return frmIndex::state.Visible; }));
  frmIndex::form().lstIndex.setCurrentRow(1);
  frmIndex::form().cmdOk.click();
  // loaded() is asked first, so form() is not touched while the window has yet to be loaded.
  ASSERT_TRUE(waitFor([] { return frmItemEditor::loaded() && frmItemEditor::form().isVisible(); }));
  frmItemEditor::Window& w = frmItemEditor::form();
  EXPECT_EQ(w.txtName->text(), QStringLiteral("Miecz"));
  EXPECT_EQ(w.cmbType->currentIndex(), 1);
  // Drops the request for the item, so that the first packet received below is the save.
  server.clearReceived();

  w.txtName->setText(QStringLiteral("Miecz ostry"));
  w.txtPrice->setText(QStringLiteral("75"));
  w.cmdOk->click();
  ASSERT_TRUE(server.waitForPackets(1, 1000));
  // The wait is satisfied by one packet or more; this line rules out a second one.
  ASSERT_EQ(server.received().size(), 1u);
  const auto& save = server.received()[0];
  EXPECT_EQ(save.name, "saveitem");
  ASSERT_EQ(save.fields.size(), 29u);
  EXPECT_EQ(save.fields[0], "2");
  EXPECT_EQ(save.fields[1], "Miecz ostry");
  EXPECT_EQ(save.fields[3], "1");    // still a weapon
  EXPECT_EQ(save.fields[23], "75");  // the price
  // The client's own record must change as well, not just the packet.
  EXPECT_EQ(platform::trim(Item[2].Name), "Miecz ostry");
  EXPECT_EQ(Item[2].Price, 75);
  EXPECT_TRUE(w.isVisible());  // the window stays open after a save
}

TEST_F(StaffInTheSampleWorld, TheNpcEditorOpensOnTheChosenNpcStepsAndSavesItBack) {
  ASSERT_TRUE(enterAs(settings::SampleStaffAccount));
  SendRequestEditNpc();
  ASSERT_TRUE(waitFor([] { return frmIndex::state.Visible && frmIndex::state.FilledFor == EditorKind::Npc; }));
  EXPECT_EQ(frmIndex::state.lstIndex[1], "2: Wilk");
  frmIndex::form().lstIndex.setCurrentRow(1);
  frmIndex::form().cmdOk.click();
  // The record number is part of the condition because the wait must last until NPC 2 is shown,
  // not merely until a window exists.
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

  // Stepping to NPC 3 sent packets of its own; without this the front of the list might not be the
  // save.
  server.clearReceived();
  w.Text1.setText(QStringLiteral("99"));
  w.txtAttackSay.setText(QStringLiteral("Mruuu"));
  w.cmdOk.click();
  ASSERT_TRUE(server.waitForPackets(1));
  const auto& p = server.received().front();
  EXPECT_EQ(p.name, "savenpc");
  ASSERT_EQ(p.fields.size(), 50u);  // the number, 48 fields and the closing separator
  EXPECT_EQ(p.fields[0], "3");
  // The untouched name must return in the code page's bytes, after its trip through the Unicode
  // text box.
  EXPECT_EQ(p.fields[1], platform::cp("Niedźwiedź"));
  EXPECT_EQ(p.fields[2], "Mruuu");
  EXPECT_EQ(p.fields[7], "99");
  EXPECT_EQ(Npc[3].Strength, 99);
}

TEST_F(StaffInTheSampleWorld, CancelClearsEveryFlagAndAsksForNothing) {
  ASSERT_TRUE(enterAs(settings::SampleStaffAccount));
  SendRequestEditNpc();
  SendRequestEditItem();
  // Waiting for both flags, with the chooser on the later request's kind, makes sure both answers
  // are in. An answer arriving after Cancel could raise its flag again and spoil the checks.
  ASSERT_TRUE(waitFor([] { return InNpcEditor && InItemEditor && frmIndex::state.FilledFor == EditorKind::Item; }));
  server.clearReceived();
  frmIndex::form().cmdCancel.click();
  // The chooser shows items at this point, yet the NPC flag has to fall with it.
  EXPECT_FALSE(anyFlag());
  EXPECT_FALSE(frmIndex::state.Visible);
  EXPECT_EQ(sent(0), Strings{});
}

TEST_F(StaffInTheSampleWorld, AnOrdinaryPlayerGetsNoAnswer) {
  ASSERT_TRUE(enterAs("gracz"));
  EXPECT_EQ(GetPlayerAccess(LocalPlayerIndex), 0);
  // The map transfer defines the items; an answer to "edititem" would write item 1 again.
  Item[1].Name = core::fixedText("", 30);
  Arrow[1].Name.clear();  // the world names its arrow kind on entering
  SendRequestEditItem();
  // Asks for the record directly, past the chooser, so the refusal cannot depend on the chooser
  // having stayed shut.
  SendEditItem(1);
  // Emoticons and elements are numbered from 1 in the request but kept from index 0, so request 1
  // concerns Emoticons[0] and Element[0]; arrow 1 is Arrow[1].
  for (void (*request)(int32_t) : {&SendEditEmoticon, &SendEditElement, &SendEditArrow}) request(1);
  // No answer is expected, so there is no state to wait for; the fixed time gives a wrong one the
  // chance to arrive.
  TestServer::pump(200);
  EXPECT_FALSE(frmIndex::state.Visible);
  EXPECT_FALSE(anyFlag());
  EXPECT_EQ(platform::trim(Item[1].Name), "");
  EXPECT_EQ(Emoticons[0].Command, "");
  EXPECT_EQ(platform::trim(Element[0].Name), "");
  EXPECT_EQ(Arrow[1].Name, "");
}

// The packet's name and fields as the client puts them on the wire, before
// the end marker and after the prefix.
std::string wire(std::initializer_list<std::string> fields) {
  std::string out;
  // The separator goes between fields only, with none at the end. An empty first field would lose
  // the separator after it, so the packet's name has to come first.
  for (const std::string& f : fields) out += (out.empty() ? "" : SEP) + f;
  return out;
}

TEST_F(StaffInTheSampleWorld, TheSmallEditorsOpenOnTheWorldsRecordAndSaveItWhole) {
  ASSERT_TRUE(enterAs(settings::SampleStaffAccount));
  struct Road {
    const char* request;
    EditorKind kind;
    int row;                       // the chooser line picked
    std::function<bool()> opened;  // the editor shows the world's record
    std::function<void()> edit;    // what the staff member changes, then Ok
    std::string askedFor;
    std::string saved;
  } roads[] = {
      {"requesteditemoticon", EditorKind::Emoticon, 1,
       [] {
         // The condition is polled from before the window exists, hence the null check. It
         // compares values too, so an editor not yet filled does not count as opened.
         const auto* w = frmEmoticonEditor::form();
         return w && w->txtCommand.text() == "/smile" && w->scrlEmoticon.value() == 1;
       },
       [] {
         // Row 1 is asked for as 2 but saved as 1, because the save carries the index counted from
         // 0.
         frmEmoticonEditor::form()->txtCommand.setText(QStringLiteral("/smile2"));
         frmEmoticonEditor::form()->scrlEmoticon.setValue(7);
         frmEmoticonEditor::form()->cmdOk.click();
       },
       wire({"editemoticon", "2"}), wire({"saveemoticon", "1", "/smile2", "7"})},
      {"requesteditelement", EditorKind::Element, 0,
       [] {
         const auto* w = frmElementEditor::form();
         return w && w->txtName.text() == QString::fromUtf8("Ogień") && w->scrlStrong.value() == 1 &&
                w->scrlWeak.value() == 5;
       },
       [] {
         // Moves the value from the world's 5 to 0, the last field of the save; the element's own
         // number there is 0 for row 0.
         frmElementEditor::form()->scrlWeak.setValue(0);
         frmElementEditor::form()->cmdOk.click();
       },
       wire({"editelement", "1"}), wire({"saveelement", "0", platform::cp("Ogień"), "1", "0"})},
      {"requesteditarrow", EditorKind::Arrow, 1,
       [] {
         const auto* w = frmEditArrows::form();
         return w && w->txtName.text() == QString::fromUtf8("Bełt") && w->scrlArrow.value() == 1;
       },
       [] {
         // Arrows keep one number throughout: row 1 is 2 both in the request and in the save.
         frmEditArrows::form()->scrlRange.setValue(12);
         frmEditArrows::form()->cmdOk.click();
       },
       wire({"editarrow", "2"}), wire({"savearrow", "2", platform::cp("Bełt"), "1", "12", "1"})},
  };
  for (const Road& r : roads) {
    SCOPED_TRACE(r.request);
    testsupport::sendAsClient(r.request);
    ASSERT_TRUE(waitFor([&r] { return frmIndex::state.Visible && frmIndex::state.FilledFor == r.kind; }));
    // Removes the chooser's request, leaving room for just two packets: the one asking for the
    // record and the save.
    server.clearReceived();
    frmIndex::form().lstIndex.setCurrentRow(r.row);
    frmIndex::form().cmdOk.click();
    ASSERT_TRUE(waitFor(r.opened));
    r.edit();
    ASSERT_TRUE(server.waitForPackets(2, 2000));
    // Two packets already ended the wait; the extra time lets a surplus one arrive and fail the
    // comparison below.
    TestServer::pump(20);
    std::vector<std::string> raw;
    for (const auto& p : server.received()) {
      EXPECT_TRUE(p.prefixOk);
      // Cuts off the prefix, checked on its own above, so the rest can be held against wire() byte
      // for byte, separators included.
      raw.push_back(p.raw.substr(p.raw.find(p.name)));
    }
    EXPECT_EQ(raw, (Strings{r.askedFor, r.saved}));
    EXPECT_FALSE(anyFlag());
    // Ok must close these small editors, unlike the item editor, which stays open after its save.
    EXPECT_FALSE(editors::editorOpen(r.kind));
    server.clearReceived();
  }
}

}  // namespace
