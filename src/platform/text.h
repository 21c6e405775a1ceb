// Number and text rules the system leans on everywhere. Text is Windows-1250.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The leading-number reading: blanks skipped, sign, digits, "." and digits, an
// exponent; reading stops at the first character that does not fit. Text that
// does not begin with a number reads 0. The decimal point is always ".".
double val(std::string_view text);

// The whole text must spell a number (blanks around it allowed).
std::optional<double> strictNumber(std::string_view text);
// The value rounded half to even when that lies in lo..hi; nothing otherwise.
std::optional<double> roundedWhole(double value, double lo, double hi);

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Rounded half-to-even and range-checked; nullopt when it does not fit.
std::optional<uint8_t> toByte(double value);
std::optional<int16_t> toInt16(double value);
std::optional<int32_t> toInt32(double value);

// Same rounding, saturated into range; for values that must not fail.
uint8_t clampByte(double value);
int16_t clampInt16(double value);
int32_t clampInt32(double value);

// Blanks are spaces only, as the original's trims.
std::string trim(std::string_view text);
std::string ltrim(std::string_view text);
std::string rtrim(std::string_view text);

// Windows-1250 aware case mapping.
unsigned char upperByte(unsigned char c);
unsigned char lowerByte(unsigned char c);
bool isLetterByte(unsigned char c);
std::string ucase(std::string_view text);
std::string lcase(std::string_view text);
std::string properCase(std::string_view text);
bool equalsNoCase(std::string_view a, std::string_view b);

// Decimal text of a number as the system writes it ("3", "-12", "2.5").
std::string str(long long value);
std::string str(double value);

}  // namespace platform
