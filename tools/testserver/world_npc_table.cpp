#include "testserver/world_npc_table.h"

#include <iterator>

#include "platform/codepage.h"
#include "platform/text.h"
#include "testserver/world_fields.h"

namespace testserver {

namespace {

const SampleNpc Npcs[] = {
    {"Szlam", 0, 1, 0, 60, 0, 2, "Bul bul!", 1, 1, 5, 2},
    {"Wilk", 1, 0, 1, 120, 0, 8, "Wrrr!", 0, 0, 0, 0},
    {"Niedźwiedź", 2, 0, 1, 400, 0, 25, "Grrr!", 0, 3, 1, 10},
    {"Strażnik", 3, 1, 0, 300, 1, 40, "Stój!", 4, 0, 0, 0},
};
const SampleNpc Empty = {"", 0, 0, 0, 0, 0, 0, "", 0, 0, 0, 0};

}  // namespace

int sampleNpcCount() { return static_cast<int>(std::size(Npcs)); }

const SampleNpc& sampleNpc(int n) { return n >= 1 && n <= sampleNpcCount() ? Npcs[n - 1] : Empty; }

std::vector<std::string> sampleNpcEditFields(int n) {
  const SampleNpc& d = sampleNpc(n);
  const bool known = n >= 1 && n <= sampleNpcCount();
  // Number, name, speech, sprite, spawn seconds, behaviour, sight.
  std::vector<std::string> f = {num(n),           platform::cp(d.name), platform::cp(d.attackSay),
                                num(d.sprite),    known ? "30" : "0",   num(d.behavior),
                                known ? "5" : "0"};
  // Strength, defence, magic defence, magic: grown with the level.
  const int stat = 5 + 2 * d.level;
  for (int v : {stat, stat, stat / 2, stat / 2}) f.push_back(num(known ? v : 0));
  // Big, hit points, experience, spawn time, element, tall, level.
  for (int v : {d.big, d.maxHp, 3 * d.level, 0, 0, d.tall, d.level}) f.push_back(num(v));
  // Ten drop slots, the chance first.
  for (int slot = 1; slot <= 10; ++slot) {
    const bool first = slot == 1;
    f.push_back(num(first ? d.dropChance : 0));
    f.push_back(num(first ? d.dropItem : 0));
    f.push_back(num(first ? d.dropValue : 0));
  }
  f.push_back(num(d.standing));
  return f;
}

}  // namespace testserver
