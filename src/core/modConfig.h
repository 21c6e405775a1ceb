// config.ini, the option flags read from it at start-up, and the INI and
// file-existence routines that all three programs share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Option flags (read once by LoadConfig).
struct ConfigOptions {
  bool FullScreen = true;
  uint8_t ViewRange = 0;
  bool SoundOn = false;
  bool ShadowsOn = false;
  bool WeatherOn[2] = {false, false};
  bool OldComputer = false;
  bool BloodOn = false;
  bool BodiesOn[2] = {false, false};
  bool MusicOn = false;
  bool SavePasswordOn = false;
  bool WsadOn = false;
  bool ShowWornItems = false;
  bool SpellAnimOn = false;
  bool operator==(const ConfigOptions&) const = default;
};

namespace core {
extern ConfigOptions config;
// The options as at program start, before config.ini was read.
void resetConfig();
}  // namespace core

inline bool& FullScreen = core::config.FullScreen;
inline uint8_t& ViewRange = core::config.ViewRange;
inline bool& SoundOn = core::config.SoundOn;
inline bool& ShadowsOn = core::config.ShadowsOn;
inline bool (&WeatherOn)[2] = core::config.WeatherOn;
inline bool& OldComputer = core::config.OldComputer;
inline bool& BloodOn = core::config.BloodOn;
inline bool (&BodiesOn)[2] = core::config.BodiesOn;
inline bool& MusicOn = core::config.MusicOn;
inline bool& SavePasswordOn = core::config.SavePasswordOn;
inline bool& WsadOn = core::config.WsadOn;
inline bool& ShowWornItems = core::config.ShowWornItems;
inline bool& SpellAnimOn = core::config.SpellAnimOn;

// The program folder's config.ini.
std::filesystem::path ConfigFile();

// Ends by LoadSavedAccount (core/saved_login.h).
void LoadConfig();

// Writes one value. Reports whether the file took it.
bool IniWrite(const std::string& section, const std::string& key, const std::string& value,
              const std::filesystem::path& file);
// Empty when the file, the section or the key is missing; at most 254 characters.
std::string IniRead(const std::string& section, const std::string& key, const std::filesystem::path& file);

bool WriteIniValue(const std::filesystem::path& file, const std::string& section, const std::string& key,
                   const std::string& value);
std::string ReadIniValue(const std::filesystem::path& file, const std::string& section, const std::string& key);

// A name relative to the program folder: an ordinary, not hidden file.
bool FileExists(const std::string& name);
// Anything under that name but a folder, hidden files included.
bool FileExistsRel(const std::string& name);

// Reads an on/off key: the leading number, rounded half to even; not 0 is on.
bool ReadOnOff(const std::string& text);
