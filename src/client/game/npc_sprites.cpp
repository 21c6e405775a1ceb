/*
 * Draws the map's NPCs and their corpses from sprite sheets, and moves NPCs along inside their
 * tile. A living NPC takes two passes: DrawNpc draws the figure with its shadow, target marker and
 * quest mark, and DrawNpcUpper draws the upper half a tile higher. Both passes cut their source
 * through the shared SrcRect and step the attack wobble kept in the NPC's record, while the hit
 * flash is lowered in DrawNpc alone. An NPC at tile (0, 0) counts as not placed, and both passes
 * skip it.
 */
#include "game/npc_sprites.h"

#include <utility>

#include "core/camera.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "game/map_tiles.h"
#include "game/player_names.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "render/animations.h"
#include "render/modQuads.h"
#include "render/modTextures.h"
#include "render/screen_overlays.h"

namespace {

constexpr int32_t BigSheet = 30;
constexpr int32_t MarkerSheet = 4;
constexpr int32_t TallSheets[] = {281, 282, 283};

struct Colour {
  uint8_t r = 255, g = 255, b = 255;
};

// Sprite rows beyond this lie on no sheet, and their pixel rows would not fit the source rectangle.
constexpr int32_t MaxSpriteRow = 1 << 24;

// The definition behind a map NPC, or none for a number outside the table
// or a sprite row that no sheet holds.
const NpcRec* definition(int32_t num) {
  if (num < 1 || num > MaxNpcs || static_cast<size_t>(num) >= Npc.size()) return nullptr;
  const NpcRec& def = std::as_const(Npc)[static_cast<size_t>(num)];
  // With the row at most 2^24 either way, Sprite * 64 + 32 stays close to 2^30 and fits an
  // int32_t.
  if (def.Sprite < -MaxSpriteRow || def.Sprite > MaxSpriteRow) return nullptr;
  return &def;
}

MapNpcRec* slotOf(int32_t i) { return i >= 1 && i <= MaxMapNpcs ? &MapNpc[static_cast<size_t>(i)] : nullptr; }

bool inDrawnRect(const MapNpcRec& n) { return !(n.X < DrawMinX || n.Y < DrawMinY || n.X > DrawMaxX || n.Y > DrawMaxY); }

// Tinted sizes, reddened while the hit flash lasts.
Colour colourOf(const MapNpcRec& n) {
  int32_t r = 255, g = 255, b = 255;
  if (n.Size == 1) r = 0, g = 255, b = 200;
  if (n.Size == 2) r = 255, g = 100, b = 100;
  // The flash takes away green and blue and leaves red. Size 1 with Fade 80 gives 255, 175, 120;
  // size 2 with Fade 150 would give -50, which the clamp turns into 0 before the cast can wrap it.
  return {static_cast<uint8_t>(ClampColour(r)), static_cast<uint8_t>(ClampColour(g - n.Fade)),
          static_cast<uint8_t>(ClampColour(b - n.Fade))};
}

// The frame to show, and one step of the attack wobble; both passes run it.
int32_t frameStep(MapNpcRec& n) {
  // Kept in 64 bits, as are the sums below, so that adding to a tick near the top of the 32-bit
  // range cannot overflow.
  const int64_t now = platform::signedTickCount();
  int32_t frame = 0;
  if (n.Shot != 0) {
    if (now < int64_t{n.ShotTick} + 500) frame = 2;
    // Must follow the 500 check, which is true here as well: frame 1 shows for the first 150 ms,
    // frame 2 until 500 ms, then frame 0.
    if (now < int64_t{n.ShotTick} + 150) frame = 1;
    const bool sideways = n.Dir == 2 || n.Dir == 3;
    int16_t& w = sideways ? n.WobbleX : n.WobbleY;
    const int16_t limit = sideways ? 10 : 5;
    if (n.WobbleUp) {
      ++w;
      // The turn comes one step past the limit, so a sideways figure swings between -11 and 11
      // pixels and the others between -6 and 6.
      if (w > limit) n.WobbleUp = false;
    } else {
      --w;
      if (w < -limit) n.WobbleUp = true;
    }
  } else {
    // After the attack the figure drifts back to its place, one pixel per call, instead of
    // jumping.
    if (n.WobbleX != 0) n.WobbleX = static_cast<int16_t>(n.WobbleX + (n.WobbleX > 0 ? -1 : 1));
    if (n.WobbleY != 0) n.WobbleY = static_cast<int16_t>(n.WobbleY + (n.WobbleY > 0 ? -1 : 1));
    // Offsets fall for directions 0 and 2 and rise for 1 and 3. A walk from 32 down to 0 shows
    // frame 1 below 16, one from -32 up to 0 shows it until -16. At offset 0 this leaves
    // directions 0 and 2 on frame 1 and the other two on frame 0.
    if ((n.Dir == 0 && n.YOffset < 16) || (n.Dir == 1 && n.YOffset < -16) || (n.Dir == 2 && n.XOffset < 16) ||
        (n.Dir == 3 && n.XOffset < -16))
      frame = 1;
  }
  // The attack lasts a full second, so the wobble goes on for 500 ms after the frame is back at 0.
  if (int64_t{n.ShotTick} + 1000 < now) {
    n.Shot = 0;
    n.ShotTick = 0;
  }
  return frame;
}

// Big figures at the map's edges: the source window moves instead of the quad.
void bigEdgeRules(int32_t& px, int32_t& py) {
  // At py = -10 the source starts 10 rows lower and the quad stays at 0. Bottom has to follow Top,
  // because the callers work out their source row from Bottom.
  if (py < 0) {
    SrcRect.Top -= py;
    SrcRect.Bottom = SrcRect.Top + 32;
    py = 0;
  }
  if (px < 0) {
    SrcRect.Left -= px;
    SrcRect.Right = SrcRect.Left + 48;
    px = 0;
  }
  const MapRec* map = core::currentMap();
  const int32_t right = (map ? map->MaxX : 0) * 32;
  if (px + 32 >= right) {
    const int32_t d = px - right;
    // Right is measured from the old Left, so that is kept before Left changes. With the edge at
    // 960 and px = 940, d is -20 and Left moves 4 pixels to the left.
    const int32_t oldLeft = SrcRect.Left;
    SrcRect.Left = oldLeft + d + 16;
    SrcRect.Right = oldLeft + 48;
  }
}

// From map pixels to screen pixels. The edge rules compare with the map's borders, so they have to
// run before this.
int32_t screenX(int32_t px) { return px - (ViewLeft * 32 + ViewOffsetX); }
int32_t screenY(int32_t py) { return py - (ViewTop * 32 + ViewOffsetY); }

void setSrc(int32_t left, int32_t top, int32_t w, int32_t h) { SrcRect = {left, top, left + w, top + h}; }

void drawMarker(int32_t x, int32_t y) {
  BindTexture(MarkerSheet);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = 64,
                            .H = 64,
                            .SrcX = 1,
                            .SrcY = 160,
                            .SrcW = 64,
                            .SrcH = 64,
                            .Alpha = 120,
                            .TexW = 256,
                            .TexH = 256,
                            .Angle = MarkerAngle});
}

