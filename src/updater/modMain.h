// The updater's start-up module.
#pragma once

#include <cstdint>

class frmMain;

// Start-up: registers the control classes and shows the wizard, centred on
// the screen, without waiting. The caller owns the window and runs the
// event loop.
frmMain* Main();

// Ends one process and waits for it to go; true only when it has ended. Only
// our own programs are touched: a process that runs as another user, whose
// program file lies outside the program folder, or that is the updater
// itself is left alone, and an updater running as root ends nothing.
bool KillProcess(std::int32_t processId);

// How long a process gets to end after SIGTERM, and after SIGKILL.
inline constexpr int KillProcessGraceMs = 2000;
inline constexpr int KillProcessKillWaitMs = 5000;
