// The slash commands of the chat line, by the player's access level.
#pragma once

#include <cstdint>
#include <string>

namespace actions {

// Offers a normal-channel chat line to the command table. True when a
// command took it; `keepLine` then tells whether it stays in the chat line.
bool runChatCommand(const std::string& line, bool& keepLine);

}  // namespace actions

// The lowest online player slot whose name begins with the trimmed text, in
// any case; 0 when none. An empty text finds the first online player.
int32_t FindPlayerByPrefix(const std::string& text);
