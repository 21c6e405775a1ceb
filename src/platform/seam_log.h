// Calls that cross into a subsystem which is not built yet go through small
// seams; each seam notes its call here so that tests can see the order.
#pragma once

#include <string>
#include <vector>

namespace platform {

void noteSeamCall(std::string call);
// The calls noted so far, oldest first (at most the latest 1000).
const std::vector<std::string>& seamCalls();
void clearSeamCalls();

}  // namespace platform
