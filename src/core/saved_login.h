// The login remembered between runs: the name in config.ini (CONFIG,
// Account), the password in Data/data1.kvx sealed for the user
// (platform::protectData). Files that older clients wrote in the scrambled
// layout are still read; the next save writes the sealed form.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The password as typed; the login screen's field shows one bullet per byte.
extern std::string SavedPassword;

// Fills the login screen's name and password fields while SavePasswordOn is set.
void LoadSavedAccount();
// The password file into SavedPassword; anything unreadable gives no password.
void LoadSavedPassword();
// Readies the in-memory record of the password before it is read or written.
void PrepareSavedPassword();
// SavedPassword sealed into the password file, replacing it whole.
void SaveSavedPassword();

namespace core {

// What a sealed password file starts with. Read as the old layout's 16-bit
// length it would announce a 22,100-byte password, which no old file holds.
inline constexpr std::string_view SealedPasswordMarker = "TVPW\x01";

std::filesystem::path savedPasswordFile();

}  // namespace core
