#include "dispatch/movement_packets.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "platform/clock.h"

// Stand-in until the movement packets are built: a shot that is due is used
// up without its flight.
void ArrowShotEffect(int32_t p) {
  PlayerRec* rec = core::playerSlot(p);
  if (!rec || rec->ShotDueTick == 0 || rec->ShotDueTick >= static_cast<int32_t>(platform::tickCount())) return;
  rec->ShotDueTick = rec->ShotA = rec->ShotB = rec->ShotC = rec->ShotD = 0;
}
