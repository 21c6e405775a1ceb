// The shell's "open": a web address goes to the user's browser. Tests answer
// through a handler instead.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace platform {

// Windows-1250 target; true when the shell took it.
bool shellOpen(const std::string& target, QWidget* owner = nullptr);

// A handler that takes every request instead of the shell; empty restores it.
void setShellOpenHandler(std::function<bool(const std::string&)> handler);

}  // namespace platform
