#include "gui/chat_panel.h"

int32_t ChatPanelExpanded = 0;
bool ChatModeGuild = false;
bool ChatModeGlobal = false;
bool ChatModePrivate = false;
bool WhisperNameEdit = false;
std::string WhisperName;
std::string MyText;
int32_t ChatScroll = 0;

void ClearChatPanel() {
  ChatPanelExpanded = 0;
  ChatModeGuild = ChatModeGlobal = ChatModePrivate = false;
  WhisperNameEdit = false;
  WhisperName.clear();
  MyText.clear();
  ChatScroll = 0;
}
