#include "quest/quest_upload.h"

#include "net/modClientTCP.h"
#include "net/quest_packets.h"
#include "quest/quest_file.h"

namespace {

using namespace quest;

struct Upload {
  std::string number;
  std::string login;
  platform::ProfileSection file;
  void key(const std::string& name, const std::string& value) const { SendQuestKey(name, value, number, login); }
  // A number key goes only when its number is above 0; the value goes as stored.
  void numberKey(const std::string& name) const {
    const std::string value = file.value(name);
    if (numberOf(value) > 0) key(name, value);
  }
  void textKey(const std::string& name) const {
    const std::string value = file.value(name);
    if (!value.empty()) key(name, value);
  }
};

}  // namespace

bool SendQuestFile(int32_t number, const std::string& login, const std::string& authorLabel) {
  if (!IsConnected()) return false;
  // The file read once: sending delivers no events, so nothing can write into
  // it while the upload runs.
  const Upload up{std::to_string(number), login, readAll()};
  up.textKey("Nazwa");
  for (const char* k : {"Nagroda_Przedmiot", "Nagroda_Ilosc", "Nagroda_Doswiadczenie", "PoczatkowyNPC"})
    up.numberKey(k);
  const std::string author = authorLabel.empty() ? up.file.value("Autor") : authorLabel;
  if (!author.empty()) up.key("Autor", author);
  for (int i = 1; i <= QuestStages; ++i) {
    for (const char* suffix : StageSuffixes) up.numberKey(stageKey(i, suffix));
    for (int j = 1; j <= QuestDialogs; ++j) {
      up.numberKey(dialogKey(i, "_Twarz", j));
      up.numberKey(dialogKey(i, "_Humor", j));
      for (const char* piece : {"_Pytanie", "_Odpowiedz1", "_Odpowiedz2", "_Odpowiedz3"})
        up.textKey(dialogKey(i, piece, j));
      for (const char* piece : {"_Akcja1", "_Akcja2", "_Akcja3"}) up.numberKey(dialogKey(i, piece, j));
    }
  }
  return IsConnected();
}
