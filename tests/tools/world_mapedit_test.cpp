// The map editor in the sample world: the staff account opens it, paints,
// sends the map as one "mapdata", or leaves and gets the map of its file back.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include "actions/key_actions.h"
#include "core/map_editor_state.h"
#include "core/ui_flags.h"
#include "mainwindow/mouse_down.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/frmMapEditor.h"
#include "mapeditor/map_editor.h"
#include "net/staff_packets.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "tools/staff_world_fixture.h"  // tests/tools

namespace {

class MapEditInTheSampleWorld : public testsupport::StaffWorldFixture {
 protected:
  void SetUp() override {
    StaffWorldFixture::SetUp();
    platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return int(platform::MbYes); });
  }
  void TearDown() override {
    platform::setMessageBoxHandler({});
    StaffWorldFixture::TearDown();
  }
  bool openEditor() {
    SendRequestEditMap();
    return waitFor([] { return InMapEditor; });
  }
  static MapRec& here() { return Map[static_cast<size_t>(GetPlayerMap(LocalPlayerIndex))]; }
  // A left press on the game view over the cell, the tile 3 of sheet 12 chosen.
  static void paint(int32_t x, int32_t y) {
    MenuRunning = false;  // as picking the character with the mouse leaves it
    core::mapEditor.AutotileTicked = false;
    EditorTileX = 3, EditorTileY = 0, EditorSet = 12;
    CurX = x, CurY = y;
    frmHalcyra::Form_MouseDown(1, 0, 300, 300);
  }
  std::vector<const testserver::ReceivedPacket*> uploads() const {
    std::vector<const testserver::ReceivedPacket*> r;
    for (const auto& p : server.received())
      if (p.name == "mapdata") r.push_back(&p);
    return r;
  }
};

TEST_F(MapEditInTheSampleWorld, TheStaffAccountPaintsAndSendsTheMapAsOneMapdata) {
  ASSERT_TRUE(enterAs("admin"));
  ASSERT_TRUE(openEditor());
  QWidget& editor = frmMapEditor::form();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_TRUE(editor.findChild<QPushButton*>("cmdSave")->isVisible());
  EXPECT_TRUE(editor.findChild<QPushButton*>("cmdProp")->isVisible());
  const int32_t n = GetPlayerMap(LocalPlayerIndex);
  const MapRec& m = here();
  ASSERT_EQ(m.MaxX, 25);
  ASSERT_EQ(m.MaxY, 19);
  const int32_t groundBefore = m.Tile(4, 2).Ground;
  paint(4, 2);
  EXPECT_EQ(m.Tile(4, 2).Ground, 3);
  EXPECT_EQ(m.Tile(4, 2).GroundSet, 12);

  editor.findChild<QPushButton*>("cmdSave")->click();
  ASSERT_TRUE(waitFor([this] { return world.mapUploads() == 1; }));
  const auto sent = uploads();
  ASSERT_EQ(sent.size(), 1u);
  const std::vector<std::string>& f = sent[0]->fields;
  // Number, name, revision, moral, four neighbours, music, respawn map and place, indoors, weather, bounds;
  // then 26 numbers for each of the 26 x 20 cells, row by row; the 100 NPC slots; the spare text.
  const size_t head = 16, cell = 26;
  ASSERT_EQ(f.size(), head + cell * 26 * 20 + 300 + 1);
  EXPECT_EQ(f[0], std::to_string(n));
  EXPECT_EQ(f[1], platform::trim(m.Name));
  EXPECT_EQ(f[14], "25");
  EXPECT_EQ(f[15], "19");
  const size_t at = head + cell * (2 * 26 + 4);
  EXPECT_EQ(f[at], "3") << "Ground";
  EXPECT_EQ(f[at + 17], "12") << "GroundSet";
  EXPECT_EQ(f[head + cell * (2 * 26 + 5)], std::to_string(m.Tile(5, 2).Ground));

  // Sent and left: the client's map is its file's again until the server sends the new one.
  EXPECT_FALSE(InMapEditor);
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(here().Tile(4, 2).Ground, groundBefore);
}

TEST_F(MapEditInTheSampleWorld, LeavingSendsNothingAndReloadsTheMapFromItsFile) {
  ASSERT_TRUE(enterAs("admin"));
  ASSERT_TRUE(openEditor());
  const int32_t before = here().Tile(6, 6).Ground;
  paint(6, 6);
  ASSERT_EQ(here().Tile(6, 6).Ground, 3);
  frmMapEditor::form().findChild<QPushButton*>("cmdExit")->click();
  EXPECT_FALSE(InMapEditor);
  EXPECT_EQ(here().Tile(6, 6).Ground, before);
  SendData("givemethemax" + END);  // a packet after, so that anything sent before has arrived
  ASSERT_TRUE(waitFor([this] { return server.receivedNames().size() >= 2; }));
  EXPECT_TRUE(uploads().empty());
}

TEST_F(MapEditInTheSampleWorld, AnOrdinaryPlayerIsNotLetIn) {
  ASSERT_TRUE(enterAs("gracz"));
  SendRequestEditMap();
  testserver::TestServer::pump(200);
  EXPECT_FALSE(InMapEditor);
}

}  // namespace
