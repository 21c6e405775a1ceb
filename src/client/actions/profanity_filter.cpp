/*
 * Stars out listed words in chat text, and replaces the whole text when a listed word is still
 * hidden in it. The shared word list is filled at start-up by InitBadWords; while it is empty,
 * text passes unchanged. FilterChatText masks word by word, then hands a copy without punctuation
 * to ContainsBadWord, whose marker string decides between the masked text and the full
 * replacement.
 */
#include "actions/profanity_filter.h"

#include <QLoggingCategory>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "tarvolis_settings.h"

Q_LOGGING_CATEGORY(lcProfanity, "tarvolis.profanity", QtWarningMsg)

namespace actions {
ProfanityFilterState profanityFilter;
}  // namespace actions

namespace {

const std::string Censored = "[cenzura]";

// Removed in this order before the last test; "*" and "_" come twice.
constexpr const char* Punctuation[] = {".",  "-", ",", " ", "!",  "@", "#", "$", "%", "^", "&",
                                       "*",  "(", ")", "/", "\\", "=", "[", "]", ";", "'", ":",
                                       "\"", "_", "0", "*", "+",  "{", "}", "?", ">", "<", "_"};

void replaceAll(std::string& text, const std::string& find, const std::string& with) {
  if (find.empty()) return;
  // The search goes on behind the inserted text, so a replacement is not searched again. Pieces
  // that join into a new match stay too: removing "ab" from "aabb" leaves "ab".
  for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + with.size()))
    text.replace(at, find.size(), with);
}

}  // namespace

std::vector<std::string> parseBadWords(const std::string& fileText) {
  std::vector<std::string> words;
  size_t start = 0;
  // With <= a text that ends in a newline gives one more, empty line, which the blank test drops.
  while (start <= fileText.size()) {
    size_t end = fileText.find('\n', start);
    if (end == std::string::npos) end = fileText.size();
    std::string line = fileText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The trim serves the blank test alone: spaces around a word stay part of the entry.
    if (!platform::trim(line).empty() && line.front() != '#') words.push_back(platform::cp(line));
    start = end + 1;
  }
  return words;
}

void InitBadWords() {
  const std::string name = settings::BadWordsFile;
  const auto text = platform::readWholeFile(platform::programPath(name));
  if (!text) {
    qCWarning(lcProfanity) << "word list missing, chat goes unfiltered:" << name.c_str();
    BadWords.clear();
    return;
  }
  BadWords = parseBadWords(*text);
}

std::string RemoveText(const std::string& text, const std::string& find) {
  std::string out = text;
  replaceAll(out, find, "");
  return out;
}

std::string StripPunctuation(const std::string& text) {
  std::string out = text;
  for (const char* mark : Punctuation) out = RemoveText(out, mark);
  return out;
}

std::string ContainsBadWord(const std::string& text) {
  const std::string lower = platform::lcase(text);
  for (const std::string& word : BadWords)
    if (lower.find(platform::lcase(word)) != std::string::npos) return Censored;
  return text;
}

std::string FilterChatText(const std::string& text) {
  std::string masked = text;
  for (const std::string& word : BadWords) {
    // Found in any case, masked only where written in the list's case.
    if (platform::lcase(masked).find(platform::lcase(word)) == std::string::npos) continue;
    // One star per byte of the code page. With "abc" listed, "ABC abc" becomes "ABC ***", and the
    // last test then finds "ABC" and censors the text.
    replaceAll(masked, word, std::string(word.size(), '*'));
  }
  if (ContainsBadWord(StripPunctuation(masked)) == Censored) return Censored;
  return masked;
}
