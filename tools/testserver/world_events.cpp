#include "testserver/world_events.h"

#include <QTimer>

#include "platform/codepage.h"
#include "platform/text.h"
#include "tarvolis_settings.h"
#include "testserver/test_server.h"
#include "testserver/world_fields.h"
#include "testserver/world_server.h"

namespace testserver {

namespace {

constexpr int LightGreen = 10;
// The arrow kind the other players shoot: its picture row on the arrow sheet and its flight in tiles.
constexpr int ArrowKind = 1, ArrowPicture = 0, ArrowRange = 9;
// The ring's icon beside a notification; the colour kinds 1 to 3 (green, red, white) go in turn.
constexpr int NotificationIcon = 5;
// The element whose flash darkens the screen: fire.
constexpr int FlashElement = 1;

const char* const Notifications[] = {
    "Kupiec Wanda ma nowe towary na straganie.",
    "Zenon otworzył stragan na południe od rozstaju.",
    "Na drodze leży pierścień. Kto pierwszy, ten lepszy!",
};

}  // namespace

const std::vector<int>& WorldEvents::skills() {
  // The bar's two, then more of the archer's and the mage's with a target.
  static const std::vector<int> all = {12, 15, 8, 10, 20, 24};
  return all;
}

WorldEvents::WorldEvents(TestServer& server, WorldServer& world, QObject* parent)
    : QObject(parent), server_(server), world_(world), timer_(new QTimer(this)), cityWarTimer_(new QTimer(this)) {
  connect(timer_, &QTimer::timeout, this, [this] { step(); });
  setInterval(settings::SampleEventMs);
  connect(cityWarTimer_, &QTimer::timeout, this, [this] { cityWarTurn(); });
  setCityWarInterval(settings::SampleCityWarMs);

  // The skill window asks for the list whenever it opens.
  server_.onPacket("open_windowskill", [this](const ReceivedPacket&, TestServer&) {
    if (!world_.inGame()) return;
    for (int skill : skills()) server_.send("umiejetnosc", {num(skill), "1"});
  });
  server_.onPacket("buysprite", [this](const ReceivedPacket&, TestServer&) {
    if (!world_.inGame()) return;
    answers_.push_back("buysprite");
    say("Krawiec: Nowy strój będzie gotowy jutro.");
  });
  server_.onPacket("buyhouse", [this](const ReceivedPacket&, TestServer&) {
    if (!world_.inGame()) return;
    answers_.push_back("buyhouse");
    say("Sołtys: Dom przy stawie jest Twój.");
  });
  // Answer (6 yes, 7 no), key.
  server_.onPacket("prompt", [this](const ReceivedPacket& p, TestServer&) {
    if (!world_.inGame() || p.fields.size() < 2 || p.fields[1] != num(PromptKey)) return;
    answers_.push_back("prompt " + p.fields[0]);
    say(p.fields[0] == "6" ? "Strażnik: Dobrze, droga na północ jest wolna." : "Strażnik: Jak wolisz, zostań na łące.");
  });
}

void WorldEvents::setInterval(int ms) {
  if (ms > 0)
    timer_->start(ms);
  else
    timer_->stop();
}

void WorldEvents::setCityWarInterval(int ms) {
  if (ms > 0)
    cityWarTimer_->start(ms);
  else
    cityWarTimer_->stop();
}

int WorldEvents::cityWarInterval() const { return cityWarTimer_->isActive() ? cityWarTimer_->interval() : 0; }

void WorldEvents::say(const std::string& utf8) { server_.send("mapmsg", {platform::cp(utf8), num(LightGreen)}); }

void WorldEvents::enteredGame() {
  server_.send("3", {num(ClockSecond), num(ClockMinute), num(ClockHour), num(ClockStep)});
  server_.send("dtime", {"False"});
  // Number, name, picture, range, amount.
  server_.send("18", {num(ArrowKind), platform::cp("Strzała"), num(ArrowPicture), num(ArrowRange), "1"});
}

bool WorldEvents::standsAt(int x, int y) {
  if (x != RoadX) return false;
  if (y == CraftY) {
    server_.send("manu");
    world_.openedWindowHere();
  } else if (y == SpriteY) {
    // 1: ask first.
    server_.send("spritechange", {"1"});
  } else if (y == HouseY) {
    server_.send("housebuy", {"1"});
  } else if (y == PromptY) {
    server_.send("prompt", {platform::cp("Czy chcesz pójść dalej na północ?"), num(PromptKey)});
  } else if (y == WebY) {
    server_.send("loadinternetwindow", {settings::WebSite});
  } else {
    return false;
  }
  return true;
}

void WorldEvents::choseNpc(int slot, int distance) {
  if (slot != QuestNpc || distance > QuestDeskReach) return;
  // State 0, message "0", kind 0: the first quest may be written now.
  server_.send("pozwolnaquest", {"0", "0", "0"});
}

const WorldPlayer* WorldEvents::shooter() const {
  for (const WorldPlayer& b : world_.bots())
    if (b.look.map == world_.localPlayer().look.map) return &b;
  return nullptr;
}

void WorldEvents::step() {
  if (!world_.inGame()) return;
  const int turn = steps_++ % 3;
  if (turn == 0) {
    const char* text = Notifications[(steps_ / 3) % std::size(Notifications)];
    // Text, item icon, colour kind.
    server_.send("questinfo", {platform::cp(text), num(NotificationIcon), num(1 + steps_ / 3 % 3)});
  } else if (turn == 1) {
    // Another player on the map shoots an arrow each way.
    if (const WorldPlayer* b = shooter())
      for (int dir = 0; dir < 4; ++dir) server_.send("checkarrows", {num(b->slot), num(ArrowKind), num(dir)});
  } else {
    // Another player's element flares: the screen darkens for a moment.
    if (const WorldPlayer* b = shooter()) server_.send("aktywacjazywiolu", {num(FlashElement), num(b->slot)});
  }
}

void WorldEvents::cityWarTurn() {
  // Its window would lie over the one the player uses: the war waits for the next turn.
  if (!world_.inGame() || world_.windowOpen()) return;
  // State 0 begins the war; 1 is Endurion's win, with its bonus.
  cityWar_ = !cityWar_;
  server_.send("wojnamiast", cityWar_ ? std::vector<std::string>{"0", "0"} : std::vector<std::string>{"1", "1"});
}

}  // namespace testserver
