// The uniform pseudo-random generator of the game: values in [0, 1), the same
// sequence at every start (it is never seeded from the clock). Tests put a
// source of their own in.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

double nextRandom();
// A replacement source; an empty function restores the generator, which
// starts its sequence again.
void setRandomSource(std::function<double()> source);
// The generator, started from this seed instead of its fixed one.
void seedRandom(uint32_t seed);

}  // namespace platform
