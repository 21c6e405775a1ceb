/*
 * Shows a small frameless status bar, made on first use and held in a slot that can put a kept
 * window back to its first state. Esc and a click on the "X" both end in SaveAndQuit.
 */
#include "game/frmSendGetData.h"

#include <QKeyEvent>

#include "gui/exit_routine.h"
#include "platform/codepage.h"

namespace frmSendGetData {

namespace {

constexpr const char* FirstStatus = "Ładownie menu";

// What the constructor left in the controls that change.
void putBackAsMade(Window& w) {
  w.lblStatus.setText(platform::toUnicode(platform::cp(FirstStatus)));
  // form() runs Form_Load after it takes the window again, and that loads the picture anew.
  w.Picture = QPixmap();
  game::centreOnScreen(w);
}

game::FormSlot<Window> slot(&Form_Load, &putBackAsMade);

}  // namespace

Window::Window() : lblStatus(this), lblQuit(this), Shape1(this) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFixedSize(299, 29);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(p);
  // Lets the window itself take keyboard focus; key presses, and so Esc, reach it only then.
  setFocusPolicy(Qt::StrongFocus);

  Shape1.setGeometry(280, 0, 25, 17);
  Shape1.setAutoFillBackground(true);
  QPalette fill = Shape1.palette();
  fill.setColor(QPalette::Window, Qt::black);
  Shape1.setPalette(fill);

  lblStatus.setGeometry(16, 7, 263, 16);
  lblStatus.setAlignment(Qt::AlignCenter);
  lblStatus.setFont(game::designFont("Tahoma", 6.75, true));
  lblStatus.setStyleSheet("color: rgb(255, 128, 0); background: transparent;");
  lblStatus.setText(platform::toUnicode(platform::cp(FirstStatus)));

  lblQuit.setGeometry(280, 0, 17, 17);
  lblQuit.setAlignment(Qt::AlignCenter);
  lblQuit.setFont(game::designFont("Tahoma", 8.25, true));
  lblQuit.setStyleSheet("color: white; background: transparent;");
  lblQuit.setText("X");
  lblQuit.onClick = &lblQuit_Click;
  // Shape1 is constructed after lblQuit and would lie over it; raised, the "X" stays visible and
  // gets the clicks.
  lblQuit.raise();
  game::centreOnScreen(*this);
}

void Window::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
  int16_t key = 27;
  Form_KeyPress(key);
}

Window& form() { return slot.form(); }
bool loaded() { return slot.loaded(); }
// The loaded() test comes first because form() would make the window just to ask about it.
bool Visible() { return slot.loaded() && form().isVisible(); }
void Show() { slot.show(); }
void Hide() { slot.hide(); }
void Unload() { slot.unload(); }

void Form_Load() { game::loadPicture(form(), "GUI\\Loading"); }

void Form_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 27) SaveAndQuit();
}

void lblQuit_Click() { SaveAndQuit(); }

}  // namespace frmSendGetData
