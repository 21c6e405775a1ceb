// The commerce windows' state and routines that have no file of their own yet.
#pragma once

#include "gui/bag_window.h"
#include "gui/craft_window.h"
#include "gui/premium_shop.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "gui/trade_window.h"

#include <array>
#include <cstdint>
#include <string>

void DrawSellRepairHint();

// A cell or row that the mouse moves test: its corner and whether the pointer is over it.
struct HoverCellRec {
  int32_t X = 0;
  int32_t Y = 0;
  bool Hover = false;
};

// A row of the NPC shop's sell list (row i for bag slot i + 1).
struct SellRowRec {
  int32_t Left = 0;
  int32_t Right = 0;
  int32_t Top = 0;
  int32_t Bottom = 0;
  std::string Caption;
  int16_t Selected = 0;  // -1 while the row is chosen
};

struct InGameWindowsState {
  // The NPC shop window: open (1), the shop shown and its page, whether the
  // shop buys from players, and the shop that selling and repairing address.
  int32_t ShopWindow = 0;
  int32_t ShopNum = 0;
  int32_t ShopPage = 0;
  bool ShopBuys = false;
  int16_t SellShopNum = 0;
  // 0 to 150: rises while something is dragged and falls after, once a
  // frame; the crafting cells glow blue with it as drop targets.
  uint8_t DragGlow = 0;
  // The crafting window: shown, what its grid holds (1 an upgrade, 2 a
  // repair, 0 neither), its result caption, and its two buttons drawn
  // pressed until the mouse button is let go.
  bool CraftWindow = false;
  uint8_t CraftMode = 0;
  std::string CraftResultText;
  bool CraftClearPressed = false;
  bool CraftCreatePressed = false;
  // The premium shop: shown, and its page (13 the teleport page).
  bool PremiumWindow = false;
  int32_t PremiumPage = 0;
  // The premium shop's option cells 1 to 25 (a cell with X 0 is not drawn).
  std::array<HoverCellRec, 26> PremiumOption{};
  // The NPC shop's sell list: shown while above 0, and its rows 0 to 48.
  int32_t SellWindowOpen = 0;
  std::array<SellRowRec, 49> SellRow{};
  // A trade is in progress; the bag slot whose offered amount the input box asks for.
  bool TradeWindow = false;
  int32_t TradeAmountSlot = 0;
  // The NPC-shop sale the amount box asks for.
  int32_t SellAmount = 0;
  int32_t SellAmountItem = 0;
  int32_t SellAmountSlot = 0;
};

namespace gui {
extern InGameWindowsState inGameWindows;
}  // namespace gui

inline int32_t& ShopWindow = gui::inGameWindows.ShopWindow;
inline int32_t& ShopNum = gui::inGameWindows.ShopNum;
inline int32_t& ShopPage = gui::inGameWindows.ShopPage;
inline bool& ShopBuys = gui::inGameWindows.ShopBuys;
inline int16_t& SellShopNum = gui::inGameWindows.SellShopNum;
inline uint8_t& DragGlow = gui::inGameWindows.DragGlow;
inline bool& CraftWindow = gui::inGameWindows.CraftWindow;
inline uint8_t& CraftMode = gui::inGameWindows.CraftMode;
inline std::string& CraftResultText = gui::inGameWindows.CraftResultText;
inline bool& CraftClearPressed = gui::inGameWindows.CraftClearPressed;
inline bool& CraftCreatePressed = gui::inGameWindows.CraftCreatePressed;
inline bool& PremiumWindow = gui::inGameWindows.PremiumWindow;
inline int32_t& PremiumPage = gui::inGameWindows.PremiumPage;
inline bool& TradeWindow = gui::inGameWindows.TradeWindow;
inline int32_t& TradeAmountSlot = gui::inGameWindows.TradeAmountSlot;
inline int32_t& SellAmount = gui::inGameWindows.SellAmount;
inline int32_t& SellAmountItem = gui::inGameWindows.SellAmountItem;
inline int32_t& SellAmountSlot = gui::inGameWindows.SellAmountSlot;
inline std::array<HoverCellRec, 26>& PremiumOption = gui::inGameWindows.PremiumOption;
inline int32_t& SellWindowOpen = gui::inGameWindows.SellWindowOpen;
inline std::array<SellRowRec, 49>& SellRow = gui::inGameWindows.SellRow;

// The crafting grid emptied.
void ClearCraftGrid();
// Empties every crafting slot that holds bag slot `slot`.
void RemoveCraftIngredient(int32_t slot);
// What the crafting grid makes: with asNumber the number that names it (the
// bag slot of an upgrade or repair, or a recipe's result item; "" for no
// match), otherwise the caption; sets CraftMode.
std::string GetCraftResult(bool asNumber);


namespace frmHalcyra {
// Sells the bag slot shown in row `row` (slot row + 1) to the open NPC shop;
// a stackable item asks the amount first.
void Sprzedaj(int32_t row);
}  // namespace frmHalcyra

namespace gui {
// The shop, drag and tooltip state back to program start.
void resetInGameWindows();
}  // namespace gui
