#include "core/main_window_state.h"

#include "platform/codepage.h"

namespace core {

MainWindowState mainWindow;

void resetMainWindowState() { mainWindow = {}; }

MainWindowHooks& mainWindowHooks() {
  static MainWindowHooks hooks;
  return hooks;
}

}  // namespace core

namespace {

void apply(MainWindowChange what) {
  if (core::mainWindowHooks().Apply) core::mainWindowHooks().Apply(what);
}

const std::string& nowIs() {
  static const std::string text = platform::cp("Teraz jest:");
  return text;
}

}  // namespace

void SetMainWindowFrame(bool fullScreen) {
  core::mainWindow.Sizable = !fullScreen;
  core::mainWindow.Shown = true;
  apply(MainWindowChange::Frame);
}

void HideMainWindow() {
  core::mainWindow.Shown = false;
  apply(MainWindowChange::Shown);
}

void ShowMainWindow() {
  core::mainWindow.Shown = true;
  apply(MainWindowChange::Shown);
}

void ActivateMainWindow() {
  core::mainWindow.Shown = true;
  apply(MainWindowChange::Activated);
}

void SetMainWindowPointerNormal() {
  core::mainWindow.MousePointer = PointerArrow;
  apply(MainWindowChange::MousePointer);
}

void SetMainWindowPointerCross() {
  core::mainWindow.MousePointer = PointerCross;
  apply(MainWindowChange::MousePointer);
}

void SetMainWindowCaption(const std::string& caption) {
  core::mainWindow.Caption = caption;
  apply(MainWindowChange::Caption);
}

void SetApplicationTitle(const std::string& title) {
  core::mainWindow.ApplicationTitle = title;
  apply(MainWindowChange::ApplicationTitle);
}

void MakeMainWindowSizable() {
  core::mainWindow.Sizable = true;
  apply(MainWindowChange::Sizable);
}

void ShowGameTimeLabel() {
  core::mainWindow.lblGameTime = {nowIs(), true};
  apply(MainWindowChange::GameClockLabels);
}

void SetGameClock(int16_t second, int16_t minute, int16_t hour, int16_t step) {
  core::mainWindow.ClockSecond = second;
  core::mainWindow.ClockMinute = minute;
  core::mainWindow.ClockHour = hour;
  core::mainWindow.ClockStep = step;
  ShowGameTimeLabel();
}

void SetGameClockShown(bool shown) {
  core::mainWindow.lblGameTime = {shown ? nowIs() : std::string(), shown};
  core::mainWindow.lblGameClock = {std::string(), shown};
  core::mainWindow.GameClockRunning = shown;
  apply(MainWindowChange::GameClockRunning);
}

void SetOnlineList(std::vector<std::string> names) { core::mainWindow.lstOnline = std::move(names); }
