// The quest editor, the staff panels, the map report and the entry window
// under the programs' form rules: Enter, Return and Esc in any of their
// boxes send nothing, write or delete no file and open or close no window,
// and every caption fits its control.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <QtTest/QTest>
#include <functional>

#include "quest/frmAdmin.h"
#include "quest/frmMapReport.h"
#include "quest/frmPanelPomocnika.h"
#include "quest/frmPrzedQuestem.h"
#include "quest/frmQuestEdytor.h"
#include "quest_fixture.h"
#include "support/form_checks.h"

namespace {

using questtest::QuestTest;

// Opens the staff windows from one table and checks the form rules on each. An entry's function
// shows its window, fills in a few names where the window lists some, and returns the widget whose
// boxes and captions are then examined. After a key press the fixture puts packets, folder changes
// and message boxes into one text, so empty text means that the key did nothing. The tests that
// walk the table hide a window before they open the next.
struct Opened {
  const char* name;
  std::function<QWidget&()> open;
};

// The table holds functions and not widgets because it is built at program start, when there is no
// QApplication yet and Qt cannot make a widget.
const Opened Windows[] = {
    {"quest editor",
     []() -> QWidget& {
       frmQuestEdytor::Show();
       return frmQuestEdytor::form();
     }},
    {"administration panel",
     []() -> QWidget& {
       frmAdmin::Show();
       frmAdmin::AddOnlinePlayers({"Ola", "Jan"});
       return frmAdmin::form();
     }},
    {"guard panel",
     []() -> QWidget& {
       frmPanelPomocnika::Show();
       frmPanelPomocnika::AddOnlinePlayers({"Ola", "Jan"});
       return frmPanelPomocnika::form();
     }},
    {"map report",
     []() -> QWidget& {
       frmMapReport::ShowMapList({"Wioska", "Las"});
       return frmMapReport::form();
     }},
    {"entry window",
     []() -> QWidget& {
       frmPrzedQuestem::ShowPermission(0, "0", 0);
       return frmPrzedQuestem::form();
     }},
};

class StaffWindowRules : public QuestTest {
 protected:
  // What a key did beyond its window since the last call.
  std::string outcome() {
    std::string what;
    // Each packet is quoted, so that an empty one still shows and two can be told apart in a
    // failure.
    for (const std::string& p : sent()) what += "sent \"" + p + "\" ";
    return what + folderAndBoxes();
  }
  // The lambda reads the message count anew at each call. The member needs folder, which the base
  // class has already built by the time this line runs.
  testsupport::FolderAndBoxes folderAndBoxes{folder.path(), [this] { return messages.size(); }};
};

TEST_F(StaffWindowRules, EnterReturnAndEscInAnyBoxDoNothing) {
  for (const Opened& w : Windows) {
    SCOPED_TRACE(w.name);
    QWidget& window = w.open();
    // A window that failed to open could pass the key check with nothing tested, so the test stops
    // here.
    ASSERT_TRUE(window.isVisible());
    const auto faults = testsupport::keyFaults(window, [this] { return outcome(); });
    EXPECT_EQ(faults, std::vector<std::string>{});
    // outcome() is given packets, the folder and the message count but not the window itself, so a
    // window closed by Esc is caught here.
    EXPECT_TRUE(window.isVisible());
    window.hide();
  }
}

TEST_F(StaffWindowRules, EnterInTheQuestEditorKeepsTheQuestFileAndInTheGuardPanelKicksNobody) {
  frmQuestEdytor::Show();
  // The save creates a quest file to compare with. Without one the bytes before and after would
  // both be empty and would prove nothing.
  frmQuestEdytor::ZapiszEtap();
  const std::string quest = questFileBytes();
  ASSERT_FALSE(quest.empty());
  QWidget& editor = frmQuestEdytor::form();
  for (QLineEdit* box : editor.findChildren<QLineEdit*>()) {
    // Boxes in hidden frames cannot be reached by a user, so they are passed over.
    if (!box->isVisibleTo(&editor)) continue;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
  }
  EXPECT_EQ(questFileBytes(), quest);
  EXPECT_TRUE(editor.isVisible());

  frmPanelPomocnika::Show();
  // Takes away whatever was sent so far, so that the check after the loop sees the keys' packets
  // alone.
  sent();
  frmPanelPomocnika::Window& guard = frmPanelPomocnika::form();
  for (QLineEdit* box : guard.findChildren<QLineEdit*>()) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
  }
  EXPECT_EQ(sent(), questtest::Strings{});
}

TEST_F(StaffWindowRules, InTheGuardPanelsBanFrameOnlyTheCaptionAndTheBanButtonAreBold) {
  frmPanelPomocnika::Show();
  frmPanelPomocnika::Window& w = frmPanelPomocnika::form();
  auto* frame = w.Command19->parentWidget();
  EXPECT_TRUE(QFontInfo(frame->font()).bold());
  // Qt hands the frame's bold font down to its children, so each child except the button has to
  // set its own weight back.
  for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_EQ(QFontInfo(c->font()).bold(), c == w.Command19) << c->metaObject()->className();
  // The large button.
  EXPECT_GT(QFontInfo(w.Command19->font()).pixelSize(), QFontInfo(w.font()).pixelSize() + 3);
}

TEST_F(StaffWindowRules, TheQuestEditorsCaptionIconsLieOverTheBlanksBeforeTheCaption) {
  frmQuestEdytor::Show();
  QWidget& editor = frmQuestEdytor::form();
  int icons = 0;
  for (QGroupBox* frame : editor.findChildren<QGroupBox*>()) {
    // Six leading blanks mark a caption that leaves room for icons.
    if (!frame->title().startsWith(QStringLiteral("      "))) continue;
    // Only the style knows where it draws a caption, so it is asked for the label rectangle with
    // the text and parts that the frame shows.
    QStyleOptionGroupBox o;
    o.initFrom(frame);
    o.text = frame->title();
    o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, frame);
    // The width is measured in the frame's own font. An icon that reaches past it would cover the
    // first letter of the caption.
    const int blanks = QFontMetrics(frame->font()).horizontalAdvance(QStringLiteral("      "));
    for (QLabel* icon : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      // The icons on the caption's line; the frame's pictures lie below it.
      if (icon->pixmap().isNull() || icon->size() != QSize(16, 16) || icon->y() > caption.bottom()) continue;
      ++icons;
      EXPECT_GE(icon->x(), caption.left()) << frame->title().toStdString();
      EXPECT_LE(icon->x() + icon->width(), caption.left() + blanks) << frame->title().toStdString();
    }
  }
  // The checks in the loop would also pass if no icon were found at all, so the icons are counted.
  EXPECT_EQ(icons, 8);
}

TEST_F(StaffWindowRules, EveryCaptionFitsItsControl) {
  for (const Opened& w : Windows) {
    SCOPED_TRACE(w.name);
    QWidget& window = w.open();
    EXPECT_EQ(testsupport::captionsThatDoNotFit(window), std::vector<std::string>{});
    window.hide();
  }
}

}  // namespace