void questMark(int32_t i, const MapNpcRec& n) {
  // The timer is read here but not moved on, so every call adds both animations until PulseTimer
  // is set anew.
  if (!(platform::signedTickCount() > int64_t{PulseTimer} + 1000 && n.QuestMark == 1)) return;
  // This one carries the NPC's negated slot as its target and just an offset as its position; the
  // second has target 0 and is placed by the NPC's tile.
  AddAnimation(AnimationArgs{.Slot = 1,
                             .Anim = 1,
                             .FrameTime = 100,
                             .Cycles = 1,
                             .X = 0,
                             .Y = -25,
                             .Size = 1,
                             .Target = -i,
                             .Alpha = 100,
                             .Low = true,
                             .Speed = 0});
  AddAnimation(AnimationArgs{.Slot = 68,
                             .Anim = 68,
                             .FrameTime = 50,
                             .Cycles = 1,
                             .X = n.X,
                             .Y = n.Y - 2,
                             .Size = 1,
                             .Target = 0,
                             .Alpha = 255,
                             .Low = false,
                             .Speed = 0});
}

void quad(int32_t x, double y, int32_t w, double h, int32_t sx, int32_t sy, int32_t sw, int32_t sh, uint8_t a,
          uint8_t r, uint8_t g, uint8_t b, int32_t texW, int32_t texH) {
  // Y keeps its fraction, but the casts of W and H cut theirs off, so a caller that wants rounding
  // must do it first.
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = static_cast<int16_t>(w),
                            .H = static_cast<int16_t>(h),
                            .SrcX = static_cast<float>(sx),
                            .SrcY = static_cast<float>(sy),
                            .SrcW = static_cast<float>(sw),
                            .SrcH = static_cast<float>(sh),
                            .Alpha = a,
                            .Red = r,
                            .Green = g,
                            .Blue = b,
                            .TexW = texW,
                            .TexH = texH});
}

}  // namespace

