// A fresh program folder for one test; removed afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// A new, empty folder under the system's temporary folder ("<stem>-XXXXXX");
// empty when none can be made.
std::filesystem::path makeTempFolder(const std::string& stem);

// The bytes of any file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

class TempProgramFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();
  TempProgramFolder(const TempProgramFolder&) = delete;
  TempProgramFolder& operator=(const TempProgramFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(const std::string& name) const { return path_ / name; }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace testsupport
