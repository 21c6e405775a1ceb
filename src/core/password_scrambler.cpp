#include "core/password_scrambler.h"

#include "tarvolis_settings.h"

namespace {

int16_t adjustedShift(int16_t shift) {
  if (shift == 0) shift = settings::PasswordScrambleZeroDefault;
  if (shift > settings::PasswordScrambleCap) shift = settings::PasswordScrambleCap;
  return shift;
}

// The shift of position i (from 1) in a text of n bytes, cut to 16 bits as the
// scramble has always done.
int16_t positionShift(size_t n, size_t i) {
  const int32_t k = static_cast<int32_t>(n) * settings::PasswordScrambleMultiplier + static_cast<int32_t>(i) +
                    settings::PasswordScrambleAddend;
  return static_cast<int16_t>(k);
}

// A damaged file can bring a length whose shift wraps negative; the code is
// kept to a byte instead of leaving the code page.
char byteOf(int code) { return static_cast<char>(code & 0xFF); }

template <typename Step>
std::string scramble(const std::string& text, Step step) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) out += step(text.substr(i, 1), positionShift(text.size(), i + 1));
  return out;
}

}  // namespace

std::string ShiftCharsDown(const std::string& text, int16_t shift) {
  const int k = adjustedShift(shift);
  std::string out;
  for (unsigned char c : text) {
    int code = c - k;
    if (code < 0) code += settings::PasswordScrambleWrap;
    out += byteOf(code);
  }
  return out;
}

std::string ShiftCharsUp(const std::string& text, int16_t shift) {
  const int k = adjustedShift(shift);
  std::string out;
  for (unsigned char c : text) {
    int code = c + k;
    if (code >= 256) code -= settings::PasswordScrambleWrap;
    out += byteOf(code);
  }
  return out;
}

std::string EncodeSavedPassword(const std::string& text) { return scramble(text, ShiftCharsDown); }
std::string DecodeSavedPassword(const std::string& text) { return scramble(text, ShiftCharsUp); }
