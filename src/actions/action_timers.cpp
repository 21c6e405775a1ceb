#include "actions/action_timers.h"

// Stand-in until the action timers are built: nothing holds the player back.
bool MoveReady() { return true; }
