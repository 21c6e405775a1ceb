// Waits to be ended. "--ignore-term" makes it shrug off SIGTERM, so only
// SIGKILL ends it. It ends itself after a minute, so a failed test leaves
// nothing running for long.
#include <signal.h>
#include <unistd.h>

#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--ignore-term") == 0) signal(SIGTERM, SIG_IGN);
  alarm(60);
  for (;;) pause();
}
