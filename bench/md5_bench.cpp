// MD5 of a 200 MB file: MD5Hash::HashFile against the system's md5sum on the
// same file in the same run. The file is made once and removed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "updater/MD5Hash.h"
#include "bench_build.h"

namespace fs = std::filesystem;

namespace {

// Not a whole number of blocks: 190 of 1,048,576 bytes make 199,229,440, and the last write is cut
// to the 770,560 left.
constexpr std::size_t FileSize = 200u * 1000u * 1000u;

// The first call writes the file and later ones only return its path. The process id in the name
// keeps runs at the same time apart.
const fs::path& benchFile() {
  static const fs::path path = [] {
    fs::path p = fs::temp_directory_path() / ("tarvolis-md5-bench-" + std::to_string(getpid()) + ".bin");
    std::ofstream out(p, std::ios::binary);
    std::vector<char> block(1 << 20);
    unsigned state = 12345;
    for (std::size_t written = 0; written < FileSize; written += block.size()) {
      // The fixed seed gives the same bytes every run. The top byte is taken because the low bits
      // of such a generator repeat after short periods.
      for (auto& c : block) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
      out.write(block.data(), static_cast<std::streamsize>(std::min(block.size(), FileSize - written)));
    }
    // Leaving the lambda closes the stream, so the buffered end is written before anyone gets the
    // path.
    return p;
  }();
  return path;
}

void BM_MD5Hash_HashFile(benchmark::State& state) {
  MD5Hash md5;
  for (auto _ : state) benchmark::DoNotOptimize(md5.HashFile(benchFile()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileSize));
}

void BM_md5sum(benchmark::State& state) {
  // The quotes keep a temporary path with spaces one argument to the shell.
  const std::string command = "md5sum '" + benchFile().string() + "'";
  for (auto _ : state) {
    // Starting the shell and md5sum falls inside the timing.
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
      state.SkipWithError("md5sum did not start");
      return;
    }
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) benchmark::DoNotOptimize(line);
    // The output has been read to its end by now; pclose waits for the command and gives its exit
    // status, so a failed run is not timed as a hash.
    if (pclose(pipe) != 0) {
      state.SkipWithError("md5sum failed");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * FileSize));
}

// Wall time for both, because md5sum works in a child process whose processor time is not in this
// one's.
BENCHMARK(BM_MD5Hash_HashFile)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_md5sum)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  bench::printBuild("md5_bench");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Makes the file now, so that writing it is not charged to the first benchmark.
  benchFile();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove(benchFile(), ec);
  return 0;
}
