// The bank window.
#pragma once

// The rows InvRow, 0 to 50, of the window's inventory column, new and empty.
void CreateInvRowTable();

// Draws the bank window while it is open.
void DrawBankWindow();
