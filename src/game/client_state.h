// One reset of everything the client keeps between calls.
#pragma once

// Every layer's and every subsystem's state back to program start, through
// their own clear routines; stops the frame timer. Hooks stay as they are.
// A new subsystem with state adds its clear routine here.
void ResetClientState();
