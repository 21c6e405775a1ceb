#include "gui/bank_window.h"

// Stand-in until the bank window is built: it has no rows to make yet.
void CreateInvRowTable() {}
