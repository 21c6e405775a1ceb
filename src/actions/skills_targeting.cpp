#include "actions/skills_targeting.h"

namespace frmHalcyra {
void Use_Skill(int32_t) {}

// Stand-in until the targeting is built: the caller has set MyTarget, nothing
// more is marked.
void Zaznacz(bool, int32_t, int32_t) {}
}  // namespace frmHalcyra
