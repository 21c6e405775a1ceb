// The trade request dialog: who asks to trade, "Tak" and "Nie", and a red bar
// that shrinks while the request lasts. Its presses are the request dialogs'.
#pragma once

#include <cstdint>
#include <string>

struct TradeInviteState {
  // Shown while above 0; 10000 when a request comes, the game loop counts it
  // down by 100 every 100 ms (also called TradeInviteTime).
  int32_t TradeRequestCountdown = 0;
  std::string TradeRequesterName;
};

namespace gui {
extern TradeInviteState tradeInvite;
}  // namespace gui

inline int32_t& TradeRequestCountdown = gui::tradeInvite.TradeRequestCountdown;
inline std::string& TradeRequesterName = gui::tradeInvite.TradeRequesterName;

void DrawTradeInvite();
void ClearTradeInvite();
