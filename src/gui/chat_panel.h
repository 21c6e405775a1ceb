// The HUD's chat panel: the chat line being typed, its channel and the log's
// scroll. The key handler types into it; the HUD draws it.
#pragma once

#include <cstdint>
#include <string>

#include "core/interface_state.h"  // ChatLineOpen, ChatChannelNormal (the "Zwykły" tab)

extern int32_t ChatPanelExpanded;
// The other channel tabs: "Gildii", "Globalny", "Prywatny"; one tab is set.
extern bool ChatModeGuild;
extern bool ChatModeGlobal;
extern bool ChatModePrivate;
// Typed characters go to WhisperName instead of the chat line.
extern bool WhisperNameEdit;
extern std::string WhisperName;
extern std::string MyText;
// 0 shows the newest line; -n the log n lines older.
extern int32_t ChatScroll;

// Back to the state at program start.
void ClearChatPanel();
