/*
 * Turns the player's chat packets into the log lines of their channels and makes the bots speak
 * one scripted line per timer tick. The constructor registers the packet handlers, most of which
 * read their fields through field(), and log lines go out through line(), which adds the colour.
 * Names, slots and maps come from the WorldServer, held as const. The handlers capture this
 * object, so it must live as long as the server may deliver packets.
 */
#include "testserver/world_chat.h"

#include <QTimer>

#include "platform/codepage.h"
#include "platform/text.h"
#include "tarvolis_settings.h"
#include "testserver/test_server.h"
#include "testserver/world_fields.h"
#include "testserver/world_server.h"

namespace testserver {

namespace {

// What the other players say, in turn, and on which channel.
enum class Channel { Say, Broadcast, Whisper, Emote };
struct BotLine {
  Channel channel;
  const char* text;  // UTF-8
};
constexpr BotLine BotLines[] = {
    {Channel::Say, "Witajcie na łące!"},
    {Channel::Broadcast, "Kto idzie ze mną do lasu?"},
    {Channel::Say, "Ładna dziś pogoda."},
    {Channel::Emote, "macha na powitanie"},
    {Channel::Whisper, "Hej, masz chwilę?"},
    {Channel::Say, "Widział ktoś wilki przy rzece?"},
    {Channel::Broadcast, "Sprzedam miecz, tanio!"},
};

}  // namespace

WorldChat::WorldChat(TestServer& server, const WorldServer& world, QObject* parent)
    : QObject(parent), server_(server), world_(world), timer_(new QTimer(this)) {
  connect(timer_, &QTimer::timeout, this, [this] { talk(); });
  setInterval(settings::SampleChatMs);

  // A line of the player's comes back to the log on its own channel.
  const auto text = [this](const char* name, const char* reply, int colour, auto format) {
    // The arguments are copied, because the helper's call is over when a packet arrives. reply is
    // kept as a bare pointer, so it must be a string literal.
    server_.onPacket(name, [this, reply, colour, format](const ReceivedPacket& p, TestServer&) {
      if (const std::string* t = field(p, 0)) line(reply, format(*t), colour);
    });
  };
  // Not registered through text(), because the spoken words also go out as mapmsg2 with the
  // player's slot. They are sent on as received; only the UTF-8 literals here pass through
  // platform::cp.
  server_.onPacket("saymsg", [this](const ReceivedPacket& p, TestServer&) {
    const std::string* t = field(p, 0);
    if (!t) return;
    line("saymsg", me() + ": " + *t, SayColour);
    server_.send("mapmsg2", {*t, num(world_.localSlot())});
  });
  text("broadcastmsg", "broadcastmsg", BroadcastColour,
       [this](const std::string& t) { return me() + " (do wszystkich): " + t; });
  text("emotemsg", "mapmsg", EmoteColour, [this](const std::string& t) { return "* " + me() + " " + t; });
  text("globalmsg", "globalmsg", GlobalColour, [](const std::string& t) { return t; });
  text("adminmsg", "adminmsg", AdminColour, [this](const std::string& t) { return "[Admin] " + me() + ": " + t; });
  server_.onPacket("guildmsg", [this](const ReceivedPacket& p, TestServer&) {
    const std::string* guild = field(p, 0);
    const std::string* t = field(p, 1);
    if (guild && t) line("saymsg", "[" + *guild + "] " + me() + ": " + *t, GuildColour);
  });
  server_.onPacket("39", [this](const ReceivedPacket& p, TestServer&) {
    const std::string* to = field(p, 0);
    const std::string* t = field(p, 1);
    if (!to || !t) return;
    // Names match without regard to case, and the first match ends the handler; the notice below
    // is reached only when no bot fits.
    for (const WorldPlayer& b : world_.bots())
      if (platform::lcase(b.look.name) == platform::lcase(*to)) {
        line("39", platform::cp("Do ") + b.look.name + ": " + *t, PrivateColour);
        line("39", b.look.name + platform::cp(" szepcze: Dzięki za wiadomość!"), PrivateColour);
        server_.send("prywatnyczat", {b.look.name});
        return;
      }
    line("39", platform::cp("Nie ma takiego gracza: ") + *to, NoticeColour);
  });
  server_.onPacket("whosonline", [this](const ReceivedPacket&, TestServer&) {
    // The count includes the player, whose pair comes first: with two bots the packet is "3"
    // followed by three pairs of name and slot.
    std::vector<std::string> f{num(static_cast<long long>(world_.bots().size()) + 1), me(), num(world_.localSlot())};
    std::string names = me();
    for (const WorldPlayer& b : world_.bots()) {
      f.push_back(b.look.name);
      f.push_back(num(b.slot));
      names += ", " + b.look.name;
    }
    server_.send("onlinelist", f);
    line("saymsg", platform::cp("Gracze online: ") + names, NoticeColour);
  });
  server_.onPacket("checkcommands", [this](const ReceivedPacket& p, TestServer&) {
    if (const std::string* t = field(p, 0)) line("saymsg", platform::cp("Nieznana komenda: ") + *t, AdminColour);
  });
  server_.onPacket("checkemoticons", [this](const ReceivedPacket& p, TestServer&) {
    if (const std::string* n = field(p, 0)) server_.send("checkemoticons", {num(world_.localSlot()), *n});
  });
}

void WorldChat::setInterval(int ms) {
  if (ms > 0) {
    timer_->start(ms);
  } else {
    timer_->stop();
  }
}

std::string WorldChat::me() const { return world_.localPlayer().look.name; }

// Null when the player is not in the game or the field is missing, so a handler tests both with
// one check. An empty field still gives a pointer. The pointer leads into p and must not outlive
// it.
const std::string* WorldChat::field(const ReceivedPacket& p, size_t i) const {
  if (!world_.inGame() || i >= p.fields.size()) return nullptr;
  return &p.fields[i];
}

void WorldChat::line(const char* packet, const std::string& text, int colour) {
  server_.send(packet, {text, num(colour)});
}

void WorldChat::talk() {
  if (!world_.inGame() || world_.bots().empty()) return;
  // One counter picks both line and speaker, and it moves only when something is said. With seven
  // lines and three bots, k = 7 is the first line again, this time from the second bot.
  const size_t k = next_++;
  const BotLine& l = BotLines[k % std::size(BotLines)];
  const WorldPlayer& b = world_.bots()[k % world_.bots().size()];
  const std::string text = platform::cp(l.text);
  switch (l.channel) {
    case Channel::Say:
      line("saymsg", b.look.name + ": " + text, SayColour);
      // The log line goes out wherever the bot is, mapmsg2 only when it shares the player's map.
      if (b.look.map == world_.localPlayer().look.map) server_.send("mapmsg2", {text, num(b.slot)});
      break;
    case Channel::Broadcast: line("broadcastmsg", b.look.name + " (do wszystkich): " + text, BroadcastColour); break;
    case Channel::Whisper:
      line("39", b.look.name + platform::cp(" szepcze: ") + text, PrivateColour);
      server_.send("prywatnyczat", {b.look.name});
      break;
    case Channel::Emote: line("mapmsg", "* " + b.look.name + " " + text, EmoteColour); break;
  }
}

}  // namespace testserver
