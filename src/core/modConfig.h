// config.ini, the option flags read from it at start-up, and the INI and
// file-existence routines that all three programs share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Option flags (read once by LoadConfig).
extern bool FullScreen;
extern uint8_t ViewRange;
extern bool SoundOn;
extern bool ShadowsOn;
extern bool WeatherOn[2];
extern bool OldComputer;
extern bool BloodOn;
extern bool BodiesOn[2];
extern bool MusicOn;
extern bool SavePasswordOn;
extern bool WsadOn;
extern bool ShowWornItems;
extern bool SpellAnimOn;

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
