// The map editor window, its properties dialog and its attribute dialogs
// under the programs' form rules: Enter, Return and Esc in any of their
// boxes write no file, show no box and open or close no window, and every
// caption fits its control; the palette's tile label shows whole numbers.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "core/modTypes.h"
#include "editor_fixture.h"
#include "mapeditor/attribute_dialogs.h"
#include "mapeditor/frmMapEditor.h"
#include "mapeditor/map_properties.h"
#include "support/form_checks.h"

namespace {

using Strings = std::vector<std::string>;
using namespace mapeditor;

// Where the design lays the editor's controls over each other, the one below
// loses its caption: "Moje mapy:" lies where "Zapisz tę mapę" does, and of the
// grid button only a strip is in sight beside "Pokazuj menu" and "Wypełnij".
const Strings CoveredByDesign = {"Label4 \"Moje mapy:\" text is covered by Command3",
                                 "cmdGrid \"Map Grid \" caption is covered by cmdFill"};

class MapEditorRules : public edtest::EditorFixture {
 protected:
  void setLimits() override {
    MaxItems = 4;
    MaxShops = 3;
    MaxMaps = 10;
    MaxClasses = 2;
    core::createLimitTables();
    Item[3].Type = 15;
    Class.assign(3, ClassRec{});
  }
  void SetUp() override {
    EditorFixture::SetUp();
    InMapEditor = false;
    EditorMode = 0;
  }
  void TearDown() override {
    UnloadAttributeDialogs();
    frmMapProperties::Unload();
    frmMapEditor::Unload();
    EditorFixture::TearDown();
  }
  std::string outcome() { return folderAndBoxes(); }
  // The editor, then each dialog it opens, each shown.
  std::vector<std::pair<std::string, QWidget*>> windows() {
    MapEditorInit();
    std::vector<std::pair<std::string, QWidget*>> out{{"map editor", &frmMapEditor::form()}};
    OpenMapProperties();
    out.emplace_back("map properties", frmMapProperties::dialog());
    for (uint8_t code : {AttrWarp, AttrItem, AttrKey, AttrShop, AttrClassBlock, AttrArena, AttrSprite, AttrClassChange,
                         AttrScripted, AttrHouse, AttrGuildBlock, AttrClick}) {
      OpenAttributeDialog(code);
      out.emplace_back("attribute dialog " + std::to_string(code), AttributeDialog(code));
    }
    return out;
  }
  testsupport::FolderAndBoxes folderAndBoxes{folder.path(), [this] { return boxes.size(); }};
};

TEST_F(MapEditorRules, EnterReturnAndEscInAnyBoxDoNothing) {
  for (auto& [name, w] : windows()) {
    SCOPED_TRACE(name);
    ASSERT_NE(w, nullptr);
    w->show();
    EXPECT_EQ(testsupport::keyFaults(*w, [this] { return outcome(); }), Strings{});
    EXPECT_TRUE(w->isVisible());
  }
}

TEST_F(MapEditorRules, EveryCaptionFitsItsControl) {
  for (auto& [name, w] : windows()) {
    SCOPED_TRACE(name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(testsupport::captionsThatDoNotFit(*w), name == "map editor" ? CoveredByDesign : Strings{});
  }
}

TEST_F(MapEditorRules, TheTileLabelShowsThreeDigitTileNumbersWhole) {
  MapEditorInit();
  auto* kordy = frmMapEditor::form().findChild<QLabel*>("Kordy");
  ASSERT_NE(kordy, nullptr);
  for (const char* text : {"X: 15 Y: 7 Kratka: 127", "X: 15 Y: 639 Kratka: 10239"}) {
    kordy->setText(QString::fromLatin1(text));
    EXPECT_EQ(testsupport::captionsThatDoNotFit(*kordy->parentWidget()), CoveredByDesign) << text;
  }
}

TEST_F(MapEditorRules, SheetOptionsSixteenToTwentyOneLieBelowTheTileSheetFrame) {
  MapEditorInit();
  auto* frame = frmMapEditor::form().findChild<QGroupBox*>("frmtile");
  ASSERT_NE(frame, nullptr);
  for (int index = 11; index <= 21; ++index) {
    auto* o = frame->findChild<QRadioButton*>(QString::fromLatin1("Option1_%1").arg(index));
    ASSERT_NE(o, nullptr) << index;
    EXPECT_EQ(o->geometry().top() >= frame->height(), index >= 16) << index;
    if (index < 16) EXPECT_LE(o->geometry().bottom(), frame->height()) << index;
  }
}

}  // namespace
