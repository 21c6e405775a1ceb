// Message boxes. Texts are Windows-1250. Tests answer them through a handler
// instead of a window; the windows themselves are platform_ui's, which a
// program turns on with useMessageBoxWindows().
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class QWidget;

namespace platform {

// Buttons and icons, combined as the system's callers pass them.
enum MsgBoxFlags : int {
  MbOkOnly = 0,
  MbOkCancel = 1,
  MbYesNoCancel = 3,
  MbYesNo = 4,
  MbCritical = 16,
  MbQuestion = 32,
  MbExclamation = 48,
  MbInformation = 64,
  MbDefaultButton2 = 256,
  MbSystemModal = 4096,
};

enum MsgBoxResult : int { MbOk = 1, MbCancel = 2, MbYes = 6, MbNo = 7 };

// A box shows at most this many characters of its text, as the system's own
// message box does; the rest is cut before anything sees it.
inline constexpr size_t MessageBoxTextLimit = 1024;

struct MessageBoxRequest {
  std::string text;
  std::string caption;
  int flags = MbOkOnly;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Shows the box and waits for the answer.
int messageBox(const std::string& text, const std::string& caption, int flags = MbOkOnly, QWidget* parent = nullptr);

// Shows the box without waiting; the answer goes to the callback. For boxes
// that a packet opens, which must not hold the socket handler.
void messageBoxAsync(const std::string& text, const std::string& caption, int flags, std::function<void(int)> done = {},
                     QWidget* parent = nullptr);

// A handler that answers every box instead of a window; empty restores windows.
void setMessageBoxHandler(MessageBoxHandler handler);

// How boxes are shown when no handler answers them.
struct MessageBoxWindows {
  std::function<int(const MessageBoxRequest&, QWidget* parent)> show;
  std::function<void(const MessageBoxRequest&, std::function<void(int)> done, QWidget* parent)> showAsync;
};
void setMessageBoxWindows(MessageBoxWindows windows);
// Shows boxes as Qt windows (platform_ui). Until a program calls it, a box
// is logged and gets the answer that changes nothing (Cancel, No or OK).
void useMessageBoxWindows();
// A window shown without waiting (a box, the query box) that is still open
// at the application's end is deleted then.
void endWithApplication(QWidget* window);

}  // namespace platform
