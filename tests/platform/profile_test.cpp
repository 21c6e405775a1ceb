/*
 * Checks reading and writing of INI files: single reads and writes, many writes in one pass, and a
 * section or a whole file loaded once and then queried. The single read and the single write are
 * tested against tables of expected results. The faster ways are then held to the same answers, by
 * running the same tables or by comparing both ways on one file. Names are matched without regard
 * to case or surrounding blanks, and the first of duplicates counts. Each case gets its own
 * temporary folder, so nothing carries over between rows.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "support/temp_folder.h"

using testsupport::TempProgramFolder;

namespace {

// One file text, one lookup and the value it must give. An absent file, section or key all read as
// an empty string, so a caller cannot tell them apart by the value.
struct ReadCase {
  const char* name;
  const char* file;  // nullptr: no file at all
  const char* section;
  const char* key;
  std::string expected;
};

// Longer than the 254 characters a read returns, so a value built from it shows the cut.
const std::string k300(300, 'x');

// Shared by the tests of the single read, the loaded section and the loaded file, so a row added
// here binds all three.
const ReadCase kReads[] = {
    {"plain", "[CONFIG]\r\nWindow=1\r\n", "CONFIG", "Window", "1"},
    {"mixed case names", "[Config]\r\nwINDOW=1\r\n", "CONFIG", "Window", "1"},
    {"blanks around", "[ CONFIG ]\r\n  Account =  Ala ma kota  \r\n", "CONFIG", "Account", "Ala ma kota"},
    {"double quotes", "[A]\r\nk=\" spaced \"\r\n", "A", "k", " spaced "},
    {"single quotes", "[A]\r\nk='q'\r\n", "A", "k", "q"},
    {"unmatched quote kept", "[A]\r\nk=\"q\r\n", "A", "k", "\"q"},
    {"missing file", nullptr, "A", "k", ""},
    {"missing section", "[B]\r\nk=1\r\n", "A", "k", ""},
    {"missing key", "[A]\r\nj=1\r\n", "A", "k", ""},
    {"key of another section", "[A]\r\nj=1\r\n[B]\r\nk=2\r\n", "A", "k", ""},
    {"LF only", "[A]\nk=v\n", "A", "k", "v"},
    {"no final newline", "[A]\r\nk=v", "A", "k", "v"},
    {"comment is not a key", "[A]\r\n;k=c\r\nk=v\r\n", "A", "k", "v"},
    {"first of duplicates", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "1"},
    {"equals in value", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
};

}  // namespace

TEST(ProfileRead, Cases) {
  for (const auto& c : kReads) {
    TempProgramFolder dir;
    if (c.file) dir.write("t.ini", c.file);
    EXPECT_EQ(platform::profileRead(dir.file("t.ini"), c.section, c.key), c.expected) << c.name;
  }
}

TEST(ProfileRead, LongValuesAreCutAt254) {
  TempProgramFolder dir;
  dir.write("t.ini", "[A]\r\nk=" + k300 + "\r\n");
  EXPECT_EQ(platform::profileRead(dir.file("t.ini"), "A", "k"), std::string(254, 'x'));
}

namespace {

// The whole file is compared byte for byte after the write, so comments, blank lines, other
// sections and line ends are covered as well as the value.
struct WriteCase {
  const char* name;
  const char* before;  // nullptr: no file
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

// A replaced key line takes the caller's spelling, so "window=0" becomes "Window=1", while the
// section header keeps its own. A new key goes before the blank line that closes its section. CR
// and LF in a value each become one blank, so "a\r\nb" is stored with two.
const WriteCase kWrites[] = {
    {"creates the file", nullptr, "CONFIG", "Window", "1", "[CONFIG]\r\nWindow=1\r\n"},
    {"replaces in place", "; top\r\n[CONFIG]\r\nA=1\r\nwindow=0\r\nB=2\r\n[X]\r\nY=1\r\n", "config", "Window", "1",
     "; top\r\n[CONFIG]\r\nA=1\r\nWindow=1\r\nB=2\r\n[X]\r\nY=1\r\n"},
    {"adds the key at the end of its section", "[CONFIG]\r\nA=1\r\n\r\n[X]\r\nY=1\r\n", "CONFIG", "B", "2",
     "[CONFIG]\r\nA=1\r\nB=2\r\n\r\n[X]\r\nY=1\r\n"},
    {"adds the section at the end", "[X]\r\nY=1\r\n", "DXCONFIG", "ForceRender", "MIXED",
     "[X]\r\nY=1\r\n[DXCONFIG]\r\nForceRender=MIXED\r\n"},
    {"LF file comes back CRLF", "[A]\nk=1\n; note\n", "A", "k", "2", "[A]\r\nk=2\r\n; note\r\n"},
    {"line breaks in a value become blanks", "[A]\r\n", "A", "k", "a\r\nb", "[A]\r\nk=a  b\r\n"},
};

}  // namespace

TEST(ProfileWrite, Cases) {
  for (const auto& c : kWrites) {
    TempProgramFolder dir;
    if (c.before) dir.write("t.ini", c.before);
    EXPECT_TRUE(platform::profileWrite(dir.file("t.ini"), c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(dir.read("t.ini"), c.after) << c.name;
  }
}

// A break, an equals sign, a leading bracket or a leading semicolon would make the line read back
// as something other than this key. Blanks in front do not help, as they are dropped on reading.
TEST(ProfileWrite, RefusesKeysThatWouldBreakTheFile) {
  TempProgramFolder dir;
  dir.write("t.ini", "[A]\r\nk=1\r\n");
  // The length 3 is needed for the key with a zero byte; without it the string would end at that
  // byte and be the valid key "a".
  for (std::string key :
       {std::string("a\rb"), std::string("a\nb"), std::string("a=b"), std::string("[a"), std::string("a\0b", 3),
        std::string(""), std::string("  "), std::string(";a"), std::string(" ;a")})
    EXPECT_FALSE(platform::profileWrite(dir.file("t.ini"), "A", key, "v")) << key;
  EXPECT_FALSE(platform::profileWrite(dir.file("t.ini"), "A]", "k", "v"));
  // A refusal must come before anything is written, so the file is still the same.
  EXPECT_EQ(dir.read("t.ini"), "[A]\r\nk=1\r\n");
}

TEST(ProfileWrite, ReportsAFileThatCannotBeWritten) {
  TempProgramFolder dir;
  // The folder of the file does not exist, and the write reports that instead of creating it.
  // Below, a plain file stands where the folder should be.
  EXPECT_FALSE(platform::profileWrite(dir.file("missing/t.ini"), "A", "k", "v"));
  dir.write("plainfile", "x");
  EXPECT_FALSE(platform::profileWrite(dir.file("plainfile/t.ini"), "A", "k", "v"));
}

TEST(ProfileWrite, PolishTextRoundTripsInWindows1250) {
  TempProgramFolder dir;
  // Values are passed as Windows-1250 bytes, not UTF-8, so the letter after "Zasi" is the single
  // byte 0xEA in the file.
  const std::string text = platform::cp("Zasięg widzenia");
  ASSERT_TRUE(platform::profileWrite(dir.file("t.ini"), "A", "k", text));
  EXPECT_EQ(dir.read("t.ini"), "[A]\r\nk=Zasi\xEAg widzenia\r\n");
  // Section and key are asked for in the other case on purpose.
  EXPECT_EQ(platform::profileRead(dir.file("t.ini"), "a", "K"), text);
}

TEST(ProfileWrite, LeavesNoTemporaryFileBehind) {
  TempProgramFolder dir;
  ASSERT_TRUE(platform::profileWrite(dir.file("t.ini"), "A", "k", "1"));
  // The second write replaces a file that already exists, which is a different step from creating
  // it.
  ASSERT_TRUE(platform::profileWrite(dir.file("t.ini"), "A", "k", "2"));
  int files = 0;
  // Every entry of the folder is counted, so a leftover under whatever name makes the count exceed
  // 1.
  for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++files;
  EXPECT_EQ(files, 1);
}

TEST(ProfileWriteAll, WritesWhatTheWritesOneByOneWouldInOnePass) {
  // "New" and "new" are the same key, so the later value has to win as it would with two writes.
  // One key holds an equals sign and is refused, and one has blanks around it.
  const platform::ProfileEntries entries = {{"window", "1"},  {"New", "a"},   {"B", "2"},       {"new", "b"},
                                            {"bad=key", "x"}, {"Third", "3"}, {" Spaced ", "s"}};
  // The texts cover no file, an empty section, a section closed by blank lines with a like-named
  // key in the next one, a missing section, and a section and key that occur twice.
  const char* const befores[] = {nullptr, "[A]\r\n", "; top\r\n[a]\r\nWindow=0\r\nB=9\r\n\r\n\r\n[X]\r\nnew=other\r\n",
                                 "[X]\r\nY=1\r\n", "[A]\r\nk=1\r\nk=2\r\n[A]\r\nB=7\r\n"};
  for (const char* before : befores) {
    SCOPED_TRACE(before ? before : "no file");
    TempProgramFolder one, all;
    // Both folders start from the same text, so a difference at the end can only come from the way
    // of writing.
    if (before) one.write("t.ini", before), all.write("t.ini", before);
    // The results are not checked, because one of the keys is refused by design.
    for (const auto& [k, v] : entries) platform::profileWrite(one.file("t.ini"), "A", k, v);
    // A key it cannot hold is refused; the others go in all the same.
    EXPECT_FALSE(platform::profileWriteAll(all.file("t.ini"), "A", entries));
    EXPECT_EQ(all.read("t.ini"), one.read("t.ini"));
  }
  TempProgramFolder dir;
  EXPECT_TRUE(platform::profileWriteAll(dir.file("t.ini"), "A", {{"k", "v"}, {"K", "w"}}));
  // The second entry replaces the line of the first and gives it its own spelling, so one line
  // "K=w" remains.
  EXPECT_EQ(dir.read("t.ini"), "[A]\r\nK=w\r\n");
}

// The section is read once when the object is made, and value then answers as profileRead would,
// including the empty string for what is not there.
TEST(ProfileSection, FindsEveryKeyAsAReadOfItsOwnWould) {
  for (const auto& c : kReads) {
    TempProgramFolder dir;
    if (c.file) dir.write("t.ini", c.file);
    EXPECT_EQ(platform::ProfileSection(dir.file("t.ini"), c.section).value(c.key), c.expected) << c.name;
  }
  TempProgramFolder dir;
  // The name [A] occurs twice, with the key m only under the second header.
  dir.write("t.ini", "[A]\r\nk=" + k300 + "\r\nj=1\r\n[A]\r\nm=2\r\n");
  const platform::ProfileSection a(dir.file("t.ini"), "a");
  // The cut at 254 characters holds for a loaded section as it does for a single read.
  EXPECT_EQ(a.value("K"), std::string(254, 'x'));
  EXPECT_EQ(a.value(" j "), "1");
  // Only the first section of the name counts.
  EXPECT_EQ(a.value("m"), "");
  EXPECT_EQ(platform::profileRead(dir.file("t.ini"), "A", "m"), "");
}

// No separate expected values are kept for the mixed file: profileRead gives the answer for each
// pair, and the loaded file has to agree even where the text is malformed.
TEST(ProfileFile, FindsEveryKeyOfEverySectionAsAReadOfItsOwnWould) {
  for (const auto& c : kReads) {
    TempProgramFolder dir;
    if (c.file) dir.write("t.ini", c.file);
    EXPECT_EQ(platform::ProfileFile(dir.file("t.ini")).value(c.section, c.key), c.expected) << c.name;
  }
  // One file with what can make two readings differ: a section and a key
  // more than once in other letter cases, lines before any section, a header
  // without its bracket or with more after it, blanks and tabs around names,
  // empty names, quotes, long values, Windows-1250 letters in names.
  const std::string file =
      "k=before any section\r\n"
      "[List]\r\nCount=3\r\ncount=4\r\n"
      "[UpdateNAME]\r\nC:1=one\r\n c:1 = again\r\nC:2 =\t\"two\" \r\n\tC:3='x'\r\n=no name\r\n; C:4=comment\r\n"
      "C:5\r\n\r\nC:6=" +
      k300 + "\r\nC:7=\"" + k300 +
      "\"\r\n"
      "[list]\r\nCount=5\r\nExtra=after the first\r\n"
      "[ UpdateLOCATION ]\r\nC:1=\\a\\b.dat\r\n"
      "[UpdateLOCATION] trailing\r\nC:2=second of the name\r\n"
      "[ProcessName\r\nC:1=no bracket\r\n"
      "[]\r\nC:1=empty section name\r\n"
      "[" +
      platform::cp("Zażółć") + "]\r\n" + platform::cp("Źdźbło") + "=1\r\n" + platform::cp("źDŹBŁO") +
      "=2\r\n"
      "[updatename]\r\nC:8=second updatename\r\n";
  TempProgramFolder dir;
  dir.write("t.ini", file);
  const platform::ProfileFile whole(dir.file("t.ini"));
  // Holds names in several cases, with blanks, with a stray CR, empty and missing, so that lookups
  // by odd names are compared as well as the ordinary ones.
  const std::string sections[] = {
      "List",          "LIST", "UpdateNAME", " updatename ",         "UpdateLOCATION",      "ProcessName",
      "ProcessName\r", "",     "Missing",    platform::cp("ZAŻÓŁĆ"), platform::cp("zażółć")};
  const std::string keys[] = {"Count",
                              "COUNT",
                              "Extra",
                              "C:1",
                              "c:1",
                              " C:1 ",
                              "C:2",
                              "C:3",
                              "C:4",
                              "C:5",
                              "C:6",
                              "C:7",
                              "C:8",
                              "",
                              "k",
                              "; C:4",
                              platform::cp("ŹDŹBŁO"),
                              platform::cp("źdźbło")};
  int found = 0;
  // Each of the 11 sections is asked for each of the 18 keys, 198 pairs, most of which have no
  // value.
  for (const std::string& section : sections) {
    for (const std::string& key : keys) {
      const std::string own = platform::profileRead(dir.file("t.ini"), section, key);
      EXPECT_EQ(whole.value(section, key), own) << "[" << section << "] " << key;
      // Counts the pairs with a value, as two readers that found nothing would agree on every
      // pair.
      found += !own.empty();
    }
  }
  EXPECT_GE(found, 20);  // the table reaches real values, not only missing ones
  // These last checks name the results outright, so they do not rest on profileRead: the value of
  // 300 characters is cut to 254.
  EXPECT_EQ(whole.value("UpdateNAME", "C:6"), std::string(254, 'x'));
  // "Count=3" comes before "count=4" in the same section, and the first one wins.
  EXPECT_EQ(whole.value("List", "Count"), "3");
  // Extra stands only under the later [list], which is the same name as [List] and is therefore
  // passed over.
  EXPECT_EQ(whole.value("List", "Extra"), "");
}
