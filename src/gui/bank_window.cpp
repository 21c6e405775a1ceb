#include "gui/bank_window.h"

// Stand-in until the bank window is built: it has no rows to make yet.
void CreateInvRowTable() {}

// Stand-in until the bank window is drawn: nothing is drawn.
void DrawBankWindow() {}
