// The running-animation list and the flying effects.
#pragma once

// The list Animation, 1 to MaxAnimations, new and empty.
void CreateAnimationTable();
