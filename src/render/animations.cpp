#include "render/animations.h"

// Stand-in until the animation list is built: there is no list to size yet.
void CreateAnimationTable() {}
