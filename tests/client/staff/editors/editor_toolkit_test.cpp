/*
 * Checks the number reading and writing that the content editors share, and the change and close
 * rules of their windows. The number tests are tables of input and expected result, so a new case
 * is one more row. The window tests count handler runs on real Qt widgets, changed from code as
 * well as by a click, a key or the close box.
 */
#include "editors/editor_toolkit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QtTest/QTest>

namespace {

TEST(EditorNumbers, NumberTextIsThePolishFormat) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"},       {-12, "-12"}, {0.4, "0,4"}, {2.5, "2,5"}, {123456789012345.0, "123456789012345"},
               {1e20, "1E+20"}};
  for (const auto& c : cases) EXPECT_EQ(editors::numberText(c.value), c.text) << c.value;
}

// Reading stops at the first character that cannot continue the number, and text that starts with
// none gives 0. The decimal mark here is the point, so "0,4" stops at the comma and gives 0.
// &HFFFF is read as a signed 16-bit value, hence -1.
TEST(EditorNumbers, TheLeadingNumberReadingSkipsBlanksAndKnowsHexAndOctal) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12abc", 12}, {" 1 2\t3", 123}, {"-4.5x", -4.5}, {"0,4", 0},         {"", 0},       {"abc", 0}, {"&H1F", 31},
      {"&hff", 255}, {"&HFFFF", -1},   {"&O17", 15},    {"&HFFFFFFFF", -1}, {"1e3", 1000},
  };
  for (const auto& c : cases) EXPECT_EQ(editors::leadingNumber(c.text), c.value) << c.text;
}

TEST(EditorNumbers, TheStrictReadingWantsTheWholeTextInThePolishFormat) {
  const struct {
    const char* text;
    // Empty means the text is refused. The no-break space 0xA0 passes between digits, as in 1 000,
    // but not in front of them.
    std::optional<double> value;
  } cases[] = {
      {" 12 ", 12},
      {"0,5", 0.5},
      {"-3,25", -3.25},
      {"1\xA0"
       "000",
       1000},
      {"12a", {}},
      {"0.5", {}},
      {"", {}},
      {"\xA0"
       "1",
       {}},
      {"1,2,3", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(editors::strictReading(c.text), c.value) << c.text;
}

TEST(EditorNumbers, WholeNumbersRoundHalfToEvenAndReReadingKeepsTheIntegerPart) {
  EXPECT_EQ(editors::wholeNumber(2.5), 2);
  EXPECT_EQ(editors::wholeNumber(3.5), 4);
  EXPECT_EQ(editors::wholeNumber(-2.5), -2);
  EXPECT_EQ(editors::reRead(0.4), 0);
  // The fraction is cut off towards zero, where wholeNumber would round to -8.
  EXPECT_EQ(editors::reRead(-7.9), -7);
  EXPECT_EQ(editors::reRead(42), 42);
  EXPECT_EQ(editors::fixedLength("abc", 5), "abc  ");
  EXPECT_EQ(editors::fixedLength("abcdef", 4), "abcd");
  EXPECT_EQ(editors::signLedNumber(5), " 5");
  EXPECT_EQ(editors::signLedNumber(-5), "-5");
  EXPECT_EQ(editors::plainNumber(5), "5");
}

TEST(EditorWindow, AValueSetInCodeRunsTheUsersHandlerButTheSameValueRunsNothing) {
  QScrollBar bar;
  bar.setRange(0, 10);
  QCheckBox box;
  int barRuns = 0, boxRuns = 0;
  editors::onChange(bar, [&] { ++barRuns; });
  editors::onChange(box, [&] { ++boxRuns; });
  bar.setValue(4);
  // The bar already holds 4, so there is no change to report and the count stays at 1.
  bar.setValue(4);
  box.setChecked(true);
  box.setChecked(true);
  EXPECT_EQ(barRuns, 1);
  EXPECT_EQ(boxRuns, 1);
  box.click();  // the user's change
  EXPECT_EQ(boxRuns, 2);
}

TEST(EditorWindow, TheCloseBoxRunsTheEditorsCancelAndEscNothing) {
  editors::EditorDialog dialog;
  int cancels = 0;
  dialog.onCancel = [&] {
    ++cancels;
    // closeWindow hides the dialog without running onCancel again, or the count below would pass
    // 1.
    dialog.closeWindow();
  };
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_EQ(cancels, 0);
  EXPECT_TRUE(dialog.isVisible());
  dialog.close();
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(dialog.isVisible());
  // A Cancel that keeps the window open keeps it open.
  dialog.onCancel = [&] { ++cancels; };
  dialog.show();
  dialog.close();
  EXPECT_EQ(cancels, 2);
  EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
