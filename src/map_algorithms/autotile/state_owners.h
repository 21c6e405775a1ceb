// The autotile folder's state owners, one table (core/state_owners.h), and their
// clear, which the client's reset runs.
#pragma once

#include <span>

#include "core/state_owners.h"

namespace autotile {

std::span<const core::StateOwner> stateOwners();
void clearOwners();

}  // namespace autotile
