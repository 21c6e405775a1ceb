/*
 * Keeps a table of running animations, starts new ones in it, moves and draws them, and builds the
 * game's spell and arrow effects out of them. Position, flight and progress live in an Animation
 * entry, while sheet row, frame time, pass count and size live in the Spell record that the
 * entry's SpellNum names. AddAnimation fills both, and DrawAnimation takes an entry one step
 * further at each call and hands the frame to one of three sheet drawers. PlaySpellEffect,
 * StartTargetEffect and ArrowShotEffect only compute positions and then go through AddAnimation.
 * CreateAnimationTable has to run first, because with an empty table nothing can be added or
 * drawn.
 */
#include "render/animations.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <optional>

#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

namespace render {
// The hooks are built on the first call and shared by all callers, so whoever fills them in
// changes what DrawAnimation calls on an arrival.
AnimationHooks& animationHooks() {
  static AnimationHooks hooks;
  return hooks;
}
}  // namespace render

namespace {

// The last slot the list really has; "maxinfo" sizes both together.
int32_t lastSlot() { return std::min<int32_t>(MaxAnimations, static_cast<int32_t>(Animation.size()) - 1); }

// The spell record holding a slot's parameters, or none for a number outside the table.
SpellRec* spellSlot(int32_t n) {
  // Both limits are checked because MaxSpells and the table's real size are separate values; index
  // 0 is refused too.
  if (n < 1 || n > MaxSpells || static_cast<size_t>(n) >= Spell.size()) return nullptr;
  return &Spell[static_cast<size_t>(n)];
}

// Halves go to the even neighbour, so 12.5 gives 12. The clamp comes before the cast because
// casting a double outside the int32_t range is undefined.
int32_t nearest(double v) {
  const double r = platform::roundHalfEven(v);
  return static_cast<int32_t>(std::clamp(r, double(INT32_MIN), double(INT32_MAX)));
}

// The step fields are bytes; a step the distances cannot give stays within them.
uint8_t stepByte(double v) { return static_cast<uint8_t>(std::clamp(platform::roundHalfEven(v), 0.0, 255.0)); }

// The angle along a flight from (x, y) to (tx, ty), turned toward where it goes.
int32_t flightAngle(int64_t x, int64_t y, int64_t tx, int64_t ty, int64_t dx, int64_t dy, int32_t current) {
  // Without a horizontal distance there is no slope, so the angle stays as it was; this also keeps
  // the division below from dividing by zero.
  if (dx <= 0) return current;
  const double a = double(dy) / double(dx);
  // Flight up and to the left: dx = 100 and dy = 50 give a slope of 0.5, and 12.5 rounds to 12.
  // Steep flights stop at 90.
  if (x > tx && y > ty) return std::min(nearest(25 * a), 90);
  if (x < tx && y > ty) {
    // Flight up and to the right: a slope of 1 gives -216. Past -255 the flight counts as vertical
    // and gets 90.
    const int32_t angle = nearest(-36 * a - 180);
    return angle < -255 ? 90 : angle;
  }
  if (x < tx && y < ty) {
    // Flight down and to the right: a slope of 1 gives 216, and anything above 264 becomes 270.
    const int32_t angle = nearest(36 * a + 180);
    return angle > 264 ? 270 : angle;
  }
  if (x > tx && y < ty) {
    // Flight down and to the left: a slope of 1 gives -36, and anything below -77 becomes -90.
    const int32_t angle = nearest(-36 * a);
    return angle < -77 ? -90 : angle;
  }
  // Reached when both ends share a y, so a level flight keeps the angle it had.
  return current;
}

// Fills only the flight fields; AddAnimation sets position, spell number and the rest afterwards.
// Steps are stored without a sign, since stepToward finds the direction by comparing position and
// target.
void setUpFlight(AnimationRec& a, const AnimationArgs& args) {
  // A speed of 0 would divide by zero; it moves as the slowest flight.
  const int64_t speed = std::max<int32_t>(args.Speed, 1);
  a.EndAtTarget = args.EndAtTarget;
  a.StartX = args.X;
  a.StartY = args.Y;
  a.Speed = static_cast<uint8_t>(speed);
  a.TargetX = std::max(args.TargetX, 0);
  a.TargetY = std::max(args.TargetY, 0);
  a.Flying = true;
  a.StepY = 0;
  // The distances measure to the target as given, its sign dropped.
  const int64_t x = args.X, y = args.Y, givenX = std::llabs(int64_t{args.TargetX}),
                givenY = std::llabs(int64_t{args.TargetY});
  const int64_t dx = x > a.TargetX ? x - givenX : x < a.TargetX ? givenX - x : 0;
  const int64_t dy = y > a.TargetY ? y - givenY : y < a.TargetY ? givenY - y : 0;
  // nx and ny are the numbers of steps each axis needs at full speed. They are raised to at least
  // 1 because they are divisors below.
  double nx = platform::roundHalfEven(double(dx) / double(speed));
  double ny = platform::roundHalfEven(double(dy) / double(speed));
  if (nx == 0) nx = 1;
  if (ny == 0) ny = 1;
  if (args.HitValue != 0) a.HitValue = args.HitValue;
  // The longer axis moves at full speed and the shorter one is spread over the same number of
  // steps, so both finish at about the same time. With dx = 200, dy = 50 and speed 10, nx is 20,
  // StepX is 10 and StepY is 2.5 rounded to 2.
  if (dy < dx) {
    a.StepX = static_cast<uint8_t>(speed);
    if (dy > 0) a.StepY = stepByte(double(std::llabs(dy)) / nx);
  } else if (dy > dx) {
    a.StepY = static_cast<uint8_t>(speed);
    if (dx > 0) a.StepX = stepByte(double(dx) / ny);
  } else {
    a.StepX = a.StepY = static_cast<uint8_t>(speed);
  }
  if (args.Rotate >= 1) a.Angle = flightAngle(x, y, args.TargetX, args.TargetY, dx, dy, a.Angle);
}

// A one-axis flight step: an effect closer than one step keeps its place.
int32_t stepToward(int32_t at, int32_t target, uint8_t step) {
  // From 95 toward 100 with step 10, v goes to 105 and back to 95, so the exact target may never
  // be reached. That is why DrawAnimation tests arrival with a window and not for equality. The
  // 64-bit sum cannot overflow.
  int64_t v = at;
  if (v < target) v += step;
  if (v > target) v -= step;
  return static_cast<int32_t>(v);
}

bool within(int64_t low, int64_t v, int64_t high) { return low <= v && v <= high; }

// World pixels in 64 bits, so a tile number times 32 plus an offset cannot overflow.
struct Point {
  int64_t x, y;
};

// Player p's pixel place, or none outside the player table.
std::optional<Point> playerPixels(int32_t p) {
  // Slot 0 and negative numbers are refused here, whatever the lookup returns for them.
  const PlayerRec* rec = core::playerSlot(p);
  if (!rec || p < 1) return std::nullopt;
  return Point{int64_t{rec->X} * 32 + rec->XOffset, int64_t{rec->Y} * 32 + rec->YOffset};
}

const MapNpcRec* npcSlot(int32_t n) { return n >= 1 && n <= MaxMapNpcs ? &MapNpc[static_cast<size_t>(n)] : nullptr; }

// Tile times 32 plus the offset within the step: tile 5 with an offset of -8 is pixel 152.
std::optional<Point> npcPixels(int32_t n) {
  const MapNpcRec* npc = npcSlot(n);
  if (!npc) return std::nullopt;
  return Point{int64_t{npc->X} * 32 + npc->XOffset, int64_t{npc->Y} * 32 + npc->YOffset};
}

// The frame steps: a pass ends after the last frame, a frame lasts strictly
// more than the frame time.
void advanceFrame(AnimationRec& a, const SpellRec& p, int32_t lastFrame, int32_t step) {
  // The wrap is tested before the frame moves on, so a frame past the last one survives until the
  // next call. With lastFrame 10 and step 1, Frame reaches 11, and the next call sets it to 0 and
  // counts the pass.
  if (a.Frame > lastFrame) {
    ++a.Cycle;
    a.Frame = 0;
  }
  const int32_t now = platform::signedTickCount();
  // The sum is made in 64 bits so a tick near the int32_t limit cannot overflow when the frame
  // time is added.
  if (int64_t{now} > int64_t{a.Tick} + p.SpellTime) {
    a.Tick = now;
    a.Frame += step;
  }
}

// True when the passes are done: the entry is freed and draws nothing more.
bool passesDone(AnimationRec& a, const SpellRec& p) {
  // Tested before the frame advances, so the entry is freed on the call after its last wrap. A
  // pass count of 0 frees it on its first draw.
  if (a.Cycle < p.SpellDone) return false;
  a.Active = 0;
  a.Flying = false;
  return true;
}

// World pixels become screen pixels by taking off the camera's tile and its pixel offset: x = 100
// with ViewLeft 2 and ViewOffsetX 5 gives 31.
int32_t screenX(int64_t x) {
  return static_cast<int32_t>(std::clamp<int64_t>(x - int64_t{ViewLeft} * 32 - ViewOffsetX, INT32_MIN, INT32_MAX));
}
int32_t screenY(int64_t y) {
  return static_cast<int32_t>(std::clamp<int64_t>(y - int64_t{ViewTop} * 32 - ViewOffsetY, INT32_MIN, INT32_MAX));
}

// Guards each narrowing of a 64-bit sheet coordinate; callers draw nothing when it fails.
bool fits(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The slot's texture is bound before the quad is issued. Width and height shrink to 16 bits, which
// holds the frame sizes of up to 192 that DrawAnimation passes.
void sheetQuad(int32_t slot, int32_t x, int32_t y, int32_t w, int32_t h, int32_t srcX, int32_t srcY, int32_t srcW,
               int32_t srcH, uint8_t alpha, uint8_t r, uint8_t g, uint8_t b, int32_t texW, int32_t texH,
               int32_t angle) {
  BindTexture(slot);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = static_cast<int16_t>(w),
                            .H = static_cast<int16_t>(h),
                            .SrcX = static_cast<float>(srcX),
                            .SrcY = static_cast<float>(srcY),
                            .SrcW = static_cast<float>(srcW),
                            .SrcH = static_cast<float>(srcH),
                            .Alpha = alpha,
                            .Red = r,
                            .Green = g,
                            .Blue = b,
                            .TexW = texW,
                            .TexH = texH,
                            .Angle = angle});
}

}  // namespace

