// Small secrets sealed for the signed-in user: an authenticated cipher under
// a random key that only this user can read, kept in the user's configuration
// folder. What one user sealed, another user (or another key) cannot open.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// $XDG_CONFIG_HOME/<program folder>, or ~/.config/<program folder>.
std::filesystem::path userConfigFolder();
// The key file inside it.
std::filesystem::path userKeyFile();

// The sealed bytes; made with the user's key, which is created on first use.
// nullopt when no key can be had.
std::optional<std::string> protectData(std::string_view plain);
// The plain bytes; nullopt when there is no key or the bytes were not sealed
// with it (another key, cut short, changed).
std::optional<std::string> unprotectData(std::string_view sealed);

}  // namespace platform
