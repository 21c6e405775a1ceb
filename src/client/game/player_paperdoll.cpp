/*
 * Paints each player as a stack of 64-pixel cells, back to front, and times the pose that picks
 * the cell. DrawPlayer turns direction, pose and frame into a sheet column, FoldSpriteSource turns
 * that column into a place on the sheet, and the helpers share it through SrcRect, SheetRow,
 * WeaponX and WeaponY. The order of calls matters: drawing the body shifts the caller's x and y,
 * so pieces drawn before and after it need different offsets. The world drawing calls DrawPlayer
 * up to twice a frame and then UpdatePlayerPose, which ends a pose whose time is over.
 */
#include "game/player_paperdoll.h"

#include <algorithm>
#include <array>

#include "actions/skills_targeting.h"
#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "game/damage_texts.h"
#include "game/map_tiles.h"
#include "platform/clock.h"
#include "render/animations.h"
#include "render/modQuads.h"
#include "render/modTextures.h"
#include "render/screen_overlays.h"

namespace game {
PlayerPaperdollState playerPaperdoll;
}  // namespace game

namespace {

enum Dir : uint8_t { Up = 0, Down = 1, Left = 2, Right = 3 };

constexpr int32_t FigureSheet = 113;
constexpr int32_t AccessorySheet = 122;
constexpr int32_t MountSheet = 126;
constexpr int32_t MarkerSheet = 4;
constexpr int32_t FirstItemSheet = 400;
constexpr int32_t MountItem = 2;

// The item record of item number n, or nullptr outside the table.
const ItemRec* item(int32_t n) {
  if (n < 1 || n > MaxItems || static_cast<size_t>(n) >= Item.size()) return nullptr;
  return &Item[static_cast<size_t>(n)];
}

int32_t weaponData3(int32_t p) {
  const ItemRec* w = item(GetPlayerInvItemNum(p, GetPlayerWeaponSlot(p)));
  return w ? w->Data3 : 0;
}

uint8_t mapMoral(int32_t p) {
  const int32_t m = GetPlayerMap(p);
  return m >= 0 && static_cast<size_t>(m) < Map.size() ? Map[static_cast<size_t>(m)].Moral : 0;
}

// A cell of a 2048-pixel sheet at full size or, in the upper pass, its top 42 rows.
void cell(float x, float y, int32_t srcX, int32_t srcY, uint8_t a, uint8_t r, uint8_t g, uint8_t b, bool top = false) {
  const int16_t h = top ? 42 : 64;
  DrawTexturedQuad(QuadArgs{.X = x,
                            .Y = y,
                            .W = 64,
                            .H = h,
                            .SrcX = static_cast<float>(srcX),
                            .SrcY = static_cast<float>(srcY),
                            .SrcW = 64,
                            .SrcH = static_cast<float>(h),
                            .Alpha = a,
                            .Red = r,
                            .Green = g,
                            .Blue = b,
                            .TexW = 2048,
                            .TexH = 2048});
}

// The action frame of poses 1 to 4 by direction: up, down, left, right.
constexpr std::array<std::array<int32_t, 4>, 5> ActionBase{{
    {0, 0, 0, 0},
    {31, 27, 23, 19},
    {55, 51, 31, 27},
    {71, 67, 47, 43},
    {79, 75, 71, 67},
}};
// Poses 1 and 3 show 100 ms past the interval.
constexpr std::array<int32_t, 5> ActionOverrun{0, 100, 0, 100, 0};

// Advances the frame four times per interval: an interval of 1000 moves it every 250 ms. The wrap
// comes before the increment, so the frames run 1, 2, 3, 4 and then 1 again.
void stepActionFrame(PlayerRec& pl, int32_t interval) {
  const double t = interval / 4.0;
  if (pl.ActionFrameTime + t < platform::signedTickCount()) {
    if (pl.ActionFrame > 3) pl.ActionFrame = 0;
    pl.ActionFrameTime = platform::signedTickCount();
    ++pl.ActionFrame;
  }
}

// Moves the figure one pixel per call: away from its facing while HitMark is set, and back toward
// 0 once an offset of 6 has cleared the mark. A figure drawn in both passes moves two pixels a
// frame.
void dodgeStep(PlayerRec& pl) {
  int16_t& dx = pl.SignOffsetX;
  int16_t& dy = pl.SignOffsetY;
  if (!pl.HitMark) {
    if (dx > 0) --dx;
    if (dx < 0) ++dx;
    if (dy > 0) --dy;
    if (dy < 0) ++dy;
    return;
  }
  // The figure steps back against its facing.
  switch (pl.Dir) {
    case Right: --dx; break;
    case Left: ++dx; break;
    case Up: ++dy; break;
    case Down: --dy; break;
    default: break;
  }
  if (dx >= 6 || dx <= -6 || dy >= 6 || dy <= -6) pl.HitMark = false;
}

// Looked up again at each draw, so a changed inventory shows at once. A position below 1 gives 0,
// nothing worn.
void refreshWornItems(int32_t p, PlayerRec& pl) {
  const auto worn = [p](int32_t slot) { return slot < 1 ? 0 : GetPlayerInvItemNum(p, slot); };
  pl.WornItem1 = worn(pl.EquipSlot1);
  pl.WornWeapon = worn(pl.WeaponSlot);
  pl.WornItem3 = worn(pl.EquipSlot3);
  pl.WornItem4 = worn(pl.EquipSlot4);
  pl.WornItem5 = worn(pl.EquipSlot5);
  pl.WornItem6 = worn(pl.EquipSlot6);
  pl.WornItem7 = worn(pl.EquipSlot7);
  pl.WornItem12 = worn(pl.EquipSlot12);
  pl.WornItem13 = worn(pl.EquipSlot13);
  pl.WornItem14 = worn(pl.EquipSlot14);
  // Head items are not shown on maps of moral 1.
  if (mapMoral(p) == 1) pl.WornItem3 = 0;
}

// The server's sprite number may be any 32-bit value; a band past every sheet
// stays far enough inside the range that the rows added to it cannot overflow.
int32_t bandTop(int32_t sprite) {
  // Sprite 1 is the band at 0 and sprite 3 the one at 384. The product is taken in 64 bits because
  // the multiplication itself could overflow before the clamp.
  constexpr int64_t Far = int64_t{1} << 30;
  return static_cast<int32_t>(std::clamp((int64_t{sprite} - 1) * 192, -Far, Far));
}

// The side views are drawn after the body has moved x by -16 and y by -32, the front and back
// views before it. Hence the two sets of offsets, which end up close to each other.
void drawMount(int32_t x, int32_t y, uint8_t a, bool side) {
  BindTexture(MountSheet);
  const int32_t sx = side ? x : x - 15;
  cell(static_cast<float>(sx), static_cast<float>(side ? y + 35 : y + 6), 0, 64, 40, 255, 255, 255);
  cell(static_cast<float>(sx), static_cast<float>(side ? y + 12 : y - 14), SrcRect.Left, SrcRect.Bottom, a, 255, 255,
       255);
}

}  // namespace

