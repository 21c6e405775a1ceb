#include "actions/chat_commands.h"

namespace actions {

// stand-in: no command takes a line
bool runChatCommand(const std::string&, bool& keepLine) {
  keepLine = false;
  return false;
}

}  // namespace actions
