/*
 * Advances and formats the game clock, starts the dropping of an inventory item and opens the shop
 * window. The clock lives in gameUtilities, which the header's references alias, so resetting that
 * struct resets them all. Dropping either sends a request at once or asks for an amount first.
 */
#include "game/game_utilities.h"

#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/ingame_windows.h"
#include "gui/input_box.h"
#include "gui/slot_bar.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"

namespace game {
GameUtilitiesState gameUtilities;
}  // namespace game

namespace {

constexpr uint8_t CurrencyType = 15;
constexpr int32_t DropAmountMode = 8;

// Pads to two digits: 7 gives ":07", 12 gives ":12".
std::string twoDigits(int value) { return (value >= 10 ? ":" : ":0") + std::to_string(value); }

}  // namespace

// Seconds carry at most one minute per call, so ClockStep may be up to 60: 59 + 60 = 119 becomes
// 59 with one minute more. Hour 13, minute 5, second 9 reads "1:05:09 PM".
void UpdateGameClockText() {
  ClockSecond = static_cast<int16_t>(ClockSecond + ClockStep);
  if (ClockSecond > 59) {
    ++ClockMinute;
    ClockSecond = static_cast<int16_t>(ClockSecond - 60);
  }
  if (ClockMinute > 59) {
    ClockMinute = 0;
    ++ClockHour;
  }
  if (ClockHour > 24) ClockHour = 1;
  const int hour = ClockHour > 12 ? ClockHour - 12 : ClockHour;
  ClockText =
      std::to_string(hour) + twoDigits(ClockMinute) + twoDigits(ClockSecond) + (ClockHour <= 12 ? " AM" : " PM");
}

void DropSelectedItem() {
  const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, SelectedInvSlot);
  if (item > MaxItems || item <= 0) return;
  // The loaded table can be shorter than MaxItems, so the number is checked against its size
  // before indexing.
  if (static_cast<size_t>(item) >= Item.size()) {
    AddText(platform::cp("Proszę wprowadzić poprawną liczę dla tego przedmiotu!"), 12);
    return;
  }
  const ItemRec& def = Item[static_cast<size_t>(item)];
  if (def.Bound != 0) return;
  // An item that is neither currency nor stackable needs no amount: the drag ends and one piece is
  // sent off directly.
  if (def.Type != CurrencyType && def.Stackable != 1) {
    DragId = 0;
    SendDropItem(SelectedInvSlot, 1);
    return;
  }
  const std::string name = GetItemDisplayName(item, GetPlayerInvItemRarity(LocalPlayerIndex, SelectedInvSlot),
                                              GetPlayerInvItemBonus2(LocalPlayerIndex, SelectedInvSlot));
  const std::string amount = std::to_string(GetPlayerInvItemValue(LocalPlayerIndex, SelectedInvSlot));
  // Nothing is sent here; the box gets the mode and the slot that its answer belongs to.
  OpenInputBox(platform::cp("Upuść"), "Ile " + name + "(" + amount + platform::cp(") chcesz upuścić?"), DropAmountMode,
               true, SelectedInvSlot);
}

void OpenShop(int16_t shop) {
  OpenShopWindow(shop);
  SellShopNum = shop;
}

bool OpenShopWindow(int32_t shop) {
  ShopWindow = 1;
  ShopNum = shop;
  ShopPage = 0;
  // A shop number outside the table still opens the window, but with ShopBuys false.
  ShopBuys = shop >= 1 && static_cast<size_t>(shop) < Shop.size() && Shop[static_cast<size_t>(shop)].BuysItems == 1;
  return ShopBuys;
}

bool IsTileHidden(int32_t, int32_t) { return false; }

void EmptyMouseHook(int16_t, int16_t, int32_t, int32_t) {}

namespace game {

void resetGameUtilities() { gameUtilities = {}; }

}  // namespace game
