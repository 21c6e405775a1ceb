// The sample world's staff side: the staff account's access level, and the
// editor requests it answers. Only the staff account gets an answer.
#include <tarvolis_settings.h>

#include <charconv>
#include <functional>

#include "platform/codepage.h"
#include "platform/text.h"
#include "testserver/test_server.h"
#include "testserver/world_items.h"
#include "testserver/world_server.h"

namespace testserver {

namespace {
// The record a staff member's edit request names: 1 to `limit`, or 0.
int requestedRecord(const ReceivedPacket& p, int limit);
void answerShopEdits(TestServer& server, const std::function<bool()>& staffInGame);
void answerSpellEdits(TestServer& server, const std::function<bool()>& staffInGame);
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
    for (int n = 1; n <= sampleItemCount(); ++n) server_.send("17", sampleItemFields(n));
    server_.send("itemeditor");
  });
  server_.onPacket("edititem", [this](const ReceivedPacket& p, TestServer&) {
    int n = 0;
    if (!inGame_ || staffAccess() == 0 || p.fields.size() != 1) return;
    const std::string& f = p.fields[0];
    if (std::from_chars(f.data(), f.data() + f.size(), n).ec != std::errc{} || n < 1 || n > SampleItemLimit) return;
    server_.send("edititem", sampleItemFields(n));
  });
  const auto staffInGame = [this] { return inGame_ && staffAccess() > 0; };
  answerShopEdits(server_, staffInGame);
  answerSpellEdits(server_, staffInGame);
}

namespace {

// As the world's "maxinfo" has them.
constexpr int SampleShopLimit = 10;
constexpr int SampleSpellLimit = 50;

int requestedRecord(const ReceivedPacket& p, int limit) {
  int n = 0;
  if (p.fields.size() != 1) return 0;
  const std::string& f = p.fields[0];
  if (std::from_chars(f.data(), f.data() + f.size(), n).ec != std::errc{} || n < 1 || n > limit) return 0;
  return n;
}

// Every shop sells three of the sample items for gold (item 1), all 200 goods sent.
void answerShopEdits(TestServer& server, const std::function<bool()>& staffInGame) {
  server.onPacket("editshop", [staffInGame](const ReceivedPacket& p, TestServer& s) {
    const int n = requestedRecord(p, SampleShopLimit);
    if (!staffInGame() || n == 0) return;
    std::vector<std::string> f = {
        std::to_string(n), n == 1 ? platform::cp("Kuźnia") : "Sklep " + std::to_string(n), "1", "1", "0", "1"};
    const int goods[][3] = {{2, 1, 50}, {3, 5, 20}, {4, 1, 40}};  // item, amount, price
    for (int slot = 0; slot < 200; ++slot)
      for (int v = 0; v < 3; ++v) f.push_back(slot < 3 ? std::to_string(goods[slot][v]) : "0");
    s.send("editshop", f);
  });
}

// Every spell a big fire ball of its own level.
void answerSpellEdits(TestServer& server, const std::function<bool()>& staffInGame) {
  server.onPacket("editspell", [staffInGame](const ReceivedPacket& p, TestServer& s) {
    const int n = requestedRecord(p, SampleSpellLimit);
    if (!staffInGame() || n == 0) return;
    // class, level, type (3: takes HP), the three values, MP, sound, range, animation, frame time, cycles,
    // area effect, big, element, huge
    std::vector<std::string> f = {std::to_string(n), n == 1 ? "Kula ognia" : "Czar " + std::to_string(n)};
    for (int v : {0, n, 3, 25, 0, 0, 10, 0, 5, 1, 60, 2, 0, 1, 0, 0}) f.push_back(std::to_string(v));
    s.send("editspell", f);
  });
}

}  // namespace

}  // namespace testserver
