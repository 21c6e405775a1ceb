// The inbound dispatcher: keeps the packet seed, splits the packet into its
// fields and runs the handler that the packet table binds to its name.
#pragma once

#include <QLoggingCategory>
#include <span>
#include <string>
#include <string_view>

#include "dispatch/packet_reader.h"

void HandleData(const std::string& packet);

// The dispatcher's log: packets without a handler yet, refusals of our own.
Q_DECLARE_LOGGING_CATEGORY(lcDispatch)

namespace dispatch {

using PacketHandler = void (*)(PacketReader& fields);

struct PacketEntry {
  const char* name;
  // nullptr: the handler's family is not built yet; the packet is noted in the
  // debug log and has no effect.
  PacketHandler handler;
};

// Accepted and ignored: no effect beyond the packet seed.
void ignorePacket(PacketReader& fields);

// The 186 names in dispatch order.
std::span<const PacketEntry> packetTable();
// The entry for a lower-case name, or nullptr.
const PacketEntry* findPacket(std::string_view name);

}  // namespace dispatch
