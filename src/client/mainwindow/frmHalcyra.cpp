#include "mainwindow/frmHalcyra.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <memory>

#include "core/background_pages.h"
#include "core/modConfig.h"
#include "core/modTypes.h"
#include "game/game_utilities.h"
#include "gui/exit_routine.h"
#include "mainwindow/input_adapter.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/mouse_down.h"
#include "mainwindow/mouse_pointer.h"
#include "net/file_transfer.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/keyboard_state.h"
#include "platform/program_icon.h"
#include "platform/window_place.h"
#include "tarvolis_settings.h"

namespace frmHalcyra {

MainWindowTimersState windowState;

namespace {

std::unique_ptr<Window> theWindow;

uint32_t& attemptStartedAt = windowState.attemptStartedAt;
bool& attemptStarted = windowState.attemptStarted;

// Marks are placed at 255 and fade in steps of 5; one left between steps
// ends at 0 instead of wrapping round to nearly opaque.
uint8_t fadedAlpha(uint8_t alpha) { return alpha > 5 ? static_cast<uint8_t>(alpha - 5) : 0; }

}  // namespace

namespace keeper {

uint32_t attemptTimeoutMs() { return static_cast<uint32_t>(settings::ConnectAttemptTimeoutMs); }

bool startsNewAttempt(int socketState, bool started, uint32_t startedAt, uint32_t now) {
  const bool underWay = socketState == platform::SckConnecting || socketState == platform::SckResolvingHost;
  return !underWay || !started || now - startedAt >= attemptTimeoutMs();
}

void reset() {
  attemptStarted = false;
  attemptStartedAt = 0;
}

}  // namespace keeper

void clearState() { windowState = {}; }

void Form_Load() { FileAccepted = false; }

void Form_Unload() { SaveAndQuit(); }

void Timer2_Timer() {
  bool connected = IsConnected();
  if (!connected) {
    // An attempt still under way is left to finish (a slow server would
    // never be reached if every tick restarted it); only an unconnected
    // socket or an attempt past its time starts a new one.
    const uint32_t now = platform::tickCount();
    if (keeper::startsNewAttempt(Socket().state(), attemptStarted, attemptStartedAt, now)) {
      attemptStarted = true;
      attemptStartedAt = now;
      connected = ConnectGameServer();
    }
  }
  if (connected && !MaxInfoReceived) {
    SendGetGameLimits();
    return;
  }
  if (connected) {
    OnlineText = "Online";
    OfflineTicks = 0;
    return;
  }
  ++OfflineTicks;
  if (OfflineTicks >= OfflineAfterTicks) {
    OnlineText = "Offline";
    OfflineTicks = 0;
  }
}

void CheckSH_Timer() {
  if (GameLoopStarted) {
    for (int i = 1; i <= MaxBloodStains; ++i)
      if (BloodStain[i].Alpha > 0) BloodStain[i].Alpha = fadedAlpha(BloodStain[i].Alpha);
    for (int i = 1; i <= UsedCorpses; ++i)
      if (Corpse[i].Alpha > 0) Corpse[i].Alpha = fadedAlpha(Corpse[i].Alpha);
  }
  const auto now = platform::signedTickCount();
  for (int i = 1; i <= MaxActiveEffects; ++i) {
    ActiveEffectRec& e = ActiveEffect[i];
    if (e.EffectId != 0 && e.ExpiresAt < now) {
      e.ExpiresAt = 0;
      e.Level = 0;
      e.EffectId = 0;
    }
  }
}

void Timer1_Timer() {
  // The hidden browsers' pages are asked for and their answers dropped:
  // nothing of them is shown or run.
  ++BrowserTimerTicks;
  if (BrowserTimerTicks >= BrowserTicksPerLoad) {
    BrowserTimerTicks = 0;
    core::requestTimedPages();
  }
}

void tmrGameClock_Timer() { UpdateGameClockText(); }

void txtChat_GotFocus() {}

namespace {

// The game's icon: a golden shield with a T on a dark red tile.
QIcon gameIcon() {
  return platform::tileIcon(QColor(90, 30, 20), [](QPainter& painter) {
    QPainterPath shield;
    shield.moveTo(16, 14);
    shield.lineTo(48, 14);
    shield.lineTo(48, 32);
    shield.quadTo(48, 46, 32, 54);
    shield.quadTo(16, 46, 16, 32);
    shield.closeSubpath();
    painter.setPen(QPen(QColor(60, 40, 0), 2));
    painter.setBrush(QColor(220, 170, 40));
    painter.drawPath(shield);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(90, 30, 20));
    painter.drawRect(22, 20, 20, 5);
    painter.drawRect(29, 20, 6, 24);
  });
}

}  // namespace

Window::Window() {
  platform::setMainWindow(this);
  setWindowTitle(platform::toUnicode(core::mainWindow.Caption));
  setWindowIcon(gameIcon());
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  QFont font("Tahoma");
  font.setPointSizeF(8.25);
  setFont(font);
  resize(1008, 764);
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);

  Timer2.setInterval(Timer2Interval);
  CheckSH.setInterval(CheckSHInterval);
  Timer1.setInterval(Timer1Interval);
  tmrGameClock.setInterval(GameClockInterval);
  QObject::connect(&Timer2, &QTimer::timeout, this, &Timer2_Timer);
  QObject::connect(&CheckSH, &QTimer::timeout, this, &CheckSH_Timer);
  QObject::connect(&Timer1, &QTimer::timeout, this, &Timer1_Timer);
  QObject::connect(&tmrGameClock, &QTimer::timeout, this, &tmrGameClock_Timer);
  Timer2.start();
  CheckSH.start();
  Timer1.start();
}

