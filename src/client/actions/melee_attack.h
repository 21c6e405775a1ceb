// The local player's attacks: the attack step of each frame, the melee
// swing, the break of a running cast, and the worn bonuses that shorten the
// melee interval.
#pragma once

#include <cstdint>

// The attack step of a game frame: melee while Ctrl is held, shots while
// the right button is held or the automatic attack runs.
void CheckAttack();
// Finds what stands in front of the local player and sends the swing ("5").
void MeleeAttack();
// Breaks off the local player's running skill cast; no packet.
void CancelCast();

namespace actions {
// The server's switch of the automatic attack ("autoatak"): on if off, off if on.
void toggleAutoAttack();
}  // namespace actions

// The amounts of the worn bonus values v with low < v < high, over both
// bonus fields of every worn slot.
int32_t SumEquipmentBonus(int32_t index, int32_t low, int32_t high);
// A bonus value's amount within its hundred-band (200 to 1300), else 0.
int32_t DecodeBonus3(int32_t index, int32_t slot);
int32_t DecodeBonus2(int32_t index, int32_t slot);
