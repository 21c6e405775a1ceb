// The updater's list step: the wizard reading a downloaded list of 500, 2,000
// and 10,000 rows (10,000 is the most Count may give) into its file table and
// checking each file, beside one read of the whole list file as the INI
// routine does it for a single key. The files the list names are missing from
// the program folder, as on a first install, so every row is marked.
//
// At its end the bench prints the step's growth (10,000 rows against 2,000),
// and the 10,000-row step and its reading of the list against one read of the
// whole file, all from this one run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench_build.h"
#include "core/modConfig.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "updater/frmMain.h"

namespace fs = std::filesystem;

namespace {

fs::path benchFolder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "tarvolis-update-list-bench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const fs::path made = mkdtemp(name.data());
    platform::setProgramFolder(made);
    return made;
  }();
  return folder;
}

// The list as an update server writes it: the five sections in turn, each
// with every file's key.
std::string listText(int rows) {
  std::string text = "[List]\r\nCount=" + std::to_string(rows) + "\r\n";
  const char* sections[] = {"UpdateNAME", "UpdateDESCRIPTION", "UpdateLOCATION", "UpdateADDRESS", "ProcessName"};
  for (const char* section : sections) {
    text += std::string("[") + section + "]\r\n";
    const std::string name = section;
    for (int i = 1; i <= rows; ++i) {
      const std::string n = std::to_string(i);
      std::string value;
      if (name == "UpdateNAME") value = "Plik gry numer " + n;
      if (name == "UpdateDESCRIPTION") value = "0123456789ABCDEF0123456789ABCDEF";
      if (name == "UpdateLOCATION") value = "\\Data\\pliki\\plik" + n + ".dat";
      if (name == "UpdateADDRESS") value = "https://aktualizacje.example/update/pliki/plik" + n + ".dat";
      if (name == "ProcessName") value = i % 100 == 0 ? "game.kvx" : "";
      text += "C:" + n + "=" + value + "\r\n";
    }
  }
  text += "[UpdateMessage]\r\nMessage=Nowe mapy i przedmioty.\r\n";
  return text;
}

void writeList(const std::string& text) { std::ofstream(benchFolder() / "~update.tmp", std::ios::binary) << text; }

void ListStep(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string text = listText(rows);
  platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return int(platform::MbOk); });
  int marked = 0;
  for (auto _ : state) {
    frmMain window;  // its load deletes a list left from before
    window.endProgram = [] {};
    window.tmrDownloadUpdates->stop();
    window.WizardState = 1;
    writeList(text);
    const auto start = std::chrono::steady_clock::now();
    window.CheckUpdateList();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    marked = window.markedRows();
  }
  platform::setMessageBoxHandler({});
  if (marked != rows) state.SkipWithError("the step did not mark every missing file");
}

// One look-up as the INI routine makes it, of a key the file does not have:
// the whole file read and split once.
void ReadWholeList(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  writeList(listText(rows));
  const fs::path file = benchFolder() / "~update.tmp";
  for (auto _ : state) benchmark::DoNotOptimize(IniRead("ProcessName", "C:0", file));
}

// The step's own reading of the list: the file read once and every row's
// five values looked up in it.
void ReadListOnce(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  writeList(listText(rows));
  const fs::path file = benchFolder() / "~update.tmp";
  const char* sections[] = {"UpdateNAME", "UpdateDESCRIPTION", "UpdateLOCATION", "UpdateADDRESS", "ProcessName"};
  for (auto _ : state) {
    const platform::ProfileFile list(file);
    size_t bytes = 0;
    for (const char* section : sections) {
      const platform::ProfileFile::Section& values = list.section(section);
      for (int i = 1; i <= rows; ++i) bytes += values.value("C:" + std::to_string(i)).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}

BENCHMARK(ListStep)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ReadListOnce)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadWholeList)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each run's time by its name, for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred)
        times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  bench::printBuild("update_list_bench");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchFolder();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto& t = reporter.times;
  auto find = [&](const std::string& prefix) {
    for (const auto& [name, time] : t)
      if (name.rfind(prefix, 0) == 0) return time;
    return 0.0;
  };
  const double step10k = find("ListStep/10000"), step2k = find("ListStep/2000"), read10k = find("ReadWholeList/10000");
  const double once10k = find("ReadListOnce/10000");
  if (step10k > 0 && step2k > 0) std::printf("10,000-row step / 2,000-row step: %.2f (goal <= 6)\n", step10k / step2k);
  if (step10k > 0 && read10k > 0)
    std::printf("10,000-row step / one read of the whole list: %.2f (goal <= 3)\n", step10k / read10k);
  if (once10k > 0 && read10k > 0)
    std::printf("the step's reading of 10,000 rows / one read of the whole list: %.2f\n", once10k / read10k);
  std::error_code ec;
  fs::remove_all(benchFolder(), ec);
  return 0;
}
