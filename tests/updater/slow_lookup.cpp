// Loaded ahead of the C library into a test's child process: the host named
// in TARVOLIS_SLOW_HOST takes TARVOLIS_SLOW_HOST_MS milliseconds to look up,
// then resolves as usual, so a look-up is surely in flight when the child
// closes its window; tarvolis_lookups_in_flight tells the child how many are
// still running. Every other name goes straight through.
#include <dlfcn.h>
#include <netdb.h>
#include <time.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {
std::atomic<int> inFlight{0};
}

extern "C" int tarvolis_lookups_in_flight() { return inFlight.load(); }

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** result) {
  using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
  static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
  const char* slow = std::getenv("TARVOLIS_SLOW_HOST");
  if (!node || !slow || std::strcmp(node, slow) != 0) return real ? real(node, service, hints, result) : EAI_FAIL;
  ++inFlight;
  const char* ms = std::getenv("TARVOLIS_SLOW_HOST_MS");
  const long wait = ms ? std::atol(ms) : 2000;
  timespec pause{wait / 1000, (wait % 1000) * 1000000L};
  while (nanosleep(&pause, &pause) != 0) {
  }
  const int answer = real ? real(node, service, hints, result) : EAI_FAIL;
  --inFlight;
  return answer;
}
