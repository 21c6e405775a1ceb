// The small particle systems drawn from the effects texture.
#pragma once

// The specks that drift behind the menu screens: one step, then their quads.
// Not built yet: the menu shows no specks.
void UpdateMenuParticles();
void DrawMenuParticles();
