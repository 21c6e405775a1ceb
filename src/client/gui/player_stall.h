// The player stall: the own stall's title and emoticon, and the stall window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/modTypes.h"
#include "gui/window_table.h"

struct PlayerStallState {
  // The own stall's title, at most 25 characters typed.
  std::string StallTitle;  // also called OwnStallTitle and StallName
  // The title field takes typed characters; set by the stall clicks, cleared by Enter.
  bool StallTitleFocus = false;  // also called StallNameFocus
  int32_t StallEmoticon = 0;     // also called OwnStallEmoticon
  // The bag slot being offered for the own stall, its amount and unit price,
  // filled by the bag press and the amount and price prompts.
  int32_t StallAddSlot = 0;
  int32_t StallAddAmount = 0;
  int32_t StallAddPrice = 0;
  // The good (1 to 48) of a viewed stall that the open prompt is about, and
  // the amount typed for it.
  uint8_t StallBuySlot = 0;
  int32_t StallBuyAmount = 0;
  // The stall window's corner, set at every draw.
  int32_t StallX = 0;
  int32_t StallY = 0;
  // The good under the pointer (1 to 48, 0 none), kept by the mouse moves.
  uint8_t StallHoverSlot = 0;

  bool operator==(const PlayerStallState&) const = default;
};

namespace gui {
// Read-only: only player_stall.cpp writes it.
const PlayerStallState& playerStall();

void typeIntoStallTitle(char c);
void backspaceStallTitle();
// A press on a good (removed from the own stall, or asked to be bought from a
// viewed one) and on the own stall's title and rows.
AfterPress pressStallWindow(const Press& p);
// The good under the pointer (move step 11).
void moveOverStall(const Press& at);

// Another player's stall is shown ("ogladajsklepik"); the own stall's window gives way.
void viewStall();
// All goods of the shown stall, 1 to 48 ("wyslijsklepik"), or one of them
// ("wyslijprzedmiotsklepik"); each good keeps its place in the window.
void setStallGoods(const std::array<StallItemRec, MaxStallItems + 1>& goods);
void setStallGood(int32_t n, const StallItemRec& good);

// "Zaakceptuj" on the boxes the stalls ask: a single piece of a viewed stall's
// good bought, or the typed amount of pieces; the amount of a bag slot offered
// for the own stall, then its price asked; the unit price, with which the good
// goes into the own stall.
void acceptStallGoodOne(const std::string& typed);
void acceptStallGoodAmount(const std::string& typed);
void acceptStallAmount(const std::string& typed);
void acceptStallPrice(const std::string& typed);
// Bag slot `slot` offered for the own stall (the bag's left press while the
// stall is filled): a single piece asks its price at once, more ask the amount first.
void offerForStall(int32_t slot);
// The emoticon the own stall opens with (the emoticon window's pick).
void setStallEmoticon(int32_t emoticon);
// Enter leaves the title field.
void leaveStallTitle();
// The own stall's title and emoticon as the game interface starts.
void startPlayerStall();
// An amount typed for the own stall or for a trade offer, kept as
// StallAddAmount: a whole amount closes the box, and one above what bag slot
// `slot` holds is refused with a message box. Whether it was taken.
bool takeOfferedAmount(const std::string& typed, int32_t slot);
}  // namespace gui

inline const std::string& StallTitle = gui::playerStall().StallTitle;
inline const bool& StallTitleFocus = gui::playerStall().StallTitleFocus;
inline const int32_t& StallEmoticon = gui::playerStall().StallEmoticon;
inline const int32_t& StallAddSlot = gui::playerStall().StallAddSlot;
inline const int32_t& StallAddAmount = gui::playerStall().StallAddAmount;
inline const int32_t& StallAddPrice = gui::playerStall().StallAddPrice;
inline const uint8_t& StallBuySlot = gui::playerStall().StallBuySlot;
inline const int32_t& StallBuyAmount = gui::playerStall().StallBuyAmount;
inline const int32_t& StallX = gui::playerStall().StallX;
inline const int32_t& StallY = gui::playerStall().StallY;
inline const uint8_t& StallHoverSlot = gui::playerStall().StallHoverSlot;

// Asks the unit price of the good in StallAddSlot in the input box (acceptStallPrice).
void AskStallPrice();
// Puts StallAddAmount of StallAddSlot at StallAddPrice into the own stall.
void AddItemToStall();
// Buys one piece, or StallBuyAmount pieces, of the chosen good of the viewed stall.
void BuyStallGoodOne();
void BuyStallGoodAmount();

void ClearPlayerStall();

// Draws the stall window while the own stall is shown or another is viewed,
// and stores each good's square in its X and Y, where the presses find it.
void DrawStallWindow();
// The tooltip of good `n` (1 to 48) of the shown stall with its unit price;
// nothing for 0, an empty good, or while no stall window is shown.
void DrawStallGoodTooltip(int32_t n);
// The icon of `item` at (x, y); nothing for 0 or below.
void DrawItemIconAt(int32_t x, int32_t y, int32_t item);
