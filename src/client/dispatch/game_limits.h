// "maxinfo", which sets the game limits and creates every table they size,
// and the class-list packets "newcharclasses" and "classesdata".
#pragma once

#include <cstdint>

#include "dispatch/packet_reader.h"

// What it sets (MaxInfoReceived, the stat names, GfxPassword, PlayerChat, …)
// is declared in core/modTypes.h.

namespace dispatch {

// Limits beyond these cannot come from a sane server and would only exhaust
// memory; such a "maxinfo" is malformed.
inline constexpr int32_t PlayersCap = 5000;
inline constexpr int32_t DefinitionsCap = 65535;  // items, NPCs, shops, spells, maps, emoticons, elements
inline constexpr int32_t MapItemsCap = 10000;
inline constexpr int32_t PartyMembersCap = 5000;

void onMaxInfo(PacketReader& fields);
void onNewCharClasses(PacketReader& fields);
void onClassesData(PacketReader& fields);

// Forgets that a refused "maxinfo" was already told.
void clearGameLimits();

}  // namespace dispatch
