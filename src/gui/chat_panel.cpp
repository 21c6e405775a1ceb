/*
 * Appends to and shortens the chat line or whisper name by one char; removing from an empty string
 * does nothing.
 */
#include "gui/chat_panel.h"

namespace gui {

ChatPanelState chatPanel;

void typeIntoChatLine(char c) {
  if (ChatLineOpen == 1) (WhisperNameEdit ? WhisperName : MyText) += c;
}

void backspaceChatLine() {
  if (!MyText.empty()) MyText.pop_back();
}

void backspaceWhisperName() {
  if (WhisperNameEdit && !WhisperName.empty()) WhisperName.pop_back();
}

}  // namespace gui

void ClearChatPanel() { gui::chatPanel = {}; }
