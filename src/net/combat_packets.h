// The fight's requests: the swing, the shot at a tile, the target chosen,
// the arrival reports of arrows and flying effects, and the skills: their
// cast, their use, the skill window and the skill bar's slots.
#pragma once

#include <cstdint>

// "5": the direction, two zeros, the map NPC slot and the player slot hit
// (0 where none).
void SendMeleeAttack(int32_t dir, int32_t npc, int32_t player);
// "28": the tile shot at, the kind of shot and its target.
void SendRangedAttack(int32_t x, int32_t y, int32_t kind, int32_t target);
// "42": a target chosen, kind 1 a player, 2 a map NPC, with its slot.
void SendChooseTarget(int32_t kind, int32_t index);
// "36": the own flying effect arrived; its hit value.
void SendProjectileHit(int32_t hitValue);
// "arrowhit": the own arrow's target (kind 0 a player, 1 a map NPC) and tile.
void SendArrowHit(int32_t kind, int32_t target, int32_t x, int32_t y);
// "load_skill": a skill's cast begun, with the local player's tile and
// direction as they are now.
void SendLoadSkill(int32_t skill);
// "use_skill": a skill used (an item from the bag as minus its slot), then 0.
void SendUseSkill(int32_t skill);
// "saveskill": the skill bar's slot and the skill put there (0: emptied).
void SendSaveSkill(int32_t barSlot, int32_t skill);
// "open_windowskill": asks for the skill window's list.
void SendOpenSkillWindow();
