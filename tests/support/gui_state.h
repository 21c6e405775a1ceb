// What the tests read and set of the in-game windows beyond their headers.
// A window's header gives everyone a read-only view of its state; a test that
// sets a window up writes through the window's accessor below, which the
// window's own file defines and no header under src/ declares.
#pragma once

#include <string>

#include "gui/input_box.h"

struct AimPanelState;
struct BagWindowState;
struct BankWindowState;
struct ChatPanelState;
struct CityWarWindowState;
struct CraftWindowState;
struct FrameCounterState;
struct GuiButtonsState;
struct GuildWindowState;
struct HudState;
struct InputBoxState;
struct OptionsWindowState;
struct PartyWindowState;
struct PlayerMenuState;
struct PlayerStallState;
struct PremiumShopState;
struct QuestLogState;
struct RequestDialogsState;
struct ScreenFlashState;
struct ScreenPositionState;
struct ScriptedWindowState;
struct SellListState;
struct ShopWindowState;
struct SkillWindowState;
struct SlotBarState;
struct StatsWindowState;
struct Top100ListState;
struct TradeWindowState;
struct TutorialHintsState;

namespace gui::testing {
AimPanelState& aimPanel();              // gui/aim_panel.h
BagWindowState& bagWindow();            // gui/bag_window.h
BankWindowState& bankWindow();          // gui/bank_window.h
ChatPanelState& chatPanel();            // gui/chat_panel.h
CityWarWindowState& cityWarWindow();    // gui/city_war_window.h
CraftWindowState& craftWindow();        // gui/craft_window.h
FrameCounterState& frameCounter();      // gui/frame_counter.h
GuiButtonsState& guiButtons();          // gui/gui_buttons.h
GuildWindowState& guildWindow();        // gui/guild_window.h
HudState& hud();                        // gui/hud.h
InputBoxState& inputBox();              // gui/input_box.h
OptionsWindowState& optionsWindow();    // gui/options_window.h
PartyWindowState& partyWindow();        // gui/party_window.h
PlayerMenuState& playerMenu();          // gui/player_menu.h
PlayerStallState& playerStall();        // gui/player_stall.h
PremiumShopState& premiumShop();        // gui/premium_shop.h
QuestLogState& questLog();              // gui/quest_log.h
RequestDialogsState& requestDialogs();  // gui/request_dialogs.h
ScreenFlashState& screenFlash();        // gui/screen_flash.h
ScreenPositionState& screenPosition();  // gui/screen_position.h
ScriptedWindowState& scriptedWindow();  // gui/scripted_window.h
SellListState& sellList();              // gui/sell_list.h
ShopWindowState& shopWindow();          // gui/shop_window.h
SkillWindowState& skillWindow();        // gui/skill_window.h
SlotBarState& slotBar();                // gui/slot_bar.h
StatsWindowState& statsWindow();        // gui/stats_window.h
Top100ListState& top100List();          // gui/chat_tabs.h
TradeWindowState& tradeWindow();        // gui/trade_window.h
TutorialHintsState& tutorialHints();    // gui/tutorial_hints.h
}  // namespace gui::testing

namespace guitest {

// Whether "Zaakceptuj" on the open input box runs `accept`, the named routine
// of the window that opened it.
inline bool inputBoxAccepts(void (*accept)(const std::string&)) {
  using Routine = void (*)(const std::string&);
  const Routine* held = InputBoxAccept.target<Routine>();
  return held && *held == accept;
}

}  // namespace guitest
