// The first line of every bench: the build it runs in. Figures from a build
// that is not the optimised one (the README's Release, -O3) say nothing of
// what the player gets, and the line says so.
#pragma once

#include <cstdio>
#include <cstring>

namespace bench {

inline bool optimisedBuild() { return std::strcmp(TARVOLIS_OPT_LEVEL, "-O3") == 0; }

inline void printBuild(const char* name) {
  std::printf("%s: %s build, %s%s\n", name, TARVOLIS_BUILD_TYPE[0] ? TARVOLIS_BUILD_TYPE : "untyped",
              TARVOLIS_OPT_LEVEL,
              optimisedBuild() ? "" : "; NOT the optimised build the README makes (Release, -O3): its figures are no "
                                      "measure of the game");
  std::fflush(stdout);
}

}  // namespace bench
