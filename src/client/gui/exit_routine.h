// The one way the client ends itself.
#pragma once

#include <string>

// Asks the server to save the character ("savechar", only while connected),
// closes the connection after the queued bytes are written, releases the
// device and ends the program at once (platform::endProcess); it does not
// return, except to a test that replaced the end.
void SaveAndQuit();

namespace gui {
// "Zaakceptuj" on a quit question (the server's and the Esc key's): SaveAndQuit.
void acceptQuit(const std::string& typed);
}  // namespace gui
