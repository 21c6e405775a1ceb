// Other players moved and turned as the server reports them. A pending bow
// shot is fired by ArrowShotEffect (render/animations.h).
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {
void onPlayerMove(PacketReader& f);  // "1"
void onPlayerXY(PacketReader& f);
void onPlayerDir(PacketReader& f);
void onChangeDir(PacketReader& f);
}  // namespace dispatch
