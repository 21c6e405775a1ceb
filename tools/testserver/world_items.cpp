#include "testserver/world_items.h"

#include <iterator>

#include "platform/codepage.h"
#include "platform/text.h"
#include "testserver/world_fields.h"

namespace testserver {

namespace {

struct ItemDef {
  const char* name;  // UTF-8
  int pic;           // the icon: column pic mod 6, row pic div 6 of the icon sheet
  int type;          // 1 weapon, 4 shield, 6 ring, 8 a healing potion, 15 currency
  int data1;
  int data2;
  bool stackable;
  const char* desc;  // UTF-8
  int addStr = 0;    // strength while worn
  int data3 = 0;     // a weapon's ammunition: 1 a bow, which shoots the arrows of item 3
};
const ItemDef Items[] = {
    {"Złoto", 3, 15, 0, 0, true, "Złote monety."},
    {"Miecz", 0, 1, 100, 5, false, "Zwykły żelazny miecz."},
    // Item 3: the only item a bow shoots.
    {"Strzały", 13, 0, 0, 0, true, "Strzały do łuku."},
    {"Tarcza", 1, 4, 80, 3, false, "Drewniana tarcza."},
    {"Pierścień", 4, 6, 10, 0, false, "Pierścień z czerwonym kamieniem."},
    // The worn weapon: not item 2, which takes no Ctrl attack.
    {"Topór", 5, 1, 120, 6, false, "Ciężki topór bojowy.", 5},
    {"Mikstura życia", 2, 8, 50, 0, true, "Przywraca 50 punktów życia."},
    {"Łuk", 12, 1, 90, 4, false, "Łuk z cisu.", 0, 1},
};

}  // namespace

int sampleItemCount() { return static_cast<int>(std::size(Items)); }

std::vector<std::string> sampleItemFields(int n) {
  const bool known = n >= 1 && n <= sampleItemCount();
  const ItemDef item = known ? Items[n - 1] : ItemDef{"", 0, 0, 0, 0, false, "", 0, 0};
  std::vector<std::string> f = {num(n),        platform::cp(item.name), num(item.pic),  num(item.type),
                                num(item.data1), num(item.data2),        num(item.data3)};
  // The requirements: strength, level, defence, speed, magic, class (-1 any), access.
  for (const char* v : {"0", "1", "0", "0", "0", known ? "-1" : "0", "0"}) f.push_back(v);
  // The eight bonuses: hit points, mana, stamina, strength, defence, magic, speed, experience.
  f.insert(f.end(), 3, "0");
  f.push_back(num(item.addStr));
  f.insert(f.end(), 4, "0");
  f.push_back(platform::cp(item.desc));
  f.push_back(item.type == 1 ? "600" : "0");  // a weapon's attack speed
  f.push_back(num(known ? 10 * n : 0));       // price
  f.push_back(item.stackable ? "1" : "0");
  for (const char* v : {"0", "0", "0"}) f.push_back(v);  // bound, weight, dodge
  return f;
}

int sampleItemStrength(int n) { return n >= 1 && n <= sampleItemCount() ? Items[n - 1].addStr : 0; }

bool sampleItemStackable(int n) { return n >= 1 && n <= sampleItemCount() && Items[n - 1].stackable; }

}  // namespace testserver
