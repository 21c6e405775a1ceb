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
#include "testserver/world_server.h"

namespace testserver {

namespace {
// Whether the request comes from the staff account in the game.
using StaffGate = std::function<bool()>;
void answerEditEmoticon(TestServer& server, StaffGate staff);
void answerEditElement(TestServer& server, StaffGate staff);
void answerEditArrow(TestServer& server, StaffGate staff);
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
  const StaffGate staff = [this] { return inGame_ && staffAccess() > 0; };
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
