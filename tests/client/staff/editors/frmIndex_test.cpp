// The index chooser: what its Ok asks the server for and what its Cancel clears.
#include "editors/frmIndex.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "editors/editor_state.h"
#include "mainwindow/client_state.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using Strings = std::vector<std::string>;

// The client under test talks to a real loopback server, so each test drives the chooser as the
// program does: packets in, requests out. Client state is global and is reset both before and
// after each test.
class IndexChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    // The limits must stand before createLimitTables, which makes the tables from them.
    MaxItems = 3;
    MaxNpcs = 2;
    MaxElements = 1;
    core::createLimitTables();
    ASSERT_TRUE(testsupport::startClientOn(server));
  }
  void TearDown() override {
    testsupport::stopClient();
    ResetClientState();
  }
  // The server's chooser packet, once the client has filled the chooser with it.
  void serve(const char* packet, EditorKind kind) {
    // Forgetting the last kind first makes the wait below see this packet's fill, not an earlier
    // one of the same kind.
    frmIndex::state.FilledFor.reset();
    server.send(packet);
    ASSERT_TRUE(testsupport::waitFor([kind] { return frmIndex::state.FilledFor == kind; }));
  }
  Strings sent(size_t expected) { return testsupport::takeReceived(server, expected); }
  static bool anyFlag() {
    return InItemEditor || InNpcEditor || InShopEditor || InSpellEditor || InElementEditor || InEmoticonEditor ||
           InArrowEditor;
  }
  TestServer server;
};

TEST_F(IndexChooser, OkSendsTheChosenLinesNumberForTheKindItWasFilledForOnly) {
  // Two fills in a row: the second replaces the first, so Ok must ask for an item and send nothing
  // for the NPC.
  serve("npceditor", EditorKind::Npc);
  serve("itemeditor", EditorKind::Item);
  ASSERT_TRUE(frmIndex::loaded());
  frmIndex::form().lstIndex.setCurrentRow(1);  // the user picks the second line
  QTest::mouseClick(&frmIndex::form().cmdOk, Qt::LeftButton);
  EXPECT_EQ(sent(1), Strings{"edititem 2"});
  EXPECT_EQ(EditorIndex, 2);
  EXPECT_FALSE(frmIndex::state.Visible);
  EXPECT_FALSE(frmIndex::form().isVisible());
  // The flags stay for the editors in use.
  EXPECT_TRUE(InItemEditor);
  EXPECT_TRUE(InNpcEditor);
}

TEST_F(IndexChooser, TheRequestIsExactlyTheNameASeparatorAndTheNumber) {
  serve("elementeditor", EditorKind::Element);
  frmIndex::cmdOk_Click();
  ASSERT_TRUE(server.waitForPackets(1));
  const auto& p = server.received().front();
  // The literal is split because "\01" would be read as one octal escape, and its length is given
  // because a plain C string ends at the NUL: 11 letters, the separator and one digit make 13.
  EXPECT_EQ(p.raw.substr(p.raw.size() - std::string("editelement\0"
                                                    "1",
                                                    13)
                                            .size()),
            std::string("editelement\0"
                        "1",
                        13));
  EXPECT_TRUE(p.prefixOk);
  EXPECT_EQ(p.fields, Strings{"1"});  // the first line, element 0, asks for 1
}

TEST_F(IndexChooser, AnEmptyChooserSendsNothing) {
  // SetUp has already made the tables, so they are made again for the new limit.
  MaxShops = 0;
  core::createLimitTables();
  serve("shopeditor", EditorKind::Shop);
  EXPECT_EQ(frmIndex::state.ListIndex, -1);
  frmIndex::cmdOk_Click();
  EXPECT_EQ(sent(0), Strings{});
  EXPECT_EQ(EditorIndex, 0);
}

TEST_F(IndexChooser, CancelClearsEveryFlagAndSendsNothingAndEscDoesNothing) {
  // Each kind is served in turn, so all seven flags are up before Cancel.
  for (int k = 0; k < EditorKindCount; ++k)
    serve(editors::kindInfo(static_cast<EditorKind>(k)).chooserPacket, static_cast<EditorKind>(k));
  ASSERT_TRUE(InItemEditor && InArrowEditor);
  QTest::keyClick(&frmIndex::form(), Qt::Key_Escape);
  EXPECT_TRUE(InItemEditor && InArrowEditor);
  EXPECT_TRUE(frmIndex::state.Visible);
  QTest::mouseClick(&frmIndex::form().cmdCancel, Qt::LeftButton);
  EXPECT_FALSE(anyFlag());
  EXPECT_FALSE(frmIndex::state.Visible);
  EXPECT_EQ(sent(0), Strings{});
}

}  // namespace
