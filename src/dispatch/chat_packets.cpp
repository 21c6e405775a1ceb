#include "dispatch/chat_packets.h"

std::vector<PlayerChatRec> PlayerChat;
