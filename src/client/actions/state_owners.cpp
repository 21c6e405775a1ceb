/*
 * Pairs the state objects of the actions code with their reset functions, or with the reason for
 * keeping one, in a single table that serves both the listing and the clearing.
 */
#include "actions/state_owners.h"

#include "actions/action_timers.h"
#include "actions/key_actions.h"
#include "actions/skills_targeting.h"

namespace actions {

namespace {

constexpr core::StateOwner Owners[] = {
    core::clearedBy<timers>("actions::timers", &resetActionTimers),
    core::clearedBy<heldKeys>("actions::heldKeys", &resetKeyActions),
    core::clearedBy<ownCast>("actions::ownCast", &resetOwnCast),
    {"actions::profanityFilter", nullptr, nullptr, "kept by the reset: the word list start-up reads once"},
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace actions
