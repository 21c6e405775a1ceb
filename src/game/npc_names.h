// The name plate of the NPC under the mouse.
#pragma once

#include <cstdint>

void DrawNpcName(int32_t i);