int32_t ClampColour(int32_t value) { return value >= 255 ? 255 : value <= 0 ? 0 : value; }

void ResetNpcPosition(int32_t i) {
  // Tile (0, 0) is the mark both drawing passes take for an NPC that is not placed.
  if (MapNpcRec* n = slotOf(i)) n->X = n->Y = 0;
}

void MoveNpcOffset(int32_t i) {
  MapNpcRec* rec = slotOf(i);
  if (!rec || rec->Moving != 1) return;
  MapNpcRec& n = *rec;
  switch (n.Dir) {
    case 0: n.YOffset = static_cast<int16_t>(n.YOffset - 2); break;
    case 1: n.YOffset = static_cast<int16_t>(n.YOffset + 2); break;
    case 2: n.XOffset = static_cast<int16_t>(n.XOffset - 2); break;
    case 3: n.XOffset = static_cast<int16_t>(n.XOffset + 2); break;
    default: break;
  }
  // The walk ends when both offsets are exactly 0. In steps of 2, an offset of 32 takes 16 calls.
  if (n.XOffset == 0 && n.YOffset == 0) n.Moving = 0;
}

void DrawBigNpcSprite(int32_t x, int32_t y, int32_t width, int32_t height, int32_t srcX, int32_t srcY, int32_t srcWidth,
                      int32_t srcHeight, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue, int32_t size,
                      int32_t noShadow, bool hit, int32_t noShadow2) {
  // Sizes 0 to 2 share one scale and 3 is doubled; anything else draws nothing.
  if (size < 0 || size > 3) return;
  BindTexture(BigSheet);
  const bool shadow = noShadow == 0 && noShadow2 == 0;
  if (size <= 2) {
    if (shadow) quad(x, y + 23, 64, 64, 0, 960, 64, 64, 120, 255, 255, 255, 1024, 1024);
    // A hit figure loses its height at the top: 5 pixels down and 5 shorter leaves the lower edge
    // where it was.
    if (hit)
      quad(x, y + 5, width, height - 5, srcX, srcY, srcWidth, srcHeight, alpha, red, green, blue, 1024, 1024);
    else
      quad(x, y, width, height, srcX, srcY, srcWidth, srcHeight, alpha, red, green, blue, 1024, 1024);
    return;
  }
  if (shadow) quad(x - 32, y + 7, 128, 128, 0, 960, 64, 64, 120, 255, 255, 255, 1024, 1024);
  // Doubling a 64-wide figure from x - 32 keeps its middle at x + 32. When hit, 10 pixels go from
  // the top and the lower edge stays at y - 32 + height * 2.
  quad(x - 32, hit ? y - 22 : y - 32, width * 2, hit ? height * 2 - 10 : height * 2, srcX, srcY, srcWidth, srcHeight,
       alpha, red, green, blue, 1024, 1024);
}

