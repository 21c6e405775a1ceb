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

namespace gui {

namespace {

// The statistics window and the empty hook drawn right after it.
void drawStatsWindow() {
  DrawStatsWindow();
  EmptyDrawHook(50, 40);
}

const WindowRow Table[] = {
    {.name = "gui buttons", .draw = &ResetGuiButtons, .clear = &ClearGuiButtons},
    {.name = "crafting window", .draw = &DrawCraftWindow, .clear = &ClearCraftWindow},
    {.name = "city-war window", .draw = &DrawCityWarWindow, .clear = &ClearCityWarWindow},
    {.name = "shop window", .draw = &DrawShopWindow, .clear = &ClearShopWindow},
    {.name = "player stall", .draw = &DrawStallWindow, .clear = &ClearPlayerStall},
    {.name = "bag page hover", .draw = &clearHiddenBagHover},
    {.name = "bag window", .draw = &DrawBagWindow, .clear = &ClearBagWindow},
    // The skill window, drawn under its other name.
    {.name = "skill window", .draw = &DrawCraftSlots, .clear = &ClearSkillWindow},
    {.name = "sell list", .draw = &DrawSellList, .clear = &ClearSellList},
    {.name = "options window", .draw = &DrawOptionsWindow, .clear = &ClearOptionsWindow},
    {.name = "statistics window", .draw = &drawStatsWindow, .clear = &ClearStatsWindow},
    {.name = "bank window", .draw = &DrawBankWindow, .clear = &ClearBankWindow},
    // The four request dialogs share one place and one clear.
    {.name = "party invitation", .draw = &DrawPartyInvite, .clear = &ClearRequestDialogs},
    {.name = "trade request", .draw = &DrawTradeInvite},
    {.name = "arena invitation", .draw = &DrawArenaInvite},
    {.name = "trade window", .draw = &DrawTradeWindow, .clear = &ClearTradeWindow},
    {.name = "guild-war challenge", .draw = &DrawGuildWarInvite},
    {.name = "party window", .draw = &DrawPartyWindow, .clear = &ClearPartyWindow, .shown = [] { return PartyWindow; }},
    {.name = "aiming panel", .draw = &DrawAimPanel, .clear = &ClearAimPanel},
    {.name = "guild window", .draw = &DrawGuildWindow, .clear = &ClearGuildWindow, .shown = [] { return GuildWindow; }},
    {.name = "quest log", .draw = &DrawQuestLog, .clear = &ClearQuestLog, .shown = [] { return QuestLogOpen; }},
    {.name = "notifications", .draw = &DrawNotifications},
    {.name = "premium shop", .draw = &DrawPremiumShop, .clear = &ClearPremiumShop},
    {.name = "premium option info", .draw = &DrawPremiumOptionInfo},
    {.name = "stall goods tooltip", .draw = [] { DrawStallGoodTooltip(StallHoverSlot); }},
    {.name = "scripted window",
     .draw = &DrawScriptedWindow,
     .clear = &ClearScriptedWindow,
     .shown = [] { return CustomWindow; }},
    // The HUD also draws the action bar, the emoticon window, the chat panel
    // and the "Opcje gry" label.
    {.name = "hud", .draw = &DrawHud, .withHud = true, .clear = &ClearHud},
    {.name = "slot bar", .draw = &DrawSlotBar, .withHud = true, .clear = &ClearSlotBar},
    {.name = "dragged icon", .draw = &DrawDraggedIcon, .withHud = true},
    // Drawn by the HUD; its state is its own.
    {.name = "chat line", .clear = &ClearChatPanel, .shown = [] { return ChatLineOpen == 1; }},
    // Not drawn: the list's areas take presses while it is open.
    {.name = "top-100 list", .clear = &ClearTop100List},
    {.name = "tutorial hints", .draw = &DrawTutorialHints, .clear = &ClearTutorialHints},
    {.name = "player menu", .draw = &DrawPlayerMenu, .clear = &ClearPlayerMenu, .shown = [] { return PlayerMenuOpen; }},
    {.name = "input box", .draw = &DrawInputBox, .clear = &ClearInputBox, .shown = [] { return InputBoxOpen; }},
    {.name = "screen flash", .draw = &DrawScreenFlash, .overFlash = true, .clear = &ClearScreenFlash},
    {.name = "sell and repair hint", .draw = &DrawSellRepairHint, .overFlash = true},
};

}  // namespace

std::span<const WindowRow> windowTable() { return Table; }

void drawWindows() {
  for (const WindowRow& row : Table)
    if (row.draw && !row.overFlash && (!row.withHud || ShowHud)) row.draw();
}

void drawOverFlash() {
  for (const WindowRow& row : Table)
    if (row.draw && row.overFlash) row.draw();
}

void clearWindows() {
  for (const WindowRow& row : Table)
    if (row.clear) row.clear();
}

}  // namespace gui
