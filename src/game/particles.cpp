/*
 * Neither call touches any state, so their order has no effect.
 */
#include "game/particles.h"

void UpdateMenuParticles() {}
void DrawMenuParticles() {}
