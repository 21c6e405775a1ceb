// Other players moved and turned as the server reports them, and the pending
// bow shot that the player drawing fires.
#pragma once

#include <cstdint>

// Fires player p's pending bow shot once its time has passed.
void ArrowShotEffect(int32_t p);
