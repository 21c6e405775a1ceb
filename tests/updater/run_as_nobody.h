// The updater ends no process as root, so tests that need one ended run
// themselves again as "nobody" when started by root.
#pragma once

#include <initializer_list>
#include <string>

namespace testsupport {

// True when the current test was run again as nobody (its outcome is then
// reported here); false when the caller should run the test itself. The
// programs named are copied where nobody can read them first: the build
// tree may lie in a folder only root can enter.
bool reranAsNobody(std::initializer_list<const char*> programs = {});

// The path to use for a built program: its staged copy in the run as nobody.
std::string staged(const char* program);

}  // namespace testsupport