// One entry more than MaxAnimations, so slots can be numbered from 1; entry 0 is never handed out
// or drawn. Calling it again drops all running animations.
void CreateAnimationTable() { Animation.assign(static_cast<size_t>(std::max(MaxAnimations, 0)) + 1, AnimationRec{}); }

void ClearAnimation(int32_t n) {
  if (n < 0 || n >= static_cast<int32_t>(Animation.size())) return;
  AnimationRec& a = Animation[static_cast<size_t>(n)];
  // The layer, the no-report mark and the end flag are kept.
  AnimationRec cleared;
  // These three survive the emptying, but AddAnimation overwrites them all when it takes the entry
  // again.
  cleared.LowLayer = a.LowLayer;
  cleared.NoReport = a.NoReport;
  cleared.EndAtTarget = a.EndAtTarget;
  a = cleared;
}

// One slot number serves both tables: it names the Animation entry to empty and the Spell record
// to overwrite.
int32_t AddAnimation(const AnimationArgs& args) {
  int32_t slot = args.Slot;
  const int32_t last = lastSlot();
  // The search stops one short of the last slot, so that slot is used only when the caller names
  // it and all the others are busy.
  for (int32_t j = 1; j <= last - 1; ++j)
    if (Animation[static_cast<size_t>(j)].Active == 0) {
      slot = j;
      break;
    }
  SpellRec* spell = spellSlot(slot);
  // A slot without a spell record or past the list changes nothing, yet its number is still
  // returned. The test stands before ClearAnimation so a refused call cannot wipe a running entry.
  if (!spell || slot > last) return slot;
  const int32_t s = slot;
  ClearAnimation(s);
  // Whatever the spell record held is replaced, and DrawAnimation reads these values back on each
  // call.
  spell->SpellAnim = args.Anim;
  spell->SpellTime = args.FrameTime;
  spell->SpellDone = args.Cycles;
  spell->Big = args.Size;
  Animation[static_cast<size_t>(s)].Angle = 0;
  Animation[static_cast<size_t>(s)].EndAtTarget = args.EndAtTarget;
  Animation[static_cast<size_t>(s)].ReportHit = args.ReportHit;

  // Entries below s are all busy by now, so this search cannot stop before the slot just emptied.
  int32_t i = 1;
  while (i <= last && Animation[static_cast<size_t>(i)].Active != 0) ++i;
  if (i > last) return slot;
  AnimationRec& a = Animation[static_cast<size_t>(i)];
  // Runs before the Flying test below, which resets the angle only for effects that stand still
  // and so keeps the one worked out for a flight.
  if (args.Flying) setUpFlight(a, args);
  a.SpellNum = s;
  a.Cycle = 0;
  a.Frame = 0;
  a.Tick = platform::signedTickCount();
  a.X = args.X;
  a.Y = args.Y;
  a.Active = 1;
  a.NoReport = args.NoReport;
  if (!a.Flying) a.Angle = 0;
  a.Target = args.Target;
  // Size 2 selects the 192-pixel branch of DrawAnimation through Huge. Otherwise Big decides: 0
  // for 32-pixel frames, anything else for 96.
  spell->Huge = args.Size == 2 ? 1 : 0;
  // The field is a byte: -5 and 0 become 255, 300 is cut to 255, and 128 stays 128.
  a.Alpha = args.Alpha > 0 ? static_cast<uint8_t>(std::min(args.Alpha, 255)) : 255;
  a.LowLayer = args.Low;
  return slot;
}

