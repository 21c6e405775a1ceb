// The one place that fills the hooks through which the lower layers reach
// the client: the game program, the benchmarks and the tests' start call it,
// so none of them keeps a copy that drifts.
#pragma once

namespace wiring {

// Every hook as the game program runs it. A caller that needs one slot of
// its own (a bench's watched frame, a test's packet handler) puts it in
// afterwards.
void fillClientHooks();

// Every hook empty again, as before fillClientHooks.
void emptyClientHooks();

}  // namespace wiring
