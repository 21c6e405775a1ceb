// The short-lived things shown over the world as the server and the attack
// checks report them: screen messages, rising texts over NPCs and players,
// the hurt flash and blood stains. Only the records are written here; the
// game loop and the overlays draw, fade and clear them.
#pragma once

#include <cstdint>
#include <string>

#include "render/screen_overlays.h"  // HurtFlashAlpha, which the overlays fade

// A new line of the screen messages; the older lines move up a row.
void AddScreenMessage(const std::string& text, uint8_t colour);
// A text rising over map NPC slot npc, in the local player's ring
// (AddOwnSpeechText in the combat packets' description).
void AddNpcText(const std::string& text, int32_t npc);
// A text rising over a player; a local player below 15 % of the maximum hit
// points gets the hurt flash.
void AddPlayerHitText(int32_t player, const std::string& text);
// A stain on the target's tile or a neighbour: a player index above 0, minus
// a map NPC slot below 0. One stain per tile.
void AddBloodStain(int32_t target);
