// The NPC drawing tests' world: the local player in the middle of a
// 100 x 100 map, three NPC kinds, and the quads compared as tuples.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "game/npc_sprites.h"
#include "game/world_drawing.h"
#include "game/world_fixture.h"  // tests/game
#include "render/modQuads.h"

namespace npctest {

// slot, x, y, w, h, srcX, srcY, srcW, srcH, colour
using Q = std::tuple<int, float, float, int, int, float, float, float, float, uint32_t>;

inline Q q(const render::DrawnQuad& d) {
  return {d.slot, d.x, d.y, d.w, d.h, d.srcX, d.srcY, d.srcW, d.srcH, static_cast<uint32_t>(d.argb)};
}

constexpr uint32_t White = 0xFFFFFFFFu;
constexpr uint32_t Shadow = 0x78FFFFFFu;  // alpha 120

// The local player stands at (50, 50) of a 100 x 100 map: the view starts at
// column 35 and row 39, the tile rectangle spans 34 to 67 and 38 to 62.
class NpcDrawing : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    MaxNpcs = 30;
    core::createLimitTables();
    place(1, "Ja", 50, 50);
    game::placeCamera();
    ShadowsOn = true;
    // 1 big, 2 tall, 3 neither.
    Npc[1].Big = 1;
    Npc[1].Sprite = 2;
    Npc[2].TallSprite = 1;
    Npc[2].Sprite = 1;
    Npc[3].Sprite = 4;
  }
  static int sx(int x) { return 32 * (x - 35); }
  static int sy(int y) { return 32 * (y - 39); }
  static MapNpcRec& put(int slot, int num, int x, int y, int dir) {
    MapNpcRec& n = MapNpc[static_cast<size_t>(slot)];
    n = MapNpcRec{};
    n.Num = num;
    n.X = static_cast<uint8_t>(x);
    n.Y = static_cast<uint8_t>(y);
    n.Dir = static_cast<uint8_t>(dir);
    return n;
  }
  std::vector<Q> drawn() const {
    std::vector<Q> out;
    for (const render::DrawnQuad& d : quads) out.push_back(q(d));
    return out;
  }
  // Both passes of one frame.
  std::vector<Q> both(int slot) {
    clear();
    DrawNpc(slot);
    DrawNpcUpper(slot);
    return drawn();
  }
};

}  // namespace npctest
