// The slash commands of the chat line.
#pragma once

#include <string>

namespace actions {

// Offers a normal-channel chat line to the command table. True when a
// command took it; `keepLine` then tells whether the line stays in the chat
// line. No command is built yet, so every line passes on.
bool runChatCommand(const std::string& line, bool& keepLine);

}  // namespace actions
