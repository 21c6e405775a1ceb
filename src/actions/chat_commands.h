// The slash commands of the chat line.
#pragma once

#include <string>

namespace actions {

// Offers a normal-channel chat line to the command table. True when a
// command took it; `keepLine` then tells whether it stays in the chat line.
bool runChatCommand(const std::string& line, bool& keepLine);

}  // namespace actions
