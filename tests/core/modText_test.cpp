#include "core/modText.h"

#include <gtest/gtest.h>

#include "core/frmDebug.h"
#include "support/temp_folder.h"

namespace {

class ChatLogTest : public ::testing::Test {
 protected:
  void SetUp() override { core::clearChatLog(); }
  static int usedLines() {
    int n = 0;
    while (n < ChatLogLines && !ChatLog[n + 1].Text.empty()) ++n;
    return n;
  }
};

TEST_F(ChatLogTest, LongTextsAreCutIntoSeventyCharacterLinesNewestLast) {
  struct Row {
    size_t length;
    std::vector<size_t> lineLengths;  // line 1 first
  };
  for (const Row& r : {Row{0, {}}, Row{1, {1}}, Row{70, {70}}, Row{71, {1, 70}}, Row{150, {10, 70, 70}}}) {
    SCOPED_TRACE(r.length);
    core::clearChatLog();
    std::string text;
    for (size_t i = 0; i < r.length; ++i) text += static_cast<char>('a' + i % 26);
    AddText(text, 3, true);
    ASSERT_EQ(usedLines(), static_cast<int>(r.lineLengths.size()));
    std::string reading;
    for (size_t line = r.lineLengths.size(); line >= 1; --line) {
      EXPECT_EQ(ChatLog[line].Text.size(), r.lineLengths[line - 1]);
      EXPECT_EQ(ChatLog[line].Glyphs.size(), ChatLog[line].Text.size());
      EXPECT_EQ(ChatLog[line].Colours, std::vector<int32_t>(ChatLog[line].Text.size(), 3));
      reading += ChatLog[line].Text;
    }
    EXPECT_EQ(reading, text);
  }
}

TEST_F(ChatLogTest, ColoursOutsideTheSixteenBecomeFifteen) {
  for (const int32_t colour : {-1, 0, 12, 15, 16, 20}) {
    AddText("x", colour, true);
    EXPECT_EQ(ChatLog[1].Colours[0], colour < 0 || colour > 15 ? 15 : colour) << colour;
  }
}

TEST_F(ChatLogTest, KeepsTheLatest256Lines) {
  for (int n = 1; n <= 300; ++n) AddText("m" + std::to_string(n), 1, true);
  EXPECT_EQ(usedLines(), 256);
  EXPECT_EQ(ChatLog[1].Text, "m300");
  // 300 messages less the 256 kept drops m1 to m44.
  EXPECT_EQ(ChatLog[256].Text, "m45");
}

TEST_F(ChatLogTest, GlyphsAreCodeMinus32AndControlCharactersShowAsBlanks) {
  AddText(std::string("A \t\xb9\n~", 6), 1, true);
  // 'A' is 65 - 32 = 33 and '~' is 126 - 32 = 94. Byte 0xb9 has to be read as unsigned, or it
  // would be negative and pass for a control character.
  EXPECT_EQ(ChatLog[1].Glyphs, (std::vector<uint8_t>{33, 0, 0, 0xb9 - 32, 0, 94}));
}

TEST(DebugWindow, WriteToFileAppendsAQuotedRecord) {
  testsupport::TempProgramFolder folder;
  frmDebug::cmdClear_Click();
  AddTextToTextBox(frmDebug::txtDebug, "maxinfo", true);
  // Seven letters plus CR and LF put the caret at 9.
  EXPECT_EQ(frmDebug::txtDebug.SelStart, 9u);
  ASSERT_TRUE(frmDebug::cmdSave_Click());
  ASSERT_TRUE(frmDebug::cmdSave_Click());
  const std::string record = "\"maxinfo\r\n\r\n\r\n\"\r\n";
  EXPECT_EQ(folder.read("Debug.txt"), record + record);
  frmDebug::cmdClear_Click();
  EXPECT_EQ(frmDebug::txtDebug.Text, "");
}

}  // namespace
