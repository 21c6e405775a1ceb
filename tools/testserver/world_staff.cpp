// The sample world's staff side: the staff account's access level, and the
// editor requests it answers. Only the staff account gets an answer.
#include <tarvolis_settings.h>

#include <array>
#include <charconv>

#include "platform/codepage.h"
#include "platform/text.h"
#include "testserver/test_server.h"
#include "testserver/world_server.h"

namespace testserver {
namespace {

std::string num(long long v) { return platform::str(v); }

// The items lying on the meadow, as the item packets carry them after the
// number: name, picture, type, then the 26 numbers and the description.
struct SampleItem {
  const char* name;  // UTF-8
  int pic;
  int type;
  int data1;
  int data2;
  const char* desc;  // UTF-8
};
constexpr std::array<SampleItem, 3> SampleItems{{
    {"Miecz", 12, 1, 100, 5, "Zwykły żelazny miecz."},
    {"Tarcza", 30, 4, 80, 3, "Drewniana tarcza."},
    {"Mikstura zdrowia", 2, 8, 50, 0, "Przywraca 50 punktów życia."},
}};
constexpr int SampleItemLimit = 100;  // the "maxinfo" of the world

// The fields of "17" and "edititem" after the name: item n of the sample, or an empty record.
std::vector<std::string> itemFields(int n) {
  const bool known = n >= 1 && n <= static_cast<int>(SampleItems.size());
  const SampleItem item = known ? SampleItems[n - 1] : SampleItem{"", 0, 0, 0, 0, ""};
  std::vector<std::string> f = {
      num(n), platform::cp(item.name), num(item.pic), num(item.type), num(item.data1), num(item.data2), "0"};
  // The requirements: strength, level, defence, speed, magic, class (-1 any), access.
  for (const char* v : {"0", "1", "0", "0", "0", known ? "-1" : "0", "0"}) f.push_back(v);
  f.insert(f.end(), 8, "0");  // the eight bonuses
  f.push_back(platform::cp(item.desc));
  f.push_back(item.type == 1 ? "600" : "0");             // a weapon's attack speed
  f.push_back(num(known ? 10 * n : 0));                  // price
  f.push_back(item.type == 8 ? "1" : "0");               // potions stack
  for (const char* v : {"0", "0", "0"}) f.push_back(v);  // bound, weight, dodge
  return f;
}

}  // namespace

int WorldServer::staffAccess() const {
  return account_ == "#" + platform::lcase(settings::SampleStaffAccount) ? settings::SampleStaffAccess : 0;
}

void WorldServer::installStaff() {
  const std::pair<const char*, const char*> choosers[] = {
      {"requesteditnpc", "npceditor"},         {"requesteditshop", "shopeditor"},
      {"requesteditspell", "spelleditor"},     {"requesteditemoticon", "emoticoneditor"},
      {"requesteditelement", "elementeditor"}, {"requesteditarrow", "arroweditor"},
  };
  for (const auto& [request, chooser] : choosers)
    server_.onPacket(request, [this, chooser](const ReceivedPacket&, TestServer&) {
      if (inGame_ && staffAccess() > 0) server_.send(chooser);
    });
  // The items the chooser lists come first.
  server_.onPacket("requestedititem", [this](const ReceivedPacket&, TestServer&) {
    if (!inGame_ || staffAccess() == 0) return;
    for (int n = 1; n <= static_cast<int>(SampleItems.size()); ++n) server_.send("17", itemFields(n));
    server_.send("itemeditor");
  });
  server_.onPacket("edititem", [this](const ReceivedPacket& p, TestServer&) {
    int n = 0;
    if (!inGame_ || staffAccess() == 0 || p.fields.size() != 1) return;
    const std::string& f = p.fields[0];
    if (std::from_chars(f.data(), f.data() + f.size(), n).ec != std::errc{} || n < 1 || n > SampleItemLimit) return;
    server_.send("edititem", itemFields(n));
  });
}

}  // namespace testserver
