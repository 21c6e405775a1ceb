/*
 * Owns the world record that the header's reference names point into. Resetting overwrites it in
 * place, so those references stay valid.
 */
#include "core/world_state.h"

namespace core {

WorldState world;

void resetWorldState() { world = {}; }

}  // namespace core
