// Arbitrary bytes through the Windows-1250 conversions and the number
// readings every packet field and file value goes through.
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/codepage.h"
#include "platform/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Every byte has its own character, so the conversions lose nothing.
  if (platform::fromUnicode(platform::toUnicode(bytes)) != bytes) std::abort();
  if (platform::cp(platform::toUtf8(bytes)) != bytes) std::abort();
  // Any Unicode text (the input read as UTF-16) converts.
  const QString wide(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
  platform::fromUnicode(wide);

  const double leading = platform::val(bytes);
  if (const auto strict = platform::strictNumber(bytes)) {
    // A text that is all number reads the same either way.
    if (!(*strict == leading || (std::isnan(*strict) && std::isnan(leading)))) std::abort();
  }
  const double rounded = platform::roundHalfEven(leading);
  if (std::isfinite(leading) && std::fabs(rounded - leading) > 0.5) std::abort();
  if (const auto b = platform::toByte(leading)) {
    if (*b != rounded) std::abort();
  }
  if (const auto s = platform::toInt16(leading)) {
    if (*s != rounded) std::abort();
  }
  if (const auto l = platform::toInt32(leading)) {
    if (*l != rounded) std::abort();
    if (platform::clampInt32(leading) != *l) std::abort();
  }
  platform::clampByte(leading);
  platform::clampInt16(leading);
  platform::str(leading);
  if (std::isfinite(rounded) && std::fabs(rounded) < 1e15)
    if (platform::val(platform::str(static_cast<long long>(rounded))) != rounded) std::abort();

  platform::trim(bytes);
  if (platform::ucase(platform::lcase(bytes)).size() != bytes.size()) std::abort();
  platform::properCase(bytes);
  return 0;
}
