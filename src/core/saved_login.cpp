/*
 * Moves the remembered login between disk and the login screen. Loading takes the name from the
 * ini file and the password from its own file, which is either sealed behind a marker or in the
 * older scrambled layout; both end up in SavedPassword, and the screen gets only bullets. Saving
 * seals SavedPassword and writes the sealed form alone.
 */
#include "core/saved_login.h"

#include <QLoggingCategory>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "core/password_scrambler.h"
#include "platform/codepage.h"
#include "platform/data_protection.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

Q_LOGGING_CATEGORY(lcSavedLogin, "tarvolis.savedlogin", QtWarningMsg)

std::string SavedPassword;

namespace core {

std::filesystem::path savedPasswordFile() { return platform::programPath("Data\\data1.kvx"); }

}  // namespace core

namespace {

// The old layout: a 16-bit little-endian length, then that many scrambled
// bytes; whatever follows was left by a longer password.
std::string readScrambled(const std::string& bytes) {
  if (bytes.size() < 2) return {};
  // The bytes go through unsigned char so that one of 0x80 or more cannot sign-extend: C8 00 gives
  // 200.
  const size_t n = static_cast<unsigned char>(bytes[0]) | static_cast<size_t>(static_cast<unsigned char>(bytes[1]))
                                                              << 8;
  // With n = 3 the file needs at least 5 bytes; a shorter one counts as cut and gives no password.
  if (n == 0 || bytes.size() < 2 + n) return {};
  return DecodeSavedPassword(bytes.substr(2, n));
}

}  // namespace

void LoadSavedAccount() {
  if (!SavePasswordOn) return;
  GuiElement[menu::LoginName].Caption = platform::trim(IniRead("CONFIG", "Account", ConfigFile()));
  LoadSavedPassword();
  const std::string bullet = platform::cp("•");
  // Bullets are appended, so the field must be empty beforehand to show one per byte.
  for (size_t i = 0; i < SavedPassword.size(); ++i) GuiElement[menu::LoginPassword].Caption += bullet;
}

void PrepareSavedPassword() { SavedPassword.clear(); }

void LoadSavedPassword() {
  SavedPassword.clear();
  const auto bytes = platform::readWholeFile(core::savedPasswordFile());
  if (!bytes || bytes->empty()) return;
  const std::string_view marker = core::SealedPasswordMarker;
  if (bytes->starts_with(marker)) {
    // Another user's key, a changed or a cut file: no password, no message.
    if (auto plain = platform::unprotectData(std::string_view(*bytes).substr(marker.size()))) SavedPassword = *plain;
    // A sealed file never falls through to the old layout, even when unsealing fails.
    return;
  }
  SavedPassword = readScrambled(*bytes);
}

void SaveSavedPassword() {
  // Sealing comes before any file access, so a failure here leaves the disk untouched.
  const auto sealed = platform::protectData(SavedPassword);
  if (!sealed) {
    // Never written in the clear; the file keeps what it held.
    qCWarning(lcSavedLogin) << "The password cannot be remembered: no key in" << platform::userConfigFolder().c_str();
    return;
  }
  const std::string bytes = std::string(core::SealedPasswordMarker) + *sealed;
  platform::ensureFolder("Data");
  if (!platform::writeFileAtomic(core::savedPasswordFile(), bytes,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write))
    qCWarning(lcSavedLogin) << "The password file cannot be written:" << core::savedPasswordFile().c_str();
}
