/*
 * Plays the guild, party and guard conversation of the sample world by answering client packets
 * from a small state held in memory. The constructor registers the packet handlers; those of the
 * guild change the member list, treasury or notes and most then send the whole guild window again.
 * Entering the game rebuilds that state, and in lively mode also forms the party and may start the
 * conversation timer. One timer moves the party's bars, the other opens the conversation after a
 * delay. From there the talk runs on the client's clicks, through a typed name to a question whose
 * answer ends it.
 */
#include "testserver/world_guild.h"

#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "platform/codepage.h"
#include "platform/text.h"
#include "tarvolis_settings.h"
#include "testserver/test_server.h"
#include "testserver/world_fields.h"
#include "testserver/world_server.h"

namespace testserver {

namespace {

// Chat colours of the classic palette.
constexpr int Yellow = 14;
constexpr int White = 15;
constexpr int Cyan = 5;
constexpr int LightGreen = 10;

// Twenty seconds between leaving the party and being asked back.
constexpr int ReinviteMs = 20000;
// A walk's last step reaches the world before the client's slide and its key have ended.
constexpr int WalkUpSettleMs = 700;

// The conversation's labels.
constexpr int TitleLabel = 0;
// Sent again under the same index, place and size each time Miron says something new.
constexpr int SpeechLabel = 1;
constexpr int WhoLabel = 2;
constexpr int NameLabel = 3;
constexpr int ByeLabel = 4;
// Joins the conversation only once the player chooses to introduce themselves.
constexpr int FieldLabel = 5;

}  // namespace

WorldGuild::WorldGuild(TestServer& server, const WorldServer& world, QObject* parent)
    : QObject(parent),
      server_(server),
      world_(world),
      partyTimer_(new QTimer(this)),
      conversationTimer_(new QTimer(this)) {
  reset();
  conversationTimer_->setSingleShot(true);
  connect(conversationTimer_, &QTimer::timeout, this, [this] {
    // An empty check means the conversation was started by entering the game, so nobody can have
    // walked away. The check is dropped after one use, so it can't decide a later conversation.
    const bool walkedAway = stillThere_ && !stillThere_();
    stillThere_ = nullptr;
    if (world_.inGame() && !walkedAway) openConversation();
  });
  connect(partyTimer_, &QTimer::timeout, this, [this] {
    // The timer keeps running outside a party; the tick then stands still and nothing is sent.
    if (!world_.inGame() || !inParty_) return;
    ++partyTick_;
    sendParty();
  });
  setPartyInterval(settings::SamplePartyStepMs);

  server_.onPacket("showgildia", [this](const ReceivedPacket&, TestServer&) { sendGuild(); });
  server_.onPacket("guildmember", [this](const ReceivedPacket& p, TestServer&) {
    // Trimmed first, so a name of blanks counts as empty. A name already listed, in whatever case,
    // is not added twice, but the window is still refreshed.
    const std::string name = platform::trim(p.fields.empty() ? std::string() : p.fields[0]);
    if (name.empty()) {
      say("Wpisz imię gracza w polu \"Edycja:\".");
    } else if (!member(name)) {
      members_.push_back({name, 1, platform::cp("Wojownik"), 1});
      say(platform::toUnicode(name).toStdString() + " dołącza do gildii.");
    }
    sendGuild();
  });
  server_.onPacket("guildleave", [this](const ReceivedPacket& p, TestServer&) {
    const std::string name = p.fields.empty() ? std::string() : p.fields[0];
    // Searches by hand instead of through member(), because erase needs an iterator.
    const auto it = std::find_if(members_.begin(), members_.end(), [&](const WorldGuildMember& m) {
      return platform::lcase(m.name) == platform::lcase(name);
    });
    // The player's own entry is never removed: enteredGame counts on the first element being the
    // player's.
    if (it != members_.end() && it->name != me()) {
      say(platform::toUnicode(it->name).toStdString() + " opuszcza gildię.");
      members_.erase(it);
    }
    sendGuild();
  });
  server_.onPacket("gildiaranga", [this](const ReceivedPacket& p, TestServer&) {
    if (p.fields.size() < 2) return;
    // "2" raises the rank and any other value lowers it, within 1 to 3: rank 3 raised again stays
    // 3.
    if (WorldGuildMember* m = member(p.fields[1])) m->rank = std::clamp(m->rank + (p.fields[0] == "2" ? 1 : -1), 1, 3);
    sendGuild();
  });
  server_.onPacket("gildiawplacwyplac", [this](const ReceivedPacket& p, TestServer&) {
    if (p.fields.size() < 2) return;
    // Text that isn't a number reads as 0 and a negative amount becomes 0, so a deposit can't turn
    // into a withdrawal. Taking 2000 out of 1250 leaves 0.
    const int amount = std::max(0, std::atoi(p.fields[1].c_str()));
    treasury_ = p.fields[0] == "1" ? treasury_ + amount : std::max(0, treasury_ - amount);
    sendGuild();
  });
  server_.onPacket("gildianotatki", [this](const ReceivedPacket& p, TestServer&) {
    const std::string notes = p.fields.empty() ? std::string() : p.fields[0];
    // Notes that come back unchanged are not announced as saved.
    if (notes == notes_) return;
    notes_ = notes;
    say("Notatki gildii zapisane.");
  });

  server_.onPacket("party", [this](const ReceivedPacket&, TestServer&) { formParty(); });
  server_.onPacket("joinparty", [this](const ReceivedPacket&, TestServer&) { formParty(); });
  server_.onPacket("leaveparty", [this](const ReceivedPacket&, TestServer&) { leaveParty(); });

  server_.onPacket("custommenuclick", [this](const ReceivedPacket& p, TestServer&) { onMenuClick(p); });
  server_.onPacket("returningcustomboxmsg", [this](const ReceivedPacket& p, TestServer&) {
    if (!p.fields.empty()) typedName_ = p.fields[0];
  });
  server_.onPacket("querybox", [this](const ReceivedPacket& p, TestServer&) { onQueryAnswer(p); });
}

void WorldGuild::reset() {
  // The player's entry comes first and is nameless here; enteredGame fills in its name and level
  // at element 0.
  members_ = {{"", 1, platform::cp("Wojownik"), 3},
              {"Borys", 7, platform::cp("Łucznik"), 2},
              {"Wanda", 8, platform::cp("Mag"), 1},
              // "Bor" shows online while Borys is: an online name that begins with a member's counts.
              {"Bor", 10, platform::cp("Wojownik"), 1},
              {"Mieszko", 13, platform::cp("Kapłan"), 1}};
  treasury_ = 1250;
  notes_ = platform::cp("Zbiórka w sobotę przy studni. Kto ma zapasowy łuk, niech przyniesie.");
  inParty_ = false;
  partyTick_ = 0;
  typedName_.clear();
  queryAnswer_.clear();
}

void WorldGuild::setPartyInterval(int ms) {
  if (ms > 0)
    partyTimer_->start(ms);
  else
    partyTimer_->stop();
}

std::string WorldGuild::me() const { return world_.localPlayer().look.name; }

// Ignores case. The pointer goes into members_, so it must not be kept across an insertion or
// removal; nullptr when nobody matches.
WorldGuildMember* WorldGuild::member(const std::string& name) {
  for (WorldGuildMember& m : members_)
    if (platform::lcase(m.name) == platform::lcase(name)) return &m;
  return nullptr;
}

// Takes UTF-8 and converts it to the client's code page. Names from packets are in that code page
// already, so callers turn them into UTF-8 before joining them to a text.
void WorldGuild::say(const std::string& utf8) { server_.send("mapmsg", {platform::cp(utf8), num(LightGreen)}); }

// Only stores the choice: the party and the opening conversation follow at the next enteredGame.
void WorldGuild::setLively(bool lively, int conversationDelayMs) {
  lively_ = lively;
  conversationDelayMs_ = conversationDelayMs;
}

void WorldGuild::enteredGame() {
  // Must come before the two assignments, since it builds the member list anew.
  reset();
  members_[0].name = me();
  members_[0].level = world_.localPlayer().look.level;
  if (!lively_) return;
  formParty();
  stillThere_ = nullptr;
  if (conversationDelayMs_ > 0) conversationTimer_->start(conversationDelayMs_);
}

void WorldGuild::dress(const std::string& name, std::string& guild, std::string& rank) const {
  if (!lively_) return;
  // The player founded the guild; its record may come before the game starts.
  if (!name.empty() && name == me()) {
    guild = platform::cp(GuildName);
    rank = "3";
    return;
  }
  // Compares names exactly, unlike member(), and leaves guild and rank untouched for someone
  // outside the guild.
  for (const WorldGuildMember& m : members_)
    if (!m.name.empty() && m.name == name) {
      guild = platform::cp(GuildName);
      rank = num(m.rank);
    }
}

void WorldGuild::sendGuild() {
  if (!world_.inGame()) return;
  // Eight fields lead, then four for each member, so the starting five members make 28 fields. The
  // count in the sixth field has to agree with the members that follow.
  std::vector<std::string> f = {
      platform::cp(GuildName), me(),  "3", "12", "4", num(static_cast<long long>(members_.size())),
      num(treasury_),          notes_};
  for (const WorldGuildMember& m : members_) {
    f.push_back(m.name);
    f.push_back(num(m.level));
    f.push_back(m.className);
    f.push_back(num(m.rank));
  }
  server_.send("pokazgildie", f);
}

void WorldGuild::sendParty() {
  // The party: the player and two others; the bars are their health and mana, breathing on the timer.
  const std::string names[5] = {me(), "Borys", "Wanda", "", ""};
  std::vector<std::string> f(names, names + 5);
  // Health runs from 150 down to 61 and mana below from 60 up to 149, each place at its own pace.
  // At tick 10 Borys (i = 1) has 150 - 120 % 90 = 120 health and 60 + 140 % 90 = 110 mana. Empty
  // places get 0.
  for (int i = 0; i < 5; ++i) f.push_back(names[i].empty() ? "0" : num(150 - (partyTick_ * (7 + 5 * i)) % 90));
  for (int i = 0; i < 5; ++i) f.push_back(names[i].empty() ? "0" : num(60 + (partyTick_ * (11 + 3 * i)) % 90));
  f.push_back("");
  f.push_back(inParty_ ? "1" : "0");
  server_.send("sendparty", f);
}

void WorldGuild::formParty() {
  if (!world_.inGame()) return;
  inParty_ = true;
  sendParty();
  const int memberSlots[3] = {world_.localSlot(), 2, 3};
  for (int place = 1; place <= 3; ++place) server_.send("updatemembers", {num(place), num(memberSlots[place - 1])});
  say("Borys i Wanda są z Tobą w drużynie.");
}

void WorldGuild::leaveParty() {
  // A repeated request ends here, so it neither announces the leaving twice nor queues another
  // invitation.
  if (!inParty_) return;
  inParty_ = false;
  server_.send("removemembers");
  sendParty();
  say("Opuszczasz drużynę.");
  // Borys asks again a while later.
  QTimer::singleShot(ReinviteMs, this, [this] {
    // Checked when the time is up, because the player may have left the game or joined again
    // meanwhile.
    if (world_.inGame() && !inParty_) server_.send("okno", {"1", "Borys"});
  });
}

void WorldGuild::label(int index, const std::string& utf8, int x, int y, int size, int colour, int width, int height) {
  server_.send("loadlabelcustommenu",
               {num(index), platform::cp(utf8), num(x), num(y), num(size), num(colour), "2", num(width), num(height)});
}

void WorldGuild::openConversation() {
  server_.send("showcustommenu", {ConversationName, ConversationBackground, "1"});
  server_.send("loadpiccustommenu", {"0", ConversationPicture, "15", "10"});
  label(TitleLabel, "Strażnik Miron", 15, 14, 12, Yellow, 256, 24);
  label(SpeechLabel, "Witaj, wędrowcze! Dolina jest spokojna, póki stoimy na straży. Czego szukasz?", 15, 50, 9, White,
        256, 80);
  label(WhoLabel, "» Kim jesteś?", 80, 140, 9, Cyan, 190, 18);
  label(NameLabel, "» Chcę się przedstawić.", 80, 162, 9, Cyan, 190, 18);
  label(ByeLabel, "» Żegnaj.", 80, 184, 9, Cyan, 190, 18);
}

// The check is kept and called only when the timer fires, so whatever it refers to must live that
// long. Starting the timer again replaces a conversation still waiting to open.
void WorldGuild::walkedUpToGuard(std::function<bool()> stillThere) {
  if (!lively_ || !world_.inGame()) return;
  stillThere_ = std::move(stillThere);
  conversationTimer_->start(WalkUpSettleMs);
}

void WorldGuild::onMenuClick(const ReceivedPacket& p) {
  // Player, element, window, kind, text.
  if (p.fields.size() < 5 || p.fields[2] != ConversationName) return;
  // Labels answer with kind 3 and their index. Kind 2 with element 0, the index given to the text
  // box, brings the typed name in the fifth field.
  const int element = std::atoi(p.fields[1].c_str());
  const std::string& kind = p.fields[3];
  if (kind == "3" && element == WhoLabel) {
    label(SpeechLabel,
          "Jestem Miron, strażnik tej doliny. Pilnuję studni i drogi do lasu. Strażnicy Doliny zawsze "
          "szukają nowych rąk do pracy.",
          15, 50, 9, White, 256, 80);
  } else if (kind == "3" && element == NameLabel) {
    label(SpeechLabel, "Jak Cię zwą? Wpisz swoje imię i naciśnij \"Ok\".", 15, 50, 9, White, 256, 80);
    label(FieldLabel, "Twoje imię:", 40, 220, 8, Yellow, 200, 16);
    server_.send("loadtextboxcustommenu", {"0", "40", "232", "240", ""});
  } else if (kind == "2" && element == 0) {
    const std::string name = p.fields[4];
    // The field's text once more, as the server would check it.
    server_.send("returncustomboxmsg", {"0"});
    label(SpeechLabel,
          "Miło mi Cię poznać, " + platform::toUnicode(name).toStdString() + "! Powiedz jeszcze, ile masz lat.", 15, 50,
          9, White, 256, 80);
    // The key "wiek" comes back with the answer, and onQueryAnswer ignores answers with another
    // key.
    server_.send("querybox", {platform::cp("Ile masz lat, wędrowcze?"), "wiek"});
  } else if (kind == "3" && element == ByeLabel) {
    server_.send("closecustommenu");
  }
}

void WorldGuild::onQueryAnswer(const ReceivedPacket& p) {
  if (p.fields.size() < 2 || p.fields[1] != "wiek") return;
  queryAnswer_ = p.fields[0];
  label(SpeechLabel,
        "Miron kiwa głową: " + platform::toUnicode(queryAnswer_).toStdString() + "? Dobry wiek na przygody. Bywaj!", 15,
        50, 9, White, 256, 80);
  say("Miron: Zajrzyj do mnie jeszcze kiedyś.");
}

}  // namespace testserver
