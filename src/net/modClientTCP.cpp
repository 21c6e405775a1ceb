/*
 * Runs the game connection in both directions over one shared socket. Outbound, a builder joins a
 * name and its fields with SEP, closes them with END, and SendData puts the numeric prefix in
 * front. Inbound, the socket's arrival callback passes bytes to receiveBytes, which cuts them at
 * END and gives each non-empty piece to the HandlePacket hook. InitGameConnection must run before
 * ConnectGameServer, since it sets the host, port and callback. The separators, receive buffer and
 * seed live in one connection object that both directions use.
 */
#include "net/modClientTCP.h"

#include <algorithm>
#include <charconv>

#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "net/compose.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "tarvolis_settings.h"

namespace net {
// SEP, END, RecvBuffer and PacketSeed are references into this object, so it must be reset by
// assignment and stay in place.
ConnectionState connection;
}  // namespace net

// The socket is built on the first call, and every later call returns the same one.
platform::TcpSocket& Socket() {
  static platform::TcpSocket socket;
  return socket;
}

// Leftover bytes are dropped so that an old partial packet cannot join the new stream. PacketSeed
// is left alone; clearConnectionState resets that.
void InitGameConnection() {
  SEP.assign(1, '\0');
  END.assign(1, '\xED');
  RecvBuffer.clear();
  Socket().RemoteHost = settings::ServerAddress;
  Socket().RemotePort = GamePort;
  Socket().setDataArrival(&Socket_DataArrival);
}

// Calling this while connected changes nothing. Otherwise the socket is closed first to leave any
// earlier attempt behind, and the result is the state right after connectRemote.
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
  // The seed comes from the latest inbound packet, so the prefix can change from one send to the
  // next.
  const int32_t seed = platform::clampInt32(platform::val(PacketSeed));
  const std::string prefix = platform::str(static_cast<long long>(GetPacketPrefix(seed)));
  // The prefix joins the packet name with no separator between them. While disconnected the packet
  // is discarded, not queued.
  if (IsConnected()) Socket().sendData(prefix + packet);
}

void ReceiveGameData(int32_t bytesTotal) { net::receiveBytes(Socket().getData(bytesTotal)); }

void Socket_DataArrival(int32_t bytesTotal) {
  if (IsConnected()) ReceiveGameData(bytesTotal);
}

// The product is formed in 64 bits, because overflow of a signed 32-bit integer is undefined, and
// then cut to its low 32 bits. A value of 4294967301 (2^32 + 5) gives 5, and 2147483648 gives
// -2147483648. Seed 0 is replaced by the default seed first.
int32_t GetPacketPrefix(int32_t seed) {
  if (seed == 0) seed = settings::PacketDefaultSeed;
  const int64_t value = int64_t{seed} * settings::PacketPrefixMultiplier + settings::PacketPrefixAddend;
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// A player slot counts as online when its name is not empty.
bool IsPlayerOnline(int32_t index) { return !GetPlayerName(index).empty(); }

// Accepts ASCII letters and digits only: "abc1" passes, while "a b", accented letters and an empty
// text fail.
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

ClientHooks& clientHooks() {
  static ClientHooks hooks;
  return hooks;
}

void clearConnectionState() {
  Socket().close();
  // Assigning in place keeps the global references valid. The hooks and the step sound state are
  // not touched.
  connection = {};
}

// Packets may arrive split or joined. With "ab" waiting, the bytes "c", END, "de" hand "abc" to
// the hook and leave "de" for the next call.
void receiveBytes(std::string_view data) {
  RecvBuffer.append(data);
  // Each search looks at the buffer as it is now: a handler may have taken
  // further data in the meantime.
  for (;;) {
    const size_t end = RecvBuffer.find(END[0]);
    if (end == std::string::npos) break;
    std::string piece = RecvBuffer.substr(0, end);
    // The piece is copied and removed before the hook runs, so a handler that receives more data
    // or clears the connection does not see this packet again.
    RecvBuffer.erase(0, end + 1);
    if (!piece.empty() && clientHooks().HandlePacket) clientHooks().HandlePacket(piece);
  }
  // By now the whole packets are gone, so only an unfinished remainder is measured; a large burst
  // of complete packets does not trip the limit.
  if (RecvBuffer.size() > RecvBufferLimit) {
    RecvBuffer.clear();
    Socket().close();
  }
}

// Each replacement is one byte for one, so the length stays the same. The two bytes are written
// out here and in hasWireMarks, so a change of SEP or END has to be made in these places too.
std::string wireText(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\0' || c == '\xED') c = '?';
  return out;
}

// The explicit length 2 is needed because the literal starts with a zero byte; without it the view
// would be empty and nothing would match.
bool hasWireMarks(std::string_view text) { return text.find_first_of(std::string_view("\0\xED", 2)) != text.npos; }

// "buy" with fields "2" and "5" becomes buy, SEP, 2, SEP, 5, END. Fields are cleaned by wireText
// but the name is not, so names must be free of both marker bytes.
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

using net::num;

std::string filtered(const std::string& text) {
  const auto& filter = net::clientHooks().FilterChatText;
  return filter ? filter(text) : text;
}

}  // namespace

