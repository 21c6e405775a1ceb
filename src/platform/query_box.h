// The query box: a small window with a message, a text field and "Submit"
// that a packet opens. It never holds the event loop: the answer comes
// later through a callback. Texts are Windows-1250. Tests answer through a
// handler instead of a window; the window is platform_ui's, which a program
// turns on with useQueryBoxWindows().
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct QueryBoxRequest {
  std::string message;
  std::string caption;
};

// The typed text on "Submit"; nothing when the window was closed without it.
using QueryBoxAnswer = std::function<void(const std::optional<std::string>& answer)>;

// Shows the box; `done` gets the answer once it is closed.
void queryBoxAsync(const QueryBoxRequest& request, QueryBoxAnswer done);

// A handler that answers every box instead of a window (a test's); empty restores windows.
using QueryBoxHandler = std::function<std::optional<std::string>(const QueryBoxRequest&)>;
void setQueryBoxHandler(QueryBoxHandler handler);

// How boxes are shown when no handler answers them.
void setQueryBoxWindow(std::function<void(const QueryBoxRequest&, QueryBoxAnswer)> show);
// Shows boxes as Qt windows (platform_ui). Until a program calls it, a box is
// logged and closed unanswered.
void useQueryBoxWindows();

}  // namespace platform
