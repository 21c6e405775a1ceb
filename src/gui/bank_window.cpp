#include "gui/bank_window.h"

// stand-in: no rows are made
void CreateInvRowTable() {}

// stand-in: nothing is drawn
void DrawBankWindow() {}
