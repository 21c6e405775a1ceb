#include "game/damage_texts.h"

// stand-in: the texts stay where the combat packets put them, undrawn
void DrawDamageTexts() {}
// stand-in: the texts stay where the combat packets put them, undrawn
void DrawRisingTexts(int32_t, int32_t, int32_t) {}
