/*
 * Lists the game's windows in one table and runs their routines from it. Each pass, whether
 * drawing, stepping, starting or closing on a walk, goes through the same rows in the same order
 * and skips a row that has no routine for it. Drawing is split in two, so that the screen flash
 * and what lies over it come in a pass of their own. A second table ties command numbers to the
 * actions of the premium shop, the input box and the shop.
 */
#include "gui/window_table.h"

#include <algorithm>

#include "core/ui_flags.h"
#include "gui/aim_panel.h"
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/city_war_window.h"
#include "gui/craft_window.h"
#include "gui/gui_buttons.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/notifications.h"
#include "gui/options_window.h"
#include "gui/party_window.h"
#include "gui/player_menu.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/quest_log.h"
#include "gui/request_dialogs.h"
#include "gui/screen_flash.h"
#include "gui/scripted_window.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/stats_window.h"
#include "gui/trade_window.h"
#include "gui/tutorial_hints.h"
#include "net/item_packets.h"

namespace gui {

namespace {

// The statistics window and the empty hook drawn right after it.
void drawStatsWindow() {
  DrawStatsWindow();
  EmptyDrawHook(50, 40);
}

// The order of the rows is the order of drawing: a later row lies over an earlier one, so moving a
// row changes what covers what. ResetGuiButtons stands first and so runs before any window of the
// pass is drawn. A row may lack a draw routine, as the chat panel does, and then serves only the
// other passes. The stall tooltip's small function reads StallHoverSlot at each draw, not once
// when the table is built.
const WindowRow Table[] = {
    {.name = "gui buttons", .draw = &ResetGuiButtons},
    {.name = "crafting window", .draw = &DrawCraftWindow, .step = &StepDragGlow},
    {.name = "city-war window", .draw = &DrawCityWarWindow},
    {.name = "shop window", .draw = &DrawShopWindow, .closeOnWalk = &closeShop},
    {.name = "player stall", .draw = &DrawStallWindow, .start = &startPlayerStall},
    {.name = "bag page hover", .draw = &clearHiddenBagHover},
    {.name = "bag window", .draw = &DrawBagWindow, .closeOnWalk = &closeBagOnWalk},
    // The skill window, drawn under its other name.
    {.name = "skill window", .draw = &DrawCraftSlots},
    {.name = "sell list", .draw = &DrawSellList},
    {.name = "options window", .draw = &DrawOptionsWindow},
    {.name = "statistics window", .draw = &drawStatsWindow},
    {.name = "bank window", .draw = &DrawBankWindow},
    // The four request dialogs share one place.
    {.name = "party invitation", .draw = &DrawPartyInvite},
    {.name = "trade request", .draw = &DrawTradeInvite},
    {.name = "arena invitation", .draw = &DrawArenaInvite},
    {.name = "trade window", .draw = &DrawTradeWindow},
    {.name = "guild-war challenge", .draw = &DrawGuildWarInvite},
    {.name = "party window", .draw = &DrawPartyWindow},
    {.name = "aiming panel", .draw = &DrawAimPanel, .frameStep = &stepAimPanel, .start = &startAimPanel},
    {.name = "guild window", .draw = &DrawGuildWindow},
    {.name = "quest log", .draw = &DrawQuestLog},
    {.name = "notifications", .draw = &DrawNotifications},
    {.name = "premium shop", .draw = &DrawPremiumShop},
    {.name = "premium option info", .draw = &DrawPremiumOptionInfo},
    {.name = "stall goods tooltip", .draw = [] { DrawStallGoodTooltip(StallHoverSlot); }},
    {.name = "scripted window", .draw = &DrawScriptedWindow},
    // The HUD also draws the action bar, the emoticon window, the chat panel
    // and the "Opcje gry" label.
    {.name = "hud", .draw = &DrawHud, .withHud = true, .step = &stepHud, .frameStep = &easeHud},
    // Drawn by the HUD; their starting values only.
    {.name = "chat panel", .start = &startChatPanel},
    {.name = "top-100 list", .start = &startTop100List},
    {.name = "slot bar", .draw = &DrawSlotBar, .withHud = true},
    {.name = "dragged icon", .draw = &DrawDraggedIcon, .withHud = true},
    {.name = "tutorial hints", .draw = &DrawTutorialHints, .step = &stepTutorialHints},
    {.name = "player menu", .draw = &DrawPlayerMenu},
    {.name = "input box", .draw = &DrawInputBox, .step = &fadeInputBox, .closeOnWalk = &CloseInputBox},
    {.name = "screen flash",
     .draw = &DrawScreenFlash,
     .overFlash = true,
     .step = &fadeScreenFlash,
     .start = &startScreenFlash},
    {.name = "sell and repair hint", .draw = &DrawSellRepairHint, .overFlash = true},
};

// The numbers have gaps, so a command must be found by its number and not by its place: 11 is the
// tenth row. The number sent to the server is also a separate one: command 19 sends request 9,
// command 20 sends 7, and the teleports 26 to 28 pass on 10 to 12.
const GuiCommandRow Commands[] = {
    {1, "premium: buy the item of the day", [] { SendPremiumRequest(1); }},
    {2, "premium: buy double experience", [] { SendPremiumRequest(2); }},
    {3, "premium: buy more luck", [] { SendPremiumRequest(3); }},
    {4, "premium: buy picking up", [] { SendPremiumRequest(4); }},
    {5, "premium: buy points exchange", [] { SendPremiumRequest(5); }},
    {6, "premium: buy gold", [] { SendPremiumRequest(6); }},
    {7, "premium: next page", &nextPremiumPage},
    {8, "premium: close", &closePremiumShop},
    {9, "premium: previous page", &previousPremiumPage},
    {11, "premium: back to the first page", &showPremiumFirstPage},
    {18, "premium: the teleport page", &showPremiumTeleports},
    {19, "premium: buy the large backpack", [] { SendPremiumRequest(9); }},
    {20, "premium: buy full healing", [] { SendPremiumRequest(7); }},
    {21, "input box: reject", &rejectInputBox},
    {22, "input box: accept", &acceptInputBox},
    {23, "shop: sell from the bag", &startSelling},
    {24, "shop: repair from the bag", &startRepairing},
    {26, "premium: teleport to Vovurize", [] { buyPremiumTeleport(10); }},
    {27, "premium: teleport to Endurion", [] { buyPremiumTeleport(11); }},
    {28, "premium: teleport to the middle lands", [] { buyPremiumTeleport(12); }},
};

}  // namespace

// The view points at a constant table that lives as long as the program, so it may be kept.
std::span<const WindowRow> windowTable() { return Table; }

std::span<const GuiCommandRow> guiCommands() { return Commands; }

// True while a window with rows in the command table is open: the premium shop, the input box or
// the shop. A ShopWindow of 0 or below counts as closed.
bool guiButtonsLive() { return PremiumWindow || InputBoxOpen || ShopWindow > 0; }

void drawWindows() {
  for (const WindowRow& row : Table)
    if (row.draw && !row.overFlash && (!row.withHud || ShowHud)) row.draw();
}

void drawOverFlash() {
  for (const WindowRow& row : Table)
    if (row.draw && row.overFlash) row.draw();
}

namespace {
// One column's routines, row by row.
void runColumn(void (*WindowRow::*column)()) {
  for (const WindowRow& row : Table)
    if (row.*column) (row.*column)();
}
}  // namespace

// Runs the glow of a dragged item, the HUD, the tutorial's walking hint and the two fades, in
// table order.
void stepWindows() { runColumn(&WindowRow::step); }
// A separate column for the aiming panel and the HUD's easing; a row may have both kinds of step,
// as the HUD does.
void frameStepWindows() { runColumn(&WindowRow::frameStep); }
// Sets the starting values of the stall, aiming panel, chat panel, top-100 list and screen flash.
// The tutorial arrows are not among them and need their own startTutorialArrows.
void startWindows() { runColumn(&WindowRow::start); }
// Calls closeShop, closeBagOnWalk and CloseInputBox, in that order; the other windows have no
// entry and are left as they are.
void closeWindowsOnWalk() { runColumn(&WindowRow::closeOnWalk); }

}  // namespace gui
