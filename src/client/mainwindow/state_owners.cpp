/*
 * Gathers the main window's lasting state into one constant table, pairing a piece of state with
 * the routine that clears it, a test that it is back at its start value and the names of the
 * variables it covers. stateOwners hands the table out for inspection and clearOwners passes the
 * same table to core::clearEach, so what is listed and what is cleared cannot drift apart.
 */
#include "mainwindow/state_owners.h"

#include "actions/key_actions.h"
#include "core/mouse_hold.h"
#include "mainwindow/frmFixItem.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/mouse_down.h"
#include "mainwindow/vote_window.h"
#include "platform/keyboard_state.h"

namespace mainwindow {

namespace {

// Asks for codes 0 to 255 in turn and stops at the first one down, so a single held key makes the
// keys' entry count as not fresh.
bool noKeyHeld() {
  for (int32_t key = 0; key < 256; ++key)
    if (platform::keyIsDown(key)) return false;
  return true;
}

// The last entry has null for both clear and isFresh, so code that walks the table must test these
// pointers before it calls them.
constexpr core::StateOwner Owners[] = {
    // Declared in core and actions, since the movement reads them; the
    // window's presses and keys own them.
    core::clearedBy<frmHalcyra::mouseDown>("frmHalcyra::mouseDown", &frmHalcyra::ClearMouseDown),
    core::clearedBy<actions::keyTiming>("actions::keyTiming", &frmHalcyra::ClearKeyboardEvents),
    core::clearedBy<frmHalcyra::windowState>("frmHalcyra::windowState", &frmHalcyra::clearState),
    // The clear also deletes the vote window, which shows centred again when next made.
    core::formState<vote::voteWindow, &vote::loaded>("vote::voteWindow", &vote::ClearVoteWindow,
                                                     "vote::formSlot::f vote::firstShow"),
    core::formWindow<&frmFixItem::loaded>("frmFixItem's window", &frmFixItem::Unload, "frmFixItem::slot"),
    core::formWindow<&frmFlash::loaded>("frmFlash's window", &frmFlash::Unload, "frmFlash::slot"),
    {.name = "the keys held", .clear = &platform::releaseAllKeys, .isFresh = &noKeyHeld, .holds = "platform::held"},
    {.name = "the window's keyboard focus",
     .clear = [] { platform::setInputFocus(false); },
     .isFresh = [] { return !platform::hasInputFocus(); },
     .holds = "platform::focused"},
    {.name = "frmHalcyra's window",
     .clear = nullptr,
     .isFresh = nullptr,
     .note = "kept by the reset: the one window lives as long as the program (EndClientWithApplication destroys it); "
             "the reset clears its record, frmHalcyra::windowState",
     .holds = "frmHalcyra::theWindow"},
};

}  // namespace

// The span views an array with static storage, so a caller may keep it.
std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace mainwindow
