#include "actions/profanity_filter.h"

// stand-in: no words are listed
void InitBadWords() {}

// stand-in: every text passes through, as a clean one does
std::string FilterChatText(const std::string& text) { return text; }
