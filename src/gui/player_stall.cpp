/*
 * Keeps the player stall's state and carries out what its prompts lead to. For the own stall, a
 * bag slot, amount and price gather in the StallAdd fields until AddItemToStall sends them. For a
 * viewed stall, both buying routines end in one helper that sends the request and then clears the
 * pending purchase.
 */
#include "gui/player_stall.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/input_box.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"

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
  // Mode 4 marks the answer as a unit price; the text field is on because the player types it.
  OpenInputBox(platform::cp("Cena ") + name, platform::cp("Podaj swoją cenę dla 1 sztuki ") + name, 4, true, 0);
}

void AddItemToStall() {
  // Both values start at 0 when a bag slot is picked, so an offer whose amount or price was not
  // filled in sends nothing.
  if (StallAddPrice <= 0 || StallAddAmount <= 0) return;
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  // Goods go in only while the stall is closed to buyers.
  if (me && me->StallSign) {
    platform::messageBox(platform::cp("Aby dodać przedmiot musisz zamknąć sklep"), GameName);
    return;
  }
  SendAddToStall(StallAddSlot, StallAddPrice, StallAddAmount);
}

namespace {

// The packet is built before the slot and amount are cleared, as it reads the slot from the shared
// state.
void sendStallPurchase(int32_t amount) {
  SendData(net::packet("kupsklepik", {std::to_string(StallBuySlot), std::to_string(amount), "0"}));
  StallBuyAmount = 0;
  StallBuySlot = 0;
  InputBoxOpen = false;
}

}  // namespace

void BuyStallGoodOne() {
  // The question was about a single piece; a good that has grown since is left alone.
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  // The slot is range-checked before it indexes Stall. A refusal leaves the prompt and the pending
  // slot as they were.
  if (!me || StallBuySlot < 1 || StallBuySlot > MaxStallItems || me->Stall[StallBuySlot].Amount != 1) return;
  sendStallPurchase(1);
}

void BuyStallGoodAmount() { sendStallPurchase(StallBuyAmount); }
