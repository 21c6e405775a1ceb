#include "game/damage_texts.h"

// Stand-ins until the damage texts are built: the texts stay where the
// combat packets put them and are not drawn.
void DrawDamageTexts() {}
void DrawRisingTexts(int32_t, int32_t, int32_t) {}
