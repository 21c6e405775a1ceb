// A device, a small player table and map 1 of a given size, with every quad
// and text the world drawing asks for recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/camera.h"
#include "core/modConfig.h"
#include "core/modTypes.h"
#include "game/modDeviceUpkeep.h"
#include "mainwindow/client_state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"
#include "support/temp_folder.h"

namespace worldtest {

using render::DrawnQuad;
using render::DrawnText;

// The client's state is global, so it is reset both before and after each test. Derived fixtures
// run this SetUp first and then change limits or add items on top of it.
class World : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    folder.write("config.ini", "[CONFIG]\nStaryKomputer=0\n");
    FullScreen = true;
    InitDirect3D(64);
    SetRenderStates();
    MaxPlayers = 4;
    MaxItems = 10;
    MaxSpells = 150;
    MaxMapItems = 5;
    // The limits above must be set before this call, which makes the tables from them; place()
    // below already writes into the player table.
    core::createLimitTables();
    // One entry more than the limit, so that numbers from 1 up to the limit index directly.
    Animation.assign(static_cast<size_t>(MaxAnimations) + 1, AnimationRec{});
    PlayerChat.assign(static_cast<size_t>(MaxPlayers) + 1, PlayerChatRec{});
    Map.assign(MaxMapStore + 1, MapRec{});
    makeMap(100, 100);
    LocalPlayerIndex = 1;
    place(1, "Ja", 50, 50);
    ServerSetting13 = 1;
    BigSprites = 1;
    ViewRange = 13;
    clock.set(100000);
    // From here quads and texts are appended in the order they are asked for, so an earlier entry
    // lies underneath a later one.
    render::recordQuads(&quads);
    render::recordTexts(&texts);
  }
  void TearDown() override {
    // The recorders point into this fixture's own vectors and must be detached before it is
    // destroyed.
    render::recordQuads(nullptr);
    render::recordTexts(nullptr);
    platform::setRandomSource({});
    ResetClientState();
  }

  // maxX and maxY are the last valid indices, not sizes: 25 and 19 make a grid of 26 x 20 tiles.
  static void makeMap(int maxX, int maxY) {
    MapRec& m = Map[1];
    m.MaxX = maxX;
    m.MaxY = maxY;
    m.CreateGrid(maxX + 1, maxY + 1);
  }
  static void place(int p, const std::string& name, int x, int y) {
    PlayerRec& pl = Player[static_cast<size_t>(p)];
    pl.Name = name;
    pl.Map = 1;
    pl.X = static_cast<uint8_t>(x);
    pl.Y = static_cast<uint8_t>(y);
  }
  // The recorded quads bound to a slot.
  std::vector<DrawnQuad> on(int32_t slot) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : quads)
      if (q.slot == slot) out.push_back(q);
    return out;
  }
  void clear() {
    quads.clear();
    texts.clear();
  }
  // Whether some recorded text reads exactly `text`.
  bool hasText(const std::string& text) const {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
  }

  testsupport::TempProgramFolder folder;
  platform::FakeClock clock;
  std::vector<DrawnQuad> quads;
  std::vector<DrawnText> texts;
};

// Packs alpha into the highest byte, then red, green and blue: argb(120, 255, 0, 0) is 0x78FF0000.
inline uint32_t argb(int a, int r, int g, int b) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(b);
}

}  // namespace worldtest
