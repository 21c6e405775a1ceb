/*
 * Runs the settings window against real config files in a temporary folder and checks both
 * directions: what a file puts into the controls, and what the controls put back into the file.
 * Most tests call Form_Load by hand, change or inspect controls, call SaveSettings and then read
 * the keys back with IniRead. Message boxes go to a handler that records them, so a save can
 * finish unattended and its report can be checked. A table of files covers defaults, odd values
 * and limits; later tests cover foreign keys, file name case, a failed write, the layout and
 * loading on show.
 */
#include "settings/Form1.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <filesystem>
#include <vector>

#include "core/modConfig.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

using testsupport::TempProgramFolder;

namespace {

class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler keeps a pointer to this fixture, so TearDown has to remove it before the fixture
    // is gone. Answering MbOk lets the save go on without anyone at the screen.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(r);
      return platform::MbOk;
    });
  }
  void TearDown() override { platform::setMessageBoxHandler({}); }

  std::string read(const char* section, const char* key) { return IniRead(section, key, dir.file("config.ini")); }

  TempProgramFolder dir;
  std::vector<platform::MessageBoxRequest> boxes;
};

// The position in this list is both the index into Check1 and the bit in checkedMask: "Window" is
// at 4, so a file with just Window=1 expects 1u << 4. Reordering it breaks the masks in kCases.
const char* const kCheckKeyByIndex[10] = {
    "Muzyka", "Dzwieki", "WSAD",  "StaryKomputer", "Window", "EfektyAtmosferyczne",
    "Cienie", "Krew",    "Ciala", "SavePassword"};

// The saved values can differ from those in the file, because a save writes what the controls
// hold: Zasieg=40 loads as 13 and goes back as "13".
struct LoadCase {
  const char* name;
  const char* config;  // nullptr: no file
  unsigned checkedMask;
  // Index in the render list: 0 is HARDWARE, 1 SOFTWARE and 2 MIXED.
  int combo;
  int range;
  const char* savedRender;
  const char* savedRange;
};

// Render modes match by exact letter case, and anything else falls back to HARDWARE. The range
// stays within 3 to 13, with 3 also for an empty, zero or negative value. Check boxes go by the
// leading number: "1abc" and 2 are on, "abc" and 0.4 are off, which sets bits 7 and 8 for Krew and
// Ciala.
const LoadCase kCases[] = {
    {"no file", nullptr, 0, 0, 3, "HARDWARE", "3"},
    {"window on", "[CONFIG]\r\nWindow=1\r\n", 1u << 4, 0, 3, "HARDWARE", "3"},
    {"mixed", "[DXCONFIG]\r\nForceRender=MIXED\r\n", 0, 2, 3, "MIXED", "3"},
    {"software", "[DXCONFIG]\r\nForceRender=SOFTWARE\r\n", 0, 1, 3, "SOFTWARE", "3"},
    {"lower-case mixed", "[DXCONFIG]\r\nForceRender=mixed\r\n", 0, 0, 3, "HARDWARE", "3"},
    {"unknown mode", "[DXCONFIG]\r\nForceRender=Mixed\r\n", 0, 0, 3, "HARDWARE", "3"},
    {"range 7", "[CONFIG]\r\nZasieg=7\r\n", 0, 0, 7, "HARDWARE", "7"},
    {"range 0", "[CONFIG]\r\nZasieg=0\r\n", 0, 0, 3, "HARDWARE", "3"},
    {"range empty", "[CONFIG]\r\nZasieg=\r\n", 0, 0, 3, "HARDWARE", "3"},
    {"range negative", "[CONFIG]\r\nZasieg=-5\r\n", 0, 0, 3, "HARDWARE", "3"},
    {"range too big clamps", "[CONFIG]\r\nZasieg=40\r\n", 0, 0, 13, "HARDWARE", "13"},
    {"range too small clamps", "[CONFIG]\r\nZasieg=1\r\n", 0, 0, 3, "HARDWARE", "3"},
    {"range 12.5 rounds to even", "[CONFIG]\r\nZasieg=12.5\r\n", 0, 0, 12, "HARDWARE", "12"},
    {"leading number checks", "[CONFIG]\r\nKrew=1abc\r\nCiala=2\r\nMuzyka=abc\r\nCienie=0.4\r\n", 1u << 7 | 1u << 8, 0,
     3, "HARDWARE", "3"},
    {"all on",
     "[CONFIG]\r\nMuzyka=1\r\nDzwieki=1\r\nWSAD=1\r\nStaryKomputer=1\r\nWindow=1\r\n"
     "EfektyAtmosferyczne=1\r\nCienie=1\r\nKrew=1\r\nCiala=1\r\nSavePassword=1\r\n",
     0x3FF, 0, 3, "HARDWARE", "3"},
};

}  // namespace

TEST_F(Form1Test, LoadsTheFileAndSavesEveryKeyBack) {
  for (const auto& c : kCases) {
    // The previous case's save left a file behind; a case with a null config needs it really
    // absent.
    std::filesystem::remove(dir.file("config.ini"));
    if (c.config) dir.write("config.ini", c.config);
    Form1 form;
    form.Form_Load();
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(form.Check1[i]->isChecked(), ((c.checkedMask >> i) & 1) != 0) << c.name << " box " << i;
    EXPECT_EQ(form.Combo1->currentIndex(), c.combo) << c.name;
    EXPECT_EQ(form.HScroll1->value(), c.range) << c.name;
    EXPECT_EQ(form.Label1[0]->text(), QString::fromUtf8("Zasięg widzenia: ") + QString::number(c.range)) << c.name;

    // The list belongs to the fixture and grows across cases, so it is emptied to make the count
    // of one below mean this save.
    boxes.clear();
    form.SaveSettings();
    // All ten keys are expected in the file, also those the input lacked, which come back as "0".
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(read("CONFIG", kCheckKeyByIndex[i]), ((c.checkedMask >> i) & 1) ? "1" : "0") << c.name << " " << i;
    EXPECT_EQ(read("DXCONFIG", "ForceRender"), c.savedRender) << c.name;
    EXPECT_EQ(read("CONFIG", "Zasieg"), c.savedRange) << c.name;
    // A fatal check, because the lines after it index boxes[0].
    ASSERT_EQ(boxes.size(), 1u) << c.name;
    EXPECT_EQ(boxes[0].text, platform::cp("Ustawienia gry zostały zapisane i będą aktywne po uruchomieniu gry."));
    EXPECT_EQ(boxes[0].caption, "Vireviredudi");
    EXPECT_EQ(boxes[0].flags, platform::MbOkOnly);
  }
}

