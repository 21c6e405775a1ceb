/*
 * Holds the installable chat filter and fixed answers for stepping and attacking. The filter is a
 * function-local static, so it exists whenever first used, even during static initialization.
 */
#include "actions/action_seams.h"

namespace {
std::function<std::string(const std::string&)>& chatFilter() {
  static std::function<std::string(const std::string&)> filter;
  return filter;
}
}  // namespace

bool MoveReady() { return true; }
void CheckAttack() {}

std::string FilterChatText(const std::string& text) { return chatFilter() ? chatFilter()(text) : text; }

namespace actions {
void setChatFilter(std::function<std::string(const std::string&)> filter) { chatFilter() = std::move(filter); }
}  // namespace actions
