// The rules every window follows: no default button, no dialog rejected by
// Esc, nothing pressed by Enter, the standard boxes' buttons in Polish, and
// the stand-in faces installed; and the two checks every window's tests run
// on them, on a small window of their own.
#include "platform/form_rules.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QtTest/QTest>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/font_faces.h"
#include "platform/msgbox.h"
#include "support/form_checks.h"

namespace {

// The ampersand marks the shortcut letter in a Qt caption and is not drawn as such, so it is taken
// out before captions are compared.
QString drawn(QString caption) { return caption.remove(QLatin1Char('&')); }

// The box shown without a wait, found among the windows.
QMessageBox* shownBox() {
  // Qt also lists hidden top-level windows, so a box that was closed but not yet deleted has to be
  // passed over by its visibility.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

TEST(StandardBoxes, AYesNoBoxReadsTakAndNieAndTheOthersAnulujAndOk) {
  platform::useMessageBoxWindows();
  const struct {
    int flags;
    QStringList buttons;
  } rows[] = {{platform::MbYesNo, {"Tak", "Nie"}},
              {platform::MbYesNoCancel, {"Tak", "Nie", "Anuluj"}},
              {platform::MbOkCancel, {"OK", "Anuluj"}},
              {platform::MbOkOnly, {"OK"}}};
  for (const auto& r : rows) {
    // Stays empty until the callback runs, which keeps "not answered" apart from every number a
    // button can return.
    std::optional<int> answer;
    platform::messageBoxAsync("Czy jesteś pewien, że chcesz porzucić zmiany?", "Tarvolis", r.flags,
                              [&answer](int a) { answer = a; });
    QMessageBox* box = shownBox();
    ASSERT_NE(box, nullptr) << r.flags;
    QStringList shown;
    for (QAbstractButton* b : box->buttons()) shown << drawn(b->text());
    // The style decides the order of the buttons, so only the set is checked: each expected
    // caption is present, and the equal count below rules out extra ones.
    for (const QString& b : r.buttons) EXPECT_TRUE(shown.contains(b)) << shown.join(",").toStdString();
    EXPECT_EQ(shown.size(), r.buttons.size());
    box->buttons().last()->click();
    // Lets pending events run, so an answer or a close that is delivered through the event loop
    // has arrived before the checks.
    QApplication::processEvents();
    EXPECT_TRUE(answer.has_value()) << r.flags;
    // A box left open would be found by shownBox in the next row and checked against the wrong
    // buttons.
    EXPECT_EQ(shownBox(), nullptr);
  }
}

// Qt on its own makes a push button in a dialog an auto-default one, presses it on Enter in a
// field, and rejects the dialog on Esc. The test sets nothing to prevent this on its widgets, so
// the rules have to come from the application-wide set-up.
TEST(FormKeys, NoButtonIsDefaultAndEnterAndEscInADialogDoNothing) {
  QDialog dialog;
  auto* first = new QPushButton(QStringLiteral("Usuń to zadanie"), &dialog);
  auto* field = new QLineEdit(&dialog);
  field->move(0, 40);
  int clicks = 0;
  QObject::connect(first, &QPushButton::clicked, [&clicks] { ++clicks; });
  dialog.show();
  EXPECT_FALSE(first->isDefault());
  EXPECT_FALSE(first->autoDefault());
  field->setFocus();
  // A line edit passes these keys on to its dialog, so this covers the usual way a dialog gets
  // them. The Esc sent to the dialog itself covers the direct way.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(field, key);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  first->setFocus();
  // With the focus on the button, Return reaches the button first, which is a different path from
  // a key passed up by the field.
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(dialog.isVisible());
  // The button is still pressed by a click and by its space bar.
  QTest::keyClick(first, Qt::Key_Space);
  first->click();
  // One click comes from the space bar and one from click(); the earlier keys added none.
  EXPECT_EQ(clicks, 2);
}

// An editable QComboBox by default appends typed text as a new item on Return and emits activated.
// Here the typed text matches neither item, so that behaviour would show as a count of 3 and a
// choice made.
TEST(FormKeys, EnterInAnEditableComboBoxAddsNoLineAndChoosesNothing) {
  QDialog dialog;
  auto* combo = new QComboBox(&dialog);
  combo->setEditable(true);
  combo->addItems({QStringLiteral("Spam"), QStringLiteral("Wulgaryzmy")});
  combo->setCurrentIndex(0);
  int chosen = 0;
  QObject::connect(combo, &QComboBox::activated, [&chosen](int) { ++chosen; });
  dialog.show();
  combo->setEditText(QStringLiteral("Inny powód"));
  combo->setFocus();
  QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
  QTest::keyClick(combo->lineEdit(), Qt::Key_Enter);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(chosen, 0);
  EXPECT_TRUE(dialog.isVisible());
}

TEST(FormFaces, EveryFaceTheWindowsNameIsDrawnInItsInstalledStandIn) {
  for (const platform::FaceStandIn& s : platform::faceStandIns()) {
    // 8.25 points at 96 dpi are 8.25 * 96 / 72 = 11 pixels, the size checked below.
    const QFont font = platform::designFont(s.face, 8.25);
    EXPECT_EQ(QFontInfo(font).family().toStdString(), s.family) << s.face;
    EXPECT_EQ(QFontInfo(font).pixelSize(), 11) << s.face;
    const QFont narrow = platform::narrowFont(font);
    EXPECT_EQ(QFontInfo(narrow).family().toStdString(), s.narrow) << s.face;
    // The family name alone does not prove a narrower face was picked, so the width of a real
    // caption is compared at the same size.
    EXPECT_LT(QFontMetrics(narrow).horizontalAdvance(QStringLiteral("Wypełnij kwiatami")),
              QFontMetrics(font).horizontalAdvance(QStringLiteral("Wypełnij kwiatami")))
        << s.face;
  }
  // A control without a font of its own has the forms' default.
  EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), "Liberation Sans");
  EXPECT_EQ(platform::installedFamily(" tahoma "), "DejaVu Sans Condensed");
  EXPECT_EQ(platform::installedFamily("Verdana"), "DejaVu Sans");
  EXPECT_EQ(platform::installedFamily("Courier"), "Courier");
}

