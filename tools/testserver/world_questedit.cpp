// The sample world's quest desk and administration commands, for the staff
// account only: the quests waiting for review and those added for an NPC,
// their download key by key, accepting and rejecting, the players online and
// a player's statistics for the administration panel, the map report, and an
// access level set on the own character. What the client uploads is kept.
#include <tarvolis_settings.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/text.h"
#include "testserver/test_server.h"
#include "testserver/world_server.h"

namespace testserver {

namespace {

// As the world's "maxinfo" has them.
constexpr int WorldPlayerSlots = 50;
constexpr int WorldMapSlots = 45;

using QuestKeys = std::vector<std::pair<std::string, std::string>>;

QuestKeys waitingQuest(const std::string& author, const char* name, int giver) {
  return {{"Nazwa", platform::cp(name)},
          {"PoczatkowyNPC", std::to_string(giver)},
          {"Nagroda_Przedmiot", "2"},
          {"Nagroda_Ilosc", "1"},
          {"Nagroda_Doswiadczenie", "150"},
          {"Autor", author},
          {"Etap1_IdzDo", "135"},
          {"Etap1_Twarz_Dialog1", "2"},
          {"Etap1_Humor_Dialog1", "1"},
          {"Etap1_Pytanie_Dialog1", platform::cp("Witaj, wędrowcze! Zgubiłam pierścień w lesie.")},
          {"Etap1_Odpowiedz1_Dialog1", platform::cp("Pomogę ci.")},
          {"Etap1_Odpowiedz2_Dialog1", "Nie teraz."},
          {"Etap1_Akcja1_Dialog1", "2"},
          {"Etap1_Akcja2_Dialog1", "3"},
          {"Etap2_Zabij", "1"},
          {"Etap2_ZabijIle", "5"},
          {"Etap2_ZabijWrocDo", "134"},
          {"Etap2_Pytanie_Dialog1", platform::cp("Pokonaj pięć szczurów i wróć do mnie.")},
          {"Etap2_Odpowiedz1_Dialog1", "Dobrze."},
          {"Etap2_Akcja1_Dialog1", "12"},
          {"Etap2_Pytanie_Dialog2", platform::cp("Dziękuję! Oto nagroda.")},
          {"Etap2_Akcja1_Dialog2", "4"}};
}

struct QuestDesk {
  // By the author's login, in the order they came.
  std::vector<std::pair<std::string, QuestKeys>> waiting;
  // By NPC: the added quests' entries and keys.
  std::map<std::string, std::vector<std::pair<std::string, QuestKeys>>> added;
  // What the client uploaded, by the login it named (empty: its own quest).
  std::map<std::string, QuestKeys> uploads;
};

std::shared_ptr<QuestDesk> sampleDesk() {
  auto desk = std::make_shared<QuestDesk>();
  desk->waiting.emplace_back("Ola", waitingQuest("Ola", "Zaginiony pierścień", 134));
  desk->waiting.emplace_back("Bartek", waitingQuest("Bartek", "Szczury w piwnicy", 132));
  desk->added["132"].emplace_back("Zadanie_132_1", waitingQuest("Mirek", "Pierwsze kroki", 132));
  return desk;
}

void sendKeys(TestServer& s, const QuestKeys& keys) {
  for (const auto& [key, value] : keys) s.send("wyslijzadanie", {key, value});
}

const std::vector<std::pair<std::string, QuestKeys>>* listOf(const QuestDesk& desk, const std::string& npc) {
  auto it = desk.added.find(npc);
  return it == desk.added.end() ? nullptr : &it->second;
}

}  // namespace

void WorldServer::installQuestEditor() {
  auto desk = sampleDesk();
  const auto staff = [this] { return inGame_ && staffAccess() > 0; };

  // Kind, NPC, "0", two empty fields: one "folderfile" per entry.
  server_.onPacket("wyslijoczekujace", [desk, staff](const ReceivedPacket& p, TestServer& s) {
    if (!staff() || p.fields.size() < 2) return;
    if (p.fields[0] == "0") {
      for (const auto& [login, keys] : desk->waiting) s.send("folderfile", {login});
    } else if (p.fields[0] == "1") {
      if (const auto* quests = listOf(*desk, p.fields[1]))
        for (const auto& [entry, keys] : *quests) s.send("folderfile", {entry});
    }
  });

  // Code, reason or NPC, entry.
  server_.onPacket("zaakceptujodrzuc", [desk, staff](const ReceivedPacket& p, TestServer& s) {
    if (!staff() || p.fields.size() < 3) return;
    const std::string& code = p.fields[0];
    const std::string& entry = p.fields[2];
    auto waiting =
        std::find_if(desk->waiting.begin(), desk->waiting.end(), [&entry](const auto& q) { return q.first == entry; });
    if (code == "2" && waiting != desk->waiting.end()) sendKeys(s, waiting->second);
    if (code == "3")
      if (const auto* quests = listOf(*desk, p.fields[1]))
        for (const auto& [name, keys] : *quests)
          if (name == entry) sendKeys(s, keys);
    if ((code == "1" || code == "0") && waiting != desk->waiting.end()) {
      if (code == "1") {
        // Added for its starting NPC, as the client uploaded it.
        const QuestKeys keys = desk->uploads.count(entry) ? desk->uploads[entry] : waiting->second;
        std::string npc = "132";
        for (const auto& [key, value] : keys)
          if (key == "PoczatkowyNPC") npc = value;
        auto& list = desk->added[npc];
        list.emplace_back("Zadanie_" + npc + "_" + std::to_string(list.size() + 1), keys);
      }
      desk->waiting.erase(waiting);
    }
  });

  // Key, value, number, login: kept by the login.
  server_.onPacket("wyslijzadanie", [desk, staff](const ReceivedPacket& p, TestServer&) {
    if (!staff() || p.fields.size() < 4) return;
    auto& keys = desk->uploads[p.fields[3]];
    auto it = std::find_if(keys.begin(), keys.end(), [&p](const auto& k) { return k.first == p.fields[0]; });
    if (it == keys.end()) {
      keys.emplace_back(p.fields[0], p.fields[1]);
    } else {
      it->second = p.fields[1];
    }
  });

  // The administration panel's commands: the players online and the statistics answer; the rest is kept only.
  server_.onPacket("paneladmina", [this, staff](const ReceivedPacket& p, TestServer& s) {
    if (!staff() || p.fields.empty()) return;
    if (p.fields[0] == "listagraczy") {
      std::vector<std::string> names(WorldPlayerSlots);
      names[0] = local_.look.name;
      for (size_t k = 0; k < bots_.size() && k + 1 < names.size(); ++k) names[k + 1] = bots_[k].look.name;
      s.send("graczeonline", names);
    } else if (p.fields[0] == "pobierzstaty" && p.fields.size() > 1) {
      s.send("sendpaneladminadata", {"nowestaty", "105", "0", "75", "35", "35", "55", "25"});
    }
  });

  server_.onPacket("mapreport", [this, staff](const ReceivedPacket&, TestServer& s) {
    if (!staff()) return;
    std::vector<std::string> names(WorldMapSlots, "");
    for (int n = 1; n <= WorldMapSlots; ++n) {
      const WorldMap* m = map(n);
      if (m) names[static_cast<size_t>(n - 1)] = " " + m->name + " ";
    }
    s.send("mapreport", names);
  });

  // A level set on the own character is the one the world sends from then on.
  server_.onPacket("setaccess", [this, staff](const ReceivedPacket& p, TestServer&) {
    if (!staff() || p.fields.size() < 2 || p.fields[0] != local_.look.name) return;
    const int level = std::atoi(p.fields[1].c_str());
    if (level < 0 || level > 5) return;
    ownAccess_ = level;
    sendPlayer(local_);
  });
}

}  // namespace testserver
