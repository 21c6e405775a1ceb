// The sample world's NPC definitions: one table that the map transfer ("19")
// and the NPC editor's "editnpc" answer both send from.
#pragma once

#include <string>
#include <vector>

namespace testserver {

struct SampleNpc {
  const char* name;  // UTF-8
  int sprite, tall, big, maxHp, standing, level;
  const char* attackSay;                // UTF-8
  int behavior;                         // 0 attack on sight, 1 when attacked, 4 guard
  int dropItem, dropValue, dropChance;  // the first drop slot
};

// How many NPCs the world's "maxinfo" allows.
constexpr int SampleNpcLimit = 50;
// NPCs 1 to this are defined.
int sampleNpcCount();
// NPC n, 1 to sampleNpcCount().
const SampleNpc& sampleNpc(int n);
// The fields of "editnpc": NPC n of the sample, or an empty record.
std::vector<std::string> sampleNpcEditFields(int n);

}  // namespace testserver
