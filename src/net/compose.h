// How a builder writes its packet: the name, SEP and each field, END. Only
// the builders in src/net compose packets, so the net library alone may
// include this; anywhere else the build stops here and the caller is sent to
// the packet's builder.
#pragma once

#ifndef TARVOLIS_NET_BUILDERS
#error "packets are composed by their builders in src/net (net/outbound_packets.h): call the builder"
#endif

#include <initializer_list>
#include <string>
#include <string_view>

#include "net/modClientTCP.h"
#include "platform/text.h"

namespace net {

// Builds name, SEP + field for each field, END; each field passes wireText.
std::string packet(std::string_view name, std::initializer_list<std::string_view> fields);

// A number field as the server reads it.
inline std::string num(long long value) { return platform::str(value); }

// A packet of its name alone.
inline void bare(const char* name) { SendData(packet(name, {})); }

}  // namespace net
