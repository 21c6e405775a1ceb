// The packets that carry the client from the login to the game: the login
// and account answers, the server's messages, the character list, the news
// and "ingame".
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onCheckNameOk(PacketReader& fields);
void onAccCreated(PacketReader& fields);
void onAlertMsg(PacketReader& fields);
void onPlainMsg(PacketReader& fields);
void onAllChars(PacketReader& fields);
void onLoginOk(PacketReader& fields);
void onNews(PacketReader& fields);
void onInGame(PacketReader& fields);

}  // namespace dispatch
