/*
 * Stores one quest as key and value pairs in a single INI section and turns control values into
 * those keys and back. Keys that arrive by download collect in the shared `queued` batch, which a
 * zero-delay timer writes in one pass. The routines that read, write, test or delete the file
 * empty that batch first, so the file's content follows the order in which the calls came. The
 * editor's save gathers its keys and hands them to writeTexts at once, while its load takes one
 * snapshot through readAll and picks the values out of it.
 */
#include "quest/quest_file.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <cmath>
#include <system_error>
#include <utility>

#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "editors/editor_toolkit.h"
#include "platform/codepage.h"
#include "platform/paths.h"

Q_LOGGING_CATEGORY(lcQuestFile, "tarvolis.quest.file", QtWarningMsg)

namespace quest {

namespace {

struct QueuedKeys {
  std::filesystem::path file;  // the program folder's file when the first key came
  platform::ProfileEntries entries;
  bool timerSet = false;
};
QueuedKeys queued;

// Start-up makes the folder; one removed since would lose every save.
void ensureDataFolder() {
  if (const auto data = platform::resolveInProgramFolder("Data"); data && !std::filesystem::is_directory(*data))
    platform::ensureFolder("Data");
}

}  // namespace

// Without a Qt application no timer starts, and the keys wait for the next routine that flushes.
void queueDownloadedKey(const std::string& key, const std::string& value) {
  // The path is taken with the first key only, so one batch goes to one file.
  if (queued.entries.empty()) queued.file = questFile();
  queued.entries.emplace_back(key, value);
  if (!queued.timerSet && QCoreApplication::instance()) {
    queued.timerSet = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { writeQueuedKeys(); });
  }
}

void writeQueuedKeys() {
  // A flush by a reader leaves the old timer running; it then finds nothing, or writes newer keys
  // a little sooner.
  queued.timerSet = false;
  if (queued.entries.empty()) return;
  // Emptying the queue before the write lets later keys start a fresh batch. Keys from a failed
  // write are logged and not queued again.
  const QueuedKeys batch = std::exchange(queued, {});
  ensureDataFolder();
  if (!platform::profileWriteAll(batch.file, QuestSection, batch.entries))
    qCWarning(lcQuestFile) << "the quest file did not take all of" << batch.entries.size() << "downloaded keys";
}

std::filesystem::path questFile() { return platform::programPath(QuestFileName); }

bool questFileExists() {
  // A quest whose keys are still waiting may have no file yet.
  writeQueuedKeys();
  return FileExists(QuestFileName);
}

bool deleteQuestFile() {
  // Keys left waiting would create the file again after the deletion.
  writeQueuedKeys();
  std::error_code ec;
  const auto path = questFile();
  std::filesystem::remove(path, ec);
  // Removing a file that does not exist sets no error, so that case falls through and returns
  // true.
  if (ec && std::filesystem::exists(path)) {
    qCWarning(lcQuestFile) << "the quest file could not be deleted:" << QString::fromStdString(ec.message());
    return false;
  }
  return !std::filesystem::exists(path);
}

std::string stageKey(int stage, std::string_view suffix) {
  return "Etap" + std::to_string(stage) + std::string(suffix);
}

std::string dialogKey(int stage, std::string_view piece, int dialog) {
  return stageKey(stage, piece) + "_Dialog" + std::to_string(dialog);
}

int32_t numberOf(std::string_view text) {
  const double v = editors::wholeNumber(editors::leadingNumber(text));
  if (!std::isfinite(v)) return 0;
  // The limits are tested as doubles because casting an out-of-range double is undefined:
  // 3000000000 becomes 2147483647.
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

std::string readText(const std::string& key) {
  writeQueuedKeys();
  return ReadIniValue(questFile(), QuestSection, key);
}

int32_t readNumber(const std::string& key) { return numberOf(readText(key)); }

platform::ProfileSection readAll() {
  writeQueuedKeys();
  return platform::ProfileSection(questFile(), QuestSection);
}

void writeText(const std::string& key, const std::string& value) { writeTexts({{key, value}}); }

void writeNumber(const std::string& key, std::string_view value) { writeText(key, std::to_string(numberOf(value))); }

void writeTexts(const platform::ProfileEntries& entries) {
  // Older downloaded values go in first; written later, they would replace the ones given here.
  writeQueuedKeys();
  ensureDataFolder();
  if (!platform::profileWriteAll(questFile(), QuestSection, entries))
    qCWarning(lcQuestFile) << "the quest file did not take all of" << entries.size() << "keys";
}

}  // namespace quest

