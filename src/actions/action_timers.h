// The readiness checks that rest on the action timers.
#pragma once

// Whether the local player may take a step now.
bool MoveReady();
