#include "core/modGeneral.h"

// Apart from modGeneral.cpp: the updater links core and has a Main of its own,
// and core's reset must not bring core's Main along.

namespace core {

StartupState startup;

void resetStartupState() { startup = {}; }

}  // namespace core
