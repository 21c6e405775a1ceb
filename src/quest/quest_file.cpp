/*
 * Keeps the quest in one section of an INI file and moves the editor's values in and out of it.
 * Numbers pass through numberOf both when written and when read, while texts go as they are.
 * Saving and reading build their keys with the same two helpers, so a key changed on one side must
 * change on the other. Every access names the file afresh through questFile, and no quest data is
 * held in memory here.
 */
#include "quest/quest_file.h"

#include <QLoggingCategory>
#include <cmath>
#include <system_error>

#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "editors/editor_toolkit.h"
#include "platform/codepage.h"
#include "platform/paths.h"

Q_LOGGING_CATEGORY(lcQuestFile, "tarvolis.quest.file", QtWarningMsg)

namespace quest {

std::filesystem::path questFile() { return platform::programPath(QuestFileName); }

bool questFileExists() { return FileExists(QuestFileName); }

// Succeeds when no file is left, so deleting one that was never there also returns true.
bool deleteQuestFile() {
  std::error_code ec;
  const auto path = questFile();
  std::filesystem::remove(path, ec);
  if (ec && std::filesystem::exists(path)) {
    qCWarning(lcQuestFile) << "the quest file could not be deleted:" << QString::fromStdString(ec.message());
    return false;
  }
  return !std::filesystem::exists(path);
}

// Stage 2 with "_IdzDo" gives "Etap2_IdzDo".
std::string stageKey(int stage, std::string_view suffix) {
  return "Etap" + std::to_string(stage) + std::string(suffix);
}

// The dialog number comes last: stage 2, "_Akcja1", dialog 3 gives "Etap2_Akcja1_Dialog3".
std::string dialogKey(int stage, std::string_view piece, int dialog) {
  return stageKey(stage, piece) + "_Dialog" + std::to_string(dialog);
}

// The range tests come before the cast because casting a double outside int32_t is undefined.
// Values too large or too small stick at the nearest limit, but an infinity or NaN gives 0.
int32_t numberOf(std::string_view text) {
  const double v = editors::wholeNumber(editors::leadingNumber(text));
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

std::string readText(const std::string& key) { return ReadIniValue(questFile(), QuestSection, key); }

int32_t readNumber(const std::string& key) { return numberOf(readText(key)); }

// A failed write is only logged; the caller gets no sign of it and goes on with its next key.
void writeText(const std::string& key, const std::string& value) {
  // Start-up makes the folder; one removed since would lose every save.
  if (const auto data = platform::resolveInProgramFolder("Data"); data && !std::filesystem::is_directory(*data))
    platform::ensureFolder("Data");
  if (!WriteIniValue(questFile(), QuestSection, key, value))
    qCWarning(lcQuestFile) << "the quest file did not take" << QString::fromStdString(key);
}

// Stores the number that was read, not the typed text, so a value above the int32_t range is
// written as 2147483647.
void writeNumber(const std::string& key, std::string_view value) { writeText(key, std::to_string(numberOf(value))); }

}  // namespace quest

namespace frmQuestEdytor {

using namespace quest;

// Writes the quest-wide keys, one stage and one dialog of that stage. Each key is a separate
// write, so a failure part of the way leaves the earlier keys already saved.
void ZapiszQuestLokalnie(const QuestSaveValues& v) {
  writeText("Nazwa", v.NazwaQuesta);
  writeNumber("Nagroda_Przedmiot", v.NumerPrzedmiotu);
  writeNumber("Nagroda_Ilosc", v.Ilosc);
  writeNumber("Nagroda_Doswiadczenie", v.Doswiadczenie);
  writeNumber("PoczatkowyNPC", v.NpcPoczatkowy);
  const int i = v.Etap, j = v.Dialog;
  writeNumber(dialogKey(i, "_Twarz", j), v.Twarz);
  writeNumber(dialogKey(i, "_Humor", j), v.Humor);
  writeText(dialogKey(i, "_Pytanie", j), v.Pytanie);
  writeText(dialogKey(i, "_Odpowiedz1", j), v.Odp1);
  writeText(dialogKey(i, "_Odpowiedz2", j), v.Odp2);
  writeText(dialogKey(i, "_Odpowiedz3", j), v.Odp3);
  writeNumber(dialogKey(i, "_Akcja1", j), v.Akcja1);
  writeNumber(dialogKey(i, "_Akcja2", j), v.Akcja2);
  writeNumber(dialogKey(i, "_Akcja3", j), v.Akcja3);
  writeNumber(stageKey(i, "_IdzDo"), v.IdzDo);
  writeNumber(stageKey(i, "_Zabij"), v.ZabijNPC);
  writeNumber(stageKey(i, "_ZabijIle"), v.ZabijIle);
  writeNumber(stageKey(i, "_PrzyniesCo"), v.PrzyniesCo);
  writeNumber(stageKey(i, "_PrzyniesIle"), v.PrzyniesIle);
  writeNumber(stageKey(i, "_PrzyniesKomu"), v.PrzyniesKomu);
  // Names cross here: UzbierajZNpc goes under "_NpcKtoryDrop" and UzbierajCo under "_DropNpc".
  // readQuestScroll relies on the same pairing.
  writeNumber(stageKey(i, "_NpcKtoryDrop"), v.UzbierajZNpc);
  writeNumber(stageKey(i, "_DropNpc"), v.UzbierajCo);
  writeNumber(stageKey(i, "_SzansaDropNpc"), v.UzbierajSzansa);
  writeNumber(stageKey(i, "_ZabijWrocDo"), v.ZabijWrocDo);
  // The author comes from the player's index, not from the submitted values, and is replaced at
  // each save.
  writeText("Autor", GetPlayerName(v.index));
}

// Reads back the keys ZapiszQuestLokalnie writes, except "Autor", for the given stage i and dialog
// j.
QuestScrollValues readQuestScroll(int32_t i, int32_t j) {
  namespace s = quest::scroll;
  QuestScrollValues v;
  // Goes through a number and back to text, so these fields always hold a plain decimal in the
  // int32_t range.
  auto num = [](const std::string& key) { return std::to_string(readNumber(key)); };
  v[s::NazwaQuesta] = readText("Nazwa");
  // The starting NPC is read as text, as the file holds it.
  v[s::NpcPoczatkowy] = readText("PoczatkowyNPC");
  v[s::NumerPrzedmiotu] = num("Nagroda_Przedmiot");
  v[s::Ilosc] = num("Nagroda_Ilosc");
  v[s::Doswiadczenie] = num("Nagroda_Doswiadczenie");
  v[s::Twarz] = num(dialogKey(i, "_Twarz", j));
  v[s::Humor] = num(dialogKey(i, "_Humor", j));
  v[s::Pytanie] = readText(dialogKey(i, "_Pytanie", j));
  v[s::Odp1] = readText(dialogKey(i, "_Odpowiedz1", j));
  v[s::Odp2] = readText(dialogKey(i, "_Odpowiedz2", j));
  v[s::Odp3] = readText(dialogKey(i, "_Odpowiedz3", j));
  v[s::Akcja1] = num(dialogKey(i, "_Akcja1", j));
  v[s::Akcja2] = num(dialogKey(i, "_Akcja2", j));
  v[s::Akcja3] = num(dialogKey(i, "_Akcja3", j));
  v[s::IdzDo] = num(stageKey(i, "_IdzDo"));
  v[s::ZabijNPC] = num(stageKey(i, "_Zabij"));
  v[s::ZabijIle] = num(stageKey(i, "_ZabijIle"));
  v[s::PrzyniesKomu] = num(stageKey(i, "_PrzyniesKomu"));
  v[s::PrzyniesCo] = num(stageKey(i, "_PrzyniesCo"));
  v[s::PrzyniesIle] = num(stageKey(i, "_PrzyniesIle"));
  v[s::DropNpc] = num(stageKey(i, "_DropNpc"));
  v[s::NpcKtoryDrop] = num(stageKey(i, "_NpcKtoryDrop"));
  v[s::SzansaDropNpc] = num(stageKey(i, "_SzansaDropNpc"));
  v[s::ZabijWrocDo] = num(stageKey(i, "_ZabijWrocDo"));
  return v;
}

}  // namespace frmQuestEdytor
