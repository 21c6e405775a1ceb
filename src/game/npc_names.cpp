#include "game/npc_names.h"

// stand-in: no plate is drawn
void DrawNpcName(int32_t) {}
