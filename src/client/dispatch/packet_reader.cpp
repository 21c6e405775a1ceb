/*
 * Turns the text fields of one packet into strings and range-checked numbers. Each read of a field
 * goes through field(), which notes the index and marks the packet when the field is missing; the
 * number readings mark it as well when the text or the range is wrong. A mark is never taken back,
 * so a handler can read everything and ask ok() once at the end.
 */
#include "dispatch/packet_reader.h"

#include "platform/text.h"

namespace dispatch {

// The views live in a shared vector, so the span stays valid in copies of the reader. They still
// point into the caller's strings, which must outlive it. owned_ must stay declared before
// fields_, which is built from it.
PacketReader::PacketReader(const std::vector<std::string>& fields)
    : owned_(std::make_shared<const std::vector<std::string_view>>(fields.begin(), fields.end())), fields_(*owned_) {}

bool PacketReader::require(bool condition) {
  if (!condition) markFailed();
  return condition;
}

void PacketReader::markFailed() {
  // Later failures leave the index alone, so the log names the first field that went wrong.
  if (ok_) failedField_ = lastField_;
  ok_ = false;
}

const std::string_view* PacketReader::field(size_t n) {
  lastField_ = n;
  if (n < fields_.size()) return &fields_[n];
  markFailed();
  return nullptr;
}

std::string PacketReader::text(size_t n) {
  const std::string_view* f = field(n);
  return f ? std::string(*f) : std::string();
}

std::string PacketReader::trimmedText(size_t n) {
  const std::string_view* f = field(n);
  return f ? platform::trim(*f) : std::string();
}

double PacketReader::number(size_t n) {
  const std::string_view* f = field(n);
  return f ? platform::val(*f) : 0.0;
}

double PacketReader::strictNumber(size_t n) {
  const std::string_view* f = field(n);
  if (!f) return 0.0;
  const auto value = platform::strictNumber(*f);
  if (!value) markFailed();
  return value.value_or(0.0);
}

int64_t PacketReader::whole(size_t n, int64_t low, int64_t high) {
  const std::string_view* f = field(n);
  if (!f) return 0;
  // A plain run of digits, as nearly every field is, needs no rounding; the
  // rest goes the way of the number reading.
  const bool negative = !f->empty() && (*f)[0] == '-';
  const std::string_view digits = f->substr(negative ? 1 : 0);
  // Fifteen digits fit both int64_t and a double exactly, so this path and the one below agree. A
  // lone "-" leaves no digits and goes below.
  if (!digits.empty() && digits.size() <= 15) {
    int64_t value = 0;
    size_t i = 0;
    for (; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) value = value * 10 + (digits[i] - '0');
    if (i == digits.size()) {
      if (negative) value = -value;
      if (value >= low && value <= high) return value;
      markFailed();
      return 0;
    }
  }
  // Reached by decimals, exponents, trailing text and longer runs: "2.5" rounds to 2, "3.5" to 4.
  const auto rounded = platform::roundedWhole(platform::val(*f), static_cast<double>(low), static_cast<double>(high));
  if (!rounded) {
    markFailed();
    return 0;
  }
  return static_cast<int64_t>(*rounded);
}

// A failure returns low rather than the number read, so the result still lies within the table.
int32_t PacketReader::int32In(size_t n, int32_t low, int32_t high) {
  const int32_t value = int32(n);
  if (value < low || value > high) {
    markFailed();
    return low;
  }
  return value;
}

uint8_t PacketReader::fitByte(int64_t value) {
  if (require(value >= 0 && value <= UINT8_MAX)) return static_cast<uint8_t>(value);
  return 0;
}

int16_t PacketReader::fitInt16(int64_t value) {
  if (require(value >= INT16_MIN && value <= INT16_MAX)) return static_cast<int16_t>(value);
  return 0;
}

int32_t PacketReader::fitInt32(int64_t value) {
  if (require(value >= INT32_MIN && value <= INT32_MAX)) return static_cast<int32_t>(value);
  return 0;
}

uint8_t PacketReader::toByte(double value) {
  const auto v = platform::toByte(value);
  if (!v) markFailed();
  return v.value_or(0);
}

int16_t PacketReader::toInt16(double value) {
  const auto v = platform::toInt16(value);
  if (!v) markFailed();
  return v.value_or(0);
}

int32_t PacketReader::toInt32(double value) {
  const auto v = platform::toInt32(value);
  if (!v) markFailed();
  return v.value_or(0);
}

// Field 0 is not part of the list, hence the minus one. With 3 records of 4 fields, 12 or more
// give 4, 9 to 11 give 3, and 8 fail with 0.
size_t listWidthByCount(PacketReader& f, size_t records, size_t full) {
  const size_t fields = f.count() - 1;
  if (fields >= full * records) return full;
  return f.require(fields >= (full - 1) * records) ? full - 1 : 0;
}

}  // namespace dispatch