bool IsMounted(int32_t p) {
  const int32_t slot = GetPlayerWeaponSlot(p);
  return slot > 0 && GetPlayerInvItemNum(p, slot) == MountItem;
}

// Turns a column counted across three rows of 32 cells into a place on the 2048-pixel sheet.
// Column 40 is Left 2560 and becomes 512 with 64 added to Bottom; column 70 is 4480 and becomes
// 2432 with 128 added. Folding twice would be wrong, as 2432 would then be taken for the second
// row, so Left and Bottom must be set afresh before each fold.
void FoldSpriteSource() {
  SheetRow = 1;
  if (SrcRect.Left >= 2048 && SrcRect.Left < 4096) {
    SrcRect.Left -= 2048;
    SrcRect.Bottom += 64;
    SheetRow = 2;
  }
  // The third row keeps x 2048 to 4095; the sheet's wrapping addressing takes
  // the cell 2048 to the left, and the weapon table counts on these columns.
  if (SrcRect.Left >= 4096 && SrcRect.Left < 6144) {
    SrcRect.Left -= 2048;
    SrcRect.Bottom += 128;
    SheetRow = 3;
  }
}

// Needs SrcRect.Left and SheetRow as FoldSpriteSource left them, because the offsets go by the
// folded column. After a fold, columns 32 to 63 belong to the third row, so they are tested before
// SheetRow. With Data3 0, first row, column 0 and base (100, 100) the weapon lands on (78, 54).
void PlaceWeapon(int32_t p, int32_t bx, int32_t by) {
  const int32_t col = SrcRect.Left / 64;
  WeaponX = bx;
  WeaponY = by;
  const int32_t data3 = weaponData3(p);
  // A figure facing up has its weapon drawn before the body, so the base is not shifted yet; these
  // offsets nearly equal the body's own -16 and -32.
  if (data3 > 0 && GetPlayerDir(p) == Up) {
    WeaponX = bx - 16;
    WeaponY = by - 30;
  }
  if (data3 != 0) return;
  int32_t dx = 0, dy = 0;
  if (col >= 35) {
    dx = 15, dy = -60;
  } else if (col == 34) {
    dx = -22, dy = -60;
  } else if (col >= 32) {
    dx = 15, dy = -44;
  } else if (SheetRow == 1) {
    if (col == 0)
      dx = -22, dy = -46;
    else if (col <= 7)
      dx = -25, dy = -45;
    else if (col <= 15)
      dx = 10, dy = -15;
    else if (col <= 23)
      dx = -30, dy = -15;
    else
      dx = 20, dy = -10;
  } else if (SheetRow == 2 && col < 16) {
    static constexpr std::array<std::pair<int32_t, int32_t>, 16> Row2{{{15, -48},
                                                                       {22, -42},
                                                                       {-30, -70},
                                                                       {16, -60},
                                                                       {-30, -25},
                                                                       {-30, -25},
                                                                       {12, 40},
                                                                       {-30, -20},
                                                                       {43, -20},
                                                                       {32, -21},
                                                                       {-40, -10},
                                                                       {-30, -10},
                                                                       {-40, -20},
                                                                       {-40, -20},
                                                                       {40, -10},
                                                                       {30, -10}}};
    if (col >= 0) std::tie(dx, dy) = Row2[static_cast<size_t>(col)];
  }
  WeaponX += dx;
  WeaponY += dy;
}

