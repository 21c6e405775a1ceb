// Resident memory that a hostile stream costs at the client's caps: a
// "maxinfo" at every cap, then player data for every slot, then every entry
// of every definition table used, as the editors' packets will use them.
// `maxinfo_memory Shop` shows what one table costs at its cap. Prints the
// figures; not a timed benchmark.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/modTypes.h"
#include "dispatch/game_limits.h"
#include "dispatch/modHandleData.h"
#include "mainwindow/client_state.h"
#include "bench_build.h"

namespace {

// Skips the six characters of "VmRSS:"; stol then passes over the blanks and stops before the
// unit. Gives -1 when there is no such line.
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Puts a null before each field and no end marker after the last: name "37" with fields "1" and
// "0" becomes 123437, null, 1, null, 0. The null is built by count because a "\0" literal would
// append nothing.
std::string packet(const std::string& name, const std::vector<std::string>& fields) {
  std::string out = "1234" + name;
  for (const auto& f : fields) out += std::string(1, '\0') + f;
  return out;
}

template <typename Table>
void useEvery(Table& table) {
  // The value is dropped; the indexing itself is the use whose memory is measured.
  for (size_t i = 0; i < table.size(); ++i) table[i];
}

struct OneTable {
  const char* name;
  // Points at the global limit, so that the table picked by name can have its own limit raised and
  // no other.
  int32_t* limit;
  int32_t cap;
};

}  // namespace

int main(int argc, char** argv) {
  bench::printBuild("maxinfo_memory");
  // Must come before the QApplication, which picks its platform plugin as it is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  using namespace dispatch;
  ResetClientState();
  // Taken after Qt has started and the state is reset, so neither counts in the differences below.
  const long start = residentKb();
  if (argc > 1) {
    const OneTable tables[] = {{"Player", &MaxPlayers, PlayersCap},         {"Item", &MaxItems, DefinitionsCap},
                               {"Npc", &MaxNpcs, DefinitionsCap},           {"Shop", &MaxShops, DefinitionsCap},
                               {"Spell", &MaxSpells, DefinitionsCap},       {"ServerMap", &MaxMaps, DefinitionsCap},
                               {"MapItem", &MaxMapItems, MapItemsCap},      {"Element", &MaxElements, DefinitionsCap},
                               {"Emoticons", &MaxEmoticons, DefinitionsCap}};
    for (const OneTable& t : tables) {
      if (std::strcmp(argv[1], t.name) != 0) continue;
      *t.limit = t.cap;
      // Comes after the limit is raised, since the tables are made to the limits in force.
      core::createLimitTables();
      std::printf("%-10s %8ld kB\n", t.name, residentKb() - start);
    }
    return 0;
  }

  const std::string caps[] = {std::to_string(PlayersCap), std::to_string(DefinitionsCap), std::to_string(MapItemsCap),
                              std::to_string(PartyMembersCap)};
  HandleData(packet("maxinfo", {"Tarvolis", caps[0], caps[1], caps[1], caps[1], caps[1], caps[1], caps[2], "0", "0",
                                caps[1], caps[1], "1", "0", "0", "0", "0", caps[3]}));
  std::printf("maxinfo at the caps:        %8ld kB\n", residentKb() - start);

  // Slots count from 1, and the limit is read only after "maxinfo" has been handled.
  for (int32_t p = 1; p <= MaxPlayers; ++p) {
    std::vector<std::string> fields(55, "0");
    fields[0] = std::to_string(p);
    fields[1] = "Gracz" + std::to_string(p);
    // Thirty characters are more than libstdc++ keeps inside a string object, so such a string
    // needs heap memory of its own.
    fields[9] = std::string(30, 'g');
    fields[24] = std::string(30, 's');
    HandleData(packet("37", fields));
    HandleData(packet("dodatkoweinfo", {std::to_string(p), "1", std::string(30, 's')}));
  }
  // Each of these figures is counted from the same start, so they add up step by step; the last
  // line gives the whole process.
  std::printf("and every player's data:    %8ld kB\n", residentKb() - start);

  useEvery(Item);
  useEvery(Npc);
  useEvery(Shop);
  useEvery(Spell);
  useEvery(Element);
  useEvery(Emoticons);
  std::printf("and every definition used:  %8ld kB (ServerMap, which nothing uses, left out)\n", residentKb() - start);
  std::printf("process:                    %8ld kB\n", residentKb());
  return 0;
}
