#include "actions/profanity_filter.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "platform/text.h"
#include "support/temp_folder.h"
#include "tarvolis_settings.h"

namespace {

// A small list of harmless stand-in words; the order is the masking order.
class WordFilter : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = BadWords;
    BadWords = {"brzydal", "zupa", platform::cp("żaba"), "kot pies"};
  }
  void TearDown() override { BadWords = saved; }
  std::vector<std::string> saved;
};

TEST_F(WordFilter, WordsInTheListsCaseAreMaskedAndOtherwiseTheLineIsCensoredOrKept) {
  const std::string cenzura = "[cenzura]";
  struct Row {
    std::string line;
    std::string result;
  } rows[] = {
      {"", ""},
      {"dobry wieczór, co słychać?", "dobry wieczór, co słychać?"},
      {"superzupa na obiad", "super**** na obiad"},            // inside a longer word: the word's length of stars
      {"brzydal zjadl zupa", "******* zjadl ****"},            // two words, each its own run
      {"zupa i zupa", "**** i ****"},                          // every occurrence
      {"Zupa na obiad", cenzura},                              // another case: found, not masked
      {"z u p a", cenzura},                                    // split by spaces
      {"z.u-p,a!", cenzura},                                   // split by punctuation
      {"zu0pa", cenzura},                                      // the digit 0 is stripped
      {"zu1pa", "zu1pa"},                                      // other digits stay
      {"zu pa jest", cenzura},                                 // across two words once spaces go
      {platform::cp("duża żaba"), platform::cp("duża ****")},  // Polish letters
      {platform::cp("ŻABA"), cenzura},                         // upper-case Polish letters are found
      {"kot pies", "********"},                                // an entry with a space
      {"Kot Pies", "Kot Pies"},                                // found, not masked, and no stripped line holds a space
  };
  for (const Row& r : rows) EXPECT_EQ(FilterChatText(r.line), r.result) << r.line;
}

TEST_F(WordFilter, MaskedRunsNeverCauseTheCensorAndTheHelpersDoWhatTheySay) {
  BadWords.push_back("**");
  // The stars of a mask are stripped before the last test, so they do not count.
  EXPECT_EQ(FilterChatText("zupa"), "****");
  EXPECT_EQ(StripPunctuation("a.b-c,d e!f@g#h$i%j^k&l*m(n)o/p\\q=r[s]t;u'v:w\"x_y0z+{}?><9"),
            "abcdefghijklmnopqrstuvwxyz9");
  EXPECT_EQ(RemoveText("aXbXXc", "X"), "abc");
  EXPECT_EQ(RemoveText("abc", ""), "abc");
  EXPECT_EQ(ContainsBadWord("BRZYDAL"), "[cenzura]");
  EXPECT_EQ(ContainsBadWord("ladny"), "ladny");
}

TEST(WordList, IsReadFromTheProgramFolderAtStartAndAMissingFileLeavesItEmpty) {
  const std::vector<std::string> saved = BadWords;
  {
    testsupport::TempProgramFolder folder;
    std::filesystem::create_directories(folder.file(settings::BadWordsFile).parent_path());
    folder.write(settings::BadWordsFile, "# uwaga\r\nzupa\r\n\r\n   \nżaba\nkot pies");
    InitBadWords();
    EXPECT_EQ(BadWords, (std::vector<std::string>{"zupa", platform::cp("żaba"), "kot pies"}));
    std::filesystem::remove(folder.file(settings::BadWordsFile));
    InitBadWords();
    EXPECT_TRUE(BadWords.empty());
  }
  BadWords = saved;
}

TEST(WordList, TheShippedListHoldsOnlyLowerCaseEntriesOfThreeToTwentyCharacters) {
  const std::vector<std::string> words = parseBadWords(testsupport::readFile(TARVOLIS_WORD_LIST));
  ASSERT_GT(words.size(), 300u);
  for (const std::string& w : words) {
    EXPECT_GE(w.size(), 3u) << w;
    EXPECT_LE(w.size(), 20u) << w;
    EXPECT_EQ(platform::lcase(w), w) << w;
  }
  // A longer form comes before a shorter one it holds, so that it is masked whole.
  std::vector<std::string> maskedInPart;
  for (size_t i = 0; i < words.size(); ++i)
    for (size_t j = i + 1; j < words.size(); ++j)
      if (words[j] != words[i] && words[j].find(words[i]) != std::string::npos) maskedInPart.push_back(words[j]);
  EXPECT_EQ(maskedInPart, std::vector<std::string>{});
}

}  // namespace
