/*
 * Draws the small things attached to single map objects and advances their animations in the same
 * calls. The drawing functions take one index, return early when it has no usable slot, step the
 * state kept in the shared game tables, and turn tiles into screen pixels through the current view
 * origin, which must therefore be set beforehand. Bars and item bounces move once per call, while
 * arrows and emoticons follow the tick count. The arrow pass also tests for hits and hands at most
 * one back to its caller. Chat text is split into lines first and then drawn line by line.
 */
#include "render/entity_overlays.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/camera.h"
#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "platform/clock.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {

constexpr int32_t BubbleLineChars = 20;  // a line takes words while its count stays below this
constexpr int32_t EmoticonMs = 1300;
constexpr int32_t EmoticonFrames = 12;
constexpr int32_t ArrowStepMs = 30;
constexpr int32_t ArrowStepPixels = 10;
constexpr int32_t PopTop = 30;
constexpr int32_t PopStep = 5;

// Left screen pixel of a map column: tiles are 32 pixels wide and the view offset shifts them.
// With ViewLeft 10 and ViewOffsetX 8, column 12 starts at 32 * 2 - 8 = 56.
int32_t sx(int32_t x) { return 32 * (x - ViewLeft) - ViewOffsetX; }
int32_t sy(int32_t y) { return 32 * (y - ViewTop) - ViewOffsetY; }

// Half to even, as the bar's step and width are rounded; nothing when the
// value does not fit the target.
template <typename T>
std::optional<T> roundedTo(double v) {
  // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  const double r = std::nearbyint(v);
  // Written as a negated range test so that NaN, for which both comparisons are false, is refused
  // too. Casting such a value to an integer would be undefined.
  if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
        r <= static_cast<double>(std::numeric_limits<T>::max())))
    return std::nullopt;
  return static_cast<T>(r);
}

// Callers add in 64 bits and narrow here, so a sum past the int32 range is noticed instead of
// overflowing.
std::optional<int32_t> fitting(int64_t v) {
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(v);
}

// Online as the connection counts it: the slot has a name.
bool online(int32_t j) { return !GetPlayerName(j).empty(); }

}  // namespace

// The window is not centred on the player: 15 columns lie to the left and 16 to the right, so
// column 20 gives 5 to 36.
int32_t GetViewLeft(int32_t p) { return GetPlayerX(p) - 15; }
int32_t GetViewTop(int32_t p) { return GetPlayerY(p) - 11; }
int32_t GetViewRight(int32_t p) { return GetPlayerX(p) + 16; }
int32_t GetViewBottom(int32_t p) { return GetPlayerY(p) + 11; }

void DrawNpcHpBar(int32_t i) {
  if (InMapEditor || i < 1 || i > MaxMapNpcs) return;
  MapNpcRec& n = MapNpc[static_cast<size_t>(i)];
  if (n.X < DrawMinX || n.X > DrawMaxX || n.Y < DrawMinY || n.Y > DrawMaxY) return;
  // The bar moves by a sixtieth of the maximum per call. A maximum of 30 gives 0.5, which rounds
  // to 0, so an NPC with 0 to 30 maximum HP gets no bar.
  const int32_t step = roundedTo<int32_t>(n.MaxHP / 60.0).value_or(0);
  if (step == 0) return;
  BindTexture(0);
  // The easing comes before the test for HP 0, so the shown value keeps falling after the NPC has
  // died. With MaxHP 600 the step is 10, and a loss of 100 HP takes ten calls to show.
  if (n.BarHP >= 0 && n.HP < n.BarHP) n.BarHP = fitting(int64_t{n.BarHP} - step).value_or(n.BarHP);
  if (n.BarHP < n.MaxHP && n.BarHP < n.HP) n.BarHP = fitting(int64_t{n.BarHP} + step).value_or(n.BarHP);

  // A number outside the NPC table has no size to draw by.
  if (n.HP == 0 || n.Num < 1 || n.Num > MaxNpcs || static_cast<size_t>(n.Num) >= Npc.size()) return;
  const bool big = std::as_const(Npc)[static_cast<size_t>(n.Num)].Big == 1;
  // Half of what the 50-pixel bar of a big NPC is wider than a tile: (50 - 32) / 2 = 9.
  const int32_t x = sx(n.X) + n.XOffset - (big ? 9 : 0);
  const int32_t y = sy(n.Y) + n.YOffset;
  // An ordinary NPC has a 32-pixel bar right under its tile and shows HP directly; the wider bars
  // below show the eased BarHP instead. The 128-pixel bar starts 48 pixels further left, (128 -
  // 32) / 2, to centre it on the tile.
  int32_t bx = x, by = y + 32, full = 32, shown = n.HP, lines = 32;
  if (big && n.Size == 3) {
    bx = x - 40, by = y + 64, full = 128, shown = n.BarHP, lines = 128;
  } else if (big) {
    full = 50, shown = n.BarHP, lines = 48;
  } else if (n.Size == 3) {
    bx = x - 48, by = y + 48, full = 128, shown = n.BarHP, lines = 128;
  }
  // A width that does not fit (no maximum, or far past it) leaves the bar out, not its lines.
  if (const auto w = roundedTo<int16_t>(shown / 100.0 / (n.MaxHP / 100.0) * full))
    DrawColorRect(static_cast<float>(bx), static_cast<float>(by), *w, 4, 120, 255, 0, 0);
  // The two lines run along the first and last row of the 4-pixel bar at full length, so they mark
  // the maximum however short the bar is. An ordinary NPC with 50 of 200 HP has a bar of 0.5 / 2 *
  // 32 = 8 pixels between 32-pixel lines.
  DrawColorRect(static_cast<float>(bx), static_cast<float>(by), static_cast<int16_t>(lines), 1, 255, 0, 0, 0);
  DrawColorRect(static_cast<float>(bx), static_cast<float>(by + 3), static_cast<int16_t>(lines), 1, 255, 0, 0, 0);
}

