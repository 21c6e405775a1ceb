#include "game/map_items.h"

// stand-in: no icon is drawn
void DrawMapItem(int32_t) {}
