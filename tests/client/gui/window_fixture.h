// What the window tests share: a packet fed in as the server sends it, and
// the device their drawing records through.
#pragma once

#include <string>
#include <vector>

#include "core/modConfig.h"
#include "dispatch/modHandleData.h"
#include "game/modDeviceUpkeep.h"
#include "net/modClientTCP.h"
#include "render/modDirect3D.h"

namespace windowtest {

// An inbound packet, handled; the seed it carries is dropped again, so what
// the client sends afterwards has the prefix the test server expects.
inline void receive(const std::string& name, const std::vector<std::string>& fields) {
  std::string out = "1234" + name;
  for (const auto& f : fields) out += std::string(1, '\0') + f;
  HandleData(out);
  PacketSeed.clear();
}

inline void startDevice() {
  FullScreen = true;
  InitDirect3D(64);
  SetRenderStates();
}

}  // namespace windowtest