void DrawBloodStain(int32_t i) {
  if (i < 1 || i > MaxBloodStains) return;
  const BloodStainRec& s = BloodStain[static_cast<size_t>(i)];
  // The eight pictures lie side by side in the effects sheet's row at y 223;
  // a free slot draws fully transparent.
  BindTexture(4);
  // Variants count from 1: variant 1 reads the sheet from x 0 and variant 8 from x 224.
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(32 * (s.X - ViewLeft) - ViewOffsetX - 9),
                            .Y = static_cast<float>(32 * (s.Y - ViewTop) - ViewOffsetY),
                            .W = 32,
                            .H = 32,
                            .SrcX = static_cast<float>(32 * s.Variant - 32),
                            .SrcY = 223,
                            .SrcW = 32,
                            .SrcH = 32,
                            .Alpha = s.Alpha,
                            .TexW = 256,
                            .TexH = 256});
}

// The drop and the pick-up keep separate state and can both advance in one call. Speed depends on
// how often this is called, since no clock is read.
void AnimateMapItem(int32_t i) {
  if (i < 1 || i > MaxMapItems || static_cast<size_t>(i) >= MapItem.size()) return;
  MapItemRec& m = MapItem[static_cast<size_t>(i)];
  if (!m.DropDone) {
    // The lift climbs by 5 per call and turns at exactly 30, so it must start at a multiple of 5
    // no higher than 25. The call that reaches 30 also runs the falling branch and ends at 25.
    // From 0 the whole bounce takes 11 calls.
    if (m.DropLift <= PopTop && m.DropRising) {
      m.DropLift += PopStep;
      m.DropSpin -= PopStep;
      if (m.DropLift == PopTop) m.DropRising = false;
    }
    if (!m.DropRising) {
      m.DropLift -= PopStep;
      m.DropSpin -= PopStep;
      if (m.DropLift < 1) {
        m.DropDone = true;
        m.DropLift = 0;
        m.DropSpin = 0;
      }
    }
  }
  // Same path as the drop, with the spin turning the other way.
  if (!m.VanishDone) {
    if (m.VanishLift <= PopTop && m.VanishRising) {
      m.VanishLift += PopStep;
      m.VanishSpin += PopStep;
      if (m.VanishLift == PopTop) m.VanishRising = false;
    }
    if (!m.VanishRising) {
      m.VanishLift -= PopStep;
      m.VanishSpin += PopStep;
      if (m.VanishLift < 1) {
        m.VanishDone = true;
        m.VanishLift = 0;
        m.VanishSpin = 0;
        // Emptying the slot comes last, so none of the writes above can land in a slot already
        // cleared.
        ClearMapItem(i);
      }
    }
  }
}