void DrawWornItem(int32_t x, int32_t y, int32_t srcX, int32_t srcY, uint8_t a, int32_t itemNum, int32_t limitY,
                  bool upperPass) {
  const ItemRec* it = item(itemNum);
  if (!it) return;
  const int64_t slot = int64_t{FirstItemSheet} + it->Pic;
  if (slot < 0 || slot > MaxTextureStateSlot) return;
  // In the upper pass an item 22 pixels or more above limitY is left out: with limitY 100, y 79 is
  // drawn and y 78 is not.
  if (upperPass && !(limitY - 22 < y)) return;
  BindTexture(static_cast<int32_t>(slot));
  if (!TextureState[static_cast<size_t>(slot)].Loaded) return;
  const int16_t h = upperPass ? 42 : 64;
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = 64,
                            .H = h,
                            .SrcX = static_cast<float>(srcX),
                            .SrcY = static_cast<float>(srcY),
                            .SrcW = 64,
                            .SrcH = static_cast<float>(h),
                            .Alpha = a,
                            .TexW = 2048,
                            .TexH = 512});
}

// DrawPlayer calls this first in full, which moves x and y, and then with bodyless set, so that
// the head parts cover the items drawn in between without a second move. For sprite 1 the sheet
// has body bands at 0 and 192, the eyes at 384 and the head at 576; a srcY of 64 takes the head
// from 640.
void DrawPlayerBody(int32_t p, int32_t& x, int32_t& y, int32_t srcX, int32_t srcY, uint8_t a, int32_t bob,
                    bool bodyless, bool upperPass) {
  PlayerRec* rec = core::playerSlot(p);
  if (!rec) return;
  const PlayerRec& pl = *rec;
  const int32_t b = srcY;
  const bool first = pl.Gender == 1;
  BindTexture(FigureSheet);
  if (!bodyless) {
    x -= 16;
    y -= 32;
    if (!upperPass && pl.Hidden == 0)
      cell(static_cast<float>(x), static_cast<float>(y + 28), 0, 768, 80, 255, 255, 255);
    cell(static_cast<float>(x), static_cast<float>(y), srcX, first ? b : b + 192, a, pl.SkinR, pl.SkinG, pl.SkinB,
         upperPass);
  }
  const float fx = static_cast<float>(x);
  cell(fx, static_cast<float>(y + bob + 1), srcX, b + 576, a, pl.SkinR, pl.SkinG, pl.SkinB);
  // Now and then the eyes blink shut.
  if (RandomInt(1, 100) != 1) cell(fx, static_cast<float>(y + bob), srcX, b + 384, a, pl.SkinR, pl.SkinG, pl.SkinB);

  if (pl.ExtraStyle > 0) {
    // The band stays -1 for a style without a picture, and nothing is drawn. Styles and bands do
    // not run in step: style 13 uses band 5, which starts 960 below b.
    int32_t band = -1, ax = x, ay = y + bob - 1;
    switch (pl.ExtraStyle) {
      case 1:
      case 2:
      case 3:
      case 4:
        band = pl.ExtraStyle - 1;
        ax = x - 1;
        ay = y + bob + 1;
        break;
      case 8: band = 4, ax = x - 1; break;
      case 13: band = 5, ax = x - 1; break;
      case 16: band = 6; break;
      case 17: band = 7; break;
      default: break;
    }
    if (band >= 0) {
      BindTexture(AccessorySheet);
      cell(static_cast<float>(ax), static_cast<float>(ay), srcX, b + band * 192, a, pl.ExtraR, pl.ExtraG, pl.ExtraB);
    }
  }
  // A head item hides the hair, except on maps of moral 1, where it is not shown.
  if (mapMoral(p) != 1 && GetPlayerInvItemNum(p, GetPlayerEquipSlot3(p)) != 0) return;
  BindTexture(first ? 115 : 121);
  cell(fx, static_cast<float>(y + bob + 1), srcX, pl.HairStyle * 192 + b, a, pl.HairR, pl.HairG, pl.HairB);
}