void DrawNpcSprite(int32_t x, int32_t y, int32_t width, int32_t height, int32_t srcX, int32_t srcY, int32_t srcWidth,
                   int32_t srcHeight, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue, int32_t band,
                   int32_t& shadow, int32_t size, int32_t hit, int32_t squash) {
  // The caller's variable is changed too: it comes back as 0 when no shadow was drawn.
  if (shadow != 1 || !ShadowsOn) shadow = 0;
  // Each sheet covers 1024 pixel rows, which is 16 sprites of 64. For the lower half, sprite 15
  // gives band 992 and the first sheet, sprite 16 gives 1056 and the second.
  BindTexture(band < 1024 ? TallSheets[0] : band < 2048 ? TallSheets[1] : TallSheets[2]);
  const int32_t h = hit != 0 ? 10 : 0;
  // 2.5 when hit, otherwise 0.
  const double u = h / 4.0;
  if (shadow == 1) {
    if (size >= 0 && size <= 2) quad(x - 15, y + 10, 64, 32, 447, 1, 64, 32, 120, 255, 255, 255, 512, 1024);
    if (size == 3) quad(x - 48, y + 10, 128, 64, 447, 1, 64, 32, 120, 255, 255, 255, 512, 1024);
  }
  if (size >= 0 && size <= 2) {
    // squash -1 marks the upper half, which sinks 5 pixels where the lower sinks 2.5. A height of
    // 32 becomes 29.5, rounded to 30, so the upper half ends at its y + 35 and the lower begins at
    // 34.5 on the same scale, without a gap.
    const double top = hit != 0 && squash == -1 ? y + 2 * u : y + u;
    quad(x, top, width, platform::roundHalfEven(height - u), srcX, srcY, srcWidth, srcHeight, alpha, red, green, blue,
         512, 1024);
  } else if (size == 3) {
    // The halves meet here as well. Counted from the lower half's y, the upper one ends and the
    // lower one begins at -16, or at -6 when hit.
    const int32_t top = hit != 0 && squash == -1 ? y + h - 38 : squash == -1 ? y - 48 : y - 16 + h;
    quad(x - 16, top, width * 2, height * 2 - h, srcX, srcY, srcWidth, srcHeight, alpha, red, green, blue, 512, 1024);
  }
}

void DrawNpc(int32_t i) {
  MapNpcRec* rec = slotOf(i);
  if (!rec || InMapEditor || (rec->X == 0 && rec->Y == 0)) return;
  MapNpcRec& n = *rec;
  const NpcRec* def = definition(n.Num);
  if (!def) return;
  if (!inDrawnRect(n)) {
    // A walking NPC that leaves the view is forgotten until it is placed again.
    if (def->Standing != 1) ResetNpcPosition(i);
    return;
  }
  // Stops at 0 instead of wrapping the byte: 3 becomes 0, not 254. Done before the colour is
  // taken, so a DrawNpcUpper call that follows sees the same flash.
  if (n.Fade > 0) n.Fade = static_cast<uint8_t>(n.Fade >= 5 ? n.Fade - 5 : 0);
  const Colour c = colourOf(n);
  questMark(i, n);
  const int32_t frame = frameStep(n);
  const int32_t shake = ScreenShake[0];
  if (def->Big == 1) {
    // A sheet row holds three frames for each direction: direction 2 with frame 1 is column 7, so
    // Left is 448. Sprite 2 starts at row 128, and its lower half at 160.
    setSrc((3 * n.Dir + frame) * 64, def->Sprite * 64 + 32, 64, 32);
    int32_t px = n.X * 32 + shake - 16 + n.XOffset + n.WobbleX;
    int32_t py = n.Y * 32 + shake + n.YOffset + n.WobbleY;
    bigEdgeRules(px, py);
    const int32_t sx = screenX(px), sy = screenY(py);
    // The whole 64 x 64 figure is drawn, not just the half set above: for sprite 2, Bottom is 192
    // and the source starts at row 130.
    DrawBigNpcSprite(sx, sy - 32, 64, 64, SrcRect.Left, SrcRect.Bottom - 62, 64, 64, 255, c.r, c.g, c.b, n.Size, 0,
                     n.Fade != 0, 0);
    if (n.Targeted == 1) drawMarker(sx - 4, sy - 30);
  } else if (def->TallSprite == 1) {
    setSrc((3 * n.Dir + frame) * 32, def->Sprite * 64 + 32, 32, 32);
    const int32_t px = n.X * 32 + shake + n.XOffset + n.WobbleX;
    int32_t py = n.Y * 32 + shake + n.YOffset + n.WobbleY;
    if (py < 0) {
      SrcRect.Top -= py;
      py = 0;
    }
    const int32_t sx = screenX(px), sy = screenY(py);
    int32_t shadow = 1;
    DrawNpcSprite(sx, sy, 32, 32, SrcRect.Left, SrcRect.Bottom - 31, 32, 32, 255, c.r, c.g, c.b, SrcRect.Top, shadow,
                  n.Size, n.Fade, 0);
    if (n.Targeted == 1) drawMarker(sx - 16, sy - 16);
  } else {
    // A 32 x 32 figure has no sheet of its own: its place is worked out and
    // nothing is drawn.
    setSrc((3 * n.Dir + frame) * 32, def->Sprite * 32, 32, 32);
  }
}

