// The client's one window: every screen is drawn into it by the device, it
// owns the timers that keep the connection alive and fade short-lived
// effects, and its key and mouse events reach the game through the input
// adapter. Closing it ends the program through SaveAndQuit.
#pragma once

#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "core/main_window_state.h"

struct MainWindowTimersState {
  // Keeper ticks in a row without a connection.
  uint8_t OfflineTicks = 0;
  // Browser-timer ticks since the pages were last due.
  int32_t BrowserTimerTicks = 0;
  // Public variables of the window (the scripted window's drag is the
  // scripted window's: gui/scripted_window.h).
  int32_t RefreshTime = 0;
  // When the keeper started the attempt still in progress.
  uint32_t attemptStartedAt = 0;
  bool attemptStarted = false;
  bool operator==(const MainWindowTimersState&) const = default;
};

namespace frmHalcyra {
extern MainWindowTimersState windowState;
}  // namespace frmHalcyra

inline uint8_t& OfflineTicks = frmHalcyra::windowState.OfflineTicks;
inline int32_t& BrowserTimerTicks = frmHalcyra::windowState.BrowserTimerTicks;

namespace frmHalcyra {

inline int32_t& RefreshTime = windowState.RefreshTime;

// Timer intervals, as the window was designed.
inline constexpr int Timer2Interval = 500;
inline constexpr int CheckSHInterval = 1000;
inline constexpr int Timer1Interval = 60000;
inline constexpr int GameClockInterval = 1000;
// Timer1 acts on every 13th tick.
inline constexpr int32_t BrowserTicksPerLoad = 13;
// Keeper ticks without a connection before the status turns "Offline".
inline constexpr uint8_t OfflineAfterTicks = 5;

void Form_Load();
void Form_Unload();
// Connection keeper.
void Timer2_Timer();
// Fading blood marks and remains, expiring effects.
void CheckSH_Timer();
// Counts ticks toward the hidden browsers' page loads.
void Timer1_Timer();
void tmrGameClock_Timer();
void txtChat_GotFocus();

// The window itself.
class Window : public QWidget {
 public:
  Window();
  ~Window() override;

  // Border (none in full screen, else the normal frame), then shown and activated.
  void setFrame(bool fullScreen);
  void showAndActivate();

  QTimer Timer2;
  QTimer CheckSH;
  QTimer Timer1;
  QTimer tmrGameClock;

 protected:
  bool focusNextPrevChild(bool next) override;
  // The key and mouse events go to Form_KeyDown, Form_KeyPress, Form_KeyUp
  // (keyboard_events.h), Form_MouseDown (mouse_down.h), Form_MouseMove and
  // Form_MouseUp (mouse_pointer.h): keys as virtual-key codes, Shift as the
  // bits 1 Shift, 2 Ctrl, 4 Alt, positions on the design screen.
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointF designPosition(const QPointF& position) const;
};

// The window, made on first use (its Load runs then).
Window& window();
bool exists();
// Drops the window (tests).
void destroy();

// The game clock's timer started or stopped.
void setGameClockEnabled(bool enabled);

// The lost-device step: border style sizable (a normal window, out of full
// screen), and the caption assigned to itself so the new border shows.
void makeSizable();

namespace keeper {
// A connection attempt gets this long before the keeper starts a new one.
uint32_t attemptTimeoutMs();
// Whether a keeper tick that found no connection starts a new attempt: only
// when the socket is not busy with one, or the one under way (started at
// `startedAt`, none when `started` is false) has had its time.
bool startsNewAttempt(int socketState, bool started, uint32_t startedAt, uint32_t now);
void reset();
}  // namespace keeper

// The window's variables and the keeper back to program start.
void clearState();

// Makes the window follow its record (core::mainWindow) in what changed; the
// program puts it into core::mainWindowHooks(). The two clock labels have no
// widget: the record is all of them.
void applyShownState(MainWindowChange what);

}  // namespace frmHalcyra
