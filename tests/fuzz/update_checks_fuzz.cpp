// Arbitrary text through the checks the update list's rows must pass: the
// count, the digest, the address rule and the location inside the program
// folder, which holds a few files, a folder in other letter case and links
// that lead out of it.
#include <QDir>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/paths.h"
#include "updater/update_list.h"

namespace fs = std::filesystem;

namespace {

fs::path folder;

bool strictlyInside(const fs::path& path) {
  auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return f == folder.end() && p != path.end();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static QTemporaryDir outside(QDir::tempPath() + "/update_checks_fuzz-XXXXXX");
  const fs::path base = outside.path().toStdString();
  folder = base / "Tarvolis";
  fs::create_directories(folder / "GFX" / "tiles");
  fs::create_directories(base / "elsewhere");
  std::ofstream(folder / "game.kvx") << "x";
  std::ofstream(folder / "GFX" / "tiles" / "1.kvx") << "x";
  std::error_code ec;
  fs::create_directory_symlink(base / "elsewhere", folder / "out", ec);
  fs::create_symlink(base / "elsewhere" / "missing", folder / "dangling", ec);
  folder = fs::canonical(folder);
  platform::setProgramFolder(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (const auto count = updater::parseUpdateCount(text)) {
    if (*count < 0 || *count > updater::MaxUpdateCount) std::abort();
    for (char c : text)
      if (c < '0' || c > '9') std::abort();
  }
  if (updater::isWellFormedDigest(text) && text.size() != 32) std::abort();
  updater::isAllowedAddress(text);

  if (const auto file = updater::resolveUpdateLocation(text)) {
    if (!strictlyInside(*file)) std::abort();
    // Nothing on the way to it, nor the file itself, is a link.
    fs::path step = folder;
    for (auto it = std::next(file->begin(), std::distance(folder.begin(), folder.end())); it != file->end(); ++it) {
      step /= *it;
      std::error_code ec;
      if (fs::is_symlink(fs::symlink_status(step, ec))) std::abort();
    }
  }
  return 0;
}
