// The uniform pseudo-random generator of the game: values in [0, 1), the same
// sequence at every start (it is never seeded from the clock). Tests put a
// source of their own in.
#pragma once

#include <functional>

namespace platform {

double nextRandom();
// A replacement source; an empty function restores the generator, which
// starts its sequence again.
void setRandomSource(std::function<double()> source);

}  // namespace platform
