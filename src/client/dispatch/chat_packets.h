// The server's chat and messages: chat-log lines, the private-chat partner,
// speech over a player's head, the who's-online list, a player's emoticon,
// and the pop-up notifications of "questinfo".
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

// "saymsg", "broadcastmsg", "globalmsg", "39", "mapmsg", "adminmsg": one line
// in the chat log in the colour the server names.
void onChatLine(PacketReader& fields);
void onPrivateChatPartner(PacketReader& fields);  // "prywatnyczat"
void onSpeech(PacketReader& fields);              // "mapmsg2"
void onOnlineList(PacketReader& fields);          // "onlinelist"
void onEmoticon(PacketReader& fields);            // "checkemoticons"
void onNotification(PacketReader& fields);        // "questinfo"

}  // namespace dispatch
