/*
 * Reads a packet's fields by position and converts them, remembering failure instead of throwing.
 * A bad read returns a harmless default and marks the reader failed, and nothing here clears that
 * mark again. Handlers can therefore read all their fields first and test ok() once before they
 * store anything.
 */
#include "dispatch/packet_reader.h"

#include "platform/text.h"

namespace dispatch {

bool PacketReader::require(bool condition) {
  if (!condition) markFailed();
  return condition;
}

void PacketReader::markFailed() {
  // Only the first failure records its field; later ones, often consequences of it, leave that
  // number alone.
  if (ok_) failedField_ = lastField_;
  ok_ = false;
}

const std::string* PacketReader::field(size_t n) {
  // Set before the bounds check, so a missing field is reported under its own number.
  lastField_ = n;
  if (n < fields_.size()) return &fields_[n];
  markFailed();
  return nullptr;
}

std::string PacketReader::text(size_t n) {
  const std::string* f = field(n);
  return f ? *f : std::string();
}

std::string PacketReader::trimmedText(size_t n) {
  const std::string* f = field(n);
  return f ? platform::trim(*f) : std::string();
}

double PacketReader::number(size_t n) {
  const std::string* f = field(n);
  return f ? platform::val(*f) : 0.0;
}

// A missing field and text that does not parse both give 0.0 and a failed reader. number() fails
// only when the field is missing.
double PacketReader::strictNumber(size_t n) {
  const std::string* f = field(n);
  if (!f) return 0.0;
  const auto value = platform::strictNumber(*f);
  if (!value) markFailed();
  return value.value_or(0.0);
}

int32_t PacketReader::int32In(size_t n, int32_t low, int32_t high) {
  const int32_t value = int32(n);
  if (value < low || value > high) {
    markFailed();
    // The lower bound keeps the result inside the range even on failure: 60 read with limits 1 to
    // 50 returns 1. Callers still have to check ok() to tell it from a real 1.
    return low;
  }
  return value;
}

// The three converters take no field number, so a failure is charged to the field read last.
// Convert a value before reading the next one.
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

}  // namespace dispatch
