// "maxinfo", which sets the game limits and creates every table they size,
// and the class-list packets "newcharclasses" and "classesdata".
#pragma once

#include <cstdint>
#include <string>

#include "dispatch/packet_reader.h"

// True once "maxinfo" has come; stops the "givemethemax" requests and allows the login.
extern bool MaxInfoReceived;
// The item editor's names of the three stats.
extern std::string StatName1;
extern std::string StatName2;
extern std::string StatName3;
// Key text and file extension of the editors' packed pictures.
extern std::string GfxPassword;
extern std::string GfxExtension;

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

// Back to the state before the first "maxinfo" (with core::resetGameState).
void resetGameLimits();

}  // namespace dispatch
