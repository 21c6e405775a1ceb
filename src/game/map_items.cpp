#include "game/map_items.h"

// Stand-in until the map items are built: no icon is drawn.
void DrawMapItem(int32_t) {}
