// A staff member edits a shop and a spell of the sample world: the chooser,
// the record the world answers with, the window, and the save it receives.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frmIndex.h"
#include "editors/frmShopEditor.h"
#include "editors/frmSpellEditor.h"
#include "game/frame_driver.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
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

// Plays the shop and spell editors' road from chooser to saved record against the test world. Each
// test logs in as staff, lets choose() ask for a chooser and open one record, changes the form's
// own widgets, and presses Ok. receivedFields() then yields the save as the server got it, so the
// comparison covers what crossed the connection. The server's received list is shared by these
// steps and has to be cleared before the edit. Message boxes land in `boxes`, which must stay
// empty.
class StaffEditsShopsAndSpells : public testsupport::StaffWorldFixture {
 protected:
  void SetUp() override {
    // Installed before the base set-up, so that a box raised during it is recorded and answered
    // with Ok too.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return static_cast<int>(platform::MbOk);
    });
    StaffWorldFixture::SetUp();
  }
  void TearDown() override {
    // The base goes down while the handler still stands; the handler captures `this`, so it must
    // be removed before the fixture is destroyed.
    StaffWorldFixture::TearDown();
    platform::setMessageBoxHandler({});
  }
  bool enterAsStaff() { return enterAs(settings::SampleStaffAccount); }
  // Asks for the kind's chooser and takes its line `row`.
  bool choose(const char* request, EditorKind kind, int row) {
    // The chooser's state is shared, so a kind left from an earlier use would satisfy the wait
    // below before the new answer came.
    frmIndex::state.FilledFor.reset();
    testsupport::sendAsClient(request);
    if (!waitFor([kind] { return frmIndex::state.Visible && frmIndex::state.FilledFor == kind; })) return false;
    server.clearReceived();
    // Rows count from 0 and records from 1: row 1 picks spell 2.
    frmIndex::form().lstIndex.setCurrentRow(row);
    frmIndex::form().cmdOk.click();
    return waitFor([kind] { return editors::editorOpen(kind); });
  }
  // The fields of the first packet of that name the server received.
  Strings receivedFields(const std::string& name) {
    // On a timeout the result is an empty list, which the callers' comparisons then report as a
    // mismatch.
    if (!waitFor([&] {
          for (const auto& p : server.received())
            if (p.name == name) return true;
          return false;
        }))
      return {};
    for (const auto& p : server.received())
      if (p.name == name) return p.fields;
    return {};
  }
  Strings boxes;
};

TEST_F(StaffEditsShopsAndSpells, AShopIsOpenedChangedAndSavedToTheWorld) {
  ASSERT_TRUE(enterAsStaff());
  ASSERT_TRUE(choose("requesteditshop", EditorKind::Shop, 0));
  frmShopEditor::Window& w = frmShopEditor::form();
  EXPECT_EQ(platform::fromUnicode(w.txtName.text()), platform::cp("Kuźnia"));
  ASSERT_EQ(w.lstItems.count(), 3);
  EXPECT_EQ(platform::fromUnicode(w.lstItems.item(1)->text()), platform::cp("5 Mikstura życia za 20 "));
  EXPECT_EQ(platform::fromUnicode(w.cmbCurrency.currentText()), platform::cp("1 - Złoto"));

  server.clearReceived();
  w.txtName.setText(QStringLiteral("Zbrojownia"));
  // The middle good goes, and only it; nothing says otherwise.
  w.lstItems.setCurrentRow(1);
  // Index 1 held the potions; once they are gone the shield's line, formerly index 2, must move up
  // to it.
  w.cmdDelItem.click();
  ASSERT_EQ(w.lstItems.count(), 2);
  EXPECT_EQ(platform::fromUnicode(w.lstItems.item(1)->text()), platform::cp("Tarcza za 40 "));
  EXPECT_EQ(boxes, Strings{});
  w.cmdOk.click();
  const Strings f = receivedFields("saveshop");
  ASSERT_EQ(f.size(), 607u);  // the number, 605 fields and the separator before the end
  // The goods run in threes from the seventh field: 2, 1, 50 is the first, and 4, 1, 40 is the
  // former third, now directly behind it. The zeros after them show that the deletion left neither
  // a gap nor a leftover copy. The size assertion above keeps these ranges inside the list.
  EXPECT_EQ((Strings(f.begin(), f.begin() + 12)),
            (Strings{"1", "Zbrojownia", "1", "1", "0", "1", "2", "1", "50", "4", "1", "40"}));
  EXPECT_EQ((Strings(f.begin() + 12, f.begin() + 15)), (Strings{"0", "0", "0"}));
  EXPECT_FALSE(InShopEditor);
  EXPECT_FALSE(editors::editorOpen(EditorKind::Shop));
  EXPECT_EQ(boxes, Strings{});
}

TEST_F(StaffEditsShopsAndSpells, ASpellIsOpenedChangedAndSavedToTheWorld) {
  ASSERT_TRUE(enterAsStaff());
  ASSERT_TRUE(choose("requesteditspell", EditorKind::Spell, 1));
  frmSpellEditor::Window& w = frmSpellEditor::form();
  EXPECT_EQ(platform::fromUnicode(w.txtName.text()), "Czar 2");
  EXPECT_EQ(w.cmbType.currentText(), "Death (Sub HP)");
  EXPECT_EQ(w.lblLevelReq.text(), " 2");
  EXPECT_TRUE(w.chkBig.isChecked());

  server.clearReceived();
  w.scrlCost.setValue(35);
  w.chkArea.setChecked(true);
  w.cmdOk.click();
  const Strings f = receivedFields("savespell");
  // The whole list is compared, so a field the test never touched must also come back as expected.
  // The new cost, 35, is at index 8.
  EXPECT_EQ(
      f, (Strings{"2", "Czar 2", "0", "2", "3", "25", "0", "0", "35", "0", "5", "1", "60", "2", "1", "1", "0", "0"}));
  EXPECT_FALSE(InSpellEditor);
  EXPECT_FALSE(editors::editorOpen(EditorKind::Spell));
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
