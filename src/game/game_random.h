// The game's random numbers. Tests give their own source or a fixed seed.
#pragma once

#include <cstdint>
#include <functional>

// A whole number from low up to, but not including, high (low when high <= low).
int32_t RandomInt(int32_t low, int32_t high);

namespace game {
// A source of numbers in [0, 1); RandomInt takes low + floor((high - low) * source()).
void setRandomSource(std::function<double()> source);
// The built-in generator, started from this seed.
void seedRandom(uint32_t seed);
}  // namespace game
