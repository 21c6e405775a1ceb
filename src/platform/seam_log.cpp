/*
 * Collects the notes in one static vector; when 1000 are held, the oldest 500 are dropped together
 * before the next is added.
 */
#include "platform/seam_log.h"

namespace platform {
namespace {

std::vector<std::string>& log() {
  static std::vector<std::string> calls;
  return calls;
}

constexpr size_t Keep = 1000;

}  // namespace

void noteSeamCall(std::string call) {
  auto& calls = log();
  if (calls.size() >= Keep) calls.erase(calls.begin(), calls.begin() + Keep / 2);
  calls.push_back(std::move(call));
}

const std::vector<std::string>& seamCalls() { return log(); }
void clearSeamCalls() { log().clear(); }

}  // namespace platform
