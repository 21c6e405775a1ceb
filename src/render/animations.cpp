#include "render/animations.h"

// Stand-in until the animation list is built: there is no list to size yet.
void CreateAnimationTable() {}

// Stand-in until the animation list is built: no entry runs that could be emptied.
void ClearAnimation(int32_t) {}
