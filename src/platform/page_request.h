// Web pages asked for in the background, whose answers nobody reads: the
// request goes out, the answer is thrown away, a failure has no effect.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Asks for the page at `address` and discards what comes back; an empty
// address asks for nothing. Returns at once; the request runs on the event loop.
void requestPage(const std::string& address);
// Tests put in a handler that is given each address instead of the network;
// an empty handler restores the real requests.
void setPageRequestHandler(std::function<void(const std::string&)> handler);

}  // namespace platform
