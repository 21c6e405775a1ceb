// The game connection: its socket, the packet framing both ways, the packet
// prefix, and one builder per outbound account, character and chat packet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/tcp_socket.h"

// Field separator and end-of-packet marker of the wire.
extern std::string SEP;
extern std::string END;

// Received bytes not yet cut into packets.
extern std::string RecvBuffer;
// The number carried by the first four characters of the latest inbound packet.
extern std::string PacketSeed;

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

// Characters.
void SendGetClasses();
// Refused like the account requests when the name holds byte 0 or 237.
bool SendAddChar(const std::string& name, const std::array<int32_t, 25>& numbers);
void SendDelChar(int32_t slot);
void SendUseChar(int32_t slot);

// Chat.
void SendSayMsg(const std::string& text);
void SendGlobalMsg(const std::string& text);
void SendBroadcastMsg(const std::string& text);
void SendEmoteMsg(const std::string& text);
void SendPlayerMsg(const std::string& text, const std::string& targetName);
void SendAdminMsg(const std::string& text);
void SendWhosOnline();
void SendPlayerChat(const std::string& playerName);

// Movement and maps.
// The local player's step: direction, MoveState, tile and pixel offsets.
// Nothing leaves for a tile off the map or while MoveReady is false.
void SendPlayerMove(int32_t x, int32_t y, int16_t xOffset, int16_t yOffset);
// step1.wav and step2.wav in turn, at most one per 200 ms.
void PlayStepSound();
// Asks for the map beyond the edge in that direction.
void SendRequestNewMap(int32_t edgeDir);

// The client's version record and the build text that the login carries.
inline constexpr int ClientVersionMajor = 1;
inline constexpr int ClientVersionMinor = 0;
inline constexpr int ClientVersionRevision = 0;
inline constexpr const char* ClientBuildText = "343";

namespace net {

// Past this many waiting bytes without an end marker the peer is not speaking
// the protocol: the connection is dropped and the buffer emptied.
inline constexpr size_t RecvBufferLimit = size_t{64} * 1024 * 1024;

// Appends received bytes to RecvBuffer and hands every complete packet on.
void receiveBytes(std::string_view data);

// A text field as it may travel: the separator and end bytes would split the
// packet, so they become '?'.
std::string wireText(std::string_view text);
// Whether a text holds a byte that cannot travel in a field; names and
// passwords with one are refused by their callers instead of altered.
bool hasWireMarks(std::string_view text);

// Builds name, SEP + field for each field, END.
std::string packet(std::string_view name, std::initializer_list<std::string_view> fields);

}  // namespace net
