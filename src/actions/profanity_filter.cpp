#include "actions/profanity_filter.h"

// Stand-ins until the word list is built: with no words listed the filter
// passes every text through, as the real one does for a clean text.
void InitBadWords() {}

std::string FilterChatText(const std::string& text) { return text; }
