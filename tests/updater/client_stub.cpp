// Stands in for the game client: writes the folder it was started in into
// client_started.txt beside its own program file, then ends.
#include <unistd.h>

#include <filesystem>
#include <fstream>

int main() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return 1;
  const auto cwd = std::filesystem::current_path(ec);
  std::ofstream(self.parent_path() / "client_started.txt.part") << cwd.string();
  // Renamed into place so a reader never sees half of it.
  std::filesystem::rename(self.parent_path() / "client_started.txt.part", self.parent_path() / "client_started.txt",
                          ec);
  return ec ? 1 : 0;
}
