// The trade between two players: both offers, the partner and the
// confirmation.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/window_table.h"

// One line of an offer; a BagSlot of 0 is an empty line.
struct TradeOfferRec {
  int32_t BagSlot = 0;  // the offering player's bag slot (also called InvSlot)
  int32_t Num = 0;
  int32_t Amount = 0;
  int32_t Bonus1 = 0;
  int32_t Bonus2 = 0;
  int32_t Bonus3 = 0;
  uint8_t Rarity = 0;

  bool operator==(const TradeOfferRec&) const = default;
};

constexpr int TradeOfferLines = 8;

struct TradeWindowState {
  // A trade is in progress; the bag slot whose offered amount the input box asks for.
  bool TradeWindow = false;
  int32_t TradeAmountSlot = 0;
  // The offer row under the pointer (1 to 8, 0 none), kept by the mouse moves.
  int32_t TradeHoverRow = 0;
  // Lines 1 to 8 of the local player's offer (also called OwnOffer) and of the
  // partner's. The own lines are copies taken when they were offered.
  std::array<TradeOfferRec, TradeOfferLines + 1> TradeOffer{};
  std::array<TradeOfferRec, TradeOfferLines + 1> PartnerOffer{};
  std::string TradePartnerName;
  // 0 draws both offers on dark boxes, 1 on green ones (also called TradeAcceptState).
  uint8_t TradeState = 0;
  // The "Wymiana" confirmation was sent (also called TradeConfirmed); the
  // button stays disabled meanwhile.
  bool TradeSwapSent = false;
  // The own line last clicked (0 none; also called TradeSelected); a new trade keeps it.
  uint8_t SelectedOwnOffer = 0;

  bool operator==(const TradeWindowState&) const = default;
};

namespace gui {
// Read-only: only trade_window.cpp writes it.
const TradeWindowState& tradeWindow();
// A bag slot offered by a press on it while trading: one piece goes into the
// offer at once, more ask the amount first.
void offerForTrade(int32_t slot);

// A new trade with `partner`: both offers empty, the trade and bag windows shown.
void beginTrade(const std::string& partner);
// Line `line` (1 to 8) of the partner's offer; a bag slot of 0 or below empties it.
void setPartnerOffer(int32_t line, const TradeOfferRec& offer);
// The server's state of the trade: 0 both offers on dark boxes, 1 on green ones.
void setTradeState(uint8_t state);
// The trade is over; the window closes.
void endTrade();
// A line as the window shows it: the display name, and the amount in
// brackets when above 1; empty for no item.
std::string tradeLineText(const TradeOfferRec& line);
// The buttons "Usuń", "Wymiana" and "Anuluj" and the own lines; the press goes on.
AfterPress pressTradeWindow(const Press& p);
// "Zaakceptuj" on the amount asked for bag slot TradeAmountSlot: offered when
// the slot holds it (the amount kept as the own stall's StallAddAmount).
void acceptTradeAmount(const std::string& typed);
// The offer row under the pointer (move step 18).
void moveOverTradeRows(const Press& at);
}  // namespace gui

inline const bool& TradeWindow = gui::tradeWindow().TradeWindow;
inline const int32_t& TradeAmountSlot = gui::tradeWindow().TradeAmountSlot;
inline const int32_t& TradeHoverRow = gui::tradeWindow().TradeHoverRow;
inline const std::array<TradeOfferRec, TradeOfferLines + 1>& TradeOffer = gui::tradeWindow().TradeOffer;
inline const std::array<TradeOfferRec, TradeOfferLines + 1>& PartnerOffer = gui::tradeWindow().PartnerOffer;
inline const std::string& TradePartnerName = gui::tradeWindow().TradePartnerName;
inline const uint8_t& TradeState = gui::tradeWindow().TradeState;
inline const bool& TradeSwapSent = gui::tradeWindow().TradeSwapSent;
inline const uint8_t& SelectedOwnOffer = gui::tradeWindow().SelectedOwnOffer;
inline const uint8_t& TradeSelected = gui::tradeWindow().SelectedOwnOffer;
inline const bool& TradeConfirmed = gui::tradeWindow().TradeSwapSent;

// Offers `amount` of bag slot `slot` in the first empty own line (while the
// trade and bag windows are shown; a slot already offered is not offered
// again) and sends the whole offer.
void AddTradeOffer(int32_t slot, int32_t amount);
// Empties own line `line` and sends the whole offer.
void RemoveTradeOffer(uint8_t line);
// The eight own lines to the server, one packet each.
void SendTradeOffer();

// Draws the window while a trade is open.
void DrawTradeWindow();
void ClearTradeWindow();
