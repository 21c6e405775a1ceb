#include "autotile/state_owners.h"

#include "autotile/modAutotiles.h"

namespace autotile {

namespace {

constexpr core::StateOwner Owners[] = {
    core::clearedBy<autotileState>("autotile::autotileState", &ClearAutotileState),
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace autotile
