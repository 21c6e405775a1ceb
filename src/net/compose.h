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

namespace net {

// Builds name, SEP + field for each field, END; each field passes wireText.
std::string packet(std::string_view name, std::initializer_list<std::string_view> fields);

}  // namespace net
