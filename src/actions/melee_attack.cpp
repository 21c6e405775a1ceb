#include "actions/melee_attack.h"

// Stand-in until the attacks are built: no attack starts.
void CheckAttack() {}