bool SendNewAccount(const std::string& name, const std::string& password, const std::string& email) {
  // The email is not part of this test; marker bytes in it become '?' instead of refusing the
  // request.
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
  // END is one byte long, so size() - 1 is the position just before it, and the packet ends with
  // the build text, SEP, END.
  p.insert(p.size() - 1, SEP);
  SendData(p);
  return true;
}

void SendGetGameLimits() { net::bare("givemethemax"); }

void SendGetClasses() { net::bare("getclasses"); }

bool SendAddChar(const std::string& name, const std::array<int32_t, 25>& numbers) {
  if (net::hasWireMarks(name)) return false;
  // Built by hand because the 25 numbers come from an array, not a fixed field list. The name
  // skips wireText, which is why the check above must come first.
  std::string p = "addchar" + SEP + platform::trim(name);
  for (int32_t n : numbers) p += SEP + num(n);
  SendData(p + END);
  return true;
}

void SendDelChar(int32_t slot) { SendData(net::packet("delchar", {num(slot)})); }
void SendUseChar(int32_t slot) { SendData(net::packet("usechar", {num(slot)})); }
void SendCheckName(const std::string& name) { SendData(net::packet("checkname", {name})); }
void SendSaveChar() { SendData(net::packet("savechar", {"1"})); }

void SendSayMsg(const std::string& text) { SendData(net::packet("saymsg", {filtered(text)})); }
void SendGlobalMsg(const std::string& text) { SendData(net::packet("globalmsg", {text})); }
void SendBroadcastMsg(const std::string& text) { SendData(net::packet("broadcastmsg", {filtered(text)})); }
void SendEmoteMsg(const std::string& text) { SendData(net::packet("emotemsg", {filtered(text)})); }

// The target goes first on the wire although it is the second parameter, and only the message text
// passes the filter.
void SendPlayerMsg(const std::string& text, const std::string& targetName) {
  SendData(net::packet("39", {targetName, filtered(text)}));
}

void SendAdminMsg(const std::string& text) { SendData(net::packet("adminmsg", {text})); }
void SendWhosOnline() { net::bare("whosonline"); }
void SendPlayerChat(const std::string& playerName) { SendData(net::packet("playerchat", {playerName})); }

void SendGuildMsg(const std::string& text) {
  SendData(net::packet("guildmsg", {GetPlayerGuild(LocalPlayerIndex), text}));
}

void SendServerCommand(const std::string& line) { SendData(net::packet("checkcommands", {line})); }
void SendShowEmoticon(int32_t n) { SendData(net::packet("checkemoticons", {num(n)})); }

