// The HUD's chat panel: the chat line being typed, its channel and the log's
// scroll. The key handler types into it; the HUD draws it.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui_flags.h"  // ChatLineOpen
#include "gui/window_table.h"

struct ChatPanelState {
  // The "Zwykły" tab is selected (also called ChatModeNormal).
  bool ChatChannelNormal = false;
  int32_t ChatPanelExpanded = 0;
  // The other channel tabs: "Gildii", "Globalny", "Prywatny"; one tab is set.
  bool ChatModeGuild = false;
  bool ChatModeGlobal = false;
  bool ChatModePrivate = false;
  // Typed characters go to WhisperName instead of the chat line.
  bool WhisperNameEdit = false;
  std::string WhisperName;
  std::string MyText;
  // 0 shows the newest line; -n the log n lines older.
  int32_t ChatScroll = 0;
  bool operator==(const ChatPanelState&) const = default;
};

namespace gui {
extern ChatPanelState chatPanel;

// Move step 26: the panel stands tall while the pointer is over it and nothing is dragged.
void moveOverChatPanel(const Press& at);

// The server's "prywatnyczat": the partner of the private chat.
void setWhisperName(const std::string& name);
// The chat line's typing: into the whisper name or the line, while the line is open.
void typeIntoChatLine(char c);
// Backspace shortens the line even while it is closed.
void backspaceChatLine();
void backspaceWhisperName();
}  // namespace gui

inline bool& ChatChannelNormal = gui::chatPanel.ChatChannelNormal;
inline int32_t& ChatPanelExpanded = gui::chatPanel.ChatPanelExpanded;
inline bool& ChatModeGuild = gui::chatPanel.ChatModeGuild;
inline bool& ChatModeGlobal = gui::chatPanel.ChatModeGlobal;
inline bool& ChatModePrivate = gui::chatPanel.ChatModePrivate;
inline bool& WhisperNameEdit = gui::chatPanel.WhisperNameEdit;
inline std::string& WhisperName = gui::chatPanel.WhisperName;
inline std::string& MyText = gui::chatPanel.MyText;
inline int32_t& ChatScroll = gui::chatPanel.ChatScroll;

// Back to the state at program start.
void ClearChatPanel();

namespace frmHalcyra {
// The seven newest chat lines, oldest first, each ended by CR LF; empty lines leave no gap.
std::string chatCopyText();
// Puts chatCopyText on the clipboard and flashes the chat panel.
void CzatDoSchowka();
}  // namespace frmHalcyra
