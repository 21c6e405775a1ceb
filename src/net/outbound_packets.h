// What the client sends: every packet of the game connection by its name,
// with the one builder that composes it. The file-transfer connection's
// messages (file_transfer) are that connection's own and not listed.
#pragma once

#include <span>

namespace net {

struct OutboundPacket {
  const char* name;     // as the server reads it, its case kept
  const char* builder;  // the routine that composes and sends it
};

// By the builders' files, each in its header's order; each name once.
std::span<const OutboundPacket> outboundPackets();

}  // namespace net
