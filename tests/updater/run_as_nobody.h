// The updater ends no process as root, so tests that need one ended run
// themselves again as "nobody" when started by root.
#pragma once

namespace testsupport {

// True when the current test was run again as nobody (its outcome is then
// reported here); false when the caller should run the test itself.
bool reranAsNobody();

}  // namespace testsupport
