/*
 * Binds the in-game windows to drawing, input and clearing through one table, so that a window is
 * added by a row and not by edits in several loops. Drawing and clearing follow the table's own
 * order, while typing and backspace each follow separate ranks. The press, move and release
 * numbers are only stored here and reach their users through windowTable(). Drawing is split in
 * two passes, and the rows marked overFlash wait for the second.
 */
#include "gui/window_table.h"

#include <algorithm>
#include <vector>

#include "core/ui_flags.h"
#include "gui/aim_panel.h"
#include "gui/bank_window.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/city_war_window.h"
#include "gui/gui_buttons.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/ingame_windows.h"
#include "gui/input_box.h"
#include "gui/notifications.h"
#include "gui/player_menu.h"
#include "gui/party_window.h"
#include "gui/options_window.h"
#include "gui/player_stall.h"
#include "gui/pointer_blocks.h"
#include "gui/premium_shop.h"
#include "gui/quest_log.h"
#include "gui/request_dialogs.h"
#include "gui/screen_flash.h"
#include "gui/scripted_window.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/stats_window.h"
#include "gui/trade_window.h"
#include "gui/tutorial_hints.h"

namespace gui {

namespace {

// The statistics window and the empty hook drawn right after it.
void drawStatsWindow() {
  // A row holds a single draw function, so the two calls are joined here to keep them next to each
  // other.
  DrawStatsWindow();
  EmptyDrawHook(50, 40);
}

// Position is depth: a later row is painted over an earlier one, so moving a row changes what
// covers what. The press, move and release numbers are independent of it: the player stall stands
// before the bag window but has press row 16 against the bag's 3. A row names only what its window
// takes part in, and several rows have no draw function because another row paints them. The
// fields must stay in the order WindowRow declares them, as designated initializers require.
const WindowRow Table[] = {
    {.name = "gui buttons",
     .draw = &ResetGuiButtons,
     .pressRow = 2,
     .press = &pressGuiButtons,
     .moveStep = 7,
     .move = &moveOverGuiButtons,
     .releaseStep = 4,
     .release = &releaseGuiButtons,
     .clear = &ClearGuiButtons},
    {.name = "crafting window", .draw = &DrawCraftWindow, .pressRow = 1, .press = &pressCraftButtons},
    {.name = "city-war window",
     .draw = &DrawCityWarWindow,
     .pressRow = 13,
     .press = &pressCityWarWindow,
     .clear = &ClearCityWarWindow},
    {.name = "shop window",
     .draw = &DrawShopWindow,
     .pressRow = 31,
     .press = &pressShopWindow,
     .moveStep = 25,
     .move = &moveOverShopEntries,
     .clear = &resetInGameWindows},
    {.name = "player stall",
     .draw = &DrawStallWindow,
     .pressRow = 16,
     .press = &pressStallWindow,
     .moveStep = 11,
     .move = &moveOverStall,
     .typeRank = 3,
     .type = &typeIntoStallTitle,
     .backspaceRank = 1,
     .backspace = &backspaceStallTitle,
     .clear = &ClearPlayerStall},
    {.name = "bag page hover", .draw = &clearHiddenBagHover},
    {.name = "bag window",
     .draw = &DrawBagWindow,
     .pressRow = 3,
     .press = &pressBagRowsAndHud,
     .moveStep = 6,
     .move = &moveOverBag,
     .releaseStep = 8,
     .release = &releaseOnBag,
     .clear = &ClearBagWindow},
    // The bag's page tabs, its sell and repair modes and its stall button take
    // presses at their own places.
    {.name = "bag pages", .pressRow = 6, .press = &pressBagPages},
    {.name = "sell mode", .pressRow = 7, .press = &pressInSellMode},
    {.name = "repair mode", .pressRow = 8, .press = &pressInRepairMode},
    {.name = "bag stall button", .pressRow = 17, .press = &pressBagStallButton},
    // The skill window, drawn under its other name.
    {.name = "skill window", .draw = &DrawCraftSlots, .clear = &ClearSkillWindow},
    {.name = "crafting grid", .releaseStep = 7, .release = &dropOnCraftGrid},
    {.name = "sell list", .draw = &DrawSellList, .moveStep = 22, .move = &moveOverSellList},
    {.name = "options window",
     .draw = &DrawOptionsWindow,
     .pressRow = 14,
     .press = &pressOptionsWindow,
     .clear = &ClearOptionsWindow},
    // The HUD draws the "Opcje gry" label that starts the settings program.
    {.name = "settings program label", .pressRow = 15, .press = &pressSettingsProgram},
    {.name = "statistics window",
     .draw = &drawStatsWindow,
     .pressRow = 29,
     .press = &pressStatsWindow,
     .clear = &ClearStatsWindow},
    {.name = "bank window",
     .draw = &DrawBankWindow,
     .pressRow = 32,
     .press = &pressBankWindow,
     .moveStep = 23,
     .move = &moveOverBankRows,
     .clear = &ClearBankWindow},
    // The four request dialogs share one place and one press block.
    {.name = "party invitation",
     .draw = &DrawPartyInvite,
     .pressRow = 27,
     .press = &pressRequestDialogs,
     .clear = &ClearRequestDialogs},
    {.name = "trade request", .draw = &DrawTradeInvite},
    {.name = "arena invitation", .draw = &DrawArenaInvite},
    {.name = "trade window",
     .draw = &DrawTradeWindow,
     .pressRow = 9,
     .press = &pressTradeWindow,
     .moveStep = 18,
     .move = &moveOverTradeRows,
     .clear = &ClearTradeWindow},
    {.name = "guild-war challenge", .draw = &DrawGuildWarInvite},
    {.name = "party window", .draw = &DrawPartyWindow, .clear = &ClearPartyWindow, .shown = [] { return PartyWindow; }},
    {.name = "aiming panel", .draw = &DrawAimPanel, .pressRow = 23, .press = &pressAimPanel, .clear = &ClearAimPanel},
    {.name = "guild window",
     .draw = &DrawGuildWindow,
     .pressRow = 22,
     .press = &pressGuildWindow,
     .moveStep = 15,
     .move = &moveOverGuildMembers,
     .typeRank = 1,
     .type = &typeIntoGuildWindow,
     .backspaceRank = 5,
     .backspace = &backspaceGuildWindow,
     .clear = &ClearGuildWindow,
     .shown = [] { return GuildWindow; }},
    {.name = "quest log",
     .draw = &DrawQuestLog,
     .pressRow = 20,
     .press = &pressQuestLog,
     .moveStep = 13,
     .move = &moveOverQuestLog,
     .clear = &ClearQuestLog,
     .shown = [] { return QuestLogOpen; }},
    {.name = "notifications", .draw = &DrawNotifications},
    {.name = "premium shop",
     .draw = &DrawPremiumShop,
     .moveStep = 8,
     .move = &moveOverPremiumOptions,
     .clear = &ClearPremiumShop},
    {.name = "premium option info", .draw = &DrawPremiumOptionInfo},
    {.name = "stall goods tooltip", .draw = [] { DrawStallGoodTooltip(StallHoverSlot); }},
    {.name = "scripted window",
     .draw = &DrawScriptedWindow,
     .pressRow = 24,
     .press = &pressScriptedWindow,
     .moveStep = 12,
     .move = &moveOverScriptedLabels,
     .typeRank = 5,
     .type = &typeIntoScriptedWindow,
     .backspaceRank = 6,
     .backspace = &backspaceScriptedWindow,
     .clear = &ClearScriptedWindow,
     .shown = [] { return CustomWindow; }},
    // Row 26: the scripted window's pictures and labels, then the party window.
    {.name = "scripted lists and party window",
     .pressRow = 26,
     .press = [](const Press& p) {
       // A row has one press function, so two handlers share this one. The party window is asked
       // only if the lists let the press go on, and its answer is then the answer of the whole
       // row.
       if (pressScriptedLists(p) == AfterPress::Ends) return AfterPress::Ends;
       return pressPartyWindow(p);
     }},
    {.name = "hud",
     .draw = &DrawHud,
     .withHud = true,
     .pressRow = 12,
     .press = &pressHudAndSkills,
     .moveStep = 24,
     .move = &moveOverHudButtons,
     .clear = &ClearHud},
    // The HUD draws the player action bar and the emoticon window.
    {.name = "action bar", .pressRow = 11, .press = &pressActionBar, .moveStep = 3, .move = &moveOverActionBar},
    {.name = "emoticon window",
     .pressRow = 21,
     .press = &pressEmoticonWindow,
     .moveStep = 14,
     .move = &moveOverEmoticons},
    {.name = "emoticon button", .pressRow = 25, .press = &pressEmoticonButton},
    {.name = "slot bar",
     .draw = &DrawSlotBar,
     .withHud = true,
     .moveStep = 9,
     .move = &moveOverSkillBar,
     .releaseStep = 5,
     .release = &dropOnSkillBar,
     .clear = &ClearSlotBar},
    {.name = "dragged icon", .draw = &DrawDraggedIcon, .withHud = true, .moveStep = 10, .move = &moveDraggedIcon},
    // The chat panel is drawn by the HUD; its two fields take keys apart.
    {.name = "chat line",
     .moveStep = 26,
     .move = &moveOverChatPanel,
     .typeRank = 2,
     .type = &typeIntoChatLine,
     .backspaceRank = 2,
     .backspace = &backspaceChatLine,
     .clear = &ClearChatPanel,
     .shown = [] { return ChatLineOpen == 1; }},
    {.name = "whisper name", .backspaceRank = 4, .backspace = &backspaceWhisperName},
    {.name = "chat tabs", .pressRow = 18, .press = &pressChatTabs},
    // Not drawn: the list's areas take presses while it is open.
    {.name = "top-100 list", .pressRow = 19, .press = &pressTop100List, .clear = &ClearTop100List},
    {.name = "tutorial hints", .draw = &DrawTutorialHints, .clear = &ClearTutorialHints},
    {.name = "player menu",
     .draw = &DrawPlayerMenu,
     .pressRow = 28,
     .press = &pressPlayerMenuRows,
     .moveStep = 21,
     .move = &moveOverPlayerMenu,
     .clear = &ClearPlayerMenu,
     .shown = [] { return PlayerMenuOpen; }},
    {.name = "input box",
     .draw = &DrawInputBox,
     .typeRank = 4,
     .type = &typeIntoInputBox,
     .backspaceRank = 3,
     .backspace = &backspaceInputBox,
     .clear = &ClearInputBox,
     .shown = [] { return InputBoxOpen; }},
    {.name = "screen flash", .draw = &DrawScreenFlash, .overFlash = true, .clear = &ClearScreenFlash},
    {.name = "sell and repair hint", .draw = &DrawSellRepairHint, .overFlash = true},
};

// Rows by a rank, lowest first, without the rows that have none.
template <typename Rank>
std::vector<const WindowRow*> ranked(Rank rank) {
  // The pointers stay valid for the whole run because Table is a constant array that is never
  // moved or resized.
  std::vector<const WindowRow*> rows;
  for (const WindowRow& row : Table)
    if (rank(row) > 0) rows.push_back(&row);
  // The sort is stable, so rows with equal ranks keep their table order and the result does not
  // depend on the sorting method.
  std::stable_sort(rows.begin(), rows.end(), [&](const WindowRow* a, const WindowRow* b) { return rank(*a) < rank(*b); });
  return rows;
}

}  // namespace

// A view of the table itself, without a copy. Rows come in drawing order, so a caller that needs
// press, move or release order has to go by those numbers.
std::span<const WindowRow> windowTable() { return Table; }

// The first drawing pass. Each function is called whether or not its window is open and decides
// that for itself, as DrawShopWindow does with ShopWindow. Turning ShowHud off drops only the rows
// marked withHud: the HUD, the slot bar and the dragged icon.
void drawWindows() {
  for (const WindowRow& row : Table)
    if (row.draw && !row.overFlash && (!row.withHud || ShowHud)) row.draw();
}

// The second pass, which must come after drawWindows for its rows to lie on top. Table order puts
// the screen flash first and the sell and repair hint over it. ShowHud is not looked at here.
void drawOverFlash() {
  for (const WindowRow& row : Table)
    if (row.draw && row.overFlash) row.draw();
}

void typeIntoWindows(char c) {
  // Built on the first call and kept, since the table cannot change. A row without a typing
  // function counts as rank 0 and is left out, so the loop below needs no null check. The order is
  // guild window, chat line, stall title, input box, scripted window.
  static const std::vector<const WindowRow*> rows = ranked([](const WindowRow& r) { return r.type ? r.typeRank : 0; });
  // Each function gets the character and none can stop the loop, so every field has to check for
  // itself whether it is the one being typed into.
  for (const WindowRow* row : rows) row->type(c);
}

void backspaceWindows() {
  // Backspace has ranks of its own because its order differs from typing: the guild window is
  // first for characters but fifth here, and the whisper name has a rank only in this list.
  static const std::vector<const WindowRow*> rows =
      ranked([](const WindowRow& r) { return r.backspace ? r.backspaceRank : 0; });
  for (const WindowRow* row : rows) row->backspace();
}

// Runs in table order and also clears windows that are closed. State is reset only through a row
// that names a clear function, so a new window that keeps state needs one, or its old values
// survive this call.
void clearWindows() {
  for (const WindowRow& row : Table)
    if (row.clear) row.clear();
}

}  // namespace gui
