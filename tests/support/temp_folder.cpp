#include "support/temp_folder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/paths.h"

namespace fs = std::filesystem;

namespace testsupport {

TempProgramFolder::TempProgramFolder() {
  std::string pattern = (fs::temp_directory_path() / "tarvolis-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data())) throw std::runtime_error("mkdtemp failed");
  path_ = name.data();
  previous_ = platform::programFolder();
  platform::setProgramFolder(path_);
}

TempProgramFolder::~TempProgramFolder() {
  platform::setProgramFolder(previous_);
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

void TempProgramFolder::write(const std::string& name, const std::string& bytes) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream out(path_ / name, std::ios::binary);
  out << bytes;
}

std::string TempProgramFolder::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace testsupport
