// Reading the update list and the checks its rows must pass before the
// updater acts on them. The list comes from outside: every location, address
// and number in it is checked here, once, and the wizard uses only the
// results.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QUrl;

namespace updater {

// The list's path on the update host.
inline constexpr const char* UpdateListPath = "/update/updates.txt";
inline constexpr int MaxUpdateCount = 10000;

// The update host: the setting, or for tests a loopback host named in the
// environment variable TARVOLIS_UPDATE_HOST (any other value there is ignored).
std::string updateHost();
std::string updateListAddress();

// Whether the updater may fetch the address: https, or plain http when the
// host is a loopback host or the setting allows http.
bool isAllowedAddress(std::string_view address);
// The same rule for an address already parsed (a redirect's target).
bool isAllowedUrl(const QUrl& url);

// Count as the list gives it: a whole decimal number from 0 to MaxUpdateCount,
// otherwise nullopt (the list is unreadable).
std::optional<int> parseUpdateCount(std::string_view text);

// 32 hexadecimal digits.
bool isWellFormedDigest(std::string_view digest);

// The file a location names (Windows-1250, beginning with a backslash), inside
// the program folder: separators turned to "/", existing components matched
// regardless of case, symlinks resolved. Nullopt when it is empty, absolute,
// has a drive letter, "..", an empty or "." component or a control
// character, fills the whole length the list's reader gives (it may have been
// cut short, naming another file), or would end up outside the program folder.
std::optional<std::filesystem::path> resolveUpdateLocation(std::string_view location);

// The same resolution for the many locations of one list: the program
// folder's real path is found once, each folder's names are listed once, and
// a path without links costs a look-up a part.
class LocationResolver {
 public:
  LocationResolver();
  std::optional<std::filesystem::path> resolve(std::string_view location);

 private:
  // The first name of each case-folded name in a folder's listing order, and
  // any later ones after it.
  using Listing = std::unordered_map<std::string, std::vector<std::string>>;
  const std::string* entryNamed(const std::filesystem::path& folder, const std::string& name);

  std::optional<std::filesystem::path> programFolder_;
  std::unordered_map<std::string, Listing> listings_;  // by the folder's path
};

// Creates the missing folders above a resolved file, checking again that they
// stay inside the program folder; false when that fails.
bool ensureParentFolders(const std::filesystem::path& file);

// Replaces target by a copy of source through a temporary file in the
// target's folder, renamed over it, keeping the target's permission bits.
bool replaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace updater
