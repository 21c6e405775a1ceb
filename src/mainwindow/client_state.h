// One reset of everything the client keeps between calls.
#pragma once

// Every layer's and every subsystem's state back to program start, through
// their own clear routines, one list in client_state.cpp; stops the frame
// timer. Hooks stay as they are. A new owner of state adds its clear there;
// a new in-game window clears through its row of the window table.
void ResetClientState();

// The client's windows, forms and timers, the main window among them, go
// with the application's end (platform::endApplication); ResetClientState
// asks for it too.
void EndClientWithApplication();
