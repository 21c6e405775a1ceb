// What the chat builders need of the player actions before those are built.
#pragma once

#include <functional>
#include <string>

// The profanity filter of chat texts; passes the text through until the
// filter is installed.
std::string FilterChatText(const std::string& text);

namespace actions {
void setChatFilter(std::function<std::string(const std::string&)> filter);
}
