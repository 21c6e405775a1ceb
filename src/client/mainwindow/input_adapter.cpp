#include "mainwindow/input_adapter.h"

#include <QKeyEvent>
#include <array>

#include "platform/codepage.h"

namespace mainwindow {

namespace {

// Keys beyond Latin-1 arrive as their upper-case code point (0x104 is Ą).
struct KeyCode {
  int qtKey;
  int32_t vk;
};

// Keys outside the letter, digit and function-key ranges, in virtual-key order.
constexpr std::array<KeyCode, 63> KeyCodes = {{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_ParenRight, 48},
    {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54},
    {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},
    {0x104, 65},
    {0x106, 67},
    {0x118, 69},
    {0x141, 76},
    {0x143, 78},
    {Qt::Key_Oacute, 79},
    {0x15a, 83},
    {0x17b, 90},
    {0x179, 90},
    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
}};

// The rest of the punctuation row.
constexpr std::array<KeyCode, 7> MoreKeyCodes = {{
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
}};

// The keypad: digits 96 to 105, then * + separator - . /.
int32_t keypadKey(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 96 + (qtKey - Qt::Key_0);
  switch (qtKey) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    // With Num Lock off the keypad sends the navigation keys.
    default: return 0;
  }
}

}  // namespace

int16_t shiftBits(Qt::KeyboardModifiers modifiers) {
  int16_t bits = 0;
  if (modifiers & Qt::ShiftModifier) bits |= 1;
  if (modifiers & Qt::ControlModifier) bits |= 2;
  if (modifiers & Qt::AltModifier) bits |= 4;
  return bits;
}

int16_t buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int16_t buttonBits(Qt::MouseButtons buttons) {
  int16_t bits = 0;
  if (buttons & Qt::LeftButton) bits |= 1;
  if (buttons & Qt::RightButton) bits |= 2;
  if (buttons & Qt::MiddleButton) bits |= 4;
  return bits;
}

int32_t virtualKey(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::KeypadModifier) {
    if (const int32_t vk = keypadKey(qtKey)) return vk;
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 48 + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
  for (const KeyCode& k : KeyCodes)
    if (k.qtKey == qtKey) return k.vk;
  for (const KeyCode& k : MoreKeyCodes)
    if (k.qtKey == qtKey) return k.vk;
  return 0;
}

std::optional<uint8_t> typedByte(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return std::nullopt;
  const char32_t cp = text.toUcs4().value(0);
  if (cp < 0x80) return static_cast<uint8_t>(cp);
  const unsigned char byte = platform::codePointToCp1250(cp);
  if (byte == '?') return std::nullopt;  // not in the code page
  return byte;
}

bool isDroppedRelease(const QKeyEvent& event) { return event.type() == QEvent::KeyRelease && event.isAutoRepeat(); }

QPointF toDesignScreen(QPointF position, QSize client, bool fullScreen) {
  const QSize design = fullScreen ? FullScreenDesignScreen : WindowedDesignScreen;
  const double w = client.width() > 0 ? client.width() : design.width();
  const double h = client.height() > 0 ? client.height() : design.height();
  // Kept as a Single with its fraction: a press at 450.8 must not become 450.
  return {static_cast<float>(design.width() / w * position.x()),
          static_cast<float>(design.height() / h * position.y())};
}

}  // namespace mainwindow
