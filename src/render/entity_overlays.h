// What is drawn on and beside single players and NPCs: chat bubbles, item
// drops, blood stains, NPC health bars, emoticons and flying arrows.
#pragma once

#include <cstdint>

// Map NPC slot i's health bar; the shown value moves toward its HP.
void DrawNpcHpBar(int32_t i);
void DrawBloodStain(int32_t i);
// The drop bounce and the vanishing of map item i.
void AnimateMapItem(int32_t i);
void DrawPlayerArrows(int32_t p);
void DrawChatBubble(int32_t p);
void DrawPlayerEmoticon(int32_t p);
