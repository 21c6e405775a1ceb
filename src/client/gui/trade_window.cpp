/*
 * Keeps one trade between two players: it holds both offers, draws them, and turns presses into
 * messages for the server. An own item goes from offerForTrade, directly or by way of the amount
 * box, to AddTradeOffer, which copies it into a free line and sends the whole offer. The partner's
 * lines, the trade's state and its end come in through the small setters. Code elsewhere reads the
 * same state through the header's constant references, so a change made here shows at once under
 * those names.
 */
#include "gui/trade_window.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/bag_window.h"
#include "gui/gui_buttons.h"
#include "gui/input_box.h"
#include "gui/item_rules.h"
#include "gui/item_tooltip.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The trade window's state: only this file writes it.
TradeWindowState state;
}  // namespace

namespace gui {

const TradeWindowState& tradeWindow() { return state; }
namespace testing {
TradeWindowState& tradeWindow() { return state; }
}  // namespace testing

void offerForTrade(int32_t slot) {
  // Only a count of exactly 1 skips the question; any other count, 0 included, opens the amount
  // box.
  if (GetPlayerInvItemValue(LocalPlayerIndex, slot) == 1) {
    AddTradeOffer(slot, 1);
    return;
  }
  // The box answers later and passes on only the typed text, so acceptTradeAmount finds the slot
  // here.
  state.TradeAmountSlot = slot;
  const std::string name = bagSlotName(slot);
  OpenInputBox("Handluj: " + name, platform::cp("Podaj ilość"), true, 0, &acceptTradeAmount);
}

void beginTrade(const std::string& partner) {
  // A new trade starts from empty offers, whatever the last one left.
  state.TradeOffer = {};
  state.PartnerOffer = {};
  state.TradeWindow = true;
  // AddTradeOffer does nothing unless the bag window is shown too, so the trade opens both.
  openBagWindow();
  state.TradeState = 0;
  state.TradeSwapSent = false;
  state.TradePartnerName = partner;
}

void setPartnerOffer(int32_t line, const TradeOfferRec& offer) {
  // Entry 0 of the arrays stands for no line, and 8 is the last index; a number outside 1 to 8 is
  // dropped before it can touch the confirmation.
  if (line < 1 || line > TradeOfferLines) return;
  // A changed offer takes back the local confirmation.
  state.TradeSwapSent = false;
  // A bag slot of 0 or below stores a wholly blank record, so Num is 0 as well and the line gets
  // neither text nor tooltip.
  state.PartnerOffer[static_cast<size_t>(line)] = offer.BagSlot > 0 ? offer : TradeOfferRec{};
}

void setTradeState(uint8_t to) { state.TradeState = to; }

// Only the flag falls. The offers and the partner's name stay until beginTrade or ClearTradeWindow
// replaces them.
void endTrade() { state.TradeWindow = false; }

void moveOverTradeRows(const Press& at) {
  // Cleared also without a trade, so a new trade shows no old tooltip.
  state.TradeHoverRow = 0;
  if (!TradeWindow) return;
  // Row 1 takes the heights from GuiY + 316 to GuiY + 329. GuiY + 330 is a bound of rows 1 and 2
  // alike and so belongs to neither.
  for (int j = 1; j <= TradeOfferLines; ++j)
    if (inside(at.X, GuiX + 236, GuiX + 432) && inside(at.Y, GuiY + 300 + 15 * j, GuiY + 315 + 15 * j))
      state.TradeHoverRow = j;
}

namespace {

// Strictly between the bounds: a point on one is outside.
using gui::inside;

constexpr int32_t TradeSheet = 118;  // 512 x 1024
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFF);
constexpr int32_t Black = static_cast<int32_t>(0xFF000000);

// A black copy one pixel right and down, then the white text.
void shadowed(int32_t x, int32_t y, const std::string& text, int32_t size, int32_t w, int32_t h, int32_t format) {
  for (const auto& [dx, colour] : {std::pair(1, Black), std::pair(0, White)})
    DrawD3DText({.X = x + dx,
                 .Y = y + dx,
                 .Text = text,
                 .Face = "Arial",
                 .Colour = colour,
                 .Size = size,
                 .Width = w,
                 .Height = h,
                 .Format = format});
}

// Rows and tooltip both take the name from here, so they agree.
std::string lineName(const TradeOfferRec& l) { return GetItemDisplayName(l.Num, l.Rarity, l.Bonus2); }

}  // namespace

std::string tradeLineText(const TradeOfferRec& line) {
  if (line.Num <= 0) return {};
  std::string text = lineName(line);
  if (line.Amount > 1) text += " (" + std::to_string(line.Amount) + ")";
  return text;
}

AfterPress pressTradeWindow(const Press& p) {
  if (!TradeWindow) return AfterPress::GoesOn;
  if (inside(p.Y, GuiY + 473, GuiY + 496)) {
    // The selection stays on the line after the removal, so the next item offered into that line
    // is already selected.
    if (inside(p.X, GuiX + 44, GuiX + 159) && TradeSelected != 0) RemoveTradeOffer(TradeSelected);
    if (inside(p.X, GuiX + 173, GuiX + 286)) {
      // Sent again at every click, also while the button is drawn disabled.
      SendConfirmTrade();
      state.TradeSwapSent = true;
    }
    // The window stays until the server ends the trade.
    if (inside(p.X, GuiX + 303, GuiX + 417)) SendQuitTrade();
  }
  // Empty lines can be selected too. Row 8 ends at GuiY + 435, above the buttons' band from GuiY +
  // 473, so one press never hits both.
  for (int i = 1; i <= TradeOfferLines; ++i)
    if (inside(p.X, GuiX + 40, GuiX + 200) && inside(p.Y, GuiY + 300 + 15 * i, GuiY + 315 + 15 * i))
      state.SelectedOwnOffer = static_cast<uint8_t>(i);
  return AfterPress::GoesOn;
}

