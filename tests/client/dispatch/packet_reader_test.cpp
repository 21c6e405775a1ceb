/*
 * Checks how PacketReader turns text fields, and numbers a handler has worked out, into typed
 * values. One test makes good reads on a single reader and expects it to stay ok. The other makes
 * one bad read on each fresh reader and expects the failure mark to outlast a good read after it.
 * Fields are counted from 0, so the packet name or first value sits at index 0.
 */
#include "dispatch/packet_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

using dispatch::PacketReader;

TEST(PacketReader, ReadsEachFieldByItsReading) {
  const std::vector<std::string> f = {"name", "  tekst  ", "12abc", " 2.5 ", "3.5", "", "-7", "x1"};
  PacketReader r(f);
  EXPECT_EQ(r.text(1), "  tekst  ");
  EXPECT_EQ(r.trimmedText(1), "tekst");
  EXPECT_EQ(r.number(2), 12);  // leading number
  // 2.5 lies halfway between 2 and 3 and goes to the even 2, while 3.5 goes up to the even 4.
  EXPECT_EQ(r.int32(3), 2);    // half to even
  EXPECT_EQ(r.int32(4), 4);
  EXPECT_EQ(r.number(5), 0);       // empty reads 0
  EXPECT_EQ(r.number(7), 0);       // no leading number reads 0
  EXPECT_EQ(r.strictInt16(3), 2);  // blanks around a strict number are allowed
  EXPECT_EQ(r.int32In(6, -10, 10), -7);
  // What a handler works out fits to the limits.
  EXPECT_EQ(r.fitByte(255), 255);
  EXPECT_EQ(r.fitInt16(INT16_MIN), INT16_MIN);
  EXPECT_EQ(r.fitInt32(int64_t{INT32_MAX}), INT32_MAX);
  // The range is judged after rounding: -2147483648.4 lies below the 32-bit minimum but rounds to
  // exactly that minimum, so it fits.
  EXPECT_EQ(r.roundInt32(-2147483648.4), INT32_MIN);
  // 2.5 * 32 + 0.5 is 80.5, halfway again, and goes to the even 80.
  EXPECT_EQ(r.roundInt32(2.5 * 32 + 0.5), 80);
  EXPECT_TRUE(r.ok());
}

TEST(PacketReader, MarksThePacketMalformedAndKeepsGoingWithDefaults) {
  struct Case {
    const char* what;
    std::function<void(PacketReader&)> read;
  } cases[] = {
      {"missing field", [](PacketReader& r) { EXPECT_EQ(r.text(9), ""); }},
      {"missing number", [](PacketReader& r) { EXPECT_EQ(r.int32(9), 0); }},
      {"byte above 255", [](PacketReader& r) { EXPECT_EQ(r.byte(1), 0); }},
      {"negative byte", [](PacketReader& r) { EXPECT_EQ(r.byte(2), 0); }},
      {"16-bit overflow", [](PacketReader& r) { EXPECT_EQ(r.int16(3), 0); }},
      {"32-bit overflow", [](PacketReader& r) { EXPECT_EQ(r.int32(4), 0); }},
      {"strict number with letters after it", [](PacketReader& r) { r.strictNumber(5); }},
      {"strict number from an empty field", [](PacketReader& r) { r.strictInt32(6); }},
      {"index outside its table", [](PacketReader& r) { EXPECT_EQ(r.int32In(7, 1, 10), 1); }},
      {"a failed requirement", [](PacketReader& r) { r.require(false); }},
      {"a worked-out byte above 255", [](PacketReader& r) { EXPECT_EQ(r.fitByte(256), 0); }},
      {"a worked-out byte below 0", [](PacketReader& r) { EXPECT_EQ(r.fitByte(-1), 0); }},
      {"a worked-out 16-bit overflow", [](PacketReader& r) { EXPECT_EQ(r.fitInt16(INT16_MIN - 1), 0); }},
      {"a tick plus a duration past 32 bits", [](PacketReader& r) { EXPECT_EQ(r.fitInt32(int64_t{INT32_MAX} + 1), 0); }},
      {"a sum below 32 bits", [](PacketReader& r) { EXPECT_EQ(r.fitInt32(int64_t{INT32_MIN} - 1), 0); }},
      {"a product past 32 bits", [](PacketReader& r) { EXPECT_EQ(r.roundInt32(1e300 * 32), 0); }},
      {"a product that rounds past 32 bits", [](PacketReader& r) { r.roundInt32(2147483647.5); }},
      {"no number at all", [](PacketReader& r) { r.roundInt32(std::nan("")); }},
  };
  // The indexes in the cases above point here. Index 9 is past the eight fields, and the 11 at
  // index 7 exceeds the 1 to 10 range, so int32In gives back the lower limit 1.
  const std::vector<std::string> f = {"n", "256", "-1", "40000", "3e9", "12x", "", "11"};
  for (const auto& c : cases) {
    // The failure mark sticks, so a shared reader would let the first case hide the later ones.
    PacketReader r(f);
    c.read(r);
    EXPECT_FALSE(r.ok()) << c.what;
    // The failure sticks; later good reads do not clear it.
    EXPECT_EQ(r.text(0), "n");
    EXPECT_FALSE(r.ok()) << c.what;
  }
}

}  // namespace
