/*
 * Points the platform's program folder at a new temporary one while an object lives, then restores
 * the previous folder, so nested objects must end in reverse order.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/files.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace testsupport {

fs::path makeTempFolder(const std::string& stem) {
  std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
  // mkdtemp replaces the X's inside `pattern` itself, so on success the string holds the real
  // path.
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

std::string readFile(const fs::path& path) { return platform::readWholeFile(path).value_or(std::string()); }

TempProgramFolder::TempProgramFolder() {
  path_ = makeTempFolder("tarvolis-test");
  if (path_.empty()) throw std::runtime_error("mkdtemp failed");
  previous_ = platform::programFolder();
  platform::setProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
  platform::setProgramFolder(previous_);
  std::error_code ec;
  // Removal needs the owner's rights on the folder, which a test may have taken away; `ec` keeps
  // failures from throwing out of the destructor.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void TempProgramFolder::write(const std::string& name, const std::string& bytes) const {
  // A stream makes no folders, so "sfx/a.wav" needs "sfx" made first.
  fs::create_directories((path_ / name).parent_path());
  std::ofstream out(path_ / name, std::ios::binary);
  out << bytes;
}

std::string TempProgramFolder::read(const std::string& name) const { return readFile(path_ / name); }

}  // namespace testsupport
