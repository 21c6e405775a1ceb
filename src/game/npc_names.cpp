#include "game/npc_names.h"

// Stand-in until the NPC names are built: no plate is drawn.
void DrawNpcName(int32_t) {}
