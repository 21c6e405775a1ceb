#include "gui/gui_buttons.h"

#include <QLoggingCategory>
#include <cctype>
#include <cstdint>

#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/bag_window.h"
#include "gui/exit_routine.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/shop_window.h"
#include "gui/slot_bar.h"
#include "gui/trade_window.h"
#include "net/combat_packets.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

Q_LOGGING_CATEGORY(lcGuiButtons, "tarvolis.gui.buttons", QtWarningMsg)

namespace gui {
GuiButtonsState guiButtons;
}  // namespace gui

namespace {

// The active area of a button, bounds included.
bool overButton(const GuiButtonRec& b, float x, float y) {
  return b.X + 3 <= x && x <= b.X + 120 && b.Y + 3 <= y && y <= b.Y + 30;
}

// Caption, prompt and mode go; the typed text and the parameter stay.
void rejectBox() {
  InputBoxCaption.clear();
  InputBoxPrompt.clear();
  InputBoxMode = 0;
  InputBoxOpen = false;
}

void tooMuch() { platform::messageBox(platform::cp("Wprowadzona wartość jest za duża"), GameName); }

// The amount modes of the own stall (3) and the trade offer (6): the box
// closes first; too much is refused with a box.
void acceptHeldAmount(int32_t slot, bool forTrade) {
  const std::optional<int32_t> amount = gui::acceptedAmount(InputBoxText);
  if (!amount) return;
  StallAddAmount = *amount;
  rejectBox();
  if (StallAddAmount > GetPlayerInvItemValue(LocalPlayerIndex, slot)) {
    tooMuch();
    return;
  }
  if (forTrade)
    AddTradeOffer(slot, StallAddAmount);
  else
    AskStallPrice();
}

void acceptInputBox() {
  if (!InputBoxOpen) return;
  switch (InputBoxMode) {
    case 1: BuyStallGoodOne(); break;
    case 2:
      if (const auto amount = gui::acceptedAmount(InputBoxText)) {
        StallBuyAmount = *amount;
        BuyStallGoodAmount();
      }
      break;
    case 3: acceptHeldAmount(StallAddSlot, false); break;
    case 4:
      StallAddPrice = platform::clampInt32(platform::val(InputBoxText));
      AddItemToStall();
      rejectBox();
      break;
    case 5:
    case 10: SaveAndQuit(); break;
    case 6: acceptHeldAmount(TradeAmountSlot, true); break;
    case 7:
      if (const auto amount = gui::acceptedAmount(InputBoxText)) {
        gui::sellAskedAmount(*amount);
        CloseInputBox();
      }
      break;
    case 8: {
      const auto amount = gui::acceptedAmount(InputBoxText);
      if (!amount) break;
      if (*amount > GetPlayerInvItemValue(LocalPlayerIndex, InputBoxParam)) {
        qCInfo(lcGuiButtons) << "input box keeps waiting: more to drop than the slot holds";
        break;
      }
      DragId = 0;
      SendDropItem(InputBoxParam, *amount);
      CloseInputBox();
      break;
    }
    case 9:
      SendLoadSkill(65);
      // Queued, so that a skill used meanwhile does not take the report of
      // the cast the server starts: the game loop sends 65 when it ends.
      QueuedSkill = 65;
      CloseInputBox();
      break;
    default: break;
  }
}

}  // namespace

void ResetGuiButtons() {
  for (GuiButtonRec& b : GuiButton) {
    b.X = 0;
    b.Y = 0;
    b.Shown = false;
  }
}

void DrawGuiButton(int32_t x, int32_t y, const std::string& caption, int32_t number) {
  if (number < 1 || number > GuiButtonCount) return;
  GuiButtonRec& b = GuiButton[static_cast<size_t>(number)];
  b.X = x;
  b.Y = y;
  b.Shown = true;
  if (b.Hover) {
    DrawButtonFace(x, y, caption, true);
    BindTexture(0);
    DrawColorRect(static_cast<float>(x + 4), static_cast<float>(y + 5), 113, 20, 50, 255, 255, 255);
  } else {
    DrawButtonFace(x, y, caption, !b.Pressed);
  }
}

void HandleGuiCommand(int32_t number) {
  switch (number) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: SendPremiumRequest(number); break;
    case 7: ++PremiumPage; break;
    case 8: PremiumWindow = false; break;
    case 9: --PremiumPage; break;
    case 11: PremiumPage = 0; break;
    case 18: PremiumPage = 13; break;
    case 19: SendPremiumRequest(9); break;
    case 20: SendPremiumRequest(7); break;
    case 21: rejectBox(); break;
    case 22: acceptInputBox(); break;
    case 23:
      SellMode = true;
      InvWindow = true;
      break;
    case 24:
      RepairMode = true;
      InvWindow = true;
      break;
    case 26:
    case 27:
    case 28:
      SendPremiumRequest(number - 16);
      PremiumWindow = false;
      break;
    default: break;
  }
}

void ClearGuiButtons() { gui::guiButtons = {}; }

namespace gui {

std::optional<int32_t> typedAmount(const std::string& text) {
  const std::string t = platform::trim(text);
  if (t.empty() || t.size() > 10) return std::nullopt;
  for (const char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  const int64_t n = std::stoll(t);
  if (n < 1 || n > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(n);
}

std::optional<int32_t> acceptedAmount(const std::string& text) {
  const std::optional<int32_t> amount = typedAmount(text);
  if (!amount) qCInfo(lcGuiButtons) << "input box keeps waiting: not a whole amount of 1 or more";
  return amount;
}

bool guiButtonsLive() { return PremiumWindow || InputBoxOpen || ShopWindow > 0; }

AfterPress pressGuiButtons(const Press& press) {
  if (!guiButtonsLive()) return AfterPress::GoesOn;
  for (int i = 1; i <= GuiButtonCount; ++i) {
    GuiButtonRec& b = GuiButton[static_cast<size_t>(i)];
    b.Hover = false;
    b.Pressed = false;
    if (b.Shown && overButton(b, press.X, press.Y)) {
      b.Pressed = true;
      HandleGuiCommand(i);
      return AfterPress::Ends;
    }
  }
  return AfterPress::GoesOn;
}

void moveOverGuiButtons(const Press& at) {
  if (!guiButtonsLive()) return;
  for (int i = 1; i <= GuiButtonCount; ++i) {
    GuiButtonRec& b = GuiButton[static_cast<size_t>(i)];
    b.Hover = false;
    if (!b.Pressed && b.Shown && overButton(b, at.X, at.Y)) {
      b.Hover = true;
      return;
    }
  }
}

AfterPress releaseGuiButtons(const Press&) {
  for (GuiButtonRec& b : GuiButton) {
    b.Hover = false;
    b.Pressed = false;
  }
  return AfterPress::GoesOn;
}

}  // namespace gui
