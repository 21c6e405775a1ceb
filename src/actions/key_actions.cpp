#include "actions/key_actions.h"

void HandleKeyUpDown(bool, int16_t, int16_t) {}