namespace {

// Step sound: one per 200 ms, the two files in turn.
struct StepSoundState {
  int32_t nextStepSoundTime = 0;
  // Flipped before a file is chosen, so starting at false makes "step1.wav" the first sound.
  bool stepSoundToggle = false;
} stepSound;

// Gives null when the player's map number lies outside Map, so callers must test the result.
const MapRec* currentMap() {
  const int32_t n = GetPlayerMap(LocalPlayerIndex);
  if (n < 0 || static_cast<size_t>(n) >= Map.size()) return nullptr;
  return &Map[static_cast<size_t>(n)];
}

void appendNumber(std::string& out, long long value) {
  // The longest long long takes 20 characters with its sign, so 24 suffice. to_chars adds no
  // terminator, hence the append by range.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

void SendPlayerMove(int32_t x, int32_t y, int16_t xOffset, int16_t yOffset) {
  if (x < 0 || y < 0) return;
  const MapRec* map = currentMap();
  // MaxX and MaxY are the last valid tiles, not counts: with MaxX 30, x may be 0 to 30. Without a
  // map record the upper limits are not tested.
  if (map && (x > map->MaxX || y > map->MaxY)) return;
  if (net::clientHooks().MoveReady && !net::clientHooks().MoveReady()) return;
  // Played after the checks, so a refused step makes no sound.
  PlayStepSound();
  const PlayerRec* self = core::playerSlot(LocalPlayerIndex);
  const int moveState = self ? self->MoveState : 0;
  SendData(net::packet(
      "1", {num(GetPlayerDir(LocalPlayerIndex)), num(moveState), num(x), num(y), num(xOffset), num(yOffset)}));
}

void PlayStepSound() {
  const auto now = platform::signedTickCount();
  // A sound at tick 1000 sets the time to 1200; a call at 1200 is still silent and one at 1201
  // plays.
  if (now <= stepSound.nextStepSoundTime) return;
  stepSound.nextStepSoundTime = now + 200;
  stepSound.stepSoundToggle = !stepSound.stepSoundToggle;
  PlaySound(stepSound.stepSoundToggle ? "step1.wav" : "step2.wav", false, false, false);
}

void SendClickXY(int32_t x, int32_t y) {
  if (InMapEditor) return;
  SendData(net::packet("xy", {num(x), num(y)}));
}

void SendRequestNewMap(int32_t edgeDir) {
  SendData(net::packet("requestnewmap", {num(GetPlayerDir(LocalPlayerIndex)), num(edgeDir),
                                         num(GetPlayerX(LocalPlayerIndex)), num(GetPlayerY(LocalPlayerIndex))}));
}

void SendMap() {
  const int32_t n = GetPlayerMap(LocalPlayerIndex);
  if (n < 0 || static_cast<size_t>(n) >= Map.size()) return;
  SendData(net::mapDataPacket(n, Map[static_cast<size_t>(n)]));
}

void SendNeedMap(bool need) { SendData(net::packet("needmap", {need ? "yes" : "no"})); }

void SendDropItem(int32_t slot, int32_t amount) { SendData(net::packet("mapdropitem", {num(slot), num(amount)})); }
void SendPickUpItem() { net::bare("mapgetitem"); }

namespace net {

std::string mapDataPacket(int32_t n, const MapRec& m) {
  std::string out = "mapdata";
  // The limits are inclusive, hence the + 1: 30 by 30 means 31 * 31 = 961 tiles. A negative limit
  // is raised to 0 before the cast to an unsigned size.
  const size_t tiles = static_cast<size_t>(std::max(m.MaxX + 1, 0)) * static_cast<size_t>(std::max(m.MaxY + 1, 0));
  // Only an estimate to avoid repeated growth; the string still grows if the map needs more.
  out.reserve(512 + tiles * 60 + 100 * 12);
  const char sep = SEP[0];
  auto number = [&](long long v) {
    out += sep;
    appendNumber(out, v);
  };
  auto text = [&](std::string_view t) {
    out += sep;
    out += wireText(t);
  };
  number(n);
  text(platform::trim(m.Name));
  number(m.Revision);
  number(m.Moral);
  number(m.Up);
  number(m.Down);
  number(m.Left);
  number(m.Right);
  text(core::fixedText(m.Music, 40));
  number(m.BootMap);
  number(m.BootX);
  number(m.BootY);
  number(m.Indoors);
  number(m.Weather);
  // The limits precede the tiles because they determine how many tile values follow.
  number(m.MaxX);
  number(m.MaxY);
  for (int y = 0; y <= m.MaxY; ++y)
    for (int x = 0; x <= m.MaxX; ++x) {
      const TileRec& t = m.Tile(x, y);
      // Each tile is 26 values known only by position, so the zeros must stay: dropping one shifts
      // all that follow. A map with MaxX 1 and MaxY 1 has 4 tiles and thus 104 values, row by row.
      const long long fields[26] = {t.Ground,  t.Mask,      0,       t.Mask2,      0,         t.Fringe, 0,
                                    t.Fringe2, 0,           t.Type,  t.Data1,      t.Data2,   t.Data3,  0,
                                    0,         0,           t.Light, t.GroundSet,  t.MaskSet, 0,        t.Mask2Set,
                                    0,         t.FringeSet, 0,       t.Fringe2Set, 0};
      for (long long v : fields) number(v);
    }
  // Entries are counted from 1; index 0 is not sent.
  for (int i = 1; i <= MaxMapNpcs; ++i) {
    number(m.Npc[static_cast<size_t>(i)]);
    number(m.NpcX[static_cast<size_t>(i)]);
    number(m.NpcY[static_cast<size_t>(i)]);
  }
  text(core::fixedText(m.SpareText, 40));
  out += END;
  return out;
}

void resetStepSound() { stepSound = {}; }

}  // namespace net
void SendHotScript(int32_t number) { SendData(net::packet("hotscript", {num(number)})); }