// Repeats the position and frame logic of DrawNpc one tile higher. Since frameStep runs here too,
// the wobble of a big or tall NPC advances twice when both passes draw it.
void DrawNpcUpper(int32_t i) {
  MapNpcRec* rec = slotOf(i);
  if (!rec || InMapEditor || (rec->X == 0 && rec->Y == 0)) return;
  MapNpcRec& n = *rec;
  const NpcRec* def = definition(n.Num);
  if (!def || !inDrawnRect(n)) return;
  const Colour c = colourOf(n);
  // Leaves before frameStep, so a small figure's wobble is not stepped a second time.
  if (def->Big != 1 && def->TallSprite != 1) return;
  const int32_t frame = frameStep(n);
  const int32_t shake = ScreenShake[0];
  if (def->Big == 1) {
    setSrc((3 * n.Dir + frame) * 64, def->Sprite * 64, 64, 32);
    int32_t px = n.X * 32 + shake - 16 + n.XOffset + n.WobbleX;
    int32_t py = n.Y * 32 + shake + n.YOffset - 32 + n.WobbleY;
    bigEdgeRules(px, py);
    // Half the height of the first pass from the same source row, so it lies over the upper half
    // already drawn. The shadow is left out, as DrawNpc has drawn it.
    DrawBigNpcSprite(screenX(px), screenY(py), 64, 32, SrcRect.Left, SrcRect.Bottom - 30, 64, 32, 255, c.r, c.g, c.b,
                     n.Size, 1, n.Fade != 0, 0);
  } else {
    setSrc((3 * n.Dir + frame) * 32, def->Sprite * 64, 32, 32);
    const int32_t px = n.X * 32 + shake + n.XOffset + n.WobbleX;
    int32_t py = n.Y * 32 + shake + n.YOffset + n.WobbleY - 32;
    if (py < 0) {
      SrcRect.Top -= py;
      py = 0;
    }
    int32_t shadow = 0;
    // -1 tells DrawNpcSprite that this is the upper half, so that it still meets the lower one
    // when hit or doubled.
    DrawNpcSprite(screenX(px), screenY(py), 32, 32, SrcRect.Left, SrcRect.Bottom - 31, 32, 32, 255, c.r, c.g, c.b,
                  SrcRect.Top, shadow, n.Size, n.Fade, -1);
  }
}

void DrawCorpse(int32_t i) {
  if (i < 1 || i > MaxCorpses) return;
  const CorpseRec& c = Corpse[static_cast<size_t>(i)];
  if (c.NpcNum < 1) return;
  const NpcRec* def = definition(c.NpcNum);
  if (!def) return;
  // Remains lie still: no shake.
  const int32_t x = c.X * 32 - (ViewLeft * 32 + ViewOffsetX);
  const int32_t y = c.Y * 32 - (ViewTop * 32 + ViewOffsetY);
  if (def->Big == 1) {
    // All 64 source rows are squeezed into 50, which flattens the figure, and the 200s darken it.
    DrawBigNpcSprite(x - 10, y - 12, 64, 50, c.SheetX, c.SheetY - 32, 64, 64, c.Alpha, 200, 200, 200, c.Size, 1, false,
                     1);
    return;
  }
  int32_t shadow = 0;
  // Unlike a living tall figure, a corpse is drawn in one piece: 64 source rows from SheetY - 32,
  // squeezed into 40. SheetY itself picks the sheet.
  DrawNpcSprite(x, c.Size > 2 ? y - 25 : y - 8, 32, 40, c.SheetX, c.SheetY - 32, 32, 64, c.Alpha, 200, 200, 200,
                c.SheetY, shadow, c.Size, 0, 0);
}
