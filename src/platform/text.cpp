/*
 * Turns text into numbers and back, and changes the case of Windows-1250 text. val reads as far as
 * the text makes a number and gives 0 without digits, while strictNumber takes the whole trimmed
 * text or nothing. Doubles become integers after rounding: the optional results refuse a value out
 * of range, the clamping ones move it to the nearer bound. Case changes share one set of tables,
 * built on first use, that maps byte to byte and so keeps lengths.
 */
#include "platform/text.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/codepage.h"

namespace platform {
namespace {

bool isValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
  std::array<bool, 256> letter{};
};

// Takes each byte through Unicode and back once. A '?' that did not come from a question mark
// means the code page lacks the result: the micro sign, byte 0xB5, has the capital U+039C, so its
// upper entry stays 0xB5.
const CaseTables& caseTables() {
  static const CaseTables tables = [] {
    CaseTables t;
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<unsigned char>(b);
      const char32_t cp = cp1250ToCodePoint(byte);
      const char32_t up = QChar::toUpper(cp);
      const char32_t low = QChar::toLower(cp);
      const unsigned char upByte = codePointToCp1250(up);
      const unsigned char lowByte = codePointToCp1250(low);
      // A mapping that leaves the code page keeps the byte as it is.
      t.upper[b] = (upByte == '?' && up != U'?') ? byte : upByte;
      t.lower[b] = (lowByte == '?' && low != U'?') ? byte : lowByte;
      t.letter[b] = QChar::isLetter(cp);
    }
    return t;
  }();
  return tables;
}

double clampRounded(double value, double lo, double hi) {
  // NaN is neither below lo nor above hi, so it would slip past both comparisons into an undefined
  // integer cast. Infinities need no such step, as they end at a bound.
  if (std::isnan(value)) return 0;
  const double r = roundHalfEven(value);
  return r < lo ? lo : (r > hi ? hi : r);
}

}  // namespace

// Blanks, tabs and line feeds are skipped even between digits, and the rest is gathered for
// strtod: " 1 2.5x" becomes "12.5", with the x ending the number.
double val(std::string_view text) {
  // Most fields are plain whole numbers; those need no text conversion. Up
  // to 15 digits a double holds them exactly, as strtod would give them.
  {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view number = text.substr(negative ? 1 : 0);
    if (!number.empty() && number.size() <= 15 &&
        std::all_of(number.begin(), number.end(), [](char c) { return isDigit(c); })) {
      int64_t whole = 0;
      for (char c : number) whole = whole * 10 + (c - '0');
      // The sign is applied after the conversion to double, so "-0" gives negative zero, just as
      // strtod does.
      return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
    }
  }
  std::string digits;
  size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && isValBlank(text[i])) ++i;
  };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') digits.push_back('-');
    ++i;
  }
  bool any = false;
  for (skip(); i < text.size() && isDigit(text[i]); skip()) {
    digits.push_back(text[i++]);
    any = true;
  }
  if (i < text.size() && text[i] == '.') {
    digits.push_back('.');
    ++i;
    for (skip(); i < text.size() && isDigit(text[i]); skip()) {
      digits.push_back(text[i++]);
      any = true;
    }
  }
  // Digits on either side of the point are enough, so ".5" and "5." are numbers, while a lone sign
  // or point gives 0.
  if (!any) return 0;
  // A d marks an exponent as e does, but is rewritten because strtod does not read it. The
  // exponent is gathered apart and added only if it has a digit: "2d3" gives 2000, while "2e+"
  // gives 2.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    size_t j = i + 1;
    while (j < text.size() && isValBlank(text[j])) ++j;
    std::string exp = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp.push_back(text[j++]);
    bool expDigits = false;
    while (j < text.size() && (isDigit(text[j]) || isValBlank(text[j]))) {
      if (isDigit(text[j])) {
        exp.push_back(text[j]);
        expDigits = true;
      }
      ++j;
    }
    if (expDigits) digits += exp;
  }
  return std::strtod(digits.c_str(), nullptr);
}

