#include "actions/chat_commands.h"

namespace actions {

bool runChatCommand(const std::string&, bool& keepLine) {
  keepLine = false;
  return false;
}

}  // namespace actions
