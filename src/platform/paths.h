// The program folder and file names under it. Names in the system's own form
// use "\" and any letter case ("GFX" and "gfx" are one folder); on Linux the
// separator becomes "/" and existing files and folders are found whatever
// their case, always under the program folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The folder of the running program; tests may point it elsewhere.
std::filesystem::path programFolder();
void setProgramFolder(const std::filesystem::path& folder);

// "\" -> "/".
std::string normalizeSeparators(std::string_view name);

// A name relative to the program folder (Windows-1250, either separator):
// each existing component is matched regardless of letter case; the first
// missing one and those after it are kept as written. Absolute names and ".."
// components are refused (nullopt), so a name never leaves the folder.
std::optional<std::filesystem::path> resolveUnder(const std::filesystem::path& base, std::string_view name);
// Whether two names as the disk holds them (UTF-8) are one name whatever
// their letter case: the match resolveUnder makes.
bool sameNameNoCase(std::string_view a, std::string_view b);
std::optional<std::filesystem::path> resolveInProgramFolder(std::string_view name);

// The path to use for a name under the program folder; when the name is
// refused it gives a path that does not exist, so opening it simply fails.
std::filesystem::path programPath(std::string_view name);

// Creates the folder under the program folder unless one of that name exists
// in any letter case; returns the folder used.
std::optional<std::filesystem::path> ensureFolder(std::string_view name);

bool isHiddenName(const std::filesystem::path& path);

}  // namespace platform
