// The name plate of the NPC under the mouse and the arrow an NPC shoots.
#pragma once

#include <cstdint>
#include <string>

// The local player's level minus the level of map NPC i's definition.
int32_t GetNpcLevelDiff(int32_t i);
// The plate's colour as 0xAARRGGBB for a level difference d, the level shown
// being `shownLevel` (0: white whatever d is).
uint32_t NpcNameColour(int32_t d, int32_t shownLevel);
// The plate's text of map NPC i: size prefix, name, "Mag", level.
std::string NpcNameText(int32_t i);
void DrawNpcName(int32_t i);
// Starts the arrow that flies from map NPC `slot` to `player`; sets started.
void SpawnArrowEffect(int32_t slot, int32_t player, int32_t& started);
