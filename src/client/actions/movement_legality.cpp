#include "actions/movement_legality.h"

#include <string_view>

#include "actions/key_actions.h"
#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"

namespace {

// A cell outside the table counts as shut.
bool doorOpen(int32_t x, int32_t y) {
  const uint8_t* door = DoorOpen.At(x, y);
  return door && *door != 0;
}

// A blocked tile refuses only once the player has moved towards it inside
// its own tile; which offset counts follows the facing direction.
bool blockedByDirection(const PlayerRec& me) {
  switch (GetPlayerDir(LocalPlayerIndex)) {
    case 2: return me.XOffset < 0;
    case 3: return me.XOffset > 0;
    case 1: return me.YOffset > -9;
    case 0: return me.YOffset < 0;
    default: return false;
  }
}

bool rangedWeaponWorn() {
  const int32_t slot = GetPlayerWeaponSlot(LocalPlayerIndex);
  if (slot <= 0) return false;
  const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, slot);
  if (item < 0 || item >= static_cast<int32_t>(Item.size())) return false;
  return Item[static_cast<size_t>(item)].Data3 == 1 || Item[static_cast<size_t>(item)].Data3 == 3;
}

bool isMovementKey(int32_t key) {
  return key == MoveKeyUp || key == MoveKeyDown || key == MoveKeyLeft || key == MoveKeyRight;
}

// Windows that stay open while the player walks: the notice boards and the
// guild founding window.
bool staysOpenWhileWalking(std::string_view name) {
  return name == "TablicaOgloszen1" || name == "TablicaOgloszen2" || name == "ZalozGildie";
}

}  // namespace

bool CanMove(int32_t x, int32_t y, bool tilesOnly) {
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me) return false;
  if (ChatLineOpen == 1 || AwaitingMap || me->StallOpen) return false;
  if (InMapEditor) return true;

  if (me->ActionState != 0 && platform::signedTickCount() > SlideTick + 400) {
    if (rangedWeaponWorn()) return false;
    if (OwnCastStart != 0) return false;
    me->ActionState = 0;
  }

  const int32_t mapNum = GetPlayerMap(LocalPlayerIndex);
  if (mapNum < 0 || mapNum >= static_cast<int32_t>(Map.size())) return false;
  const MapRec& map = Map[static_cast<size_t>(mapNum)];
  const auto leave = [](int32_t neighbour, int32_t edge) {
    if (neighbour <= 0) return false;
    SendRequestNewMap(edge);
    AwaitingMap = true;
    return false;
  };
  if (y < 0) return leave(map.Up, 0);
  // Only the bottom edge asks the facing too: the probe below the player runs
  // every frame, and must not ask for the map below unless the player faces it.
  if (y > map.MaxY) return GetPlayerDir(LocalPlayerIndex) == 1 ? leave(map.Down, 1) : false;
  if (x < 0) return leave(map.Left, 2);
  if (x > map.MaxX) return leave(map.Right, 3);

  const TileRec& tile = map.Tile(x, y);
  bool result = true;
  if (tile.Type == TileBlocked && blockedByDirection(*me)) result = false;
  if (tile.Type == TileClassBlock) {
    const int32_t cls = GetPlayerClass(LocalPlayerIndex);
    if (cls == tile.Data1 || cls == tile.Data2 || cls == tile.Data3) return result;
    result = false;
  }
  if (tile.Type == TileGuildBlock) result = false;
  if ((tile.Type == TileKey || tile.Type == TileDoor) && !doorOpen(x, y)) return false;
  if (tilesOnly) return result;

  bool playersBlock = true;
  if (isMovementKey(LastKeyDown)) {
    StallViewOpen = false;
    if (CustomWindow && !staysOpenWhileWalking(CustomWindowName)) CustomWindow = false;
    // A movement key pressed twice walks through players, not NPCs.
    if (KeyRepeated && platform::signedTickCount() < WalkKeyUpTick + 600) playersBlock = false;
  }
  if (tile.Type == TileWalkThrough) return result;

  if (playersBlock) {
    for (int32_t i = 1; i <= MaxPlayers; ++i) {
      // The local player stands on its own tile while it walks inside it.
      if (i == LocalPlayerIndex || !IsPlayerOnline(i)) continue;
      if (GetPlayerMap(i) == mapNum && GetPlayerX(i) == x && GetPlayerY(i) == y) return false;
    }
  }
  for (int32_t slot = 1; slot <= MaxMapNpcs; ++slot) {
    const MapNpcRec& npc = MapNpc[static_cast<size_t>(slot)];
    if (npc.Num > 0 && npc.X == x && npc.Y == y) return false;
  }
  return result;
}
