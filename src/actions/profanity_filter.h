// The word filter the chat builders apply to what the player types.
#pragma once

#include <string>

// Fills the word list; Main calls it once through its start-up hook.
void InitBadWords();
// The text with every listed word masked, or "[cenzura]".
std::string FilterChatText(const std::string& text);