// Many neighbouring members share the type int32_t, so swapping two of them in AnimationArgs would
// still compile and silently mix up the values passed here.
void AddAnimation(int32_t& slot, int32_t anim, int32_t frameTime, int32_t cycles, int32_t x, int32_t y, int32_t size,
                  int32_t target, int32_t alpha, bool low, int32_t rotate, bool flying, int32_t targetX,
                  int32_t targetY, uint8_t speed, int32_t hitValue, int16_t noReport, bool endAtTarget,
                  bool reportHit) {
  // The members are in the parameters' order.
  slot = AddAnimation(AnimationArgs{slot, anim, frameTime, cycles, x, y, size, target, alpha, low, rotate, flying,
                                    targetX, targetY, speed, hitValue, noReport, endAtTarget, reportHit});
}

void DrawAnimSheetSmall(int32_t x, int32_t y, int32_t w, int32_t h, int32_t& srcX, int32_t srcY, int32_t srcW,
                        int32_t srcH, uint8_t& alpha, uint8_t r, uint8_t g, uint8_t b, int32_t& band, int32_t& angle) {
  if (alpha == 0) alpha = 255;
  // Rows from 200 on (200 * 32 = 6400) draw nothing, though alpha has already been corrected in
  // the caller's variable.
  if (band >= 6400) return;
  // The 8 added here completes the caller's offset: row 5 arrives as 160 - 40 = 120 and is read
  // from 128, so rows count from 1.
  sheetQuad(31, x, y, w, h, srcX, srcY + 8, srcW, srcH, alpha, r, g, b, 384, 1024, angle);
}