// Checks the form by hand before converting, because strtod alone would also take hexadecimal,
// "inf" and "nan" and would stop quietly at trailing text. Only outer spaces are forgiven: " 1e5 "
// passes, but "1 2", "1d5" and a leading tab do not.
std::optional<double> strictNumber(std::string_view text) {
  const std::string t = trim(text);
  if (t.empty()) return std::nullopt;
  size_t i = 0;
  if (t[i] == '+' || t[i] == '-') ++i;
  bool any = false;
  while (i < t.size() && isDigit(t[i])) ++i, any = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, any = true;
  }
  if (!any) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool expDigits = false;
    while (i < t.size() && isDigit(t[i])) ++i, expDigits = true;
    if (!expDigits) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  const double v = std::strtod(t.c_str(), nullptr);
  // Text of valid form can still overflow: "1e999" becomes infinity and is refused.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

// nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
// 2 and 3.5 gives 4.
double roundHalfEven(double value) { return std::nearbyint(value); }

// The range is tested after rounding. For toByte, 254.5 gives 254 and -0.5 rounds to zero and
// passes, but 255.5 rounds to 256 and is refused.
std::optional<double> roundedWhole(double value, double lo, double hi) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = roundHalfEven(value);
  if (r < lo || r > hi) return std::nullopt;
  return r;
}

std::optional<uint8_t> toByte(double value) {
  auto r = roundedWhole(value, 0, 255);
  if (!r) return std::nullopt;
  return static_cast<uint8_t>(*r);
}

std::optional<int16_t> toInt16(double value) {
  auto r = roundedWhole(value, -32768, 32767);
  if (!r) return std::nullopt;
  return static_cast<int16_t>(*r);
}

std::optional<int32_t> toInt32(double value) {
  auto r = roundedWhole(value, -2147483648.0, 2147483647.0);
  if (!r) return std::nullopt;
  return static_cast<int32_t>(*r);
}

uint8_t clampByte(double value) { return static_cast<uint8_t>(clampRounded(value, 0, 255)); }
int16_t clampInt16(double value) { return static_cast<int16_t>(clampRounded(value, -32768, 32767)); }
int32_t clampInt32(double value) { return static_cast<int32_t>(clampRounded(value, -2147483648.0, 2147483647.0)); }

std::string ltrim(std::string_view text) {
  size_t b = 0;
  while (b < text.size() && text[b] == ' ') ++b;
  return std::string(text.substr(b));
}

std::string rtrim(std::string_view text) {
  size_t e = text.size();
  while (e > 0 && text[e - 1] == ' ') --e;
  return std::string(text.substr(0, e));
}

std::string trim(std::string_view text) { return ltrim(rtrim(text)); }

unsigned char upperByte(unsigned char c) { return caseTables().upper[c]; }
unsigned char lowerByte(unsigned char c) { return caseTables().lower[c]; }
bool isLetterByte(unsigned char c) { return caseTables().letter[c]; }

std::string ucase(std::string_view text) {
  const CaseTables& tables = caseTables();
  std::string out(text);
  for (auto& c : out) c = static_cast<char>(tables.upper[static_cast<unsigned char>(c)]);
  return out;
}

std::string lcase(std::string_view text) {
  const CaseTables& tables = caseTables();
  std::string out(text);
  for (auto& c : out) c = static_cast<char>(tables.lower[static_cast<unsigned char>(c)]);
  return out;
}

std::string properCase(std::string_view text) {
  std::string out(text);
  bool wordStart = true;
  for (auto& c : out) {
    const auto b = static_cast<unsigned char>(c);
    const bool separator = b == ' ' || b == '\t' || b == '\n' || b == '\r' || b == 0 || b == '\f' || b == '\v';
    if (separator) {
      wordStart = true;
      continue;
    }
    // Any byte that is not a separator uses up the word start, even a digit or a quote: "1ST
    // o'NEIL" becomes "1st O'neil".
    c = static_cast<char>(wordStart ? upperByte(b) : lowerByte(b));
    wordStart = false;
  }
  return out;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerByte(static_cast<unsigned char>(a[i])) != lowerByte(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

std::string str(long long value) { return std::to_string(value); }

std::string str(double value) {
  // Whole values below 1e15 print as plain integers, and negative zero as "0". The limit also
  // keeps the cast within long long.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  char buf[64];
  // Fifteen significant digits hide binary noise, so 0.1 + 0.2 prints as 0.3. Larger whole values
  // land here too: 1e15 prints as "1e+15".
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

}  // namespace platform
