#include "platform/random.h"

#include <random>

namespace platform {
namespace {

constexpr std::mt19937_64::result_type FixedSeed = 5489u;

std::mt19937_64& generator() {
  static std::mt19937_64 g(FixedSeed);
  return g;
}

std::function<double()>& source() {
  static std::function<double()> s;
  return s;
}

}  // namespace

double nextRandom() {
  if (source()) return source()();
  // 53 random bits give every double of [0, 1) on an even grid; 1 itself never comes.
  return static_cast<double>(generator()() >> 11) * 0x1.0p-53;
}

void setRandomSource(std::function<double()> s) {
  source() = std::move(s);
  if (!source()) generator().seed(FixedSeed);
}

void seedRandom(uint32_t seed) {
  source() = nullptr;
  generator().seed(seed);
}

}  // namespace platform
