// The local quest file: the one quest the quest editor holds, kept in the
// program folder's Data\temp.qdz, an INI file with the one section "Quest".
// Every reader and writer goes through these routines and this one path; the
// key names are also the words in which quests travel to and from the server.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace quest {

inline constexpr const char* QuestFileName = "Data\\temp.qdz";
inline constexpr const char* QuestSection = "Quest";
inline constexpr int QuestStages = 20;
inline constexpr int QuestDialogs = 20;

// The ten keys of a stage, in the order the save and the upload walk them.
inline constexpr std::array<const char*, 10> StageSuffixes = {
    "_IdzDo",        "_Zabij",        "_ZabijIle", "_PrzyniesCo",    "_PrzyniesIle",
    "_PrzyniesKomu", "_NpcKtoryDrop", "_DropNpc",  "_SzansaDropNpc", "_ZabijWrocDo"};
// The nine keys of a dialog, likewise.
inline constexpr std::array<const char*, 9> DialogPieces = {
    "_Twarz", "_Humor", "_Pytanie", "_Odpowiedz1", "_Odpowiedz2", "_Odpowiedz3", "_Akcja1", "_Akcja2", "_Akcja3"};

// The program folder's quest file, whatever the current folder.
std::filesystem::path questFile();
bool questFileExists();
// Deletes the file; true when it is gone afterwards (also when it never was).
bool deleteQuestFile();

// "Etap12_IdzDo"; "Etap12_Pytanie_Dialog7". No leading zeros.
std::string stageKey(int stage, std::string_view suffix);
std::string dialogKey(int stage, std::string_view piece, int dialog);

// The number a text begins with (blanks skipped), whole and within 32 bits;
// 0 when it begins with none.
int32_t numberOf(std::string_view text);

// Missing file, key and empty value all read as "" or 0.
std::string readText(const std::string& key);
int32_t readNumber(const std::string& key);
// The whole section read once, for a reader of many keys (the upload, a load).
platform::ProfileSection readAll();
// Texts go as they are, numbers as the decimal text of their number.
void writeText(const std::string& key, const std::string& value);
void writeNumber(const std::string& key, std::string_view value);
// Several keys in one pass, in their order.
void writeTexts(const platform::ProfileEntries& entries);

// A downloaded quest's keys, one packet each: they wait and go into the file
// in one pass once the packets that came together are handled (or before the
// file is next read, written, tested or deleted), where each key written on
// its own would rewrite the whole file.
void queueDownloadedKey(const std::string& key, const std::string& value);
// Writes what waits now.
void writeQueuedKeys();

}  // namespace quest

// The 25 values that fill the editor's controls, in the order of
// WypelnijQuestScroll and of the fields of "questscrollodpowiedz".
namespace quest::scroll {
enum Field : size_t {
  NazwaQuesta,
  Script,  // not used
  NpcPoczatkowy,
  NumerPrzedmiotu,
  Ilosc,
  Doswiadczenie,
  Twarz,
  Humor,
  Pytanie,
  Odp1,
  Odp2,
  Odp3,
  Akcja1,
  Akcja2,
  Akcja3,
  IdzDo,
  ZabijNPC,
  ZabijIle,
  PrzyniesKomu,
  PrzyniesCo,
  PrzyniesIle,
  DropNpc,
  NpcKtoryDrop,
  SzansaDropNpc,
  ZabijWrocDo,
  Count
};
}  // namespace quest::scroll
using QuestScrollValues = std::array<std::string, quest::scroll::Count>;

// One save of the editor: the inputs of ZapiszQuestLokalnie in their order.
struct QuestSaveValues {
  int32_t index = 0;  // the author's player slot
  std::string NazwaQuesta, NpcPoczatkowy, NumerPrzedmiotu, Ilosc, Doswiadczenie;
  int32_t Etap = 1;
  int32_t Dialog = 1;
  std::string Twarz, Humor, Pytanie, Odp1, Odp2, Odp3, Akcja1, Akcja2, Akcja3;
  std::string IdzDo, ZabijNPC, ZabijIle, PrzyniesKomu, PrzyniesCo, PrzyniesIle;
  std::string UzbierajCo, UzbierajZNpc, UzbierajSzansa, ZabijWrocDo;
};

namespace frmQuestEdytor {
// Writes the quest's own keys, the nine keys of the dialog, the ten of the
// stage and "Autor" (the name of player `index`); other keys stay.
void ZapiszQuestLokalnie(const QuestSaveValues& v);
// What WczytajQuestScroll reads for a stage and dialog: texts as stored,
// numbers as the decimal text of their number; the script value is empty.
QuestScrollValues readQuestScroll(int32_t etap, int32_t dialog);
}  // namespace frmQuestEdytor
