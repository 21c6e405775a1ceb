/*
 * Checks how numbers are read from text, rounded, narrowed and written back, and how text is
 * trimmed and changes case. Two readers are set apart: val takes the number that leads the text
 * and falls back to 0, while strictNumber gives no value unless the whole text is one number.
 * Samples with Polish letters go through cp first, so that the case functions get code page bytes.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"

using namespace platform;

struct ValCase {
  const char* text;
  double expected;
};

// GoogleTest finds this by argument type and shows the text of a failing case instead of its raw
// bytes.
void PrintTo(const ValCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ValReads : public ::testing::TestWithParam<ValCase> {};

// Blanks are skipped even inside a number, so "1 2 3" reads as 123, and an exponent without digits
// is dropped: "2e" is 2.
TEST_P(ValReads, TheLeadingNumber) { EXPECT_DOUBLE_EQ(val(GetParam().text), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Cases, ValReads,
                         ::testing::Values(ValCase{"", 0}, ValCase{"abc", 0}, ValCase{"7", 7}, ValCase{"  7abc", 7},
                                           ValCase{"-1", -1}, ValCase{"+3", 3}, ValCase{"1.0", 1},
                                           ValCase{"2.5xyz", 2.5}, ValCase{".5", 0.5}, ValCase{"1 2 3", 123},
                                           ValCase{"- 4", -4}, ValCase{"1e3", 1000}, ValCase{"1E+2x", 100},
                                           ValCase{"2e", 2}, ValCase{"1.5.3", 1.5}, ValCase{"-", 0}, ValCase{".", 0},
                                           ValCase{"1,5", 1}, ValCase{"\t 12", 12}, ValCase{"0x10", 0}));

TEST(StrictNumber, AcceptsOnlyAWholeNumberText) {
  EXPECT_EQ(strictNumber(" 12 "), 12.0);
  EXPECT_EQ(strictNumber("-2.5"), -2.5);
  EXPECT_EQ(strictNumber("1e2"), 100.0);
  // The last text is well formed, but its value is too large for a double.
  for (const char* bad : {"", " ", "12a", "a12", "1 2", "1e", "--1", ".", "1e999"})
    EXPECT_FALSE(strictNumber(bad).has_value()) << bad;
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, double> rows[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4, 2}, {2.6, 3}};
  for (auto [in, out] : rows) EXPECT_EQ(roundHalfEven(in), out) << in;
}

// Rounding comes before the range test: 255.4 becomes 255 and fits, 255.6 becomes 256 and is
// refused.
TEST(Rounding, ConversionsRefuseValuesOutsideTheirRange) {
  EXPECT_EQ(toByte(255.4), 255);
  EXPECT_FALSE(toByte(255.6));
  EXPECT_FALSE(toByte(-0.6));
  EXPECT_EQ(toByte(-0.5), 0);
  EXPECT_EQ(toInt16(-32768), -32768);
  EXPECT_FALSE(toInt16(32768));
  EXPECT_EQ(toInt32(2147483647), 2147483647);
  EXPECT_FALSE(toInt32(2147483648.0));
  // This is NaN, which lies in no range.
  EXPECT_FALSE(toInt32(0.0 / 0.0));
  EXPECT_EQ(clampByte(300), 255);
  EXPECT_EQ(clampByte(-5), 0);
  EXPECT_EQ(clampInt16(1e9), 32767);
}

TEST(Text, TrimsRemoveBlanksOnly) {
  EXPECT_EQ(trim("  a b  "), "a b");
  EXPECT_EQ(ltrim("  a "), "a ");
  EXPECT_EQ(rtrim("  a "), "  a");
  EXPECT_EQ(trim("\ta\t"), "\ta\t");
}

TEST(Text, CaseMappingKnowsPolishLetters) {
  EXPECT_EQ(ucase(cp("zażółć gęślą jaźń")), cp("ZAŻÓŁĆ GĘŚLĄ JAŹŃ"));
  EXPECT_EQ(lcase(cp("ZAŻÓŁĆ GĘŚLĄ JAŹŃ")), cp("zażółć gęślą jaźń"));
  // Letters after the first are lowered too, and the double blank stays.
  EXPECT_EQ(properCase(cp("łódź ŻYWIOŁ  ognia")), cp("Łódź Żywioł  Ognia"));
  EXPECT_TRUE(equalsNoCase(cp("Zasięg"), cp("ZASIĘG")));
  EXPECT_FALSE(equalsNoCase("abc", "abd"));
  EXPECT_TRUE(isLetterByte(static_cast<unsigned char>(cp("ą")[0])));
  EXPECT_FALSE(isLetterByte('7'));
}

TEST(Text, NumbersAsTheSystemWritesThem) {
  EXPECT_EQ(str(3LL), "3");
  EXPECT_EQ(str(-12.0), "-12");
  EXPECT_EQ(str(2.5), "2.5");
}