// The first occupied tile found ends the whole pass: arrows in later slots are neither moved nor
// drawn until the next call.
std::optional<ArrowHit> DrawPlayerArrows(int32_t p) {
  PlayerRec* shooter = core::playerSlot(p);
  const MapRec* map = core::currentMap();
  if (!shooter || !map) return std::nullopt;
  const bool own = p == LocalPlayerIndex;
  const int32_t localMap = GetPlayerMap(LocalPlayerIndex);
  bool bound = false;
  for (int32_t i = 1; i <= MaxPlayerArrows; ++i) {
    FlyingArrowRec& a = shooter->Arrows[static_cast<size_t>(i)];
    if (a.Active == 0) continue;
    // An arrow type or direction outside the tables has no range or picture.
    if (a.ArrowNum < 1 || a.ArrowNum > MaxArrows || a.Dir > 3) {
      a.Active = 0;
      continue;
    }
    // The sheet is bound at the first live arrow, so a player without arrows costs no texture
    // change.
    if (!bound) {
      BindTexture(5);
      bound = true;
    }
    const int64_t now = platform::signedTickCount();
    // At most one step per call, however much time has passed. Both offsets grow together, but the
    // direction decides which one is used.
    if (now > int64_t{a.StepTick} + ArrowStepMs) {
      a.StepTick = static_cast<int32_t>(now);
      a.OffsetX += ArrowStepPixels;
      a.OffsetY += ArrowStepPixels;
    }
    const int32_t range = Arrow[static_cast<size_t>(a.ArrowNum)].Range;
    // Whole tiles flown so far: an offset of 70 pixels is 2 tiles.
    const int32_t alongX = static_cast<int32_t>(std::floor(a.OffsetX / 32.0));
    const int32_t alongY = static_cast<int32_t>(std::floor(a.OffsetY / 32.0));
    // b and c are the tile used for the range and hit tests; x and y are the pixel position for
    // drawing, which moves smoothly between tiles.
    int32_t b = a.StartX, c = a.StartY, x = sx(a.StartX), y = sy(a.StartY);
    bool drawn = false;
    switch (a.Dir) {
      case 0:
        c = a.StartY + alongY;
        // With range 5 the arrow ends on the fourth tile from its start. Clearing Active only
        // keeps it out of the next call: in this one it is still drawn and can still hit.
        if (c > a.StartY + range - 2) a.Active = 0;
        drawn = c <= map->MaxY;
        y += a.OffsetY;
        break;
      case 1:
        c = a.StartY - alongY;
        if (c < a.StartY - range + 2) a.Active = 0;
        drawn = c >= 0;
        y -= a.OffsetY;
        break;
      case 2:
        b = a.StartX + alongX;
        if (b > a.StartX + range - 2) a.Active = 0;
        drawn = b <= map->MaxX;
        x += a.OffsetX;
        break;
      // Direction 3, flying left; larger numbers were ended above.
      default:
        b = a.StartX - alongX;
        if (b < a.StartX - range + 2) a.Active = 0;
        drawn = b >= 0;
        x -= a.OffsetX;
        break;
    }
    // The picture column follows the direction and the row follows the arrow's Pic.
    if (drawn)
      DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                                .Y = static_cast<float>(y),
                                .W = 32,
                                .H = 32,
                                .SrcX = 32.0f * a.Dir,
                                .SrcY = 32.0f * a.Pic + 1,
                                .SrcW = 32,
                                .SrcH = 32,
                                .TexW = 128,
                                .TexH = 2200});
    // The bounds are tested before the tile is read, because an arrow may already have left the
    // map. A tile of type 1 ends the arrow, but a target standing on it is still tested below.
    if (b >= 0 && b <= map->MaxX && c >= 0 && c <= map->MaxY && map->Tile(b, c).Type == 1) a.Active = 0;

    // Players are tested before NPCs, so a player wins when both share the tile.
    for (int32_t j = 1; j <= MaxPlayers; ++j) {
      if (!online(j) || GetPlayerMap(j) != localMap || GetPlayerX(j) != b || GetPlayerY(j) != c) continue;
      // The shooter's own tile stops the pass but is no hit to report.
      if (j == p) return std::nullopt;
      // Any player's arrow ends at its target, but only the local player's produces a hit to
      // report.
      a.Active = 0;
      if (own) return ArrowHit{0, j, b, c};
      return std::nullopt;
    }
    for (int32_t k = 1; k <= MaxMapNpcs; ++k) {
      const MapNpcRec& n = MapNpc[static_cast<size_t>(k)];
      if (n.Num <= 0 || n.X != b || n.Y != c) continue;
      a.Active = 0;
      if (own) return ArrowHit{1, k, b, c};
      return std::nullopt;
    }
  }
  return std::nullopt;
}

