// Start-up's map work: the store of 45 maps of 100 x 100 cells loaded from
// their files.
#include <benchmark/benchmark.h>

#include "bench_build.h"
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/modConfig.h"
#include "core/modDatabase.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

// The constructor writes every map of the store to its own file in a fresh temporary folder, so
// the timed loop has files to load; the destructor removes the folder once the timing is over.
class MapFolder {
 public:
  MapFolder() {
    std::string pattern = (fs::temp_directory_path() / "tarvolis-bench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp overwrites the six Xs in place, so it needs a writable, null-terminated buffer.
    path_ = mkdtemp(name.data());
    platform::setProgramFolder(path_);
    fs::create_directories(path_ / "Maps");
    core::createMapStore();
    for (int n = 1; n <= MaxMapStore; ++n) {
      MapRec& m = Map[n];
      m.Revision = n;
      // MaxX and MaxY are the last indexes, while CreateGrid takes counts: 99 goes with 100.
      m.MaxX = m.MaxY = 99;
      m.CreateGrid(100, 100);
      for (int x = 0; x <= 99; ++x)
        for (int y = 0; y <= 99; ++y) m.Tile(x, y).Ground = x * 100 + y;
      SaveMap(n, "");
    }
  }
  ~MapFolder() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }

 private:
  fs::path path_;
};

void LoadFortyFiveMaps(benchmark::State& state) {
  MapFolder folder;
  for (auto _ : state) {
    // Made anew inside the loop, so its cost counts in each timing.
    core::createMapStore();
    for (int n = 1; n <= MaxMapStore; ++n)
      if (FileExists("maps\\map" + std::to_string(n) + ".dat")) LoadMap(n, "");
    benchmark::DoNotOptimize(Map[MaxMapStore].Tile(99, 99).Ground);
  }
}
BENCHMARK(LoadFortyFiveMaps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::printBuild("core_map_bench");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
