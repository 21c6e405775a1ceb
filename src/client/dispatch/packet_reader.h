// Reads the fields of one inbound packet by the system's field readings.
// Every read is checked: a missing field, a number that does not fit or an
// index outside its table marks the packet malformed, and the reads that
// follow give harmless defaults, so a handler reads everything first and
// changes state only when ok() still holds.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dispatch {

class PacketReader {
 public:
  // The fields as views into the packet, which outlives the reader.
  explicit PacketReader(std::span<const std::string_view> fields) : fields_(fields) {}
  explicit PacketReader(const std::vector<std::string>& fields);

  bool ok() const { return ok_; }
  void fail() { ok_ = false; }
  // The field whose reading first marked the packet malformed (the last one
  // read when a condition did), for the log.
  size_t failedField() const { return failedField_; }
  // Marks the packet malformed unless the condition holds; returns it.
  bool require(bool condition);

  size_t count() const { return fields_.size(); }
  bool has(size_t n) const { return n < fields_.size(); }

  // The field as it stands.
  std::string text(size_t n);
  // Without leading and trailing blanks.
  std::string trimmedText(size_t n);
  // The leading-number reading; a field that starts with no number reads 0.
  double number(size_t n);
  // The whole field must spell a number.
  double strictNumber(size_t n);

  // Whole-number fields, rounded half to even and range-checked.
  uint8_t byte(size_t n) { return static_cast<uint8_t>(whole(n, 0, 255)); }
  int16_t int16(size_t n) { return static_cast<int16_t>(whole(n, INT16_MIN, INT16_MAX)); }
  int32_t int32(size_t n) { return static_cast<int32_t>(whole(n, INT32_MIN, INT32_MAX)); }
  uint8_t strictByte(size_t n) { return toByte(strictNumber(n)); }
  int16_t strictInt16(size_t n) { return toInt16(strictNumber(n)); }
  int32_t strictInt32(size_t n) { return toInt32(strictNumber(n)); }
  // A 32-bit number that must lie in low..high (a table index, a limit).
  int32_t int32In(size_t n, int32_t low, int32_t high);

  // What a handler works out from its fields (a tick plus a duration, a
  // coordinate times the tile size) and stores: a result that does not fit
  // its field marks the packet malformed, as a field would. Work it out in
  // 64 bits or in double precision and hand it over whole.
  uint8_t fitByte(int64_t value);
  int16_t fitInt16(int64_t value);
  int32_t fitInt32(int64_t value);
  // Rounded half to even first.
  int32_t roundInt32(double value) { return toInt32(value); }

 private:
  const std::string_view* field(size_t n);
  void markFailed();
  // A number field stored into a whole-number field of the range low..high.
  int64_t whole(size_t n, int64_t low, int64_t high);
  uint8_t toByte(double value);
  int16_t toInt16(double value);
  int32_t toInt32(double value);

  // Views of fields the reader was given as texts; copies share them.
  std::shared_ptr<const std::vector<std::string_view>> owned_;
  std::span<const std::string_view> fields_;
  bool ok_ = true;
  size_t lastField_ = 0;
  size_t failedField_ = 0;
};

// A list of `records` entries that servers send with `full` fields each (the
// last a rarity) or with one fewer (no rarity): the width the field count
// shows; 0, the packet marked malformed, when it is too short for either.
size_t listWidthByCount(PacketReader& f, size_t records, size_t full);

}  // namespace dispatch
