/*
 * Checks how Qt input is turned into the numbers the game's handlers take: key codes, typed bytes,
 * button and shift bits, and design-screen positions. Each conversion depends only on its
 * arguments, so the tests are mostly tables of input and expected result and need no window. The
 * last test covers the held-key table, which is shared by the whole process and is therefore
 * emptied at its start and end.
 */
#include "mainwindow/input_adapter.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/keyboard_state.h"

using namespace mainwindow;

namespace {

TEST(InputAdapter, QtKeysBecomeVirtualKeyCodes) {
  struct Row {
    int key;
    Qt::KeyboardModifiers modifiers;
    int32_t vk;
  };
  // The code names the key, not the character: Shift leaves W at 87, and an exclamation mark is
  // still the 1 key, 49. The keypad modifier moves digits to their own range, 96 + 5 = 101, but
  // leaves Home at 36. The accented capitals 0x104 and 0x17b fall back to A and Z, and a key
  // without a code gives 0.
  const Row rows[] = {
      {Qt::Key_A, Qt::NoModifier, 65},
      {Qt::Key_W, Qt::ShiftModifier, 87},
      {Qt::Key_0, Qt::NoModifier, 48},
      {Qt::Key_Exclam, Qt::ShiftModifier, 49},
      {Qt::Key_5, Qt::KeypadModifier, 101},
      {Qt::Key_Plus, Qt::KeypadModifier, 107},
      {Qt::Key_Home, Qt::KeypadModifier, 36},  // keypad with Num Lock off
      {Qt::Key_F1, Qt::NoModifier, 112},
      {Qt::Key_F9, Qt::NoModifier, 120},
      {Qt::Key_F12, Qt::NoModifier, 123},
      {Qt::Key_Left, Qt::NoModifier, 37},
      {Qt::Key_Up, Qt::NoModifier, 38},
      {Qt::Key_Right, Qt::NoModifier, 39},
      {Qt::Key_Down, Qt::NoModifier, 40},
      {Qt::Key_PageUp, Qt::NoModifier, 33},
      {Qt::Key_PageDown, Qt::NoModifier, 34},
      {Qt::Key_End, Qt::NoModifier, 35},
      {Qt::Key_Home, Qt::NoModifier, 36},
      {Qt::Key_Return, Qt::NoModifier, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_Escape, Qt::NoModifier, 27},
      {Qt::Key_Tab, Qt::NoModifier, 9},
      {Qt::Key_Backtab, Qt::ShiftModifier, 9},
      {Qt::Key_Backspace, Qt::NoModifier, 8},
      {Qt::Key_Space, Qt::NoModifier, 32},
      {Qt::Key_Shift, Qt::ShiftModifier, 16},
      {Qt::Key_Control, Qt::ControlModifier, 17},
      {Qt::Key_Alt, Qt::AltModifier, 18},
      {Qt::Key_Delete, Qt::NoModifier, 46},
      {0x104, Qt::NoModifier, 65},
      {0x17b, Qt::NoModifier, 90},
      {Qt::Key_Comma, Qt::NoModifier, 188},
      {Qt::Key_BraceRight, Qt::ShiftModifier, 221},
      {Qt::Key_VolumeUp, Qt::NoModifier, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(virtualKey(r.key, r.modifiers), r.vk) << std::hex << r.key;
}

TEST(InputAdapter, TypedTextBecomesOneWindows1250Byte) {
  struct Row {
    int key;
    QString text;
    std::optional<uint8_t> byte;
  };
  // The byte comes from the event's text and not from its key, so Key_A with "a" gives the small
  // letter. A key without text, or a character the code page lacks, gives no value instead of a
  // substitute.
  const Row rows[] = {
      {Qt::Key_A, "a", 'a'},
      {Qt::Key_Return, "\r", 13},
      {Qt::Key_Backspace, "\b", 8},
      {Qt::Key_Escape, "\x1b", 27},
      {Qt::Key_Tab, "\t", 9},
      {0x104, QString::fromUtf8("ą"), 0xb9},
      {0x141, QString::fromUtf8("Ł"), 0xa3},
      {Qt::Key_Question, "?", '?'},
      {Qt::Key_unknown, QString::fromUtf8("€"), 0x80},
      {Qt::Key_unknown, QString::fromUtf8("ж"), std::nullopt},  // not in the code page
      {Qt::Key_Shift, "", std::nullopt},
  };
  for (const Row& r : rows) {
    const QKeyEvent e(QEvent::KeyPress, r.key, Qt::NoModifier, r.text);
    EXPECT_EQ(typedByte(e), r.byte) << r.text.toStdString();
  }
}

TEST(InputAdapter, OnlyTheLastReleaseOfAHeldKeyIsKept) {
  // The last argument marks an auto-repeat. Only a release with that mark is dropped; a repeated
  // press stays, since it types again.
  const QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, "d", true);
  const QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, "d", true);
  const QKeyEvent finalRelease(QEvent::KeyRelease, Qt::Key_D, Qt::NoModifier, "d", false);
  EXPECT_FALSE(isDroppedRelease(repeatedPress));
  EXPECT_TRUE(isDroppedRelease(repeatedRelease));
  EXPECT_FALSE(isDroppedRelease(finalRelease));
}

TEST(InputAdapter, ButtonsAndShiftBits) {
  EXPECT_EQ(buttonNumber(Qt::LeftButton), 1);
  EXPECT_EQ(buttonNumber(Qt::RightButton), 2);
  EXPECT_EQ(buttonNumber(Qt::MiddleButton), 4);
  EXPECT_EQ(buttonNumber(Qt::BackButton), 0);
  // The numbers are bits that add up: left 1 and right 2 make 3, Shift 1 and Alt 4 make 5. The
  // keypad modifier adds nothing to Control's 2.
  EXPECT_EQ(buttonBits(Qt::LeftButton | Qt::RightButton), 3);
  EXPECT_EQ(shiftBits(Qt::NoModifier), 0);
  EXPECT_EQ(shiftBits(Qt::ShiftModifier | Qt::AltModifier), 5);
  EXPECT_EQ(shiftBits(Qt::ControlModifier | Qt::KeypadModifier), 2);
}

TEST(InputAdapter, PositionsAreScaledToTheDesignScreenKeepingTheirFraction) {
  struct Row {
    QPointF at;
    QSize client;
    bool fullScreen;
    QPointF expected;
  };
  // Windowed positions scale to 1008 by 766 and full-screen ones to 1024 by 768: 999 * 1008 / 1000
  // = 1006.992, and 1919 * 1024 / 1920 is about 1023.4667. An empty client size passes the
  // position through, as there is nothing to divide by.
  const Row rows[] = {
      {{500, 383}, {1008, 766}, false, {500, 383}},
      {{1000, 700}, {2016, 1532}, false, {500, 350}},  // twice the size halves
      {{999, 765}, {1000, 766}, false, {1006.992, 765}},
      {{450.8, 10.25}, {1008, 766}, false, {450.8, 10.25}},  // not cut to 450
      {{1919, 1079}, {1920, 1080}, true, {1023.4667, 767.28889}},
      {{512, 384}, {1024, 768}, true, {512, 384}},
      {{5, 5}, {0, 0}, false, {5, 5}},  // a window not laid out yet
  };
  for (const Row& r : rows) {
    const QPointF p = toDesignScreen(r.at, r.client, r.fullScreen);
    EXPECT_FLOAT_EQ(p.x(), r.expected.x()) << r.at.x() << " in " << r.client.width();
    EXPECT_FLOAT_EQ(p.y(), r.expected.y()) << r.at.y() << " in " << r.client.height();
  }
}

TEST(KeyboardState, HeldKeysAreKeptUntilReleasedOrFocusIsLost) {
  platform::releaseAllKeys();
  platform::setKeyDown(87, true);
  platform::setKeyDown(16, true);
  platform::setKeyDown(16, false);
  platform::setKeyDown(999, true);  // out of range: ignored
  EXPECT_TRUE(platform::keyIsDown(87));
  EXPECT_FALSE(platform::keyIsDown(16));
  // Asking for a code out of range is allowed too and answers false.
  EXPECT_FALSE(platform::keyIsDown(999));
  platform::releaseAllKeys();
  EXPECT_FALSE(platform::keyIsDown(87));
}

}  // namespace
