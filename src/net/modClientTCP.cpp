#include "net/modClientTCP.h"

#include "actions/action_seams.h"
#include "actions/action_timers.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "dispatch/modHandleData.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "tarvolis_settings.h"

std::string SEP(1, '\0');
std::string END(1, '\xED');
std::string RecvBuffer;
std::string PacketSeed;

platform::TcpSocket& Socket() {
  static platform::TcpSocket socket;
  return socket;
}

void InitGameConnection() {
  SEP.assign(1, '\0');
  END.assign(1, '\xED');
  RecvBuffer.clear();
  Socket().RemoteHost = settings::ServerAddress;
  Socket().RemotePort = GamePort;
  Socket().setDataArrival(&Socket_DataArrival);
}

bool ConnectGameServer() {
  if (IsConnected()) return true;
  Socket().close();
  Socket().connectRemote();
  return IsConnected();
}

// Flushed first, so that the last packet before closing ("savechar") reaches the server.
void CloseGameConnection() { Socket().closeFlushed(2000); }

bool IsConnected() { return Socket().state() == platform::SckConnected; }

void SendData(const std::string& packet) {
  const int32_t seed = platform::clampInt32(platform::val(PacketSeed));
  const std::string prefix = platform::str(static_cast<long long>(GetPacketPrefix(seed)));
  if (IsConnected()) Socket().sendData(prefix + packet);
}

void ReceiveGameData(int32_t bytesTotal) { net::receiveBytes(Socket().getData(bytesTotal)); }

void Socket_DataArrival(int32_t bytesTotal) {
  if (IsConnected()) ReceiveGameData(bytesTotal);
}

int32_t GetPacketPrefix(int32_t seed) {
  if (seed == 0) seed = settings::PacketDefaultSeed;
  const int64_t value = int64_t{seed} * settings::PacketPrefixMultiplier + settings::PacketPrefixAddend;
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

bool IsPlayerOnline(int32_t index) { return !GetPlayerName(index).empty(); }

bool IsAlphaNumeric(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char c : text) {
    const bool digit = c >= '0' && c <= '9';
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lower = c >= 'a' && c <= 'z';
    if (!digit && !upper && !lower) return false;
  }
  return true;
}

namespace net {

void receiveBytes(std::string_view data) {
  RecvBuffer.append(data);
  // Each search looks at the buffer as it is now: a handler may have taken
  // further data in the meantime.
  for (;;) {
    const size_t end = RecvBuffer.find(END[0]);
    if (end == std::string::npos) break;
    std::string piece = RecvBuffer.substr(0, end);
    RecvBuffer.erase(0, end + 1);
    if (!piece.empty()) HandleData(piece);
  }
  if (RecvBuffer.size() > RecvBufferLimit) {
    RecvBuffer.clear();
    Socket().close();
  }
}

std::string wireText(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\0' || c == '\xED') c = '?';
  return out;
}

bool hasWireMarks(std::string_view text) { return text.find_first_of(std::string_view("\0\xED", 2)) != text.npos; }

std::string packet(std::string_view name, std::initializer_list<std::string_view> fields) {
  std::string out(name);
  for (std::string_view field : fields) {
    out += SEP;
    out += wireText(field);
  }
  out += END;
  return out;
}

}  // namespace net

namespace {

std::string num(long long value) { return platform::str(value); }

}  // namespace

bool SendNewAccount(const std::string& name, const std::string& password, const std::string& email) {
  if (net::hasWireMarks(name) || net::hasWireMarks(password)) return false;
  SendData(net::packet("newaccount", {platform::trim(name), platform::trim(password), platform::trim(email)}));
  return true;
}

bool SendDelAccount(const std::string& name, const std::string& password) {
  if (net::hasWireMarks(name) || net::hasWireMarks(password)) return false;
  SendData(net::packet("delaccount", {platform::trim(name), platform::trim(password)}));
  return true;
}

bool SendLogin(const std::string& name, const std::string& password) {
  if (net::hasWireMarks(name) || net::hasWireMarks(password)) return false;
  // The extra separator before the end is part of what the server expects.
  std::string p = net::packet("acclogin", {platform::trim(name), platform::trim(password), num(ClientVersionMajor),
                                           num(ClientVersionMinor), num(ClientVersionRevision), ClientBuildText});
  p.insert(p.size() - 1, SEP);
  SendData(p);
  return true;
}

void SendGetClasses() { SendData(net::packet("getclasses", {})); }

bool SendAddChar(const std::string& name, const std::array<int32_t, 25>& numbers) {
  if (net::hasWireMarks(name)) return false;
  std::string p = "addchar" + SEP + platform::trim(name);
  for (int32_t n : numbers) p += SEP + num(n);
  SendData(p + END);
  return true;
}

void SendDelChar(int32_t slot) { SendData(net::packet("delchar", {num(slot)})); }
void SendUseChar(int32_t slot) { SendData(net::packet("usechar", {num(slot)})); }

void SendSayMsg(const std::string& text) { SendData(net::packet("saymsg", {FilterChatText(text)})); }
void SendGlobalMsg(const std::string& text) { SendData(net::packet("globalmsg", {text})); }
void SendBroadcastMsg(const std::string& text) { SendData(net::packet("broadcastmsg", {FilterChatText(text)})); }
void SendEmoteMsg(const std::string& text) { SendData(net::packet("emotemsg", {FilterChatText(text)})); }

void SendPlayerMsg(const std::string& text, const std::string& targetName) {
  SendData(net::packet("39", {targetName, FilterChatText(text)}));
}

void SendAdminMsg(const std::string& text) { SendData(net::packet("adminmsg", {text})); }
void SendWhosOnline() { SendData(net::packet("whosonline", {})); }
void SendPlayerChat(const std::string& playerName) { SendData(net::packet("playerchat", {playerName})); }

// Stand-ins until the movement and map packets are built: they send what the
// real builders send.
namespace {
int32_t nextStepSoundTick = 0;
bool stepSoundToggle = false;
}  // namespace

void PlayStepSound() {
  const auto now = static_cast<int32_t>(platform::tickCount());
  if (now <= nextStepSoundTick) return;
  nextStepSoundTick = now + 200;
  stepSoundToggle = !stepSoundToggle;
  PlaySound(stepSoundToggle ? "step1.wav" : "step2.wav", false, false, false);
}

void SendPlayerMove(int32_t x, int32_t y, int16_t xOffset, int16_t yOffset) {
  if (x < 0 || y < 0) return;
  const int32_t map = GetPlayerMap(LocalPlayerIndex);
  if (map < 0 || map >= static_cast<int32_t>(Map.size())) return;
  if (x > Map[map].MaxX || y > Map[map].MaxY) return;
  if (!MoveReady()) return;
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me) return;
  PlayStepSound();
  SendData(net::packet(
      "1", {num(GetPlayerDir(LocalPlayerIndex)), num(me->MoveState), num(x), num(y), num(xOffset), num(yOffset)}));
}

void SendRequestNewMap(int32_t edgeDir) {
  SendData(net::packet("requestnewmap", {num(GetPlayerDir(LocalPlayerIndex)), num(edgeDir),
                                         num(GetPlayerX(LocalPlayerIndex)), num(GetPlayerY(LocalPlayerIndex))}));
}