namespace frmQuestEdytor {

using namespace quest;

void ZapiszQuestLokalnie(const QuestSaveValues& v) {
  platform::ProfileEntries out;
  const auto text = [&out](std::string key, const std::string& value) { out.emplace_back(std::move(key), value); };
  // Numbers are normalized before storage, so a blank control is saved as "0".
  const auto number = [&out](std::string key, std::string_view value) {
    out.emplace_back(std::move(key), std::to_string(numberOf(value)));
  };
  text("Nazwa", v.NazwaQuesta);
  number("Nagroda_Przedmiot", v.NumerPrzedmiotu);
  number("Nagroda_Ilosc", v.Ilosc);
  number("Nagroda_Doswiadczenie", v.Doswiadczenie);
  number("PoczatkowyNPC", v.NpcPoczatkowy);
  // For stage 3, dialog 2 the dialog keys look like "Etap3_Humor_Dialog2", but stage keys like
  // "Etap3_IdzDo" carry no dialog number. All dialogs of a stage therefore share them, and saving
  // any one rewrites them.
  const int i = v.Etap, j = v.Dialog;
  number(dialogKey(i, "_Twarz", j), v.Twarz);
  number(dialogKey(i, "_Humor", j), v.Humor);
  text(dialogKey(i, "_Pytanie", j), v.Pytanie);
  text(dialogKey(i, "_Odpowiedz1", j), v.Odp1);
  text(dialogKey(i, "_Odpowiedz2", j), v.Odp2);
  text(dialogKey(i, "_Odpowiedz3", j), v.Odp3);
  number(dialogKey(i, "_Akcja1", j), v.Akcja1);
  number(dialogKey(i, "_Akcja2", j), v.Akcja2);
  number(dialogKey(i, "_Akcja3", j), v.Akcja3);
  number(stageKey(i, "_IdzDo"), v.IdzDo);
  number(stageKey(i, "_Zabij"), v.ZabijNPC);
  number(stageKey(i, "_ZabijIle"), v.ZabijIle);
  number(stageKey(i, "_PrzyniesCo"), v.PrzyniesCo);
  number(stageKey(i, "_PrzyniesIle"), v.PrzyniesIle);
  number(stageKey(i, "_PrzyniesKomu"), v.PrzyniesKomu);
  // UzbierajZNpc belongs to "_NpcKtoryDrop" and UzbierajCo to "_DropNpc"; crossing them would swap
  // the two values on the next load.
  number(stageKey(i, "_NpcKtoryDrop"), v.UzbierajZNpc);
  number(stageKey(i, "_DropNpc"), v.UzbierajCo);
  number(stageKey(i, "_SzansaDropNpc"), v.UzbierajSzansa);
  number(stageKey(i, "_ZabijWrocDo"), v.ZabijWrocDo);
  // Every save sets this again from the given player slot, replacing the name the file held.
  text("Autor", GetPlayerName(v.index));
  // One pass: the 25 keys in this order.
  writeTexts(out);
}

QuestScrollValues readQuestScroll(int32_t i, int32_t j) {
  namespace s = quest::scroll;
  // The Script slot is never assigned and stays empty, but it keeps its place so the later
  // positions hold.
  QuestScrollValues v;
  const platform::ProfileSection file = readAll();
  // Hides quest::readText on purpose: lookups use the snapshot instead of going back to the file
  // for each key.
  const auto readText = [&file](const std::string& key) { return file.value(key); };
  // A missing key gives "0" here, while the text fields give "".
  auto num = [&readText](const std::string& key) { return std::to_string(numberOf(readText(key))); };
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