TEST_F(Form1Test, SavingLeavesOtherKeysAlone) {
  // Account sits in a section the form writes to and Skroty in one of its own, so both kinds of
  // neighbour are covered.
  dir.write("config.ini", "[CONFIG]\r\nAccount=Gracz\r\n[Skroty]\r\n1=2\r\n");
  Form1 form;
  form.Form_Load();
  form.SaveSettings();
  // The second save runs over a file the form itself has already written; other keys must survive
  // that too.
  form.SaveSettings();
  EXPECT_EQ(read("CONFIG", "Account"), "Gracz");
  EXPECT_EQ(read("Skroty", "1"), "2");
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(Form1Test, ScrollArrowsMoveTheLabelAndTheSavedRange) {
  Form1 form;
  form.Form_Load();
  // With no file the range starts at 3, so one step gives 4 and the next 5. The label has to
  // follow without another load.
  form.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.Label1[0]->text(), QString::fromUtf8("Zasięg widzenia: 4"));
  form.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form.Label1[0]->text(), QString::fromUtf8("Zasięg widzenia: 5"));
  form.SaveSettings();
  EXPECT_EQ(read("CONFIG", "Zasieg"), "5");
}

TEST_F(Form1Test, ControlChangesAreSaved) {
  Form1 form;
  form.Form_Load();
  // Without a file box 4 is off and the list is at 0, so the values read back must come from these
  // two changes.
  form.Check1[4]->setChecked(true);
  form.Combo1->setCurrentIndex(1);
  form.SaveSettings();
  EXPECT_EQ(read("CONFIG", "Window"), "1");
  EXPECT_EQ(read("DXCONFIG", "ForceRender"), "SOFTWARE");
}

TEST_F(Form1Test, AConfigFileInOtherLetterCaseIsTheOneReadAndWritten) {
  dir.write("Config.ini", "[CONFIG]\r\nZasieg=9\r\nWindow=1\r\n");
  Form1 form;
  form.Form_Load();
  EXPECT_EQ(form.HScroll1->value(), 9);
  EXPECT_TRUE(form.Check1[4]->isChecked());
  form.Check1[0]->setChecked(true);
  form.SaveSettings();
  EXPECT_EQ(IniRead("CONFIG", "Muzyka", dir.file("Config.ini")), "1");
  // A save must update the file found, not put a second one beside it. This check needs a file
  // system that tells letter case apart, as otherwise both names mean the same file.
  EXPECT_FALSE(std::filesystem::exists(dir.file("config.ini")));
  EXPECT_EQ(form.SettingsFile(), ConfigFile());
}

TEST_F(Form1Test, AFailedWriteNamesTheFileInsteadOfReportingSuccess) {
  // This folder is never created, so the save has nowhere to write. The single box expected below
  // also shows that loading from it raises no message.
  platform::setProgramFolder(dir.path() / "gone");
  Form1 form;
  form.Form_Load();
  form.SaveSettings();
  ASSERT_EQ(boxes.size(), 1u);
  // Just the end of the path is compared, since the temporary folder's own path varies.
  EXPECT_NE(boxes[0].text.find("gone/config.ini"), std::string::npos);
  EXPECT_EQ(boxes[0].flags, platform::MbOkOnly | platform::MbCritical);
  // Puts the program folder back to the fixture's before teardown.
  platform::setProgramFolder(dir.path());
}

TEST_F(Form1Test, TheWindowHasThePartsLayout) {
  Form1 form;
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Vireviredudi Tarvolis"));
  EXPECT_FALSE(form.windowIcon().isNull());
  EXPECT_EQ(form.size(), QSize(325, 257));
  // Form_Load has not run here, so the caption still has no number after it.
  EXPECT_EQ(form.Label1[0]->text(), QString::fromUtf8("Zasięg widzenia:"));
  // Being a direct child of the form, the box has its geometry in window coordinates.
  EXPECT_EQ(form.Check1[4]->parentWidget(), &form);
  EXPECT_EQ(form.Check1[4]->geometry(), QRect(24, 104, 81, 17));
  EXPECT_EQ(form.Combo1->count(), 3);
  EXPECT_EQ(form.Combo1->itemText(2), QString::fromUtf8("Mieszany"));
  EXPECT_TRUE(form.Frame1[1]->font().bold());
  EXPECT_FALSE(form.Check1[3]->font().bold());
  EXPECT_EQ(form.font().family(), QString("Arial"));
  EXPECT_DOUBLE_EQ(form.font().pointSizeF(), 8.25);
}

TEST_F(Form1Test, ShowingTheWindowLoadsItOnce) {
  dir.write("config.ini", "[CONFIG]\r\nZasieg=9\r\n");
  Form1 form;
  // Form_Load is not called here: show() alone has to bring in the 9 from the file.
  form.show();
  EXPECT_EQ(form.HScroll1->value(), 9);
}
