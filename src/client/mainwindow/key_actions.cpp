/*
 * Turns key codes into game actions by setting shared flags and sending requests. HandleKeyUpDown
 * takes both directions: it deals with Escape and the wait for a map first, then lets keyDown act
 * on a press and decide by its result whether the later Shift test runs. keyDown reaches the arrow
 * flags last, after the checks that may hold the player in place. Space goes on to RequestPickUp,
 * which has its own limits.
 */
#include "mainwindow/key_actions.h"

#include "actions/melee_attack.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/exit_routine.h"
#include "gui/input_box.h"
#include "gui/tutorial_hints.h"
#include "mapeditor/map_editor.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/text.h"

namespace {

constexpr int16_t VkEscape = 27;
constexpr int16_t VkSpace = 32;
constexpr int16_t VkShift = 16;
constexpr int16_t VkControl = 17;
constexpr int16_t VkLeft = 37;
constexpr int16_t VkUp = 38;
constexpr int16_t VkRight = 39;
constexpr int16_t VkDown = 40;
// A worn weapon of this item number takes no Ctrl attack.
constexpr int32_t NoMeleeWeaponItem = 2;
constexpr int32_t SlideSoundEveryMs = 1000;
constexpr int32_t PickUpEveryMs = 250;

// The arrow key's held flag, or none for another key.
bool* arrowFlag(int16_t key) {
  // Gives the address of the shared flag, so keyDown can find out early that a key is an arrow and
  // set the flag only after its later checks.
  switch (key) {
    case VkLeft: return &DirLeft;
    case VkUp: return &DirUp;
    case VkRight: return &DirRight;
    case VkDown: return &DirDown;
    default: return nullptr;
  }
}

// False when the key ends the handling here.
bool keyDown(int16_t key, PlayerRec* me) {
  const int32_t now = platform::signedTickCount();
  if (key == VkSpace && !MenuRunning) {
    SendClickXY(GetPlayerX(LocalPlayerIndex), GetPlayerY(LocalPlayerIndex));
    RequestPickUp();
  }
  if (key == VkControl) {
    const int32_t weapon = GetPlayerWeaponSlot(LocalPlayerIndex);
    // Ends before ControlDown is set and before the Shift test in HandleKeyUpDown.
    if (GetPlayerInvItemNum(LocalPlayerIndex, weapon) == NoMeleeWeaponItem) return false;
    ControlDown = true;
    // The sum is widened to 64 bits so that a tick near the 32-bit limit cannot overflow.
    if (me && me->Moving && now > int64_t{SlideTick} + SlideSoundEveryMs) {
      SlideTick = now;
      PlaySound("slizg.wav", false, false, false);
    }
  }
  if (MenuRunning || !me) return true;
  if (me->MoveBlocked) return false;
  bool* held = arrowFlag(key);
  // Other keys leave here with the open windows, the cast and the chat line untouched.
  if (!held || me->ActionState != 0) return true;
  StallViewOpen = false;
  // The own stall open for buyers keeps the player where it stands.
  if (me->StallSign) return false;
  *held = true;
  CustomWindowName = "CLOSED";
  CustomWindow = false;
  CancelCast();
  // The typed text stays for the next opening of the line.
  gui::collapseChatPanel();
  ChatLineOpen = 0;
  return true;
}

}  // namespace

void HandleKeyUpDown(bool down, int16_t keyCode, int16_t) {
  gui::closeTop100List();
  if (keyCode == VkEscape)
    OpenInputBox(platform::cp("Wyjście"), platform::cp("Czy na pewno chcesz wyjść teraz z Tarvolis?"), false, 0,
                 &gui::acceptQuit);
  if (AwaitingMap) {
    if (keyCode == VkShift) ShiftDown = false;
    if (keyCode == VkControl) ControlDown = false;
    return;
  }
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (down && !keyDown(keyCode, me)) return;
  if (keyCode == VkShift && !MenuRunning && GetPlayerAccess(LocalPlayerIndex) >= 1) {
    ShiftDown = true;
    if (InMapEditor) mapeditor::undo();
  }
}

void RequestPickUp() {
  if (!platform::trim(MyText).empty()) return;
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me) return;
  const int32_t now = platform::signedTickCount();
  // With the last request at tick 1000, a call at 1250 is refused and one at 1251 goes out.
  if (now <= int64_t{me->PickUpTick} + PickUpEveryMs) return;
  me->PickUpTick = now;
  SendPickUpItem();
  gui::notePickUpAsked();
}
