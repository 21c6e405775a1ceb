#include "actions/melee_attack.h"

// stand-in: no attack starts
void CheckAttack() {}
