// Fights as the server decides them: swings, shots and their projectiles,
// hits on NPCs and players, the target's confirmation, spell pictures and
// the players' flying arrows. The client shows; it decides no damage.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onPlayerSwing(PacketReader& fields);     // "5"
void onPlayerShot(PacketReader& fields);      // "29"
void onOwnHit(PacketReader& fields);          // "31"
void onNpcAttack(PacketReader& fields);       // "32"
void onTargetConfirmed(PacketReader& fields); // "33"
void onKilled(PacketReader& fields);          // "zabito"
void onSpellAnim(PacketReader& fields);       // "spellanim"
void onScriptSpellAnim(PacketReader& fields); // "scriptspellanim"
void onSpellEffect(PacketReader& fields);     // "35"
void onPlayerArrow(PacketReader& fields);     // "checkarrows"

}  // namespace dispatch
