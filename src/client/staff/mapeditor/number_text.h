// How the editor's boxes and labels read and write numbers.
#pragma once

#include <string>
#include <string_view>

#include "platform/text.h"

namespace mapeditor {

// The number at the start of the text: blanks skipped wherever they stand,
// reading stops at the first character that cannot go on; 0 when none.
inline double leadingNumber(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact.push_back(c);
  return platform::val(compact);
}
// Nearest whole number, a half to the even neighbour.
inline double wholeNumber(double value) { return platform::roundHalfEven(value); }
// A leading blank for 0 or more, the minus sign otherwise.
inline std::string signLedNumber(long long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

}  // namespace mapeditor
