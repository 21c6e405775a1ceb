// The index chooser and every content editor under the programs' form
// rules: Enter, Return and Esc in any of their boxes send nothing, write no
// file and open or close no window, and every caption fits its control.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frmEditArrows.h"
#include "editors/frmElementEditor.h"
#include "editors/frmEmoticonEditor.h"
#include "editors/frmIndex.h"
#include "editors/frmItemEditor.h"
#include "editors/frmNpcEditor.h"
#include "editors/frmShopEditor.h"
#include "editors/frmSpellEditor.h"
#include "mainwindow/client_state.h"
#include "platform/msgbox.h"
#include "support/form_checks.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using Strings = std::vector<std::string>;

// Runs the editors on a client connected to a loopback server, with a temporary program folder and
// recorded message boxes, so that a packet, a file or a box caused by a key press can be noticed.
class EditorWindowRules : public ::testing::Test {
 protected:
  // The limits must be set before createLimitTables, which sizes the tables by them, and the
  // records can be filled only after it.
  void SetUp() override {
    ResetClientState();
    MaxItems = 4;
    MaxNpcs = 3;
    MaxShops = 2;
    MaxSpells = 2;
    MaxElements = 2;
    MaxEmoticons = 2;
    core::createLimitTables();
    Item[1].Name = core::fixedText("Złoto", 30);
    Item[1].Type = 15;  // a currency, which the shop editor needs
    Item[2].Name = core::fixedText("Miecz", 30);
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return static_cast<int>(platform::MbOk);
    });
    ASSERT_TRUE(testsupport::startClientOn(server));
  }
  // The message box handler holds this fixture's address, so it is taken away before the fixture
  // is destroyed.
  void TearDown() override {
    testsupport::stopClient();
    platform::setMessageBoxHandler({});
    ResetClientState();
  }
  // Opens an editor on index 1 and returns its window. The element and emoticon editors count from
  // 0, so for them index 1 is record 0.
  QWidget& open(EditorKind kind) {
    EditorIndex = 1;
    // Raising the flags of all seven kinds lets one helper serve whichever editor is asked for.
    InItemEditor = InNpcEditor = InShopEditor = InSpellEditor = InElementEditor = InEmoticonEditor = InArrowEditor =
        true;
    editors::openEditorOnRecord(kind);
    switch (kind) {
      case EditorKind::Item: return frmItemEditor::form();
      case EditorKind::Npc: return frmNpcEditor::form();
      case EditorKind::Shop: return frmShopEditor::form();
      case EditorKind::Spell: return frmSpellEditor::form();
      case EditorKind::Element: return *frmElementEditor::form();
      case EditorKind::Emoticon: return *frmEmoticonEditor::form();
      case EditorKind::Arrow: return *frmEditArrows::form();
    }
    // Each kind returns from the switch above; this line only gives the function a value on its
    // last path.
    return frmItemEditor::form();
  }
  // Has the server ask for the item list and waits until the chooser is filled. FilledFor is reset
  // first, because a value left by an earlier call would end the wait at once.
  QWidget& chooser() {
    frmIndex::state.FilledFor.reset();
    server.send("itemeditor");
    EXPECT_TRUE(testsupport::waitFor([] { return frmIndex::state.FilledFor == EditorKind::Item; }));
    return frmIndex::form();
  }
  // What a key did beyond its window since the last call.
  std::string outcome() {
    std::string what;
    // Gives packets caused by the key time to reach the server before they are read.
    testserver::TestServer::pump(20);
    for (const auto& p : server.received()) what += "sent \"" + p.name + "\" ";
    // Emptied so that the next call reports new packets only.
    server.clearReceived();
    return what + folderAndBoxes();
  }
  testsupport::TempProgramFolder folder;
  testserver::TestServer server;
  Strings boxes;
  // Declared last because members are made in order: its initialiser already uses the folder's
  // path, and its callback reads boxes.
  testsupport::FolderAndBoxes folderAndBoxes{folder.path(), [this] { return boxes.size(); }};
};

// The names label failures through SCOPED_TRACE. A new editor kind needs a row here and a case in
// open().
const std::pair<EditorKind, const char*> Kinds[] = {
    {EditorKind::Item, "item editor"},       {EditorKind::Npc, "NPC editor"},
    {EditorKind::Shop, "shop editor"},       {EditorKind::Spell, "spell editor"},
    {EditorKind::Element, "element editor"}, {EditorKind::Emoticon, "emoticon editor"},
    {EditorKind::Arrow, "arrow editor"},
};

TEST_F(EditorWindowRules, EnterReturnAndEscInAnyBoxDoNothing) {
  {
    SCOPED_TRACE("chooser");
    QWidget& w = chooser();
    EXPECT_EQ(testsupport::keyFaults(w, [this] { return outcome(); }), Strings{});
    EXPECT_TRUE(w.isVisible());
    // Hidden so that the chooser is not in the way of the editors opened next.
    w.hide();
  }
  for (const auto& [kind, name] : Kinds) {
    SCOPED_TRACE(name);
    QWidget& w = open(kind);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(testsupport::keyFaults(w, [this] { return outcome(); }), Strings{});
    EXPECT_TRUE(w.isVisible());
    // Checked besides visibility, since the editors keep their own record of what is open.
    EXPECT_TRUE(editors::editorOpen(kind));
  }
}

TEST_F(EditorWindowRules, EveryCaptionFitsItsControl) {
  EXPECT_EQ(testsupport::captionsThatDoNotFit(chooser()), Strings{});
  for (const auto& [kind, name] : Kinds) {
    SCOPED_TRACE(name);
    EXPECT_EQ(testsupport::captionsThatDoNotFit(open(kind)), Strings{});
  }
}

}  // namespace
