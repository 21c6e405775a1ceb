// The word filter the chat builders apply to what the player types.
#pragma once

#include <string>
#include <vector>

struct ProfanityFilterState {
  // Masking applies them in this order; each is compared in lower case.
  std::vector<std::string> BadWords;
  bool operator==(const ProfanityFilterState&) const = default;
};

namespace actions {
extern ProfanityFilterState profanityFilter;
}  // namespace actions

inline std::vector<std::string>& BadWords = actions::profanityFilter.BadWords;

// Fills the word list from its file in the program folder; Main calls it once
// through its start-up hook. A missing file leaves the list empty (logged).
void InitBadWords();
// The word list of a file's text: one entry a line, UTF-8; empty lines and
// lines starting with "#" are skipped.
std::vector<std::string> parseBadWords(const std::string& fileText);
// The text with every listed word written in the list's case masked by stars,
// or "[cenzura]" when a listed word can still be found in any case once spaces
// and punctuation are taken out.
std::string FilterChatText(const std::string& text);
// "[cenzura]" when the text holds a listed word in any case, else the text.
std::string ContainsBadWord(const std::string& text);
// The text without the filter's punctuation (the digit 0 among it).
std::string StripPunctuation(const std::string& text);
// The text with every occurrence of `find` removed.
std::string RemoveText(const std::string& text, const std::string& find);
