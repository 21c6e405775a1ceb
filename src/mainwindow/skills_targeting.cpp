#include "mainwindow/skills_targeting.h"

namespace frmHalcyra {
// Accepts a number and returns without reading or changing anything.
void Use_Skill(int32_t) {}
}  // namespace frmHalcyra
