// The game connection: its socket, the packet framing both ways, the packet
// prefix, and one builder per outbound account, character, chat, movement and
// map packet.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/modTypes.h"
#include "platform/tcp_socket.h"

struct ConnectionState {
  // Field separator and end-of-packet marker of the wire.
  std::string SEP = std::string(1, '\0');
  std::string END = std::string(1, '\xED');
  // Received bytes not yet cut into packets.
  std::string RecvBuffer;
  // The number carried by the first four characters of the latest inbound packet.
  std::string PacketSeed;
  bool operator==(const ConnectionState&) const = default;
};

namespace net {
extern ConnectionState connection;
}  // namespace net

inline std::string& SEP = net::connection.SEP;
inline std::string& END = net::connection.END;
inline std::string& RecvBuffer = net::connection.RecvBuffer;
inline std::string& PacketSeed = net::connection.PacketSeed;

inline constexpr uint16_t GamePort = 4090;

// The game connection's socket control.
platform::TcpSocket& Socket();

void InitGameConnection();
bool ConnectGameServer();
void CloseGameConnection();
bool IsConnected();
void SendData(const std::string& packet);
void ReceiveGameData(int32_t bytesTotal);
int32_t GetPacketPrefix(int32_t seed);
bool IsPlayerOnline(int32_t index);
bool IsAlphaNumeric(std::string_view text);

// Socket data arrival: hands the data to the framing while connected.
void Socket_DataArrival(int32_t bytesTotal);

// Account and login. A name or password holding byte 0 or 237 cannot travel
// unaltered; such a request is refused (false) and nothing is sent, so that
// the caller can show its message for a bad name.
bool SendNewAccount(const std::string& name, const std::string& password, const std::string& email);
bool SendDelAccount(const std::string& name, const std::string& password);
bool SendLogin(const std::string& name, const std::string& password);
// "givemethemax": asks for the game limits ("maxinfo").
void SendGetGameLimits();

// Characters.
void SendGetClasses();
// Refused like the account requests when the name holds byte 0 or 237.
bool SendAddChar(const std::string& name, const std::array<int32_t, 25>& numbers);
void SendDelChar(int32_t slot);
void SendUseChar(int32_t slot);
// "checkname": the new character's name, which the caller has checked.
void SendCheckName(const std::string& name);
// "savechar" with "1": the character saved before the program ends.
void SendSaveChar();

// Chat.
void SendSayMsg(const std::string& text);
void SendGlobalMsg(const std::string& text);
void SendBroadcastMsg(const std::string& text);
void SendEmoteMsg(const std::string& text);
void SendPlayerMsg(const std::string& text, const std::string& targetName);
void SendAdminMsg(const std::string& text);
void SendWhosOnline();
void SendPlayerChat(const std::string& playerName);
// "guildmsg": the local player's guild, then the text, unfiltered.
void SendGuildMsg(const std::string& text);
// "checkcommands": a slash line that names no emoticon, for the server's commands.
void SendServerCommand(const std::string& line);
// "checkemoticons": emoticon n (from 0) shown over the local player.
void SendShowEmoticon(int32_t n);

// Movement and maps.
// The step packet "1": direction, moving state, tile, pixel offsets. Nothing
// leaves for a tile off the local player's map or while MoveReady is false.
void SendPlayerMove(int32_t x, int32_t y, int16_t xOffset, int16_t yOffset);
// "step1.wav" and "step2.wav" in turn, at most one per 200 ms.
void PlayStepSound();
// "xy" with a tile; nothing while the map editor is open.
void SendClickXY(int32_t x, int32_t y);
void SendRequestNewMap(int32_t edgeDir);
// The whole current map as "mapdata", in one packet.
void SendMap();
// "needmap": "yes" when the map must come whole, "no" when the kept one serves.
void SendNeedMap(bool need);

// Items.
void SendDropItem(int32_t slot, int32_t amount);
// "mapgetitem": picks up what lies on the local player's tile.
void SendPickUpItem();
// A server script bound to a released key (1, 3 or 4).
void SendHotScript(int32_t number);

// The client's version record and the build text that the login carries.
inline constexpr int ClientVersionMajor = 1;
inline constexpr int ClientVersionMinor = 0;
inline constexpr int ClientVersionRevision = 0;
inline constexpr const char* ClientBuildText = "343";

namespace net {

// What the client installs below the framing: where each whole inbound packet
// goes (the wiring, programs/client_wiring, puts HandleData in; tests their own) and the
// word filter the chat builders pass their text through.
struct ClientHooks {
  std::function<void(const std::string& packet)> HandlePacket;    // none: the packet is dropped
  std::function<std::string(const std::string&)> FilterChatText;  // none: the text goes as it is
  std::function<bool()> MoveReady;                                // none: a step may always be sent
};
ClientHooks& clientHooks();

// Past this many waiting bytes without an end marker the peer is not speaking
// the protocol: the connection is dropped and the buffer emptied.
inline constexpr size_t RecvBufferLimit = size_t{64} * 1024 * 1024;

// The connection dropped; the receive buffer, the packet seed and the markers
// back to program start.
void clearConnectionState();

// Appends received bytes to RecvBuffer and hands every complete packet on.
void receiveBytes(std::string_view data);

// A text field as it may travel: the separator and end bytes would split the
// packet, so they become '?'.
std::string wireText(std::string_view text);
// Whether a text holds a byte that cannot travel in a field; names and
// passwords with one are refused by their callers instead of altered.
bool hasWireMarks(std::string_view text);

// The "mapdata" packet of one map record under map number n.
std::string mapDataPacket(int32_t n, const MapRec& map);
// Back to program start: no step sound played yet.
void resetStepSound();

}  // namespace net