// Besides drawing, each call steps the dodge and counts HitKind down, so adding or skipping a call
// changes the timing as well as the picture.
void DrawPlayer(int32_t p, bool& upperPass) {
  PlayerRec* rec = core::playerSlot(p);
  if (!rec) return;
  const bool mounted = IsMounted(p);
  dodgeStep(*rec);

  uint8_t a = 255;
  if (rec->Hidden != 0) {
    // A target number of -p means player p. Hiding drops the target even for a viewer who can
    // still see the figure.
    if (MyTarget == -p) {
      MyTarget = LocalPlayerIndex;
      frmHalcyra::Zaznacz(true, 1, LocalPlayerIndex);
    }
    a = 0;
    if (p == LocalPlayerIndex || GetPlayerAccess(LocalPlayerIndex) > 0) a = 100;
  }
  // Pieces drawn before the body take their row from here; without this they could use the row
  // left by the figure drawn before.
  SrcRect.Bottom = 0;
  ArrowShotEffect(p);
  // The shot can send and let packets in; the record is looked up again.
  rec = core::playerSlot(p);
  if (!rec) return;
  PlayerRec& pl = *rec;
  if (InMapEditor && p != LocalPlayerIndex) return;
  if (pl.HitKind != 0) --pl.HitKind;

  int32_t f = 0;
  const int32_t interval = GetAttackInterval(p);
  const uint8_t d = pl.Dir;
  if (pl.ActionState >= 1 && pl.ActionState <= 4) {
    if (int64_t{pl.ActionTick} + interval + ActionOverrun[pl.ActionState] > platform::signedTickCount()) {
      stepActionFrame(pl, interval);
      // The base already has the direction's 8 columns per step taken off, because they are added
      // back when the column is formed. Pose 1 facing down at frame 2 gives f = 27 + 2 = 29 and
      // sheet column 8 + 29 = 37.
      f = pl.ActionFrame + (d < 4 ? ActionBase[pl.ActionState][d] : 0);
    }
  } else if (pl.ActionState == 0) {
    f = pl.WalkFrame;
    pl.ActionFrame = 0;
  }
  if (pl.ActionState == 0 && pl.MoveState == 0 && pl.HitKind > 0) f += 5;

  refreshWornItems(p, pl);

  int32_t x, y;
  if (p == LocalPlayerIndex) {
    // The camera has already worked out where the local player stands, slide included, so
    // placeCamera must run before this.
    x = OwnScreenX + ScreenShake[0] + pl.SignOffsetX;
    y = OwnScreenY + ScreenShake[0] + pl.SignOffsetY;
  } else {
    x = GetPlayerX(p) * 32 + ScreenShake[0] + pl.XOffset + pl.SignOffsetX + pl.SpriteShiftX - ViewLeft * 32 -
        ViewOffsetX;
    y = GetPlayerY(p) * 32 + ScreenShake[0] + pl.YOffset + pl.SignOffsetY + pl.SpriteShiftY - ViewTop * 32 -
        ViewOffsetY;
  }
  if (mounted) {
    y -= 12;
    // This changes the caller's flag too, and cuts the body to its top 42 rows even in the first
    // pass.
    upperPass = true;
  }

  // Asks the world drawing for its second loop over the players, from which UpdatePlayerPose is
  // called too. It is set even when the next line leaves without drawing.
  BigSprites = 1;
  if (ServerSetting13 != 1) return;

  const int32_t column = (d * 8 + f) * 64;
  const int32_t bob = pl.BobOffset;
  const bool side = d == Left || d == Right;
  SrcRect.Left = column;
  // From here on the order of the calls is the paint order, back to front. Item 4 lies behind the
  // body when the figure faces right or up, and over it otherwise.
  if (d == Right && pl.WornItem4 > 0)
    DrawWornItem(x - 20, y - 34, SrcRect.Left, SrcRect.Bottom, a, pl.WornItem4, y - 34, upperPass);
  if (d == Up) {
    if (mounted) drawMount(x, y, a, false);
    if (pl.WornItem4 > 0) {
      const int32_t iy = y - 34 + bob;
      DrawWornItem(x - 18, iy, SrcRect.Left, SrcRect.Bottom, a, pl.WornItem4, iy, upperPass);
    }
    if (pl.WornWeapon > 0) {
      FoldSpriteSource();
      PlaceWeapon(p, x, y);
      DrawWornItem(WeaponX, WeaponY - bob, SrcRect.Left, SrcRect.Bottom, a, pl.WornWeapon, WeaponY - bob, upperPass);
    }
  }
  if (d == Down && mounted) drawMount(x, y, a, false);

  const bool withBody = ServerSetting16 == 0;
  if (withBody) {
    // Both Bottom and Left are set again, since the weapon of a figure facing up may have folded
    // them already.
    SrcRect.Bottom = bandTop(pl.Sprite);
    SrcRect.Left = column;
    FoldSpriteSource();
    if (d != Up && pl.WornItem12 > 0)
      DrawWornItem(x - 15, y - 33, SrcRect.Left, SrcRect.Bottom, a, pl.WornItem12, y - 33, upperPass);
    DrawPlayerBody(p, x, y, SrcRect.Left, SrcRect.Bottom, a, bob, false, upperPass);
    if (pl.Targeted) {
      GuildWarTarget = LocalPlayerIndex;
      if (pl.Hidden == 0) {
        BindTexture(MarkerSheet);
        DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x - 3),
                                  .Y = static_cast<float>(y + 15),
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
    }
  }

  for (int32_t worn : {pl.WornItem1, pl.WornItem5, pl.WornItem14})
    if (worn > 0) DrawWornItem(x, y, SrcRect.Left, SrcRect.Bottom, a, worn, y, upperPass);
  // Head, eyes, accessory and hair go over the items, the head item over them.
  if (pl.WornItem3 > 0) {
    if (withBody) DrawPlayerBody(p, x, y, SrcRect.Left, SrcRect.Bottom, a, bob, true, false);
    DrawWornItem(x, y + bob + 1, SrcRect.Left, SrcRect.Bottom, a, pl.WornItem3, y + bob + 1, upperPass);
  }
  if (d == Up && pl.WornItem12 > 0) DrawWornItem(x, y, SrcRect.Left, SrcRect.Bottom, a, pl.WornItem12, y, upperPass);
  if (pl.WornItem3 == 0 && withBody) DrawPlayerBody(p, x, y, SrcRect.Left, SrcRect.Bottom, a, bob, true, false);
  if (d != Up) {
    if (pl.WornItem4 > 0 && d != Right)
      DrawWornItem(x, y + bob, SrcRect.Left, SrcRect.Bottom, a, pl.WornItem4, y + bob, upperPass);
    // The weapon of these directions is drawn whole in both passes.
    if (pl.WornWeapon > 0) {
      PlaceWeapon(p, x, y);
      DrawWornItem(WeaponX, WeaponY - bob, SrcRect.Left, SrcRect.Bottom, a, pl.WornWeapon, WeaponY - bob, false);
    }
  }
  if (side && mounted) drawMount(x, y, a, true);
  DrawRisingTexts(p, x, y);
}

