// The server's "mapdata" for a 100 x 100 map: split into fields, read into a
// map record, put into the store and saved to its file.
#include <benchmark/benchmark.h>

#include "bench_build.h"
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/modDatabase.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "net/modClientTCP.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace {

// The packet as HandleData takes it: seed, name and fields, no end marker.
std::string inboundMapData() {
  // A 100 x 100 map whose fields vary by position, so that the packet carries numbers of different
  // lengths.
  MapRec m;
  m.Name = core::fixedText("Wielka puszcza", 40);
  m.Revision = 4;
  m.MaxX = m.MaxY = 99;
  m.CreateGrid(100, 100);
  for (int y = 0; y <= 99; ++y)
    for (int x = 0; x <= 99; ++x) {
      TileRec& t = m.Tile(x, y);
      t.Ground = 1000 + x * 100 + y;
      t.Mask = (x * 7 + y) % 300;
      // Set on one diagonal in three: (0, 0) gives 245, (1, 0) and (1, 1) give 0.
      t.Fringe = (x + y) % 3 ? 0 : 245;
      t.Type = static_cast<uint8_t>((x * y) % 20);
      t.Light = (x + 2 * y) % 50;
      t.GroundSet = static_cast<uint8_t>(x % 23);
      t.MaskSet = static_cast<uint8_t>(y % 23);
    }
  std::string packet = net::mapDataPacket(7, m);
  // The packet ends in its marker; HandleData is given it without that, behind a four-character
  // seed.
  packet.pop_back();
  return "1234" + packet;
}

void MapData100x100(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "tarvolis-bench-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const fs::path folder = mkdtemp(name.data());
  platform::setProgramFolder(folder);
  fs::create_directories(folder / "maps");
  core::createMapStore();
  // Built before the loop, so packing the map is not timed.
  const std::string packet = inboundMapData();
  for (auto _ : state) {
    HandleData(packet);
    benchmark::DoNotOptimize(Map[7].Tile(99, 99).Ground);
  }
  // Tile (99, 99) was sent as 1000 + 9900 + 99 = 10999. Any other value here means the packet did
  // not reach map 7, and the timings would be of something else.
  if (Map[7].Tile(99, 99).Ground != 1000 + 99 * 100 + 99) state.SkipWithError("the map was not applied");
  std::error_code ec;
  fs::remove_all(folder, ec);
}
// Each of the ten repetitions gives one value to the added "min", so its vector is not empty.
// Single repetitions are not listed, only the aggregates.
BENCHMARK(MapData100x100)
    ->Name("mapdata")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  bench::printBuild("mapdata_bench");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
