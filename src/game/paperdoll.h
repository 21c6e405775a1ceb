// Player figures drawn from their body, head and worn-item cells.
#pragma once

#include <cstdint>

// Shadow, body, head, eyes, accessory and hair of player p at (x, y); drawing
// the body moves the caller's x by -16 and y by -32. Not built yet: draws
// nothing and leaves the arguments as they are.
void DrawPlayerBody(int32_t p, int32_t& x, int32_t& y, int32_t& srcX, int32_t& srcY, uint8_t& alpha, int16_t& bob,
                    bool& bodyless, bool& upperPass);

// The weapon position holds item 2, the mount: the figure walks and slides at
// double speed (HasSpeedWeapon in the game loop's Parts).
bool IsMounted(int32_t p);
