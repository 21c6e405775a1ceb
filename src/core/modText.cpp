/*
 * Cuts shown text into short lines and pushes each, with its glyphs and colours, into a log whose
 * oldest line drops out.
 */
#include "core/modText.h"

std::array<ChatLineRec, ChatLogLines + 1> ChatLog{};

std::vector<uint8_t> TextToGlyphs(const std::string& text) {
  std::vector<uint8_t> glyphs;
  glyphs.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so codes from 128 up stay positive: 200 gives glyph 168.
    const auto code = static_cast<unsigned char>(c);
    glyphs.push_back(code < 32 ? 0 : static_cast<uint8_t>(code - 32));
  }
  return glyphs;
}

void AddText(const std::string& text, int32_t colour, bool) {
  if (colour < 0 || colour > 15) colour = 15;
  if (text.empty()) return;
  for (size_t start = 0; start < text.size(); start += ChatLineLength) {
    const std::string piece = text.substr(start, ChatLineLength);
    for (int line = ChatLogLines; line > 1; --line) ChatLog[line] = std::move(ChatLog[line - 1]);
    ChatLineRec& newest = ChatLog[1];
    newest.Text = piece;
    newest.Glyphs = TextToGlyphs(piece);
    newest.Colours.assign(piece.size(), colour);
  }
}

void AddTextToTextBox(TextBoxText& textBox, const std::string& text, bool newLine) {
  textBox.Text += text;
  if (newLine) textBox.Text += "\r\n";
  textBox.SelStart = textBox.Text.size();
}

void HandleNewsEmpty() {}

namespace core {

void clearChatLog() { ChatLog.fill(ChatLineRec{}); }

}  // namespace core
