// What the chat builders need of the player actions before those are built.
#pragma once

#include <functional>
#include <string>

// The profanity filter of chat texts; passes the text through until the
// filter is installed.
std::string FilterChatText(const std::string& text);

// Whether the local player may take a step now; everything is ready until the
// action timers are built.
bool MoveReady();
// The local player's attack step of a game frame; no attack until it is built.
void CheckAttack();

namespace actions {
void setChatFilter(std::function<std::string(const std::string&)> filter);
}
