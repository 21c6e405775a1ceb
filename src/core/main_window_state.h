// What the main window shows, kept below the window so that the packets and the
// loops can set it: each routine here changes the record and then calls the
// window's apply hook, so the real window follows at once. Until the program
// fills the hook only the record changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tarvolis_settings.h"

// One of the window's two game-clock labels. They lie below the client area;
// the clock the player sees is drawn by the HUD.
struct ClockLabel {
  std::string Caption;
  bool Visible = false;
  bool operator==(const ClockLabel&) const = default;
};

// The window's mouse pointer values.
inline constexpr int32_t PointerDefault = 0;
inline constexpr int32_t PointerArrow = 1;
inline constexpr int32_t PointerCross = 2;  // the map editor's eye dropper

struct MainWindowState {
  std::string Caption = settings::GameNameDefault;
  std::string ApplicationTitle;  // the program's name as the window system lists it; empty: not set
  bool Shown = false;
  int32_t MousePointer = PointerDefault;
  // No border in full screen, else the normal sizable frame; the lost-device
  // step makes it sizable.
  bool Sizable = false;
  ClockLabel lblGameTime;         // "Teraz jest:"
  ClockLabel lblGameClock;        // the clock text
  bool GameClockRunning = false;  // the window's tmrGameClock
  // The game clock that tmrGameClock steps each second: hour 1 to 24, minute
  // and second 0 to 59, game seconds per real second, as the server's time
  // packet set them; the HUD shows its text (UpdateGameClockText).
  int16_t ClockHour = 0;
  int16_t ClockMinute = 0;
  int16_t ClockSecond = 0;
  int16_t ClockStep = 0;
  // The connection status text, "Online" or "Offline"; empty until the first
  // verdict. Only the window's connection keeper writes it; the menus draw it.
  std::string OnlineText;
  // The list box of the players online (lstOnline), in the server's order.
  std::vector<std::string> lstOnline;
  bool operator==(const MainWindowState&) const = default;
};

// What a routine below changed, for the window to apply.
enum class MainWindowChange {
  Frame,      // the border from Sizable, then shown and activated
  Shown,      // shown or hidden as Shown says
  Activated,  // shown, raised and given the keys
  Caption,
  ApplicationTitle,
  MousePointer,
  Sizable,  // the lost-device step: out of full screen into a sizable frame
  GameClockLabels,
  GameClockRunning,  // the timer started or stopped, the labels with it
};

namespace core {

extern MainWindowState mainWindow;
// The record as at program start; the window is not told.
void resetMainWindowState();

// The window's apply routine, which the wiring (programs/client_wiring) puts in.
struct MainWindowHooks {
  std::function<void(MainWindowChange)> Apply;
};
MainWindowHooks& mainWindowHooks();

}  // namespace core

inline std::string& OnlineText = core::mainWindow.OnlineText;
inline int16_t& ClockHour = core::mainWindow.ClockHour;
inline int16_t& ClockMinute = core::mainWindow.ClockMinute;
inline int16_t& ClockSecond = core::mainWindow.ClockSecond;
inline int16_t& ClockStep = core::mainWindow.ClockStep;

// The players-online list replaced by the server's names.
void SetOnlineList(std::vector<std::string> names);
// Start-up: the border for full screen or a window, then shown and activated.
void SetMainWindowFrame(bool fullScreen);
void HideMainWindow();
void ShowMainWindow();
// Shown, raised and activated with the keys (the window is made if need be).
void ActivateMainWindow();
// The normal arrow as the main window's mouse pointer.
void SetMainWindowPointerNormal();
// The crosshair, while the map editor's eye dropper is on.
void SetMainWindowPointerCross();
void SetMainWindowCaption(const std::string& caption);
// The program's name as the window system lists it.
void SetApplicationTitle(const std::string& title);
// The lost-device step: a sizable frame, out of full screen.
void MakeMainWindowSizable();
// "Teraz jest:" shown over the game clock.
void ShowGameTimeLabel();
// The server's game time: the clock set to it and "Teraz jest:" shown.
void SetGameClock(int16_t second, int16_t minute, int16_t hour, int16_t step);
// Both clock labels shown (the clock text empty) and the clock timer running,
// or both hidden and emptied and the timer stopped.
void SetGameClockShown(bool shown);
