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

constexpr std::string_view ByRow = "its row of the window table";

constexpr core::StateOwner Owners[] = {
    // Every in-game window clears through its row; each window's state is an
    // entry below.
    {"the window table's rows", &clearWindows, nullptr, "seen through the windows' entries"},
    core::clearedWith<aimPanel>("gui::aimPanel", ByRow),
    core::clearedWith<bagWindow>("gui::bagWindow", ByRow),
    core::clearedWith<bankWindow>("gui::bankWindow", ByRow),
    core::clearedWith<chatPanel>("gui::chatPanel", ByRow),
    core::clearedWith<top100List>("gui::top100List", ByRow),
    core::clearedWith<cityWarWindow>("gui::cityWarWindow", ByRow),
    core::clearedWith<craftWindow>("gui::craftWindow", ByRow),
    core::clearedWith<guiButtons>("gui::guiButtons", ByRow),
    core::clearedWith<guildWindow>("gui::guildWindow", ByRow),
    core::clearedWith<hud>("gui::hud", ByRow),
    core::clearedWith<inputBox>("gui::inputBox", ByRow),
    core::clearedWith<optionsWindow>("gui::optionsWindow", ByRow),
    core::clearedWith<partyWindow>("gui::partyWindow", ByRow),
    core::clearedWith<playerMenu>("gui::playerMenu", ByRow),
    core::clearedWith<playerStall>("gui::playerStall", ByRow),
    core::clearedWith<premiumShop>("gui::premiumShop", ByRow),
    core::clearedWith<questLog>("gui::questLog", ByRow),
    core::clearedWith<requestDialogs>("gui::requestDialogs", ByRow),
    core::clearedWith<screenFlash>("gui::screenFlash", ByRow),
    core::clearedWith<scriptedWindow>("gui::scriptedWindow", ByRow),
    core::clearedWith<sellList>("gui::sellList", ByRow),
    core::clearedWith<shopWindow>("gui::shopWindow", ByRow),
    core::clearedWith<skillWindow>("gui::skillWindow", ByRow),
    core::clearedWith<slotBar>("gui::slotBar", ByRow),
    core::clearedWith<statsWindow>("gui::statsWindow", ByRow),
    core::clearedWith<tradeWindow>("gui::tradeWindow", ByRow),
    core::clearedWith<tutorialHints>("gui::tutorialHints", ByRow),
    core::clearedBy<frameCounter>("gui::frameCounter", &resetFrameCounter),
    core::clearedBy<screenPosition>("gui::screenPosition", &resetScreenPosition),
};

}  // namespace

std::span<const core::StateOwner> stateOwners() { return Owners; }
void clearOwners() { core::clearEach(Owners); }

}  // namespace gui
