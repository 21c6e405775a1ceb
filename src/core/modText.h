// The chat log: the last 256 lines the player was shown, newest first, with a
// bitmap-font glyph and a colour index per character.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct ChatLineRec {
  std::string Text;  // at most ChatLineLength characters; empty: not used yet
  std::vector<uint8_t> Glyphs;
  std::vector<int32_t> Colours;
  bool operator==(const ChatLineRec&) const = default;
};

constexpr int ChatLogLines = 256;
constexpr int ChatLineLength = 70;

// Lines 1 (newest) to 256 (oldest); entry 0 is unused.
extern std::array<ChatLineRec, ChatLogLines + 1> ChatLog;

// The glyph of each character: its code minus 32. A control character
// (below 32) shows as a blank. A game utility, in core since the chat log uses it.
std::vector<uint8_t> TextToGlyphs(const std::string& text);

// Colour outside 0 to 15 becomes 15; the text is cut into 70-character lines,
// each pushed in as the newest. Every caller starts a new line.
void AddText(const std::string& text, int32_t colour, bool newLine = true);

// Appends to a text box's contents, with CR LF when newLine is set; the box's
// caret goes after the last character.
struct TextBoxText {
  std::string Text;
  size_t SelStart = 0;
  bool operator==(const TextBoxText&) const = default;
};
void AddTextToTextBox(TextBoxText& textBox, const std::string& text, bool newLine);

template <typename A, typename B>
void DrawGameText(const A&, const B&) {}
void HandleNewsEmpty();

namespace core {
void clearChatLog();
}  // namespace core