using Strings = std::vector<std::string>;

// Three fields answer to Enter: one on the page in front, one on a page behind, and one in a
// hidden frame. The check has to bring each into reach to press keys in it, and afterwards leave
// the window as it found it.
TEST(FormChecks, TheKeysReachEveryBoxOnEveryPageAndInEveryFrameAndPutThemBack) {
  QWidget window;
  window.resize(300, 200);
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(0, 0, 200, 150);
  auto* first = new QWidget;
  auto* second = new QWidget;
  tabs->addTab(first, QStringLiteral("Pierwsza"));
  tabs->addTab(second, QStringLiteral("Druga"));
  auto* onPage = new QLineEdit(second);
  onPage->setObjectName("onPage");
  auto* frame = new QGroupBox(QStringLiteral("Ramka"), &window);
  frame->setGeometry(200, 0, 100, 100);
  // An explicit hide keeps the frame hidden when the window is shown, so the field inside is out
  // of reach until the check shows the frame.
  frame->hide();
  auto* inFrame = new QLineEdit(frame);
  inFrame->setObjectName("inFrame");
  auto* shown = new QLineEdit(first);
  shown->setObjectName("shown");
  std::string happened;
  // Each field writes its own name to the log when it takes Enter, so a fault tells both where the
  // key was pressed and what reacted.
  for (QLineEdit* b : {onPage, inFrame, shown})
    QObject::connect(b, &QLineEdit::returnPressed, [&happened, b] { happened += b->objectName().toStdString(); });
  window.show();
  // The exchange hands over the log and empties it in one step, so each key press is charged only
  // with what it caused itself.
  const Strings faults = testsupport::keyFaults(window, [&happened] { return std::exchange(happened, {}); });
  // Three fields times two keys give six faults. The order is compared too: both pages come before
  // the frame, and Enter before Return.
  EXPECT_EQ(faults, (Strings{"onPage Enter: onPage", "onPage Return: onPage", "shown Enter: shown",
                             "shown Return: shown", "inFrame Enter: inFrame", "inFrame Return: inFrame"}));
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_TRUE(frame->isHidden());
}

// Qt draws later siblings above earlier ones, so the order in which the widgets are created here
// is part of the test.
TEST(FormChecks, ACaptionUnderASiblingAndACutSquareDoNotFit) {
  QWidget window;
  window.resize(300, 200);
  // The parent has to be set first, as it places the widget on top of its siblings and makes the
  // geometry relative to the window.
  auto at = [&window](QWidget* w, const char* name, int x, int y, int width, int height) {
    w->setParent(&window);
    w->setObjectName(name);
    w->setGeometry(x, y, width, height);
    return w;
  };
  // The later sibling lies above; a raised one shows whole.
  at(new QPushButton(QStringLiteral("Pod spodem")), "under", 10, 10, 100, 20);
  // Covers x 20 to 100 from y 18 down, while the button before it reaches y 30, so the lower part
  // of its caption is hidden.
  at(new QPushButton(QStringLiteral("x")), "over", 20, 18, 80, 25);
  QWidget* raised = at(new QPushButton(QStringLiteral("Na wierzchu")), "raised", 150, 10, 100, 20);
  at(new QPushButton(QString()), "below", 160, 18, 80, 25);
  // After the raise the button made later lies underneath. That one has no caption, so nothing is
  // lost and neither may be reported.
  raised->raise();
  // A container that paints nothing covers only with what it holds.
  at(new QPushButton(QStringLiteral("Obok")), "beside", 10, 100, 100, 20);
  // The rectangle of this plain widget covers the button "beside", but its one child starts at x
  // 200, well right of that button's end at 110.
  QWidget* glass = at(new QWidget, "glass", 0, 90, 300, 60);
  (new QPushButton(QStringLiteral("Inny"), glass))->setGeometry(200, 0, 90, 20);
  // A check box lower than the style's square.
  auto* low = new QCheckBox(QStringLiteral("Niski"));
  // The square's height is asked of the style in use, so the box is one pixel too low whatever the
  // style draws.
  const int square = low->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, low);
  at(low, "low", 10, 160, 100, square - 1);
  window.show();
  const Strings found = testsupport::captionsThatDoNotFit(window);
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0], "under \"Pod spodem\" caption is covered by over");
  // Only the start of the message is compared, because the numbers after it depend on the style. A
  // match found at position 0 means the text begins with it.
  EXPECT_EQ(found[1].rfind("low \"Niski\" indicator needs ", 0), 0u) << found[1];
}

}  // namespace
