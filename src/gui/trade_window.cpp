#include "gui/trade_window.h"

#include "core/interface_state.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/ingame_windows.h"
#include "net/modClientTCP.h"

namespace gui {

TradeWindowState tradeWindow;

void beginTrade(const std::string& partner) {
  // A new trade starts from empty offers, whatever the last one left.
  TradeOffer = {};
  PartnerOffer = {};
  TradeWindow = true;
  InvWindow = true;
  TradeState = 0;
  TradeSwapSent = false;
  TradePartnerName = partner;
}

void setPartnerOffer(int32_t line, const TradeOfferRec& offer) {
  if (line < 1 || line > TradeOfferLines) return;
  // A changed offer takes back the local confirmation.
  TradeSwapSent = false;
  PartnerOffer[static_cast<size_t>(line)] = offer.BagSlot > 0 ? offer : TradeOfferRec{};
}

namespace {

// Strictly between the bounds: a point on one is outside.
bool inside(float v, int32_t low, int32_t high) { return v > static_cast<float>(low) && v < static_cast<float>(high); }

}  // namespace

AfterPress pressTradeWindow(const Press& p) {
  if (!TradeWindow) return AfterPress::GoesOn;
  if (inside(p.Y, GuiY + 473, GuiY + 496)) {
    if (inside(p.X, GuiX + 44, GuiX + 159) && TradeSelected != 0) RemoveTradeOffer(TradeSelected);
    if (inside(p.X, GuiX + 173, GuiX + 286)) {
      // Sent again at every click, also while the button is drawn disabled.
      SendData(net::packet("swapitems", {}));
      TradeConfirmed = true;
    }
    // The window stays until the server ends the trade.
    if (inside(p.X, GuiX + 303, GuiX + 417)) SendData(net::packet("qtrade", {}));
  }
  for (int i = 1; i <= TradeOfferLines; ++i)
    if (inside(p.X, GuiX + 40, GuiX + 200) && inside(p.Y, GuiY + 300 + 15 * i, GuiY + 315 + 15 * i))
      TradeSelected = static_cast<uint8_t>(i);
  return AfterPress::GoesOn;
}

}  // namespace gui

void ClearTradeWindow() { gui::tradeWindow = {}; }

void AddTradeOffer(int32_t slot, int32_t amount) {
  if (!TradeWindow || !InvWindow) return;
  bool offered = false;
  for (int l = 1; l <= TradeOfferLines; ++l) offered = offered || TradeOffer[static_cast<size_t>(l)].BagSlot == slot;
  if (offered) return;
  for (int l = 1; l <= TradeOfferLines; ++l) {
    TradeOfferRec& o = TradeOffer[static_cast<size_t>(l)];
    if (o.BagSlot != 0) continue;
    const int32_t me = LocalPlayerIndex;
    o.BagSlot = slot;
    o.Amount = amount;
    o.Num = GetPlayerInvItemNum(me, slot);
    o.Bonus1 = GetPlayerInvItemBonus1(me, slot);
    o.Bonus2 = GetPlayerInvItemBonus2(me, slot);
    o.Bonus3 = GetPlayerInvItemBonus3(me, slot);
    o.Rarity = GetPlayerInvItemRarity(me, slot);
    break;
  }
  // A full offer is sent again unchanged.
  SendTradeOffer();
}

void RemoveTradeOffer(uint8_t line) {
  if (line < 1 || line > TradeOfferLines) return;
  TradeOffer[line] = {};
  SendTradeOffer();
}

void SendTradeOffer() {
  for (int l = 1; l <= TradeOfferLines; ++l) {
    // Each line is read as its own packet is built: a packet handled between
    // two sends may change the lines.
    const TradeOfferRec& o = TradeOffer[static_cast<size_t>(l)];
    SendData(net::packet("updatetradeinv", {std::to_string(l), std::to_string(o.BagSlot), std::to_string(o.Amount)}));
  }
}
