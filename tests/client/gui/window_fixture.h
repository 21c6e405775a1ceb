// What the window tests share: a packet fed in as the server sends it, the
// device their drawing records through, and the client in the game recording
// what it draws.
#pragma once

#include <string>
#include <vector>

#include "core/modConfig.h"
#include "dispatch/modHandleData.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/pointer_fixture.h"  // tests/mainwindow
#include "net/modClientTCP.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modText.h"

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

// In the game, connected, with what it draws recorded on demand.
class PartyWindowTest : public pointertest::InGame {
 protected:
  void SetUp() override {
    InGame::SetUp();
    connect();
  }
  void record() {
    if (!D3DDevice) startDevice();
    quads.clear();
    texts.clear();
    render::recordQuads(&quads);
    render::recordTexts(&texts);
  }
  void TearDown() override {
    render::recordQuads(nullptr);
    render::recordTexts(nullptr);
    InGame::TearDown();
  }
  std::vector<render::DrawnQuad> quads;
  std::vector<render::DrawnText> texts;
};

}  // namespace windowtest
