#include "core/interface_state.h"

namespace core {

InterfaceState interfaceState;

void resetInterfaceState() { interfaceState = {}; }

}  // namespace core
