// Windows-1250 text: the one 8-bit code page of the wire, the files and the
// game's own strings. Conversion to Unicode happens only where text meets Qt.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Unicode code point of one Windows-1250 byte. The five unassigned bytes map to
// the C1 control of the same value, as Windows does.
char32_t cp1250ToCodePoint(unsigned char byte);

// Windows-1250 byte for a code point, or '?' when the code page has none.
unsigned char codePointToCp1250(char32_t codePoint);

QString toUnicode(std::string_view cp1250);
std::string fromUnicode(const QString& text);

// For source literals, which are UTF-8: "Zasięg widzenia" -> Windows-1250 bytes.
std::string cp(std::string_view utf8);
std::string toUtf8(std::string_view cp1250);

}  // namespace platform