void DrawAnimSheetMedium(int32_t x, int32_t y, int32_t w, int32_t h, int32_t& srcX, int32_t srcY, int32_t srcW,
                         int32_t srcH, uint8_t& alpha, uint8_t r, uint8_t g, uint8_t b, int32_t& band, int32_t& angle) {
  if (alpha == 0) alpha = 255;
  // The sheet is cut by rows into four textures; each piece's source y and
  // band are moved into it.
  int32_t slot = 32;
  int64_t sy = srcY;
  // Tested from the highest band down, so each band falls into one case. Row 30 has band 2880 and
  // source y 2881; it takes slot 33, where the source y becomes 865 and the band 800.
  if (band >= 6160) {
    slot = 35;
    sy -= 4096;
    band -= 6224;
  } else if (band >= 4064) {
    slot = 34;
    sy -= 4128;
    band -= 4128;
  } else if (band >= 2016) {
    slot = 33;
    sy -= 2016;
    band -= 2080;
  }
  if (!fits(sy)) return;
  sheetQuad(slot, x, y, w, h, srcX, static_cast<int32_t>(sy), srcW, srcH, alpha, r, g, b, 1152, 2048, angle);
}

void DrawAnimSheetLarge(int32_t x, int32_t y, int32_t& w, int32_t& h, int32_t& srcX, int32_t& srcY, int32_t& srcW,
                        int32_t& srcH, uint8_t& alpha, uint8_t r, uint8_t g, uint8_t b, int32_t& band, int32_t& angle) {
  // The caller's heights are replaced before anything else, so passing another value has no
  // effect. The width is used as given.
  h = 192;
  srcH = 192;
  // The source starts 2 pixels lower than asked, and the test keeps the addition from overflowing.
  // Row 3 arrives as 384 and is read from 386.
  if (srcY <= INT32_MAX - 2) srcY += 2;
  if (alpha == 0) alpha = 255;
  int32_t slot = 66;
  int64_t sy = srcY;
  if (band >= 20160) {
    band -= 20160;
  } else if (band >= 13440) {
    band -= 13440;
  } else if (band >= 6720) {
    slot = 67;
    sy += 192;
    band -= 6720;
  }
  if (!fits(sy)) return;
  sheetQuad(slot, x, y, w, h, srcX, static_cast<int32_t>(sy), srcW, srcH, alpha, r, g, b, 2304, 6912, angle);
}

