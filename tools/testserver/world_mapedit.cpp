// The sample world's map editor side: the staff account asks to edit the map
// it stands on and gets "editmap"; a map it sends back is counted and kept
// among the received packets, where the tests read its bytes.
#include <charconv>

#include "testserver/test_server.h"
#include "testserver/world_server.h"

namespace testserver {

void WorldServer::installMapEdit() {
  server_.onPacket("requesteditmap", [this](const ReceivedPacket&, TestServer&) {
    if (inGame_ && staffAccess() >= 2) server_.send("editmap");
  });
  server_.onPacket("mapdata", [this](const ReceivedPacket& p, TestServer&) {
    int n = 0;
    if (!inGame_ || staffAccess() < 2 || p.fields.empty()) return;
    const std::string& f = p.fields[0];
    const auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), n);
    if (ec == std::errc{} && ptr == f.data() + f.size() && n == local_.look.map) ++mapUploads_;
  });
}

}  // namespace testserver
