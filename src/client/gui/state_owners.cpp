/*
 * Joins the state of the gui modules into one table, so that a caller can walk it or reset all of
 * its entries without knowing the windows. Each entry ties a module's accessor to a name and to
 * the function that resets that state; stateOwners hands the table out and clearOwners resets
 * through it. The state itself stays in the modules, and only the constant table lives here.
 */
#include "gui/state_owners.h"

#include "gui/aim_panel.h"
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/city_war_window.h"
#include "gui/craft_window.h"
#include "gui/frame_counter.h"
#include "gui/gui_buttons.h"
#include "gui/guild_window.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/options_window.h"
#include "gui/party_window.h"
#include "gui/player_menu.h"
#include "gui/player_stall.h"
#include "gui/premium_shop.h"
#include "gui/quest_log.h"
#include "gui/request_dialogs.h"
#include "gui/screen_flash.h"
#include "gui/screen_position.h"
#include "gui/scripted_window.h"
#include "gui/sell_list.h"
#include "gui/shop_window.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "gui/stats_window.h"
#include "gui/trade_window.h"
#include "gui/tutorial_hints.h"
#include "gui/window_table.h"

namespace gui {

namespace {

// A module takes part in the joint reset through its row here, so a new window with state needs a
// row, its include and a reset function. The accessor is a template argument and its name is
// written out again as text, so renaming one means changing both.
constexpr core::StateOwner Owners[] = {
    core::clearedBy<aimPanel>("gui::aimPanel", &ClearAimPanel),
    core::clearedBy<bagWindow>("gui::bagWindow", &ClearBagWindow),
    core::clearedBy<bankWindow>("gui::bankWindow", &ClearBankWindow),
    core::clearedBy<chatPanel>("gui::chatPanel", &ClearChatPanel),
    core::clearedBy<top100List>("gui::top100List", &ClearTop100List),
    core::clearedBy<cityWarWindow>("gui::cityWarWindow", &ClearCityWarWindow),
    core::clearedBy<craftWindow>("gui::craftWindow", &ClearCraftWindow),
    core::clearedBy<guiButtons>("gui::guiButtons", &ClearGuiButtons),
    core::clearedBy<guildWindow>("gui::guildWindow", &ClearGuildWindow),
    core::clearedBy<hud>("gui::hud", &ClearHud),
    core::clearedBy<inputBox>("gui::inputBox", &ClearInputBox),
    core::clearedBy<optionsWindow>("gui::optionsWindow", &ClearOptionsWindow),
    core::clearedBy<partyWindow>("gui::partyWindow", &ClearPartyWindow),
    core::clearedBy<playerMenu>("gui::playerMenu", &ClearPlayerMenu),
    core::clearedBy<playerStall>("gui::playerStall", &ClearPlayerStall),
    core::clearedBy<premiumShop>("gui::premiumShop", &ClearPremiumShop),
    core::clearedBy<questLog>("gui::questLog", &ClearQuestLog),
    core::clearedBy<requestDialogs>("gui::requestDialogs", &ClearRequestDialogs),
    core::clearedBy<screenFlash>("gui::screenFlash", &ClearScreenFlash),
    core::clearedBy<scriptedWindow>("gui::scriptedWindow", &ClearScriptedWindow),
    core::clearedBy<sellList>("gui::sellList", &ClearSellList),
    core::clearedBy<shopWindow>("gui::shopWindow", &ClearShopWindow),
    core::clearedBy<skillWindow>("gui::skillWindow", &ClearSkillWindow),
    core::clearedBy<slotBar>("gui::slotBar", &ClearSlotBar),
    core::clearedBy<statsWindow>("gui::statsWindow", &ClearStatsWindow),
    core::clearedBy<tradeWindow>("gui::tradeWindow", &ClearTradeWindow),
    core::clearedBy<tutorialHints>("gui::tutorialHints", &ClearTutorialHints),
    core::clearedBy<frameCounter>("gui::frameCounter", &resetFrameCounter),
    core::clearedBy<screenPosition>("gui::screenPosition", &resetScreenPosition),
};

}  // namespace

// The span points into the constant table, which lasts as long as the program, so a caller may
// keep it.
std::span<const core::StateOwner> stateOwners() { return Owners; }
// Goes through the same table that stateOwners returns, so the two cannot disagree about which
// modules belong.
void clearOwners() { core::clearEach(Owners); }

}  // namespace gui
