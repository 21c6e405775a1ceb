#include "mainwindow/map_clicks.h"

#include "actions/skills_targeting.h"
#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/player_menu.h"
#include "net/staff_packets.h"

namespace frmHalcyra {

namespace {

constexpr int16_t LeftButton = 1;
constexpr int16_t RightButton = 2;
constexpr int16_t ShiftAlone = 1;
constexpr int32_t PlayerKind = 1;
constexpr int32_t NpcKind = 2;

// Player i's figure on the screen, as the world drawing places it; the borders are outside.
bool onPlayer(int32_t i, const PlayerRec& p, float x, float y, bool withSpriteShift) {
  const int32_t left = GetPlayerX(i) * 32 + p.XOffset + (withSpriteShift ? p.SpriteShiftX : 0) - ViewLeft * 32 -
                       ViewOffsetX;
  const int32_t top = GetPlayerY(i) * 32 + p.YOffset + (withSpriteShift ? p.SpriteShiftY : 0) - ViewTop * 32 -
                      ViewOffsetY - 32;
  return static_cast<float>(left) < x && x < static_cast<float>(left + 32) && static_cast<float>(top) < y &&
         y < static_cast<float>(top + 64);
}

}  // namespace

gui::AfterPress pressOnMap(const gui::Press& p) {
  if (!CustomWindow && !InMapEditor) {
    if (p.Button == LeftButton) gui::closePlayerMenu();
    if (p.Button == RightButton) {
      for (int32_t i = 1; i <= MaxPlayers; ++i)
        if (const PlayerRec* pl = core::playerSlot(i); pl && pl->Targeted && onPlayer(i, *pl, p.X, p.Y, false))
          gui::openPlayerMenu();
      gui::layoutPlayerMenu(p.X, p.Y);
    }
    if (p.Shift == ShiftAlone && GetPlayerAccess(LocalPlayerIndex) > 1) SendLocalWarp(CurX, CurY);
  }
  // Every player under the press is chosen in slot order, the local player too, so the highest slot is last.
  const int32_t map = GetPlayerMap(LocalPlayerIndex);
  for (int32_t i = 1; i <= MaxPlayers; ++i)
    if (const PlayerRec* pl = core::playerSlot(i); pl && GetPlayerMap(i) == map && onPlayer(i, *pl, p.X, p.Y, true))
      Zaznacz(false, PlayerKind, i);
  for (int32_t n = 1; n <= MaxMapNpcs; ++n)
    if (MapNpc[static_cast<size_t>(n)].MouseOver == 1) {
      Zaznacz(false, NpcKind, n);
      break;
    }
  return gui::AfterPress::Ends;
}

}  // namespace frmHalcyra
