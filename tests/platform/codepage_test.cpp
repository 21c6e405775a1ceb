/*
 * Checks the Windows-1250 conversions byte by byte against iconv and by round trip, then whole
 * strings through cp() and toUtf8().
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>
#include <iconv.h>

using namespace platform;

namespace {

// What the system's iconv makes of one Windows-1250 byte; 0 when it refuses.
char32_t iconvCodePoint(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-32LE", "CP1250");
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[8] = {};
  char* inPtr = in;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t inLeft = 1, outLeft = sizeof out;
  const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (r == static_cast<size_t>(-1)) return 0;
  // UTF-32LE puts the lowest byte first, so the code point is rebuilt the same way on any host.
  return out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24);
}

}  // namespace

TEST(Codepage, EveryAssignedByteMatchesTheSystemsIconv) {
  // Byte 0 is left out because its code point, 0, is also the helper's mark for a refusal.
  for (int b = 1; b < 256; ++b) {
    const char32_t expected = iconvCodePoint(static_cast<unsigned char>(b));
    if (expected == 0) continue;  // unassigned in iconv's table
    EXPECT_EQ(cp1250ToCodePoint(static_cast<unsigned char>(b)), expected) << "byte " << b;
  }
}

TEST(Codepage, UnassignedBytesMapToTheirC1Controls) {
  // The iconv comparison skips bytes that iconv refuses, so these five are pinned here: 0x81
  // becomes U+0081 and back.
  for (unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
    EXPECT_EQ(cp1250ToCodePoint(b), static_cast<char32_t>(b));
    EXPECT_EQ(codePointToCp1250(b), b);
  }
}

TEST(Codepage, EveryByteRoundTrips) {
  for (int b = 0; b < 256; ++b) EXPECT_EQ(codePointToCp1250(cp1250ToCodePoint(static_cast<unsigned char>(b))), b);
}

TEST(Codepage, PolishTextConvertsBothWays) {
  const std::string bytes = cp("Zasięg widzenia: Łódź, żółć");
  // The literal is split before the d, which would otherwise be read as another digit of the \xF3
  // escape.
  EXPECT_EQ(bytes,
            "Zasi\xEAg widzenia: \xA3\xF3"
            "d\x9F, \xBF\xF3\xB3\xE6");
  EXPECT_EQ(toUtf8(bytes), "Zasięg widzenia: Łódź, żółć");
}

// One mark replaces each character, not each of its UTF-8 bytes, and the space survives.
TEST(Codepage, CharactersOutsideTheCodePageBecomeQuestionMarks) { EXPECT_EQ(cp("日本 ☃"), "?? ?"); }