// Called after both passes, so that the two draws of a figure in one frame show the same bob and
// pose.
void UpdatePlayerPose(int32_t p) {
  if (InMapEditor && p != LocalPlayerIndex) return;
  PlayerRec* rec = core::playerSlot(p);
  if (!rec) return;
  PlayerRec& pl = *rec;
  if (pl.ActionState == 0) {
    if (platform::signedTickCount() > int64_t{pl.BobTick} + 200) {
      pl.BobTick = platform::signedTickCount();
      // The bob runs 1, 0, -1, -2, -1, 0 and round again, because the falling side turns only
      // below -1.
      if (pl.BobRising) {
        ++pl.BobOffset;
        if (pl.BobOffset >= 1) pl.BobRising = false;
      } else {
        --pl.BobOffset;
        if (pl.BobOffset < -1) pl.BobRising = true;
      }
    }
    if (pl.Moving) pl.BobOffset = 0;
  }
  // A weapon whose Data3 is 1 holds the pose 200 ms longer.
  const int32_t hold = GetPlayerWeaponSlot(p) != 0 && weaponData3(p) == 1 ? 200 : 0;
  // DrawPlayer times the frames by the same interval. With an interval of 1000 and the longer
  // hold, pose 1 shows its frames up to 1100 ms, then the direction's first cell until the state
  // ends after 1200 ms.
  if (platform::signedTickCount() > int64_t{pl.ActionTick} + GetAttackInterval(p) + hold) {
    pl.ActionState = 0;
    pl.ActionTick = 0;
  }
}

namespace game {
void resetPlayerPaperdoll() { playerPaperdoll = {}; }
}  // namespace game