namespace render {

std::array<std::string, 2> chatBubbleLines(const std::string& text) {
  std::array<std::string, 2> lines;
  // Wide enough for any word: a byte-sized count wraps on a long word.
  int64_t count = 0;
  size_t line = 0;
  size_t start = 0;
  for (;;) {
    const size_t blank = text.find(' ', start);
    const std::string word = text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    // Each word counts with its trailing blank. "hello there my friend" counts 6, 12, 15 and then
    // 22, so "friend" opens the second line.
    count += static_cast<int64_t>(word.size()) + 1;
    if (count < BubbleLineChars) {
      lines[line] += word + ' ';
    } else {
      if (line == 1) break;
      line = 1;
      lines[1] = word + ' ';
      // The word that opens the second line is not counted, so up to 19 more characters can follow
      // it. A first word of 19 or more characters leaves the first line empty.
      count = 0;
    }
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  return lines;
}

}  // namespace render

void DrawChatBubble(int32_t p) {
  const PlayerRec* player = core::playerSlot(p);
  if (InMapEditor || !player || p < 0 || static_cast<size_t>(p) >= PlayerChat.size()) return;
  const int32_t x0 = sx(GetPlayerX(p)) + player->XOffset + 32;
  int32_t y0 = sy(GetPlayerY(p)) + player->YOffset - 7;
  static const std::string arial = "Arial";
  for (const std::string& line : render::chatBubbleLines(PlayerChat[static_cast<size_t>(p)].Text)) {
    // Skipped before y0 moves, so an empty first line leaves no gap above the second.
    if (line.empty()) continue;
    // Eight pixels per character, trailing blank included, capped because the rectangle takes a
    // 16-bit width.
    const int32_t width = static_cast<int32_t>(std::min<size_t>(8 * line.size(), std::numeric_limits<int16_t>::max()));
    BindTexture(0);
    DrawColorRect(static_cast<float>(x0), static_cast<float>(y0), static_cast<int16_t>(width), 16, 120, 0, 0, 0);
    const auto text = [&](int32_t x, int32_t y, int32_t colour) {
      DrawD3DText(TextArgs{.X = x,
                           .Y = y,
                           .Text = line,
                           .Face = arial,
                           .Colour = colour,
                           .Size = 10,
                           .Bold = true,
                           .Width = width,
                           .Height = 250,
                           .Format = 16});
    };
    const int32_t black = PackArgb(255, 0, 0, 0);
    // Four black copies, each one pixel off the centre at x0 + 3, form an outline. The white text
    // has to come last to lie on top of them.
    text(x0 + 4, y0, black);
    text(x0 + 2, y0, black);
    text(x0 + 3, y0 + 1, black);
    text(x0 + 3, y0 - 1, black);
    text(x0 + 3, y0, PackArgb(255, 255, 255, 255));
    y0 += 16;
  }
}

void DrawPlayerEmoticon(int32_t p) {
  PlayerRec* player = core::playerSlot(p);
  // Only a negative number means none: the picture is a row of the sheet,
  // whatever the emoticon table holds.
  if (!player || player->EmoticonNum < 0) return;
  const int64_t now = platform::signedTickCount();
  const int64_t start = player->EmoticonTick;
  if (now >= start + EmoticonMs) return;
  // Picks the first frame whose end is still ahead. Frames last about 108 ms: 250 ms after the
  // start, the ends at 108 and 216 have passed and the one at 325 has not, so k is 3 and the frame
  // is 2.
  for (int32_t k = 1; k <= EmoticonFrames; ++k)
    if (start + static_cast<int64_t>(std::floor(EmoticonMs / double{EmoticonFrames} * k)) > now) {
      player->EmoticonFrame = k - 1;
      break;
    }
  int32_t x = 0, y = 0;
  // The local player is placed by its own screen position, not by its tile, and its emoticon is
  // left out when it would start above the screen's top edge.
  if (p == LocalPlayerIndex) {
    x = OwnScreenX + 16;
    y = OwnScreenY - 32;
    if (y < 0) return;
  } else {
    x = sx(GetPlayerX(p)) + player->XOffset + 16;
    y = sy(GetPlayerY(p)) + player->YOffset - 32;
  }
  BindTexture(36);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = 32,
                            .H = 32,
                            .SrcX = 32.0f * player->EmoticonFrame + 1,
                            .SrcY = 32.0f * player->EmoticonNum,
                            .SrcW = 32,
                            .SrcH = 32,
                            .Alpha = 210});
}
