/*
 * Gives the sample world its quest log, its periodic requests to the player and the chat replies
 * to the player's answers. The constructor installs the packet handlers and leaves the timer
 * stopped; enterGame sends the quests and starts it. Each timeout then runs request, which sends
 * one window unless the player is out of the game or already has one open. Answers are only
 * acknowledged through notice, and no state changes with them.
 */
#include "testserver/world_quests.h"

#include <QTimer>

#include "platform/codepage.h"
#include "tarvolis_settings.h"
#include "testserver/test_server.h"
#include "testserver/world_fields.h"
#include "testserver/world_server.h"

namespace testserver {

namespace {

struct SampleQuest {
  const char* title;        // UTF-8
  const char* description;  // UTF-8
};
constexpr SampleQuest Quests[WorldQuests::QuestCount] = {
    {"Wilki nad rzeką",
     "Sołtys prosi, by przegonić wilki, które nocą podchodzą pod wieś. Zabij pięć wilków i "
     "wróć do niego."},
    {"Zgubiony pierścień", "Kupiec zgubił pierścień na łące. Znajdź go i przynieś mu z powrotem."},
    {"List do lasu", "Zanieś list strażnikowi, który pilnuje wejścia do lasu."},
};

constexpr int NoticeColour = 15;

}  // namespace

WorldQuests::WorldQuests(TestServer& server, const WorldServer& world, QObject* parent)
    : QObject(parent), server_(server), world_(world), timer_(new QTimer(this)) {
  connect(timer_, &QTimer::timeout, this, [this] { request(); });
  server_.onPacket("aktywujzadanie", [this](const ReceivedPacket& p, TestServer&) {
    // The number is echoed as received, without a check against the sample quests; a packet with
    // no fields gets no reply.
    if (!p.fields.empty()) server_.send("sendzaznaczzadanie", {p.fields[0]});
  });
  // The handlers keep the bare pointer, so text must outlive them, as string literals do.
  const auto answer = [this](const char* name, const char* text) {
    server_.onPacket(name, [this, text](const ReceivedPacket&, TestServer&) { notice(platform::cp(text)); });
  };
  // Joining and refusing the party are the party's own (world_guild.cpp).
  answer("atrade", "Przyjmujesz prośbę wymiany.");
  answer("dtrade", "Odrzucasz prośbę.");
  answer("pvptp", "Zapisano Cię do turnieju na arenie.");
  answer("wojnagildiiakceptacja", "Twoja gildia przyjęła wyzwanie.");
  answer("hotscript6", "Dziękujemy za głosy! Twoja postać została uleczona.");
}

// Zero or less stops the timer; a positive value restarts the countdown even while it runs.
void WorldQuests::setInterval(int ms) {
  if (ms > 0)
    timer_->start(ms);
  else
    timer_->stop();
}

int WorldQuests::interval() const { return timer_->isActive() ? timer_->interval() : 0; }

void WorldQuests::enterGame() {
  server_.send("resetquests");
  // Numbers run from FirstQuest, so index 2 goes out as quest 103.
  for (int i = 0; i < QuestCount; ++i)
    server_.send("sendquestsinfo",
                 {num(FirstQuest + i), platform::cp(Quests[i].title), platform::cp(Quests[i].description)});
  server_.send("sendzaznaczzadanie", {num(FirstQuest)});
  // The meadow's first NPC has a quest to give.
  server_.send("czynpcmaquest", {"1", "1"});
  setInterval(settings::SampleRequestMs);
}

void WorldQuests::request() {
  // Its dialog would lie over the window the player uses: the request waits for the next turn.
  if (!world_.inGame() || world_.windowOpen()) return;
  // Kinds cycle 1, 2, 3, 4, 1. The counter moves only when a request goes out, so a skipped turn
  // loses no kind.
  const int kind = next_ % 4 + 1;
  ++next_;
  if (kind == 3)
    server_.send("okno", {num(kind), "Smoki"});
  else if (kind == 4)
    server_.send("okno", {num(kind)});
  else
    server_.send("okno", {num(kind), asker()});
}

std::string WorldQuests::asker() const {
  return world_.bots().empty() ? std::string("Ola") : world_.bots().front().look.name;
}

// The text must already be in the client's code page, since nothing is converted here.
void WorldQuests::notice(const std::string& text) { server_.send("broadcastmsg", {text, num(NoticeColour)}); }

}  // namespace testserver
