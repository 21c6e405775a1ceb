// Qt's key and mouse events in the form the window's handlers take: virtual
// key codes, one Windows-1250 byte per typed character, button numbers and
// Shift bits, and positions on the design screen the screens are laid out in.
#pragma once

#include <QPointF>
#include <QSize>
#include <Qt>
#include <cstdint>
#include <optional>

class QKeyEvent;

namespace mainwindow {

// Shift bits of the handlers: 1 Shift, 2 Ctrl, 4 Alt.
int16_t shiftBits(Qt::KeyboardModifiers modifiers);
// Button of a press or release: 1 left, 2 right, 4 middle; 0 for others.
int16_t buttonNumber(Qt::MouseButton button);
// Buttons held during a move, as a bit set of the same numbers.
int16_t buttonBits(Qt::MouseButtons buttons);

// The virtual-key code of a Qt key (0 when the key has none). Keys of the
// keypad are told apart by the keypad modifier; shifted symbols give the code
// of the key they are on (US layout), Polish letters the code of their base letter.
int32_t virtualKey(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The character a key press types, as one Windows-1250 byte; none when the
// press types nothing or a character the code page lacks.
std::optional<uint8_t> typedByte(const QKeyEvent& event);

// A held key repeats its press; its release comes once, when it is let go.
bool isDroppedRelease(const QKeyEvent& event);

// Design screens: a window maps its inner area onto 1008 x 766, full screen onto 1024 x 768.
inline constexpr QSize WindowedDesignScreen{1008, 766};
inline constexpr QSize FullScreenDesignScreen{1024, 768};

// A position in the window's inner area of `client` size, on the design
// screen, as a single-precision number with its fraction.
QPointF toDesignScreen(QPointF position, QSize client, bool fullScreen);

}  // namespace mainwindow
