// Arbitrary bytes as an INI file, read as the update list is read, then one
// write of a name and value taken from the input. A write the writer accepts
// must read back as the value it wrote, and must leave every other key of the
// file as it read before.
#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/profile.h"
#include "platform/text.h"

namespace {

std::filesystem::path iniFile;

std::string trimName(std::string_view name) {
  size_t b = 0, e = name.size();
  while (b < e && (name[b] == ' ' || name[b] == '\t')) ++b;
  while (e > b && (name[e - 1] == ' ' || name[e - 1] == '\t')) --e;
  return std::string(name.substr(b, e - b));
}

// What a value reads back as: line breaks and NULs blanked, blanks and tabs
// trimmed, one pair of matching quotes dropped, cut to the read limit.
std::string readBack(std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  value = trimName(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (value.size() > platform::kProfileValueMax) value.resize(platform::kProfileValueMax);
  return value;
}

// The next part of the input up to a '|' (or its end).
std::string_view take(std::string_view& rest) {
  const size_t bar = rest.find('|');
  const std::string_view part = rest.substr(0, bar);
  rest = bar == rest.npos ? std::string_view() : rest.substr(bar + 1);
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static QTemporaryDir folder(QDir("/dev/shm").exists() ? "/dev/shm/ini_fuzz-XXXXXX"
                                                        : QDir::tempPath() + "/ini_fuzz-XXXXXX");
  iniFile = std::filesystem::path(folder.path().toStdString()) / "t.ini";
  return 0;
}

// Input: section|key|value|other section|other key|file contents.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string section(take(rest)), key(take(rest)), value(take(rest));
  const std::string otherSection(take(rest)), otherKey(take(rest));
  { std::ofstream(iniFile, std::ios::binary | std::ios::trunc) << rest; }

  // The update list's keys.
  platform::profileRead(iniFile, "List", "Count");
  for (const char* s : {"UpdateNAME", "UpdateDESCRIPTION", "UpdateLOCATION", "UpdateADDRESS", "ProcessName"})
    platform::profileRead(iniFile, s, "File1");
  platform::profileRead(iniFile, "UpdateMessage", "Message");

  const std::string otherBefore = platform::profileRead(iniFile, otherSection, otherKey);
  if (!platform::profileWrite(iniFile, section, key, value)) return 0;
  if (platform::profileRead(iniFile, section, key) != readBack(value)) std::abort();
  const bool sameKey = platform::equalsNoCase(trimName(section), trimName(otherSection)) &&
                       platform::equalsNoCase(trimName(key), trimName(otherKey));
  if (!sameKey && platform::profileRead(iniFile, otherSection, otherKey) != otherBefore) std::abort();
  return 0;
}
