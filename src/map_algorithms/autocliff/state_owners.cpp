#include "autocliff/state_owners.h"

namespace autocliff {

// The cliff brush works on the grid it is given and keeps nothing between calls.
std::span<const core::StateOwner> stateOwners() { return {}; }
void clearOwners() {}

}  // namespace autocliff
