// The quest file: which keys one save writes and under which names, the value
// forms, and reading back what was written.
#include "quest/quest_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>

#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "quest_fixture.h"

namespace {

using questtest::QuestTest;
namespace s = quest::scroll;

// Adds one ready set of editor values and a lookup by key name to the shared fixture. Lookups go
// through quest::readText, so they also see a downloaded key that still waits to be written.
class QuestFile : public QuestTest {
 protected:
  // The values are mostly ordinary, with a few chosen to show how a save changes them: "12abc" has
  // to be stored as 12, the empty Akcja2 and the "abc" in Akcja3 as 0, while the empty answer Odp2
  // has to stay an empty text.
  static QuestSaveValues stage3Dialog2() {
    QuestSaveValues v;
    v.index = 1;
    v.NazwaQuesta = platform::cp("Zaginiony pierścień");
    v.NpcPoczatkowy = "134";
    v.NumerPrzedmiotu = "2";
    v.Ilosc = "-4";
    v.Doswiadczenie = "12abc";
    v.Etap = 3;
    v.Dialog = 2;
    v.Twarz = "7";
    v.Humor = "2";
    v.Pytanie = "Witaj";
    v.Odp1 = "Tak";
    v.Odp2 = "";
    v.Odp3 = "Nie";
    v.Akcja1 = "13";
    v.Akcja2 = "";
    v.Akcja3 = "abc";
    v.IdzDo = "0";
    v.ZabijNPC = "3";
    v.ZabijIle = "5";
    v.PrzyniesKomu = "0";
    v.PrzyniesCo = "0";
    v.PrzyniesIle = "0";
    v.UzbierajCo = "0";
    v.UzbierajZNpc = "0";
    v.UzbierajSzansa = "0";
    v.ZabijWrocDo = "135";
    return v;
  }
  static std::string value(const std::string& key) { return quest::readText(key); }
};

TEST_F(QuestFile, OneSaveWritesTheQuestKeysTheStageAndTheDialogAndLeavesTheRest) {
  // A neighbouring dialog of the same stage and a key of another stage are put in first, so that a
  // save which rewrites more than stage 3, dialog 2 is noticed.
  quest::writeText("Etap3_Pytanie_Dialog1", "inny dialog");
  quest::writeText("Etap2_Zabij", "4");
  frmQuestEdytor::ZapiszQuestLokalnie(stage3Dialog2());

  // Autor has no counterpart in the saved values: what is expected is the name the fixture gives
  // the local player. Stage keys carry just the stage number, dialog keys end in the dialog number
  // as well.
  const std::pair<const char*, const char*> expected[] = {{"Nazwa", "Zaginiony pierścień"},
                                                          {"PoczatkowyNPC", "134"},
                                                          {"Nagroda_Przedmiot", "2"},
                                                          {"Nagroda_Ilosc", "-4"},
                                                          {"Nagroda_Doswiadczenie", "12"},
                                                          {"Autor", "Gracz"},
                                                          {"Etap3_Twarz_Dialog2", "7"},
                                                          {"Etap3_Humor_Dialog2", "2"},
                                                          {"Etap3_Pytanie_Dialog2", "Witaj"},
                                                          {"Etap3_Odpowiedz1_Dialog2", "Tak"},
                                                          {"Etap3_Odpowiedz2_Dialog2", ""},
                                                          {"Etap3_Odpowiedz3_Dialog2", "Nie"},
                                                          {"Etap3_Akcja1_Dialog2", "13"},
                                                          {"Etap3_Akcja2_Dialog2", "0"},
                                                          {"Etap3_Akcja3_Dialog2", "0"},
                                                          {"Etap3_IdzDo", "0"},
                                                          {"Etap3_Zabij", "3"},
                                                          {"Etap3_ZabijIle", "5"},
                                                          {"Etap3_ZabijWrocDo", "135"},
                                                          {"Etap3_SzansaDropNpc", "0"},
                                                          {"Etap3_DropNpc", "0"},
                                                          {"Etap3_NpcKtoryDrop", "0"},
                                                          {"Etap3_PrzyniesKomu", "0"},
                                                          {"Etap3_PrzyniesCo", "0"},
                                                          {"Etap3_PrzyniesIle", "0"}};
  // The literals here are UTF-8 and the file holds code page text, so the expectation goes through
  // platform::cp before it is compared.
  for (const auto& [key, v] : expected) EXPECT_EQ(value(key), platform::cp(v)) << key;
  // Other dialogs and stages keep theirs.
  EXPECT_EQ(value("Etap3_Pytanie_Dialog1"), "inny dialog");
  EXPECT_EQ(value("Etap2_Zabij"), "4");

  // 6 quest keys + 10 stage keys + 9 dialog keys, each a line, and the three written before.
  const std::string file = questFileBytes();
  // Counting lines catches a key that the save writes but the table above does not name. The sum
  // is 1 section line, 25 saved keys and the 2 keys written at the start of the test, 28 in all.
  size_t lines = 0;
  for (char c : file) lines += c == '\n';
  EXPECT_EQ(lines, 1u + 25u + 2u);  // the section line too
}

TEST_F(QuestFile, ReadingBackGivesTextsAsStoredAndNumbersAsNumbers) {
  frmQuestEdytor::ZapiszQuestLokalnie(stage3Dialog2());
  // Stage and dialog pick the keys to read, so they must match the Etap 3 and Dialog 2 of the
  // save.
  const QuestScrollValues v = frmQuestEdytor::readQuestScroll(3, 2);
  EXPECT_EQ(v[s::NazwaQuesta], platform::cp("Zaginiony pierścień"));
  // The saved values set no Script and the save writes no key for it, so it reads as empty.
  EXPECT_EQ(v[s::Script], "");
  EXPECT_EQ(v[s::NpcPoczatkowy], "134");
  EXPECT_EQ(v[s::Ilosc], "-4");
  EXPECT_EQ(v[s::Doswiadczenie], "12");
  EXPECT_EQ(v[s::Twarz], "7");
  EXPECT_EQ(v[s::Odp2], "");
  EXPECT_EQ(v[s::Akcja1], "13");
  // An empty action comes back as "0", while the empty answer above comes back empty: actions are
  // stored as numbers and answers as texts.
  EXPECT_EQ(v[s::Akcja2], "0");
  EXPECT_EQ(v[s::ZabijNPC], "3");
  EXPECT_EQ(v[s::ZabijWrocDo], "135");
  // A dialog never written reads as empty texts and zeros.
  const QuestScrollValues empty = frmQuestEdytor::readQuestScroll(10, 1);
  EXPECT_EQ(empty[s::Pytanie], "");
  EXPECT_EQ(empty[s::Twarz], "0");
  EXPECT_EQ(empty[s::IdzDo], "0");
}

TEST_F(QuestFile, KeyNamesHaveNoLeadingZerosAndNumbersTheirLeadingNumber) {
  EXPECT_EQ(quest::stageKey(10, "_IdzDo"), "Etap10_IdzDo");
  // The suffix stands between the two numbers: stage 10, "_Pytanie" and dialog 1 give
  // Etap10_Pytanie_Dialog1.
  EXPECT_EQ(quest::dialogKey(10, "_Pytanie", 1), "Etap10_Pytanie_Dialog1");
  EXPECT_EQ(quest::dialogKey(12, "_Pytanie", 7), "Etap12_Pytanie_Dialog7");
  // Leading blanks are skipped and reading stops at the first character that does not fit a whole
  // number, so "2.5" gives 2. A text with no number at its start gives 0 and is no error.
  const std::pair<const char*, int32_t> numbers[] = {{"12", 12}, {"12abc", 12}, {"abc", 0}, {"", 0},
                                                     {"-4", -4}, {"  7", 7},    {"2.5", 2}};
  for (const auto& [t, n] : numbers) EXPECT_EQ(quest::numberOf(t), n) << t;
}

TEST_F(QuestFile, ItIsAlwaysTheProgramFoldersFileWhateverTheCurrentFolder) {
  // The current folder belongs to the whole process, so it is remembered here and put back before
  // the checks and before the other folder is removed.
  const auto before = std::filesystem::current_path();
  const auto elsewhere = testsupport::makeTempFolder("quest-cwd");
  // The other folder gets its own Data folder so that a path taken from the current folder would
  // really produce a file there. Without it the check below could pass just because the write
  // failed.
  std::filesystem::create_directories(elsewhere / "Data");
  std::filesystem::current_path(elsewhere);
  // Both ways into the file are tried from the wrong folder: a key that comes in a packet and a
  // save from the editor.
  HandleData(questtest::inbound("wyslijzadanie", {"Nazwa", "Pobrane"}));
  frmQuestEdytor::ZapiszQuestLokalnie(stage3Dialog2());
  std::filesystem::current_path(before);
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "Data" / "temp.qdz"));
  EXPECT_TRUE(quest::questFileExists());
  std::filesystem::remove_all(elsewhere);
}

