// Other players moved and turned as the server reports them, and the pending
// bow shot that the player drawing fires.
#pragma once

#include <cstdint>

#include "dispatch/packet_reader.h"

namespace dispatch {
void onPlayerMove(PacketReader& f);  // "1"
void onPlayerXY(PacketReader& f);
void onPlayerDir(PacketReader& f);
void onChangeDir(PacketReader& f);
}  // namespace dispatch

// Fires player p's pending bow shot once its time has passed.
void ArrowShotEffect(int32_t p);
// -n facing left, +n facing right, else 0.
int32_t DirOffsetX(int32_t p, int32_t n);
// -n facing up, +n facing down, else 0.
int32_t DirOffsetY(int32_t p, int32_t n);
