#include "testserver/world_items.h"

#include <iterator>

#include "platform/codepage.h"
#include "platform/text.h"

namespace testserver {

namespace {

std::string num(long long v) { return platform::str(v); }

struct ItemDef {
  const char* name;  // UTF-8
  int pic;           // the icon: column pic mod 6, row pic div 6 of the icon sheet
  int type;          // 1 weapon, 4 shield, 6 ring, 8 a healing potion, 15 currency
  int data1;
  int data2;
  bool stackable;
  const char* desc;  // UTF-8
};
const ItemDef Items[] = {
    {"Złoto", 3, 15, 0, 0, true, "Złote monety."},
    {"Miecz", 0, 1, 100, 5, false, "Zwykły żelazny miecz."},
    {"Mikstura życia", 2, 8, 50, 0, true, "Przywraca 50 punktów życia."},
    {"Tarcza", 1, 4, 80, 3, false, "Drewniana tarcza."},
    {"Pierścień", 4, 6, 10, 0, false, "Pierścień z czerwonym kamieniem."},
};

}  // namespace

int sampleItemCount() { return static_cast<int>(std::size(Items)); }

std::vector<std::string> sampleItemFields(int n) {
  const bool known = n >= 1 && n <= sampleItemCount();
  const ItemDef item = known ? Items[n - 1] : ItemDef{"", 0, 0, 0, 0, false, ""};
  std::vector<std::string> f = {
      num(n), platform::cp(item.name), num(item.pic), num(item.type), num(item.data1), num(item.data2), "0"};
  // The requirements: strength, level, defence, speed, magic, class (-1 any), access.
  for (const char* v : {"0", "1", "0", "0", "0", known ? "-1" : "0", "0"}) f.push_back(v);
  f.insert(f.end(), 8, "0");  // the eight bonuses
  f.push_back(platform::cp(item.desc));
  f.push_back(item.type == 1 ? "600" : "0");  // a weapon's attack speed
  f.push_back(num(known ? 10 * n : 0));       // price
  f.push_back(item.stackable ? "1" : "0");
  for (const char* v : {"0", "0", "0"}) f.push_back(v);  // bound, weight, dodge
  return f;
}

}  // namespace testserver
