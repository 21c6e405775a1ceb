// One reset of everything the client keeps between calls.
#pragma once

#include <span>
#include <string_view>

#include "core/state_owners.h"

// A folder of the client and its layers below, with its table of state
// owners (its state_owners.cpp) and the clear that runs them.
struct StateFolder {
  std::string_view name;
  std::span<const core::StateOwner> (*owners)();
  void (*clear)();
};

// Every folder that owns state, in the reset's order: the lower layers first.
std::span<const StateFolder> stateFolders();

// Every layer's and every subsystem's state back to program start, through
// each folder's clear (stateFolders), which runs its owners' clears in the
// order of its table; stops the frame timer. Hooks stay as they are. A new
// owner of state adds an entry to its folder's table; a new in-game window
// clears through its row of the window table and adds its state to gui's.
void ResetClientState();

// The client's windows, forms and timers, the main window among them, go
// with the application's end (platform::endApplication); ResetClientState
// asks for it too.
void EndClientWithApplication();
