/*
 * Draws whole numbers from one replaceable source of fractions, shared by all callers and seeded
 * from the system on first use.
 */
#include "game/game_random.h"

#include <cmath>
#include <random>

namespace {

std::function<double()> engineSource(uint32_t seed) {
  return [engine = std::mt19937(seed), unit = std::uniform_real_distribution<double>(0.0, 1.0)]() mutable {
    return unit(engine);
  };
}

std::function<double()>& source() {
  static std::function<double()> s = engineSource(std::random_device{}());
  return s;
}

}  // namespace

int32_t RandomInt(int32_t low, int32_t high) {
  if (high <= low) return low;
  // Widened before subtracting, since high - low can overflow 32 bits. With low 1, high 7 and r
  // 0.99, floor(5.94) = 5 gives 6.
  const double span = static_cast<double>(high) - low;
  double r = source()();
  // A source that reaches 1 or leaves [0, 1) must not leave the range.
  if (!(r >= 0.0) || r >= 1.0) r = 0.0;
  const int64_t value = low + static_cast<int64_t>(std::floor(span * r));
  return static_cast<int32_t>(std::min<int64_t>(value, int64_t{high} - 1));
}

namespace game {

// An empty function brings back the built-in generator with a fresh seed.
void setRandomSource(std::function<double()> s) { source() = s ? std::move(s) : engineSource(std::random_device{}()); }

void seedRandom(uint32_t seed) { source() = engineSource(seed); }

}  // namespace game
