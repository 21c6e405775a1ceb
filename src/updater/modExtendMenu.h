// The wizard window's extra menu entry, "Tarvolis", which opens the game's web
// site. The window manager's own menu cannot be extended from here, so the
// entry lives in the window's context menu (platform/window_menu.h) and its
// command reaches the window as a system-command event, which the hook catches.
#pragma once

#include <string>

class QEvent;
class QWidget;

// The command number of the added entry.
inline constexpr int MenuCommandId = 0;

// kind 1 inserts a text entry at the position (from 0), kind 0 a separator.
// True once the insertion was asked for, also when there is no window to take
// it; false only when a step failed.
bool AddSystemMenuItem(const std::string& text, QWidget* window, int position, int kind);

// Puts SystemMenuWndProc in front of the window's own event handling.
void HookSystemMenu(QWidget* window);
// Takes it away again; nothing happens when no hook is installed.
void UnhookSystemMenu(QWidget* window);
bool IsSystemMenuHooked();

// Sees every event of the hooked window and lets each go on to the window;
// the entry's command also opens the web site.
bool SystemMenuWndProc(QWidget* window, QEvent* event);
