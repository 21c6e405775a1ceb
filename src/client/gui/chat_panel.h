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
// Read-only: only chat_panel.cpp writes it.
const ChatPanelState& chatPanel();

// Move step 26: the panel stands tall while the pointer is over it and nothing is dragged.
void moveOverChatPanel(const Press& at);

// The server's "prywatnyczat": the partner of the private chat.
void setWhisperName(const std::string& name);
// The chat line's typing: into the whisper name or the line, while the line is open.
void typeIntoChatLine(char c);
// Backspace shortens the line even while it is closed.
void backspaceChatLine();
void backspaceWhisperName();
// The chat line was sent: it empties.
void clearChatLine();

// The channel tab pressed (0 "Zwykły", 1 "Gildii", 2 "Globalny", 3 "Prywatny",
// 4 the whisper name's field) is the one set.
void chooseChatTab(int32_t tab);
// The panel stands tall (drawn with the chat line) or short (the line closed).
void expandChatPanel();
void collapseChatPanel();
// The log's scroll: by `lines` (below 0 older), kept between `oldest` and 0,
// back to the newest line.
void scrollChatLog(int32_t lines);
void keepChatScrollWithin(int32_t oldest);
void scrollChatToNewest();
// The "Zwykły" tab as the game interface starts.
void startChatPanel();
}  // namespace gui

inline const bool& ChatChannelNormal = gui::chatPanel().ChatChannelNormal;
inline const int32_t& ChatPanelExpanded = gui::chatPanel().ChatPanelExpanded;
inline const bool& ChatModeGuild = gui::chatPanel().ChatModeGuild;
inline const bool& ChatModeGlobal = gui::chatPanel().ChatModeGlobal;
inline const bool& ChatModePrivate = gui::chatPanel().ChatModePrivate;
inline const bool& WhisperNameEdit = gui::chatPanel().WhisperNameEdit;
inline const std::string& WhisperName = gui::chatPanel().WhisperName;
inline const std::string& MyText = gui::chatPanel().MyText;
inline const int32_t& ChatScroll = gui::chatPanel().ChatScroll;

// Back to the state at program start.
void ClearChatPanel();

namespace frmHalcyra {
// The seven newest chat lines, oldest first, each ended by CR LF; empty lines leave no gap.
std::string chatCopyText();
// Puts chatCopyText on the clipboard and flashes the chat panel.
void CzatDoSchowka();
}  // namespace frmHalcyra
