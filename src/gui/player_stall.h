// The player stall: the own stall's title and emoticon, and the stall window.
#pragma once

#include <cstdint>
#include <string>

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
};

namespace gui {
extern PlayerStallState playerStall;

void typeIntoStallTitle(char c);
void backspaceStallTitle();
// A press on a good (removed from the own stall, or asked to be bought from a
// viewed one) and on the own stall's title and rows.
AfterPress pressStallWindow(const Press& p);
}  // namespace gui

inline std::string& StallTitle = gui::playerStall.StallTitle;
inline bool& StallTitleFocus = gui::playerStall.StallTitleFocus;
inline int32_t& StallEmoticon = gui::playerStall.StallEmoticon;
inline int32_t& StallAddSlot = gui::playerStall.StallAddSlot;
inline int32_t& StallAddAmount = gui::playerStall.StallAddAmount;
inline int32_t& StallAddPrice = gui::playerStall.StallAddPrice;
inline uint8_t& StallBuySlot = gui::playerStall.StallBuySlot;
inline int32_t& StallBuyAmount = gui::playerStall.StallBuyAmount;

// Asks the unit price of the good in StallAddSlot (the input box's price mode).
void AskStallPrice();
// Puts StallAddAmount of StallAddSlot at StallAddPrice into the own stall.
void AddItemToStall();
// Buys one piece, or StallBuyAmount pieces, of the chosen good of the viewed stall.
void BuyStallGoodOne();
void BuyStallGoodAmount();

void ClearPlayerStall();

// Draws the stall window while it is open.
void DrawStallWindow();
