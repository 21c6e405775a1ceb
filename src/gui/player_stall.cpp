#include "gui/player_stall.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/input_box.h"
#include "platform/codepage.h"

namespace gui {

PlayerStallState playerStall;

void typeIntoStallTitle(char c) {
  if (StallTitleFocus && StallTitle.size() < 25) StallTitle += c;
}

void backspaceStallTitle() {
  if (StallTitleFocus && !StallTitle.empty()) StallTitle.pop_back();
}

}  // namespace gui

void ClearPlayerStall() { gui::playerStall = {}; }

// stand-in: nothing is drawn
void DrawStallWindow() {}

void AskStallPrice() {
  const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, StallAddSlot);
  const std::string name = GetItemDisplayName(item, GetPlayerInvItemRarity(LocalPlayerIndex, StallAddSlot),
                                              GetPlayerInvItemBonus2(LocalPlayerIndex, StallAddSlot));
  OpenInputBox(platform::cp("Cena ") + name, platform::cp("Podaj swoją cenę dla 1 sztuki ") + name, 4, true, 0);
}

// stand-in: nothing is added or sent
void AddItemToStall() {}
// stand-in: nothing is bought or sent
void BuyStallGoodOne() {}
// stand-in: nothing is bought or sent
void BuyStallGoodAmount() {}