// Active is not tested here; choosing the busy entries is left to the caller. Moving and frame
// timing happen inside this call, so an entry that is not drawn stands still.
void DrawAnimation(int32_t n) {
  if (n < 1 || n > lastSlot()) return;
  AnimationRec& a = Animation[static_cast<size_t>(n)];
  const SpellRec* spell = spellSlot(a.SpellNum);
  if (!spell) return;
  const SpellRec& p = *spell;

  // Taken before the step, so a flight is drawn where it stood before this call, while arrival is
  // tested at the new position.
  int64_t x = a.X, y = a.Y;
  if (a.Flying) {
    a.X = stepToward(a.X, a.TargetX, a.StepX);
    a.Y = stepToward(a.Y, a.TargetY, a.StepY);
    const int64_t X = a.X, Y = a.Y, tx = a.TargetX, ty = a.TargetY;
    // With X = 100 and StepX = 10, a target from 100 to 120 is near and one from 75 to 120 is
    // wide. The wide window lets a flight coming from the right arrive up to 25 pixels early.
    const bool nearX = within(X, tx, X + a.StepX + 10), wideX = within(X - 25, tx, X + a.StepX + 10);
    const bool nearY = within(Y - 10, ty, Y + a.StepY + 25);
    if (a.ReportHit && a.EndAtTarget && a.NoReport == 0 &&
        ((nearX && within(Y - 20, ty, Y + a.StepY + 25)) || (wideX && nearY))) {
      // Reported once: from here on the effect is a fixed animation.
      a.Flying = false;
      // The hook may be empty, and calling an empty std::function throws.
      if (render::animationHooks().ReportArrival) render::animationHooks().ReportArrival(a.HitValue);
      return;
    }
    // Without EndAtTarget a flight waits at its target until its passes are done.
    if (a.EndAtTarget) {
      if (nearX && nearY) {
        ClearAnimation(n);
        return;
      }
      if (wideX && nearY) {
        a.Flying = false;
        ClearAnimation(n);
        return;
      }
    }
  }

  // The followed player or NPC; one outside its table ends the entry.
  std::optional<Point> followed;
  if (a.Target > 0) followed = playerPixels(a.Target);
  // INT32_MIN has no positive counterpart, so it is caught before the negation.
  if (a.Target < 0) followed = a.Target == INT32_MIN ? std::nullopt : npcPixels(-a.Target);
  if (a.Target != 0 && !followed) {
    a.Active = 0;
    a.Flying = false;
    return;
  }
  // x0 is read only by the 192-pixel branch, where 0 or less narrows the quad: -40 gives a width
  // of 128 - 40 = 88.
  int64_t x0 = x;
  if (a.Target > 0) x0 = followed->x - 32;
  if (a.Target < 0) x0 = followed->x - 32 + a.X;

  // A copy, because the drawers turn 0 into 255 through the reference; the result is stored at the
  // end, and early returns skip that.
  uint8_t alpha = a.Alpha;
  const auto white = uint8_t{255};
  if (p.Huge == 0) {
    if (passesDone(a, p)) return;
    if (p.Big == 0) {
      // The column is fixed before advanceFrame runs, so the call that wraps still shows column
      // 11, at 352 the last one of the 384-pixel sheet.
      int32_t left = a.Frame * 32;
      const int64_t top = int64_t{p.SpellAnim} * 32;
      x *= 32;
      y *= 32;
      // A followed player replaces the position outright. For an NPC the entry's own X and Y
      // become a pixel offset from it.
      if (a.Target > 0) {
        x = followed->x;
        y = followed->y;
      } else if (a.Target < 0) {
        x = followed->x + a.X;
        y = followed->y + a.Y;
      }
      advanceFrame(a, p, 10, 1);
      if (!fits(top) || !fits(top - 40)) return;
      int32_t band = static_cast<int32_t>(top);
      DrawAnimSheetSmall(screenX(x), screenY(y), 32, 32, left, static_cast<int32_t>(top - 40), 32, 32, alpha, white,
                         white, white, band, a.Angle);
    } else {
      // Frames advance by 3 here, and 3 * 32 is one 96-pixel column: Frame 6 starts at 192.
      int64_t left = int64_t{a.Frame} * 32;
      const int64_t top = int64_t{p.SpellAnim} * 96;
      // Centres the 96-pixel frame on its tile: tile 5 covers 160 to 192 and the frame 128 to 224.
      // A flight is already in pixels.
      if (!a.Flying) {
        x = x * 32 - 32;
        y = y * 32 - 32;
      }
      if (a.Target > 0) {
        // The lookup cannot fail here, since followed was filled through the same one above.
        const PlayerRec& who = *core::playerSlot(a.Target);
        x = followed->x + who.SpriteShiftX - 32;
        y = followed->y + who.SpriteShiftY - 48;
      } else if (a.Target < 0) {
        const MapNpcRec& npc = *npcSlot(-a.Target);
        x = followed->x + npc.SpriteShiftX - 32;
        y = followed->y + npc.SpriteShiftY - 48;
      }
      // The quad is pushed back to the edge and the source start moves by the same amount: x = -20
      // becomes 0 and left grows by 20.
      if (x < 0) {
        left -= x;
        x = 0;
      }
      advanceFrame(a, p, 30, 3);
      if (!fits(top + 1) || !fits(left)) return;
      int32_t band = static_cast<int32_t>(top), srcX = static_cast<int32_t>(left);
      DrawAnimSheetMedium(screenX(x), screenY(y), 96, 96, srcX, static_cast<int32_t>(top + 1), 96, 96, alpha, white,
                          white, white, band, a.Angle);
    }
  } else if (p.Huge == 1) {
    if (passesDone(a, p)) return;
    // Three frame units make one 192-pixel column, so Frame 6 starts at 384.
    int64_t left = int64_t{a.Frame} * 64;
    const int64_t top = int64_t{p.SpellAnim} * 192;
    int64_t w = 192;
    if (x0 == 0) w = 128;
    if (x0 < 0) w = 128 + x0;
    if (!a.Flying) {
      x = x * 32 - 87;
      y = y * 32 - 87;
    }
    if (a.Target > 0) {
      x = followed->x - 82;
      y = followed->y - 92;
    } else if (a.Target < 0) {
      x = followed->x - 82 + a.X;
      y = followed->y - 92 + a.Y;
    }
    if (x < 0) {
      left -= x;
      x = 0;
    }
    advanceFrame(a, p, 30, 3);
    // A width the frame cannot have (an NPC far off the left edge) draws nothing.
    if (w <= 0 || !fits(top - 192) || !fits(left)) return;
    const int32_t lift = a.Flying ? 64 : 0;
    // The source starts one row above the band, so rows count from 1. The drawer replaces both
    // heights with 192, whatever stands here.
    int32_t width = static_cast<int32_t>(w), height = 192, srcX = static_cast<int32_t>(left),
            srcY = static_cast<int32_t>(top - 192), srcW = width, srcH = 96, band = static_cast<int32_t>(top);
    DrawAnimSheetLarge(screenX(x) - lift, screenY(y) - lift, width, height, srcX, srcY, srcW, srcH, alpha, white, white,
                       white, band, a.Angle);
  }
  a.Alpha = alpha;
}