Window::~Window() = default;

void Window::setFrame(bool fullScreen) {
  setWindowFlag(Qt::FramelessWindowHint, fullScreen);
  if (fullScreen)
    showFullScreen();
  else
    show();
  activateWindow();
}

void Window::showAndActivate() {
  show();
  raise();
  activateWindow();
  setFocus();
}

QPointF Window::designPosition(const QPointF& position) const {
  return mainwindow::toDesignScreen(position, size(), FullScreen);
}

// Tab is a key of the game, not a move between controls.
bool Window::focusNextPrevChild(bool) { return false; }

void Window::keyPressEvent(QKeyEvent* event) {
  const int32_t vk = mainwindow::virtualKey(event->key(), event->modifiers());
  const int16_t shift = mainwindow::shiftBits(event->modifiers());
  if (vk != 0) {
    platform::setKeyDown(vk, true);
    int16_t code = static_cast<int16_t>(vk);
    Form_KeyDown(code, shift);
  }
  if (const auto byte = mainwindow::typedByte(*event)) {
    int16_t ascii = *byte;
    Form_KeyPress(ascii);
  }
}

void Window::keyReleaseEvent(QKeyEvent* event) {
  if (mainwindow::isDroppedRelease(*event)) return;
  const int32_t vk = mainwindow::virtualKey(event->key(), event->modifiers());
  if (vk == 0) return;
  platform::setKeyDown(vk, false);
  int16_t code = static_cast<int16_t>(vk);
  Form_KeyUp(code, mainwindow::shiftBits(event->modifiers()));
}

void Window::mousePressEvent(QMouseEvent* event) {
  const QPointF at = designPosition(event->position());
  const int16_t button = mainwindow::buttonNumber(event->button());
  if (button == 0) return;
  Form_MouseDown(button, mainwindow::shiftBits(event->modifiers()), static_cast<float>(at.x()),
                 static_cast<float>(at.y()));
}

void Window::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = designPosition(event->position());
  Form_MouseMove(mainwindow::buttonBits(event->buttons()), mainwindow::shiftBits(event->modifiers()),
                 static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = designPosition(event->position());
  const int16_t button = mainwindow::buttonNumber(event->button());
  if (button == 0) return;
  Form_MouseUp(button, mainwindow::shiftBits(event->modifiers()), static_cast<float>(at.x()),
               static_cast<float>(at.y()));
}

// The second press of a double click was never a press for the screens: a
// double click presses once.
void Window::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// Keys let go while another window has the focus never report their release.
void Window::focusOutEvent(QFocusEvent* event) {
  platform::releaseAllKeys();
  QWidget::focusOutEvent(event);
}

void Window::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    platform::setInputFocus(isActiveWindow());
    if (!isActiveWindow()) platform::releaseAllKeys();
  }
  QWidget::changeEvent(event);
}

// The window is never merely hidden: closing it ends the program.
void Window::closeEvent(QCloseEvent* event) {
  event->ignore();
  Form_Unload();
}

Window& window() {
  if (!theWindow) {
    theWindow = std::make_unique<Window>();
    Form_Load();
  }
  return *theWindow;
}

bool exists() { return theWindow != nullptr; }

void destroy() { theWindow.reset(); }

void makeSizable() {
  if (!exists()) return;
  Window& w = window();
  const bool shown = w.isVisible();
  const bool fullScreen = w.isFullScreen();
  // Changing the border hides a shown window; it comes back, out of full screen.
  w.setWindowFlag(Qt::FramelessWindowHint, false);
  w.setWindowTitle(w.windowTitle());
  if (fullScreen)
    w.showNormal();
  else if (shown)
    w.show();
}

void setGameClockEnabled(bool enabled) {
  if (enabled)
    window().tmrGameClock.start();
  else
    window().tmrGameClock.stop();
}

void applyShownState(MainWindowChange what) {
  using C = MainWindowChange;
  const MainWindowState& shown = core::mainWindow;
  if (what == C::ApplicationTitle) {
    QApplication::setApplicationName(platform::toUnicode(shown.ApplicationTitle));
    return;
  }
  // Only the start-up frame and the activation make the window; the rest
  // change one that is there.
  if (what != C::Frame && what != C::Activated && !exists()) return;
  Window& w = window();
  switch (what) {
    case C::Frame: w.setFrame(!shown.Sizable); break;
    case C::Shown: w.setVisible(shown.Shown); break;
    case C::Activated: w.showAndActivate(); break;
    case C::Caption: w.setWindowTitle(platform::toUnicode(shown.Caption)); break;
    case C::MousePointer:
      if (shown.MousePointer == PointerArrow)
        w.setCursor(Qt::ArrowCursor);
      else if (shown.MousePointer == PointerCross)
        w.setCursor(Qt::CrossCursor);
      else
        w.unsetCursor();
      break;
    case C::Sizable: makeSizable(); break;
    case C::GameClockRunning: setGameClockEnabled(shown.GameClockRunning); break;
    case C::ApplicationTitle:
    case C::GameClockLabels: break;
  }
}

}  // namespace frmHalcyra