TEST_F(QuestFile, DownloadedKeysAreWrittenUnderTheirOwnNamesTheLastOneWinning) {
  HandleData(questtest::inbound("wyslijzadanie", {"CokolwiekInnego", "1"}));
  HandleData(questtest::inbound("wyslijzadanie", {"Nazwa", "Pierwsza"}));
  // Fields after the second are ignored, and the later value replaces "Pierwsza" under the same
  // key.
  HandleData(questtest::inbound("wyslijzadanie", {"Nazwa", "Druga", "dalsze pola"}));
  // One field is too few.
  HandleData(questtest::inbound("wyslijzadanie", {"Autor"}));
  EXPECT_EQ(value("CokolwiekInnego"), "1");
  EXPECT_EQ(value("Nazwa"), "Druga");
  // The packet with a name but no value was dropped, so the key reads as empty.
  EXPECT_EQ(value("Autor"), "");
  // A name the file cannot hold as a key is refused, the file unharmed.
  HandleData(questtest::inbound("wyslijzadanie", {"[Zla]", "x"}));
  EXPECT_EQ(value("Nazwa"), "Druga");
}

TEST_F(QuestFile, ADownloadsKeysGoIntoTheFileTogetherOnceThePacketsThatCameAreHandled) {
  // A quest of 230 keys, as the server sends it: one packet a key, one burst.
  for (int k = 1; k <= 230; ++k)
    HandleData(questtest::inbound("wyslijzadanie", {"Klucz" + std::to_string(k), "wartosc " + std::to_string(k)}));
  // Handling a packet puts nothing on the disk yet. The write waits for the event loop, so a burst
  // of 230 keys does not mean 230 writes of the file.
  EXPECT_FALSE(std::filesystem::exists(quest::questFile()));
  QCoreApplication::processEvents();
  ASSERT_TRUE(std::filesystem::exists(quest::questFile()));
  const std::string file = questFileBytes();
  std::string expected = "[Quest]\r\n";
  for (int k = 1; k <= 230; ++k) expected += "Klucz" + std::to_string(k) + "=wartosc " + std::to_string(k) + "\r\n";
  // The bytes are compared whole: the section line first, the keys in the order they came, and
  // each line ended by CR and LF.
  EXPECT_EQ(file, expected);
  // A key that waits is there for any reader, and the next write keeps it.
  HandleData(questtest::inbound("wyslijzadanie", {"Nazwa", "Czeka"}));
  // No events were processed since the packet, so this value comes from the keys that wait.
  EXPECT_EQ(value("Nazwa"), "Czeka");
  HandleData(questtest::inbound("wyslijzadanie", {"Autor", "Ola"}));
  quest::writeText("Nagroda_Ilosc", "3");
  // The direct write takes the waiting keys along and puts them ahead of its own, so Autor stands
  // right before Nagroda_Ilosc.
  EXPECT_NE(questFileBytes().find("Autor=Ola\r\nNagroda_Ilosc=3\r\n"), std::string::npos);
}

}  // namespace
