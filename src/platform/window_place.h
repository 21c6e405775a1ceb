// Where a program's own windows first appear.
#pragma once

class QWidget;

namespace platform {

// In the middle of the primary screen (left where it is without one).
void centreOnScreen(QWidget& window);

// The program's main window, which owns the windows that name it as their
// owner; none until it is made, and again once it is gone.
void setMainWindow(QWidget* window);
QWidget* mainWindow();
// Shows `window` modeless, owned by the main window (kept above it and going
// with it on the task bar), without the main window holding its memory. The
// owner reaches the window system only for a dialog or tool window, and only
// from a main window that has been shown.
void showOwned(QWidget& window);

}  // namespace platform
