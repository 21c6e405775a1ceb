/*
 * Lists the state this module holds together with how each piece is cleared, and runs the list
 * through core::clearEach on a reset. A row with no clear function records state that outlives the
 * reset on purpose.
 */
#include "dispatch/state_owners.h"

#include "dispatch/dialog_packets.h"
#include "dispatch/game_limits.h"
#include "dispatch/server_boxes.h"

namespace dispatch {

namespace {

constexpr core::StateOwner Owners[] = {
    {"the limits' refusal shown", &clearGameLimits, nullptr,
     "seen by the next refusal, which is told again after the clear", "dispatch::maxInfoRefusalShown"},
    core::clearedBy<serverBoxes>("dispatch::serverBoxes", &clearServerBoxes),
    {"dispatch::boxesShown", nullptr, nullptr,
     "kept by the reset: a box shown before it may be closed after it, and must not pass for the box open then"},
    core::clearedBy<queryBox>("dispatch::queryBox", &clearQueryBox),
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace dispatch
