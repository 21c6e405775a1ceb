#include "game/movement_keys.h"

#include "actions/action_timers.h"
#include "actions/key_actions.h"
#include "actions/movement_legality.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "game/player_paperdoll.h"
#include "gui/bag_window.h"
#include "gui/input_box.h"
#include "gui/shop_window.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/keyboard_state.h"

namespace game {
MovementKeysState movementKeys;
}  // namespace game

namespace {

constexpr int32_t VkShift = 16;
constexpr int32_t VkControl = 17;

bool held(int32_t key) { return platform::keyIsDown(key); }
bool anyMovementKeyHeld() { return held(MoveKeyLeft) || held(MoveKeyRight) || held(MoveKeyUp) || held(MoveKeyDown); }

// The local player's record, looked up anew after every call that may send.
PlayerRec& me() {
  static PlayerRec none;
  PlayerRec* p = core::playerSlot(LocalPlayerIndex);
  return p ? *p : none;
}

uint8_t neighbourType(int32_t dx, int32_t dy) {
  const int32_t m = GetPlayerMap(LocalPlayerIndex);
  if (m < 0 || m >= static_cast<int32_t>(Map.size())) return 0;
  return Map[static_cast<size_t>(m)].Tile(GetPlayerX(LocalPlayerIndex) + dx, GetPlayerY(LocalPlayerIndex) + dy).Type;
}

struct KeyRule {
  int32_t* key;
  int32_t dir;
  int32_t dx, dy;    // the neighbouring tile
  bool slideAlways;  // the slide step runs even when the offset rule did not
};

// Left, right, up, down: two keys at right angles both act, and the up/down
// key sets the final direction.
const KeyRule Keys[] = {
    {&MoveKeyLeft, 2, -1, 0, false},
    {&MoveKeyRight, 3, 1, 0, true},
    {&MoveKeyUp, 0, 0, -1, true},
    {&MoveKeyDown, 1, 0, 1, true},
};

void walkByKey(const KeyRule& k, int32_t speed) {
  if (me().ActionState == 0) SetPlayerDir(LocalPlayerIndex, k.dir);
  if (!CanMove(MoveTargetX + k.dx, MoveTargetY + k.dy, false)) return;
  PlayerRec& p = me();
  p.Moving = true;
  const bool horizontal = k.dx != 0;
  int16_t& offset = horizontal ? p.XOffset : p.YOffset;
  const int32_t step = horizontal ? k.dx : k.dy;

  bool moved = false;
  if (step < 0 ? offset >= -15 : offset <= 15) {
    offset = static_cast<int16_t>(offset + step * speed);
    moved = true;
  }
  // A slide moves at double speed.
  if ((moved || k.slideAlways) && platform::signedTickCount() < SlideTick + 200 && p.ActionState != 0)
    offset = static_cast<int16_t>(offset + step * speed);

  if (neighbourType(k.dx, k.dy) == TileBlocked) return;
  if (step < 0 && offset < -15) {
    (horizontal ? MoveTargetX : MoveTargetY) =
        (horizontal ? GetPlayerX(LocalPlayerIndex) : GetPlayerY(LocalPlayerIndex)) - 1;
    offset = 15;
  } else if (step > 0 && offset >= 16) {
    (horizontal ? MoveTargetX : MoveTargetY) =
        (horizontal ? GetPlayerX(LocalPlayerIndex) : GetPlayerY(LocalPlayerIndex)) + 1;
    offset = -16;
  }
}

void walk() {
  const int16_t savedXOffset = me().XOffset;
  const int16_t savedYOffset = me().YOffset;
  MoveTargetX = GetPlayerX(LocalPlayerIndex);
  MoveTargetY = GetPlayerY(LocalPlayerIndex);
  me().Moving = false;

  // Standing above a tile that cannot be entered pushes the player up.
  if (me().ActionState == 0 && !CanMove(MoveTargetX, MoveTargetY + 1, true) && me().YOffset > -5 && me().YOffset < 16)
    me().YOffset = static_cast<int16_t>(me().YOffset - 5);

  if (!platform::hasInputFocus()) return;
  int32_t speed = IsMounted(LocalPlayerIndex) ? 6 : 3;
  if (platform::signedTickCount() < Effect66End) speed = 1;
  // The probe above may have asked for the neighbouring map.
  if (AwaitingMap) return;

  if (ChatLineOpen == 0 && MoveReady())
    for (const KeyRule& k : Keys)
      if (held(*k.key)) walkByKey(k, speed);

  const bool keyHeld = anyMovementKeyHeld();
  if (WalkKeysHeld == 1 && !keyHeld) {
    HasWalked = true;
    SendPlayerMove(MoveTargetX, MoveTargetY, me().XOffset, me().YOffset);
  }
  if (keyHeld) {
    WalkKeysHeld = 1;
    if (platform::signedTickCount() > WalkCloseTick + 500) {
      WalkCloseTick = platform::signedTickCount();
      gui::closeWindowsOnWalk();
    }
  } else {
    WalkKeysHeld = 0;
  }
  if (keyHeld && CanMove(MoveTargetX, MoveTargetY, false)) {
    SetPlayerY(LocalPlayerIndex, MoveTargetY);
    SetPlayerX(LocalPlayerIndex, MoveTargetX);
    SendPlayerMove(MoveTargetX, MoveTargetY, me().XOffset, me().YOffset);
  }
  // A crossing that was not allowed undoes the frame's movement.
  if (MoveTargetY != GetPlayerY(LocalPlayerIndex) || MoveTargetX != GetPlayerX(LocalPlayerIndex)) {
    me().XOffset = savedXOffset;
    me().YOffset = savedYOffset;
  }
}

}  // namespace

void game::movementStep() {
  if (held(MoveKeyLeft) && held(MoveKeyRight)) {
    me().Moving = false;
  } else if (held(MoveKeyUp) && held(MoveKeyDown)) {
    me().Moving = false;
  } else {
    walk();
  }

  const struct {
    int32_t key;
    bool* flag;
  } flags[] = {{MoveKeyUp, &DirUp},       {MoveKeyDown, &DirDown},   {MoveKeyLeft, &DirLeft},
               {MoveKeyRight, &DirRight}, {VkControl, &ControlDown}, {VkShift, &ShiftDown}};
  for (const auto& f : flags)
    if (!held(f.key)) *f.flag = false;

  // The melee classes attack without Ctrl under automatic attack; the attack
  // step handles the others itself.
  const int32_t cls = GetPlayerClass(LocalPlayerIndex);
  if ((cls == 0 || cls == 3) && AutoAttack) ControlDown = true;
}

namespace game {
void resetMovementKeys() { movementKeys = {}; }
}  // namespace game
