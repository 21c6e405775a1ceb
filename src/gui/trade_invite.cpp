/*
 * Draws the trade request dialog from a countdown and a name. The countdown both keeps the dialog
 * visible and sets the length of the red bar, so running out hides the dialog without a separate
 * flag.
 */
#include "gui/trade_invite.h"

#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace gui {
TradeInviteState tradeInvite;
}  // namespace gui

namespace {

void line(int32_t x, int32_t y, const std::string& text, bool bold) {
  DrawD3DTextAutoWidth(x, y, text, "Georgia", PackArgb(255, 255, 255, 255), 8, bold, false, 0);
}

}  // namespace

void DrawTradeInvite() {
  if (TradeRequestCountdown < 1) return;
  BindTexture(0);
  DrawColorRect(8, 100, 220, 100, 100, 1, 1, 1);
  DrawColorRect(10, 102, 216, 15, 100, 1, 1, 1);
  // The request's own subject, as the trade window is titled.
  line(98, 102, "Handel", true);
  line(16, 120, "Gracz: " + TradeRequesterName, false);
  line(16, 132, platform::cp("chce z Tobą handlować."), false);
  line(16, 144, platform::cp("Czy akceptujesz prośbę wymiany?"), false);
  line(33, 168, "Tak", false);
  line(188, 168, "Nie", false);
  BindTexture(0);
  DrawColorRect(16, 165, 50, 20, 100, 255, 255, 255);
  DrawColorRect(168, 165, 50, 20, 100, 255, 255, 255);
  DrawColorRect(10, 192, 216, 7, 100, 1, 1, 1);
  // The bar is 2 pixels long for every 100 of the countdown: 10000 gives 200 and 5000 gives 100.
  // Dividing by 100.0 keeps the fraction until the rounding.
  const auto w = static_cast<int16_t>(platform::roundHalfEven(TradeRequestCountdown / 100.0 * 2));
  DrawColorRect(10, 188, w, 5, 100, 255, 1, 1);
}

void ClearTradeInvite() { gui::tradeInvite = {}; }
