#include "dispatch/state_owners.h"

#include "dispatch/dialog_packets.h"
#include "dispatch/game_limits.h"
#include "dispatch/server_boxes.h"

namespace dispatch {

namespace {

constexpr core::StateOwner Owners[] = {
    {"the limits' refusal shown", &clearGameLimits, nullptr, "file-local to game_limits.cpp"},
    core::clearedBy<serverBoxes>("dispatch::serverBoxes", &clearServerBoxes),
    core::clearedBy<queryBox>("dispatch::queryBox", &clearQueryBox),
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace dispatch
