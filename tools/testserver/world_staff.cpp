// The sample world's staff side: the staff account's access level, and the
// editor requests it answers. Only the staff account gets an answer.
#include <tarvolis_settings.h>

#include <charconv>

#include "platform/codepage.h"
#include "platform/text.h"
#include "testserver/test_server.h"
#include "testserver/world_items.h"
#include "testserver/world_npc_table.h"
#include "testserver/world_server.h"

namespace testserver {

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
  installNpcEditor();
}

// "editnpc" answers with the NPC; what the editor saves back is only recorded.
void WorldServer::installNpcEditor() {
  server_.onPacket("editnpc", [this](const ReceivedPacket& p, TestServer&) {
    int n = 0;
    if (!inGame_ || staffAccess() == 0 || p.fields.size() != 1) return;
    const std::string& f = p.fields[0];
    if (std::from_chars(f.data(), f.data() + f.size(), n).ec != std::errc{} || n < 1 || n > SampleNpcLimit) return;
    server_.send("editnpc", sampleNpcEditFields(n));
  });
}

}  // namespace testserver