void acceptTradeAmount(const std::string& typed) {
  // The check has to run first: it leaves the accepted amount in StallAddAmount, which is read
  // only after it succeeds. On failure nothing is offered.
  if (takeOfferedAmount(typed, TradeAmountSlot)) AddTradeOffer(TradeAmountSlot, StallAddAmount);
}

}  // namespace gui

void DrawTradeWindow() {
  if (!TradeWindow) return;
  const int32_t x = GuiX, y = GuiY;
  const auto fx = [&](int32_t dx) { return static_cast<float>(x + dx); };
  const auto fy = [&](int32_t dy) { return static_cast<float>(y + dy); };
  BindTexture(gui::TradeSheet);
  DrawTexturedQuad(QuadArgs{.X = fx(0), .Y = fy(245), .W = 513, .H = 255, .SrcW = 512, .SrcH = 255, .TexW = 512});
  // This lower piece starts at 440 while the first one reaches down to 500, so it must be drawn
  // second to cover the overlap.
  DrawTexturedQuad(
      QuadArgs{.X = fx(0), .Y = fy(440), .W = 512, .H = 100, .SrcY = 488, .SrcW = 512, .SrcH = 100, .TexW = 512});
  BindTexture(0);
  // State 0 dark boxes, 1 green ones; any other state none.
  if (TradeState <= 1) {
    const uint8_t green = TradeState == 1 ? 100 : 0;
    DrawColorRect(fx(30), fy(313), 200, 150, 100, 0, green, 0);
    DrawColorRect(fx(235), fy(313), 200, 150, 100, 0, green, 0);
  }
  const int32_t centre = static_cast<int32_t>(platform::d3d::DtCenter);
  const int32_t left = static_cast<int32_t>(platform::d3d::DtLeft);
  gui::shadowed(x + 80, y + 264, "Handel", 12, 300, 30, centre);
  gui::shadowed(x + 40, y + 292, GetPlayerName(LocalPlayerIndex), 10, 180, 30, centre);
  gui::shadowed(x + 250, y + 292, TradePartnerName, 10, 180, 30, centre);
  if (SelectedOwnOffer > 0) {
    BindTexture(0);
    DrawColorRect(fx(30), fy(301 + 15 * SelectedOwnOffer), 200, 15, 100, 0, 50, 200);
  }
  DrawButtonFace(x + 40, y + 470, platform::cp("Usuń"), true);
  DrawButtonFace(x + 170, y + 470, "Wymiana", !TradeSwapSent);
  DrawButtonFace(x + 300, y + 470, "Anuluj", true);
  for (int i = 1; i <= TradeOfferLines; ++i) {
    gui::shadowed(x + 40, y + 300 + 15 * i, gui::tradeLineText(TradeOffer[static_cast<size_t>(i)]), 10, 180, 30, left);
    gui::shadowed(x + 245, y + 300 + 15 * i, gui::tradeLineText(PartnerOffer[static_cast<size_t>(i)]), 10, 180, 30,
                  left);
  }
  // Only the partner's lines have a tooltip.
  const int32_t h = TradeHoverRow;
  // Row 0 means the pointer is on no row, and the tooltip comes last so that it lies over the
  // rows.
  if (h < 1 || h > TradeOfferLines) return;
  const TradeOfferRec& l = PartnerOffer[static_cast<size_t>(h)];
  if (l.Num <= 0) return;
  // An item number past the end of the item table still gets its tooltip, with an empty
  // description.
  const std::string desc =
      l.Num < static_cast<int32_t>(Item.size()) ? platform::trim(Item[static_cast<size_t>(l.Num)].Desc) : std::string();
  DrawItemTooltip(l.Num, gui::lineName(l), l.Bonus1, l.Rarity, l.Amount, GetBonusAttributeText(l.Bonus2),
                  GetBonusAttributeText(l.Bonus3), desc, 150, 0, 0, 0);
}

// Also resets what beginTrade keeps: the selected line, the hovered row and the slot of the amount
// box.
void ClearTradeWindow() { state = {}; }

void AddTradeOffer(int32_t slot, int32_t amount) {
  if (!TradeWindow || !InvWindow) return;
  bool offered = false;
  // A slot may stand in one line only, so a new amount needs the old line removed first. Slot 0
  // equals the BagSlot of an empty line and is turned away here as long as a line is free.
  for (int l = 1; l <= TradeOfferLines; ++l) offered = offered || TradeOffer[static_cast<size_t>(l)].BagSlot == slot;
  if (offered) return;
  for (int l = 1; l <= TradeOfferLines; ++l) {
    TradeOfferRec& o = state.TradeOffer[static_cast<size_t>(l)];
    if (o.BagSlot != 0) continue;
    const int32_t me = LocalPlayerIndex;
    o.BagSlot = slot;
    o.Amount = amount;
    // The item is copied now, so the line keeps showing what was offered even if the bag slot
    // changes later.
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
  state.TradeOffer[line] = {};
  SendTradeOffer();
}

void SendTradeOffer() {
  for (int l = 1; l <= TradeOfferLines; ++l) {
    // Each line is read as its own packet is built: a packet handled between
    // two sends may change the lines.
    const TradeOfferRec& o = TradeOffer[static_cast<size_t>(l)];
    // Empty lines are sent as well, with slot 0 and amount 0, which is how a removed line is
    // reported.
    SendTradeOfferLine(l, o.BagSlot, o.Amount);
  }
}