void StartTargetEffect(int32_t caster, int32_t target, int32_t anim, int32_t direction, uint8_t speed, int32_t timeFlag,
                       int16_t noRotate, int16_t end) {
  PlayerRec* who = core::playerSlot(caster);
  if (!who || caster < 1) return;
  // Done before the target is checked, so the caster's action starts even when no effect follows.
  if (anim == 4) {
    who->ActionState = 2;
    who->ActionTick = platform::signedTickCount();
  }
  // Kept for target 0: after the offsets below the aim is (-32, -16), which setUpFlight raises to
  // (0, 0).
  int32_t tx = -16, ty = 16;
  if (target > 0) {
    const MapNpcRec* npc = npcSlot(target);
    if (!npc || npc->Num == 0) return;
    tx = npc->X * 32;
    ty = npc->Y * 32;
  } else if (target < 0) {
    if (target == INT32_MIN || !core::playerSlot(-target)) return;
    tx = GetPlayerX(-target) * 32;
    ty = GetPlayerY(-target) * 32;
    if (tx == 0 && ty == 0) return;
  }
  // A caster on tile (10, 10) without an offset gives (310, 290), and the effect starts at (294,
  // 274).
  const int32_t sx = GetPlayerX(caster) * 32 + who->XOffset - 10;
  const int32_t sy = GetPlayerY(caster) * 32 + who->YOffset - 30;
  // Stands after the target checks, so a refused target does not turn the caster.
  SetPlayerDir(caster, direction);
  // The animation number doubles as the fallback slot. ReportHit stays false, so these flights
  // never report an arrival. Any timeFlag but 0 means 110 milliseconds per frame.
  AddAnimation(AnimationArgs{.Slot = anim,
                             .Anim = anim,
                             .FrameTime = timeFlag != 0 ? 110 : 0,
                             .X = sx - 16,
                             .Y = sy - 16,
                             .Low = true,
                             .Rotate = noRotate ? 0 : 1,
                             .Flying = true,
                             .TargetX = tx - 16,
                             .TargetY = ty - 32,
                             .Speed = speed,
                             .EndAtTarget = end != 0});
}

