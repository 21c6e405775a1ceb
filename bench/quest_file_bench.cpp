// The quest file's two heavy uses: the upload of a whole quest (all 3,806
// keys holding a value) to a server on this machine, and the 230 keys of a
// downloaded quest, one "wyslijzadanie" each as the server sends them, until
// the file holds them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dispatch/modHandleData.h"
#include "net/modClientTCP.h"
#include "platform/paths.h"
#include "quest/quest_file.h"
#include "quest/quest_upload.h"
#include "support/loopback.h"  // tests/
#include "testserver/test_server.h"

namespace fs = std::filesystem;

namespace {

fs::path benchFolder() {
  std::string pattern = (fs::temp_directory_path() / "tarvolis-quest-bench-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const fs::path folder = mkdtemp(name.data());
  platform::setProgramFolder(folder);
  fs::create_directories(folder / "Data");
  return folder;
}

void QuestUploadWholeFile(benchmark::State& state) {
  const fs::path folder = benchFolder();
  testserver::TestServer server;
  if (!server.listen() || !testsupport::connectToTestServer(server)) {
    state.SkipWithError("no connection to the test server");
    return;
  }
  // The whole file written at once, as a long editing would leave it.
  std::string file = "[Quest]\r\nNazwa=Zadanie\r\n";
  for (const char* k : {"Nagroda_Przedmiot", "Nagroda_Ilosc", "Nagroda_Doswiadczenie", "PoczatkowyNPC", "Autor"})
    file += std::string(k) + "=1\r\n";
  for (int i = 1; i <= quest::QuestStages; ++i) {
    for (const char* s : quest::StageSuffixes) file += quest::stageKey(i, s) + "=2\r\n";
    for (int j = 1; j <= quest::QuestDialogs; ++j)
      for (const char* p : quest::DialogPieces) file += quest::dialogKey(i, p, j) + "=3\r\n";
  }
  std::ofstream(quest::questFile(), std::ios::binary) << file;
  size_t packets = 0;
  for (auto _ : state) {
    if (!SendQuestFile(0, "", "")) state.SkipWithError("the upload did not go");
    state.PauseTiming();
    server.waitForPackets(3806, 5000);
    packets = server.received().size();
    server.clearReceived();
    state.ResumeTiming();
  }
  if (packets != 3806) state.SkipWithError("the server did not get every key");
  Socket().close();
  std::error_code ec;
  fs::remove_all(folder, ec);
}

void QuestDownload230Keys(benchmark::State& state) {
  const fs::path folder = benchFolder();
  std::vector<std::string> packets;
  for (int k = 1; k <= 230; ++k)
    packets.push_back(std::string("1234wyslijzadanie") + '\0' + "Etap1_Pytanie_Dialog" + std::to_string(k) + '\0' +
                      "Witaj, wedrowcze numer " + std::to_string(k));
  for (auto _ : state) {
    state.PauseTiming();
    quest::deleteQuestFile();
    state.ResumeTiming();
    for (const std::string& p : packets) HandleData(p);
    // Once the packets are handled the file holds them all.
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(quest::readText("Etap1_Pytanie_Dialog230"));
  }
  if (quest::readText("Etap1_Pytanie_Dialog230").empty()) state.SkipWithError("the keys did not reach the file");
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace

BENCHMARK(QuestUploadWholeFile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(QuestDownload230Keys)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
