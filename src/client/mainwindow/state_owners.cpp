#include "mainwindow/state_owners.h"

#include "actions/key_actions.h"
#include "core/mouse_hold.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/keyboard_events.h"
#include "mainwindow/mouse_down.h"
#include "mainwindow/vote_window.h"
#include "platform/keyboard_state.h"

namespace mainwindow {

namespace {

bool noKeyHeld() {
  for (int32_t key = 0; key < 256; ++key)
    if (platform::keyIsDown(key)) return false;
  return true;
}

constexpr core::StateOwner Owners[] = {
    // Declared in core and actions, since the movement reads them; the
    // window's presses and keys own them.
    core::clearedBy<frmHalcyra::mouseDown>("frmHalcyra::mouseDown", &frmHalcyra::ClearMouseDown),
    core::clearedBy<actions::keyTiming>("actions::keyTiming", &frmHalcyra::ClearKeyboardEvents),
    core::clearedBy<frmHalcyra::windowState>("frmHalcyra::windowState", &frmHalcyra::clearState),
    // The clear also deletes the vote window.
    core::clearedBy<vote::voteWindow>("vote::voteWindow", &vote::ClearVoteWindow),
    {"the keys held", &platform::releaseAllKeys, &noKeyHeld},
    {"the window's keyboard focus", [] { platform::setInputFocus(false); }, [] { return !platform::hasInputFocus(); }},
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace mainwindow
