/*
 * Shows a small frameless window with a status line and an X over a black square. The window is
 * built on first use by form(), kept in theWindow, and destroyed by Unload, after which the next
 * form() builds a new one. Escape and a click on the X both end in SaveAndQuit.
 */
#include "game/frmSendGetData.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <memory>

#include "game/exit_routine.h"
#include "platform/codepage.h"

namespace frmSendGetData {

namespace {

std::unique_ptr<Window> theWindow;

void centre(QWidget& w) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // The screen's own origin is added because it need not be (0, 0). On a 1920 wide screen at x 0
    // the window lands at (1920 - 299) / 2 = 810.
    const QRect area = screen->geometry();
    w.move(area.x() + (area.width() - w.width()) / 2, area.y() + (area.height() - w.height()) / 2);
  }
}

}  // namespace

Window::Window() : lblStatus(this), lblQuit(this), Shape1(this) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFixedSize(299, 29);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(p);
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
  lblStatus.setText(platform::toUnicode(platform::cp("Ładownie menu")));

  lblQuit.setGeometry(280, 0, 17, 17);
  lblQuit.setAlignment(Qt::AlignCenter);
  lblQuit.setFont(game::designFont("Tahoma", 8.25, true));
  lblQuit.setStyleSheet("color: white; background: transparent;");
  lblQuit.setText("X");
  lblQuit.onClick = &lblQuit_Click;
  // Shape1 starts at the same corner, so the X is raised to stay visible and clickable.
  lblQuit.raise();
}

void Window::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
  // Form_KeyPress takes its key by reference and so needs a variable; 27 is the character code of
  // Escape.
  int16_t key = 27;
  Form_KeyPress(key);
}

Window& form() {
  if (!theWindow) {
    theWindow = std::make_unique<Window>();
    centre(*theWindow);
    // Runs only after theWindow is set: Form_Load calls form() again, which would otherwise build
    // windows without end.
    Form_Load();
  }
  return *theWindow;
}

bool loaded() { return theWindow != nullptr; }

void Show() { form().show(); }

// Goes past form() so that hiding never creates a window.
void Hide() {
  if (theWindow) theWindow->hide();
}

void Unload() { theWindow.reset(); }

void Form_Load() {
  Window& w = form();
  w.Picture = game::loadFormPicture("GUI\\Loading");
  w.update();
}

void Form_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 27) SaveAndQuit();
}

void lblQuit_Click() { SaveAndQuit(); }

}  // namespace frmSendGetData
