// What is drawn on and beside single players and NPCs: chat bubbles, item
// drops, blood stains, NPC health bars, emoticons and flying arrows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The view window around player p's tile: 32 columns, 23 rows.
int32_t GetViewLeft(int32_t p);
int32_t GetViewTop(int32_t p);
int32_t GetViewRight(int32_t p);
int32_t GetViewBottom(int32_t p);

// Map NPC slot i's health bar; the shown value BarHP eases toward its HP.
void DrawNpcHpBar(int32_t i);
void DrawBloodStain(int32_t i);
// One step of the drop bounce and of the pick-up of map item i; the end of a
// pick-up empties the slot.
void AnimateMapItem(int32_t i);

// A hit of the local player's arrow, for the server's "arrowhit": kind 0 a
// player, 1 a map NPC; the target's index or slot; the tile.
struct ArrowHit {
  int32_t Kind = 0;
  int32_t Target = 0;
  int32_t X = 0;
  int32_t Y = 0;
};
// Moves, ends, draws and hit-tests player p's arrows. Drawing sits below the
// connection, so the hit to report comes back to the caller, which sends it.
std::optional<ArrowHit> DrawPlayerArrows(int32_t p);

void DrawChatBubble(int32_t p);
void DrawPlayerEmoticon(int32_t p);

namespace render {
// The two bubble lines of a chat text, each word followed by a blank; words
// that would start a third line are left out.
std::array<std::string, 2> chatBubbleLines(const std::string& text);
}  // namespace render
