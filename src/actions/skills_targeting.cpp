#include "actions/skills_targeting.h"

namespace actions {
OwnCastState ownCast;
void resetOwnCast() { ownCast = {}; }
}  // namespace actions

namespace frmHalcyra {
// stand-in: changes nothing
void Use_Skill(int32_t) {}

// stand-in: the caller has set MyTarget; nothing more is marked
void Zaznacz(bool, int32_t, int32_t) {}
}  // namespace frmHalcyra