namespace {

// In pixels for flight offsets, in tiles for TileRing and targetTile.
struct Offset {
  int32_t x, y;
};

// The eight points around a centre, in the order the spreading effects use them.
constexpr std::array<Offset, 8> WindOffsets{
    {{32, 0}, {-32, 0}, {-32, -32}, {32, -32}, {0, -32}, {0, 32}, {-32, 32}, {32, 32}}};
constexpr std::array<Offset, 8> TileRing{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// A spreading or trailing effect: flies from one point to another, never reported.
void flyOut(int32_t slot, int32_t anim, int32_t frameTime, bool low, int32_t x, int32_t y, int32_t tx, int32_t ty,
            uint8_t speed = 5) {
  // EndAtTarget stays false, so the effect rests at its end point until its single pass is over.
  AddAnimation(AnimationArgs{.Slot = slot,
                             .Anim = anim,
                             .FrameTime = frameTime,
                             .X = x,
                             .Y = y,
                             .Low = low,
                             .Flying = true,
                             .TargetX = tx,
                             .TargetY = ty,
                             .Speed = speed,
                             .NoReport = -1});
}

void windEffect(int32_t anim, bool randomTime, int32_t px, int32_t py) {
  // All eight flights start from this one point and end 32 pixels away along one or both axes.
  // With randomTime each draws its own frame time, so they do not run in step.
  const int32_t x = px - 30, y = py - 48;
  for (size_t k = 0; k < WindOffsets.size(); ++k)
    flyOut(19 + static_cast<int32_t>(k), anim, randomTime ? RandomInt(10, 80) : 10, true, x, y, x + WindOffsets[k].x,
           y + WindOffsets[k].y);
}

// The tile of the effect's target: a map NPC slot above 0, minus a player below 0.
std::optional<Offset> targetTile(int32_t target) {
  if (target > 0) {
    const MapNpcRec* npc = npcSlot(target);
    if (!npc) return std::nullopt;
    return Offset{npc->X, npc->Y};
  }
  if (target < 0 && target != INT32_MIN && core::playerSlot(-target))
    return Offset{GetPlayerX(-target), GetPlayerY(-target)};
  // Target 0 ends up here too: it names nobody, so there is no tile.
  return std::nullopt;
}

struct TargetKind {
  int32_t kind;
  const char* sound;  // nullptr: silent
  int32_t anim;
  uint8_t speed;
};

// Kinds listed here fly at the target; those left out go on to the second switch in
// PlaySpellEffect. For kind 3 only the sound is read, as its row and speeds are written out in the
// switch.
constexpr std::array<TargetKind, 10> TargetKinds{{{3, "bow2.wav", 4, 10},
                                                  {4, "fire2.wav", 6, 10},
                                                  {5, "bow3.wav", 4, 15},
                                                  {6, "magic2.wav", 12, 15},
                                                  {9, nullptr, 45, 15},
                                                  {11, "bow2.wav", 5, 25},
                                                  {12, "blow.wav", 54, 15},
                                                  {13, "poison.wav", 55, 20},
                                                  {15, "dark2.wav", 56, 20},
                                                  {16, "fire3.wav", 62, 20}}};

void sound(const char* name) { PlaySound(name, false, false, false); }

}  // namespace

void PlaySpellEffect(int32_t kind, int32_t caster, int32_t target, int32_t direction) {
  if (kind < 1 || kind > 16) return;
  const PlayerRec* who = core::playerSlot(caster);
  if (!who || caster < 1) return;
  // Refusing INT32_MIN here is what makes the later -target valid.
  if (target > MaxMapNpcs || target == INT32_MIN || (target < 0 && !core::playerSlot(-target))) return;

  for (const TargetKind& k : TargetKinds) {
    if (k.kind != kind) continue;
    // Played before StartTargetEffect looks at the target, so an empty NPC slot is still heard.
    if (k.sound) sound(k.sound);
    switch (kind) {
      case 3:
        // Two arrows leave together at speeds 10 and 15, so the second pulls ahead.
        StartTargetEffect(caster, target, 4, direction, 10, 0, 0, 0);
        StartTargetEffect(caster, target, 4, direction, 15, 0, 0, 0);
        break;
      case 6: StartTargetEffect(caster, target, k.anim, direction, k.speed, 0, 0, 1); break;
      // The direction given is ignored and 0 used; 30 only switches the frame time to 110, and the
      // flight is not turned.
      case 9: StartTargetEffect(caster, target, k.anim, 0, k.speed, 30, 1, 1); break;
      case 13: StartTargetEffect(caster, target, k.anim, direction, k.speed, 0, 1, 0); break;
      default: StartTargetEffect(caster, target, k.anim, direction, k.speed, 0, 0, 0);
    }
    return;
  }

  const int32_t px = GetPlayerX(caster) * 32 + who->XOffset + who->SpriteShiftX;
  const int32_t py = GetPlayerY(caster) * 32 + who->YOffset + who->SpriteShiftY;
  switch (kind) {
    case 1: {
      sound("fire.wav");
      const int32_t x = px + 32 * DirOffsetX(caster, 1) - 40, y = py - 64;
      const int32_t tx = px + 32 * DirOffsetX(caster, 4) - 40, ty = py + 32 * DirOffsetY(caster, 4) - 64;
      // Three flights share one path at speeds 5, 8 and 12, so they string out along it.
      flyOut(39, 39, 50, false, x, y, tx, ty, 5);
      flyOut(39, 39, 70, false, x, y, tx, ty, 8);
      flyOut(39, 39, 90, false, x, y, tx, ty, 12);
      break;
    }
    case 2: {
      sound("expl.wav");
      const int32_t x = px - 40, y = py - 64;
      constexpr std::array<Offset, 8> burst{
          {{64, 0}, {-64, 0}, {0, 64}, {64, 64}, {-64, 64}, {-64, -64}, {64, -64}, {0, -64}}};
      // Order matters in burst: the last three points, from index 5 on, are the upward ones and go
      // into the early pass.
      for (size_t k = 0; k < burst.size(); ++k) flyOut(39, 39, 50, k >= 5, x, y, x + burst[k].x, y + burst[k].y);
      break;
    }
    case 7:
      sound("wind.wav");
      windEffect(18, false, px, py);
      break;
    case 8: {
      sound("drops.wav");
      const std::optional<Offset> tile = targetTile(target);
      if (!tile) break;
      // These stand still, so X and Y are tiles: the eight around the target, each with its own
      // random frame time.
      for (size_t k = 0; k < TileRing.size(); ++k)
        AddAnimation(AnimationArgs{.Slot = 21 + static_cast<int32_t>(k),
                                   .Anim = 20,
                                   .FrameTime = RandomInt(20, 100),
                                   .X = tile->x + TileRing[k].x,
                                   .Y = tile->y + TileRing[k].y,
                                   .Low = true});
      break;
    }
    case 10:
      sound("silyciemnosci.wav");
      windEffect(33, true, px, py);
      break;
    case 14:
      sound("drain.wav");
      // The sign turns between the two conventions: a target NPC 7 becomes Target -7, and a target
      // player -3 becomes Target 3. The caster is followed as a player.
      for (int32_t followed : {caster, -target})
        AddAnimation(
            AnimationArgs{.Slot = 57, .Anim = 57, .FrameTime = 50, .X = 1, .Y = 1, .Target = followed, .Alpha = 0});
      break;
    default: break;
  }
}

void ArrowShotEffect(int32_t p) {
  PlayerRec* rec = core::playerSlot(p);
  // A due tick of 0 means no shot is waiting; otherwise the clock has to be strictly past it.
  if (!rec || rec->ShotDueTick == 0 || rec->ShotDueTick >= platform::signedTickCount()) return;
  const int32_t startX = rec->ShotD - 16, startY = rec->ShotC - 16;
  const int32_t targetX = rec->ShotA - 16, targetY = rec->ShotB - 32;
  PlaySound("bow.wav", false, false, false);
  // Both arrows share everything but ReportHit. MyTarget is read when the arrow starts, so a later
  // change of target does not alter the value reported.
  const auto fly = [&](bool ownShot) {
    AddAnimation(AnimationArgs{.Slot = 1,
                               .Anim = 4,
                               .FrameTime = 110,
                               .X = startX,
                               .Y = startY,
                               .Low = true,
                               .Rotate = 1,
                               .Flying = true,
                               .TargetX = targetX,
                               .TargetY = targetY,
                               .Speed = 10,
                               .HitValue = MyTarget,
                               .EndAtTarget = true,
                               .ReportHit = ownShot});
  };
  fly(false);
  // The local player's own arrow is the one whose arrival is reported.
  if (p == LocalPlayerIndex) fly(true);
  rec = core::playerSlot(p);
  if (!rec) return;
  // Clearing the due tick makes the shot fire once; without it each later call would start new
  // arrows.
  rec->ShotDueTick = rec->ShotA = rec->ShotB = rec->ShotC = rec->ShotD = 0;
}
