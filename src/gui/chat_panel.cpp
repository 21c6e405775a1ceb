#include "gui/chat_panel.h"

uint8_t ChatLineOpen = 0;
int32_t ChatPanelExpanded = 0;
bool ChatModeNormal = true;
bool ChatModeGuild = false;
bool ChatModeGlobal = false;
bool ChatModePrivate = false;
bool WhisperNameEdit = false;
std::string WhisperName;
std::string MyText;
int32_t ChatScroll = 0;

void ClearChatPanel() {
  ChatLineOpen = 0;
  ChatPanelExpanded = 0;
  ChatModeNormal = true;
  ChatModeGuild = ChatModeGlobal = ChatModePrivate = false;
  WhisperNameEdit = false;
  WhisperName.clear();
  MyText.clear();
  ChatScroll = 0;
}
