// The sample world's staff side: the staff account's access level, and the
// editor requests it answers. Only the staff account gets an answer.
#include <tarvolis_settings.h>

#include <charconv>
#include <functional>
#include <optional>

#include "platform/codepage.h"
#include "platform/text.h"
#include "testserver/test_server.h"
#include "testserver/world_items.h"
#include "testserver/world_npc_table.h"
#include "testserver/world_server.h"

namespace testserver {

namespace {
// The single field of a record request, when it is a number from low to high.
std::optional<int> requested(const ReceivedPacket& p, int low, int high);
// Whether the request comes from the staff account in the game.
using StaffGate = std::function<bool()>;
void answerNpcEdits(TestServer& server, StaffGate staff);
void answerShopEdits(TestServer& server, StaffGate staff);
void answerSpellEdits(TestServer& server, StaffGate staff);
void answerEditEmoticon(TestServer& server, StaffGate staff);
void answerEditElement(TestServer& server, StaffGate staff);
void answerEditArrow(TestServer& server, StaffGate staff);
}  // namespace

int WorldServer::staffAccess() const {
  if (account_ != "#" + platform::lcase(settings::SampleStaffAccount)) return 0;
  return ownAccess_ >= 0 ? ownAccess_ : settings::SampleStaffAccess;
}

void WorldServer::installStaff() {
  const std::pair<const char*, const char*> choosers[] = {
      {"requesteditnpc", "npceditor"},         {"requesteditshop", "shopeditor"},
      {"requesteditspell", "spelleditor"},     {"requesteditemoticon", "emoticoneditor"},
      {"requesteditelement", "elementeditor"}, {"requesteditarrow", "arroweditor"},
  };
  // A plain copy, not a structured binding, in the capture: clang 14 cannot capture those.
  for (const auto& row : choosers) {
    const char* chooser = row.second;
    server_.onPacket(row.first, [this, chooser](const ReceivedPacket&, TestServer&) {
      if (inGame_ && staffAccess() > 0) server_.send(chooser);
    });
  }
  // The items the chooser lists come first.
  server_.onPacket("requestedititem", [this](const ReceivedPacket&, TestServer&) {
    if (!inGame_ || staffAccess() == 0) return;
    for (int n = 1; n <= sampleItemCount(); ++n) server_.send("17", sampleItemFields(n));
    server_.send("itemeditor");
  });
  const StaffGate staff = [this] { return inGame_ && staffAccess() > 0; };
  server_.onPacket("edititem", [this, staff](const ReceivedPacket& p, TestServer&) {
    const auto n = requested(p, 1, SampleItemLimit);
    if (staff() && n) server_.send("edititem", sampleItemFields(*n));
  });
  answerNpcEdits(server_, staff);
  answerShopEdits(server_, staff);
  answerSpellEdits(server_, staff);
  answerEditEmoticon(server_, staff);
  answerEditElement(server_, staff);
  answerEditArrow(server_, staff);
}

namespace {

// The single field of a record request, when it is a number from low to high.
std::optional<int> requested(const ReceivedPacket& p, int low, int high) {
  int n = 0;
  if (p.fields.size() != 1) return std::nullopt;
  const std::string& f = p.fields[0];
  const char* end = f.data() + f.size();
  const auto [ptr, ec] = std::from_chars(f.data(), end, n);
  if (ec != std::errc{} || ptr != end || n < low || n > high) return std::nullopt;
  return n;
}

// As the world's "maxinfo" has them.
constexpr int SampleShopLimit = 10;
constexpr int SampleSpellLimit = 50;

// Every shop sells three of the sample items for gold (item 1), all 200 goods sent.
void answerShopEdits(TestServer& server, StaffGate staff) {
  server.onPacket("editshop", [staff](const ReceivedPacket& p, TestServer& s) {
    const auto r = requested(p, 1, SampleShopLimit);
    if (!staff() || !r) return;
    const int n = *r;
    std::vector<std::string> f = {
        std::to_string(n), n == 1 ? platform::cp("Kuźnia") : "Sklep " + std::to_string(n), "1", "1", "0", "1"};
    const int goods[][3] = {{2, 1, 50}, {7, 5, 20}, {4, 1, 40}};  // item, amount, price
    for (int slot = 0; slot < 200; ++slot)
      for (int v = 0; v < 3; ++v) f.push_back(slot < 3 ? std::to_string(goods[slot][v]) : "0");
    s.send("editshop", f);
  });
}

// "editnpc" answers with the NPC; what the editor saves back is only recorded.
void answerNpcEdits(TestServer& server, StaffGate staff) {
  server.onPacket("editnpc", [staff](const ReceivedPacket& p, TestServer& s) {
    const auto n = requested(p, 1, SampleNpcLimit);
    if (staff() && n) s.send("editnpc", sampleNpcEditFields(*n));
  });
}

// Every spell a big fire ball of its own level.
void answerSpellEdits(TestServer& server, StaffGate staff) {
  server.onPacket("editspell", [staff](const ReceivedPacket& p, TestServer& s) {
    const auto r = requested(p, 1, SampleSpellLimit);
    if (!staff() || !r) return;
    const int n = *r;
    // class, level, type (3: takes HP), the three values, MP, sound, range, animation, frame time, cycles,
    // area effect, big, element, huge
    std::vector<std::string> f = {std::to_string(n), n == 1 ? "Kula ognia" : "Czar " + std::to_string(n)};
    for (int v : {0, n, 3, 25, 0, 0, 10, 0, 5, 1, 60, 2, 0, 1, 0, 0}) f.push_back(std::to_string(v));
    s.send("editspell", f);
  });
}

// The chooser lists emoticons from 0 and asks for the line's number + 1 (the
// world's limit is 10): the answer is emoticon number, command, picture.
void answerEditEmoticon(TestServer& server, StaffGate staff) {
  server.onPacket("editemoticon", [staff](const ReceivedPacket& p, TestServer& s) {
    const auto n = requested(p, 1, 11);
    if (!staff() || !n) return;
    const int e = *n - 1;
    const char* const commands[] = {"/hi", "/smile", "/wave"};
    const std::string command = e < 3 ? commands[e] : "";
    s.send("editemoticon", {std::to_string(e), command, std::to_string(e)});
  });
}

// Elements likewise from 0 (limit 5): number, name, strong, weak.
void answerEditElement(TestServer& server, StaffGate staff) {
  server.onPacket("editelement", [staff](const ReceivedPacket& p, TestServer& s) {
    const auto n = requested(p, 1, 6);
    if (!staff() || !n) return;
    const int e = *n - 1;
    const char* const names[] = {"Ogień", "Woda", "Ziemia"};
    const std::string name = e < 3 ? platform::cp(names[e]) : "";
    s.send("editelement", {std::to_string(e), name, std::to_string((e + 1) % 6), std::to_string((e + 5) % 6)});
  });
}

// Arrows 1 to 100; the record packet carries the number and the name only.
void answerEditArrow(TestServer& server, StaffGate staff) {
  server.onPacket("editarrow", [staff](const ReceivedPacket& p, TestServer& s) {
    const auto n = requested(p, 1, 100);
    if (!staff() || !n) return;
    s.send("editarrow", {std::to_string(*n), *n == 1 ? platform::cp("Strzała") : platform::cp("Bełt")});
  });
}

}  // namespace

}  // namespace testserver
