#include "core/modConfig.h"

#include <system_error>

#include "core/saved_login.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace core {

ConfigOptions config;

void resetConfig() { config = {}; }

}  // namespace core

fs::path ConfigFile() { return platform::programPath("config.ini"); }

bool ReadOnOff(const std::string& text) { return platform::roundHalfEven(platform::val(text)) != 0; }

void LoadConfig() {
  const fs::path file = ConfigFile();
  FullScreen = platform::val(IniRead("CONFIG", "Window", file)) != 1;
  WeatherOn[1] = true;
  BodiesOn[1] = true;
  ShowWornItems = true;
  SpellAnimOn = true;
  // Values past the byte's range are clamped: only 3 to 13 is ever written.
  ViewRange = platform::clampByte(platform::val(IniRead("CONFIG", "Zasieg", file)));
  SoundOn = ReadOnOff(IniRead("CONFIG", "Dzwieki", file));
  ShadowsOn = ReadOnOff(IniRead("CONFIG", "Cienie", file));
  WeatherOn[0] = ReadOnOff(IniRead("CONFIG", "EfektyAtmosferyczne", file));
  OldComputer = ReadOnOff(IniRead("CONFIG", "StaryKomputer", file));
  BloodOn = ReadOnOff(IniRead("CONFIG", "Krew", file));
  BodiesOn[0] = ReadOnOff(IniRead("CONFIG", "Ciala", file));
  MusicOn = ReadOnOff(IniRead("CONFIG", "Muzyka", file));
  SavePasswordOn = ReadOnOff(IniRead("CONFIG", "SavePassword", file));
  WsadOn = ReadOnOff(IniRead("CONFIG", "WSAD", file));
  LoadSavedAccount();
}

bool IniWrite(const std::string& section, const std::string& key, const std::string& value, const fs::path& file) {
  return platform::profileWrite(file, section, key, value);
}

std::string IniRead(const std::string& section, const std::string& key, const fs::path& file) {
  return platform::profileRead(file, section, key);
}

bool WriteIniValue(const fs::path& file, const std::string& section, const std::string& key, const std::string& value) {
  return IniWrite(section, key, value, file);
}

std::string ReadIniValue(const fs::path& file, const std::string& section, const std::string& key) {
  return IniRead(section, key, file);
}

bool FileExists(const std::string& name) {
  auto path = platform::resolveInProgramFolder(name);
  if (!path || platform::isHiddenName(*path)) return false;
  std::error_code ec;
  return fs::is_regular_file(*path, ec);
}

bool FileExistsRel(const std::string& name) {
  auto path = platform::resolveInProgramFolder(name);
  if (!path) return false;
  std::error_code ec;
  const auto status = fs::status(*path, ec);
  return !ec && fs::exists(status) && !fs::is_directory(status);
}
