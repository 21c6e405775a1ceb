// The server's answers about skills, elements and timed effects: the skill
// list and the quick bar, casts, the local player's effects, a player's
// element and its skills, and the automatic-attack switch.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onElement(PacketReader& fields);            // "zywiol"
void onElementSkill(PacketReader& fields);       // "skillzywiol"
void onElementActivation(PacketReader& fields);  // "aktywacjazywiolu"
void onAutoAttack(PacketReader& fields);         // "autoatak"
void onSkillLearned(PacketReader& fields);       // "umiejetnosc"
void onSkillBarSlot(PacketReader& fields);       // "pasek"
void onKnownSpell(PacketReader& fields);         // "spells"
void onCastStart(PacketReader& fields);          // "34"
void onEffectStart(PacketReader& fields);        // "26"
void onEffectEnd(PacketReader& fields);          // "27"

}  // namespace dispatch
