// Chat state that the dispatcher keeps per player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A player's latest over-head chat text and the tick count when it came.
struct PlayerChatRec {
  std::string Text;
  int32_t Tick = 0;
};

extern std::vector<PlayerChatRec> PlayerChat;  // 1 to MaxPlayers
