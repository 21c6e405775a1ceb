/*
 * Feeds the main window's key events to the shared key handling and adds the keys that act on
 * release. Form_KeyDown updates the repeat timing before it calls HandleKeyUpDown, and
 * Form_KeyPress passes characters to HandleKeyPresses. Form_KeyUp notes the end of a walk, calls
 * HandleKeyUpDown and then picks one action by key code. Nothing but the walk tick is touched on a
 * release while AwaitingMap is set.
 */
#include "mainwindow/keyboard_events.h"

#include "actions/key_actions.h"
#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "mainwindow/key_actions.h"
#include "mainwindow/text_entry.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "quest/frmAdmin.h"
#include "quest/frmPanelPomocnika.h"


namespace frmHalcyra {

namespace {

constexpr int16_t VkF1 = 112;
constexpr int16_t VkF9 = 120;
constexpr int16_t VkF11 = 122;
constexpr int16_t VkF12 = 123;
constexpr int16_t VkPageUp = 33;
constexpr int16_t VkPageDown = 34;
constexpr int16_t VkEnd = 35;
constexpr int16_t VkHome = 36;
constexpr int16_t KeyEnter = 13;
constexpr int32_t RepeatWithinMs = 500;

// The movement key that walks the way the player faces (0 up, 1 down, 2 left, 3 right).
int32_t moveKeyOfFacing(uint8_t dir) {
  // Any other direction gives -1, which matches no virtual-key code.
  switch (dir) {
    case 0: return MoveKeyUp;
    case 1: return MoveKeyDown;
    case 2: return MoveKeyLeft;
    case 3: return MoveKeyRight;
    default: return -1;
  }
}

// Home turns the standing player clockwise: up, right, down, left.
uint8_t clockwise(uint8_t dir) {
  switch (dir) {
    case 0: return 3;
    case 3: return 1;
    case 1: return 2;
    default: return 0;
  }
}

bool localPlayerStands() {
  const PlayerRec* p = core::playerSlot(LocalPlayerIndex);
  return p && p->MoveState == 0;
}

}  // namespace

void Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  if (KeyCode == LastKeyDown) {
    // With the stored tick at 1000, the same key at 1500 still counts as a repeat and at 1501 does
    // not.
    KeyRepeated = platform::signedTickCount() <= LastKeyDownTick + RepeatWithinMs;
    LastKeyDownTick = platform::signedTickCount();
  }
  LastKeyDown = KeyCode;
  HandleKeyUpDown(true, KeyCode, Shift);
}

void Form_KeyPress(int16_t& KeyAscii) {
  HandleKeyPresses(KeyAscii);
  // Cleared after text entry has had it, so the caller gets 0 back for Enter.
  if (KeyAscii == KeyEnter) KeyAscii = 0;
}

void Form_KeyUp(int16_t& KeyCode, int16_t Shift) {
  const int32_t me = LocalPlayerIndex;
  // Stamped before the AwaitingMap return, so a release during a map change is still recorded.
  if (me > 0 && KeyCode == moveKeyOfFacing(GetPlayerDir(me))) WalkKeyUpTick = platform::signedTickCount();
  if (AwaitingMap) return;
  HandleKeyUpDown(false, KeyCode, Shift);
  const bool online = IsPlayerOnline(me);
  if (KeyCode == VkF11) {
    // Hidden and shown again, so that an open panel comes to the front.
    if (online && GetPlayerAccess(me) > 0) {
      frmPanelPomocnika::Hide();
      frmPanelPomocnika::Show();
    }
  } else if (KeyCode == VkF12) {
    if (online && GetPlayerAccess(me) > 1) {
      frmAdmin::Hide();
      frmAdmin::Show();
    }
  } else if (KeyCode >= VkF1 && KeyCode <= VkF9) {
    // F1 (112) gives skill 1 and F9 (120) gives 9; F10 (121) matches no branch.
    Use_Skill(KeyCode - VkF1 + 1);
  } else if (KeyCode == VkPageUp) {
    SendHotScript(1);
  } else if (KeyCode == VkEnd) {
    SendHotScript(3);
  } else if (KeyCode == VkPageDown) {
    SendHotScript(4);
  } else if (KeyCode == VkHome) {
    if (localPlayerStands()) SetPlayerDir(me, clockwise(GetPlayerDir(me)));
  }
}

void ClearKeyboardEvents() { actions::keyTiming = {}; }

}  // namespace frmHalcyra
