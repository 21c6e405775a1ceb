/*
 * Encrypts and authenticates byte strings with libsodium under one key per user, stored in a file
 * in the configuration folder. Sealing makes that key when none can be read, while opening only
 * reads it, so data sealed under a lost key stays closed. Sealed data is the nonce followed by the
 * box, and failures come back as an empty optional.
 */
#include "platform/data_protection.h"

#include <sodium.h>

#include <cstdlib>
#include <system_error>

#include "platform/files.h"
#include "tarvolis_settings.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr const char* KeyFileName = "password.key";

// sodium_init gives 1 when already initialised, so only negative results are failures.
bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::optional<std::string> readKey() {
  auto key = readWholeFile(userKeyFile());
  if (!key || key->size() != crypto_secretbox_KEYBYTES) return std::nullopt;
  return key;
}

// A new key goes in under its final name only if none is there yet, so two
// programs starting at once agree on one key.
std::optional<std::string> createKey() {
  std::error_code ec;
  const fs::path folder = userConfigFolder();
  // Errors here are ignored: a folder that cannot be used shows when no key file turns up below.
  fs::create_directories(folder, ec);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  std::string key(crypto_secretbox_KEYBYTES, '\0');
  randombytes_buf(key.data(), key.size());
  const bool placed = writeFileAtomic(userKeyFile(), key, fs::perms::owner_read | fs::perms::owner_write, false);
  sodium_memzero(key.data(), key.size());
  // Not placed but present means another program came first. The key is then read from the file,
  // so its key is used, not the one generated here.
  if (!placed && !fs::exists(userKeyFile(), ec)) return std::nullopt;
  return readKey();
}

}  // namespace

fs::path userConfigFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  fs::path base;
  // A relative path in the variable is ignored, as if it were unset.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : ".") / ".config";
  }
  return base / settings::UserConfigFolder;
}

fs::path userKeyFile() { return userConfigFolder() / KeyFileName; }

std::optional<std::string> protectData(std::string_view plain) {
  if (!sodiumReady()) return std::nullopt;
  auto key = readKey();
  if (!key) key = createKey();
  if (!key) return std::nullopt;
  std::string out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(out.data());
  // Fresh for each call, since a nonce must not repeat under one key. It is stored in front
  // because opening needs it: 5 plain bytes become 24 + 16 + 5 = 45.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                        plain.size(), nonce, reinterpret_cast<const unsigned char*>(key->data()));
  sodium_memzero(key->data(), key->size());
  return out;
}

std::optional<std::string> unprotectData(std::string_view sealed) {
  if (!sodiumReady()) return std::nullopt;
  // Shorter input would make the unsigned subtractions below wrap around; exactly 40 bytes is a
  // sealed empty string.
  if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
  auto key = readKey();
  if (!key) return std::nullopt;
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data());
  const size_t boxSize = sealed.size() - crypto_secretbox_NONCEBYTES;
  std::string plain(boxSize - crypto_secretbox_MACBYTES, '\0');
  const int failed =
      crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
                                 boxSize, nonce, reinterpret_cast<const unsigned char*>(key->data()));
  sodium_memzero(key->data(), key->size());
  // A different key or any changed byte fails the authentication, and nothing of the text is
  // returned.
  if (failed != 0) return std::nullopt;
  return plain;
}

}  // namespace platform
