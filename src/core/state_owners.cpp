/*
 * Lists core's state in one table, pairing each owner with a way to clear it and a way to tell
 * whether it is as at program start. A reset walks the table in order and calls the clears that
 * exist. Many entries have none, because the resetGameState call in the first entry covers them;
 * they are listed so that their freshness can still be checked.
 */
#include "core/state_owners.h"

#include "core/background_pages.h"
#include "core/camera.h"
#include "core/frmDebug.h"
#include "core/main_window_state.h"
#include "core/map_editor_state.h"
#include "core/modConfig.h"
#include "core/modGeneral.h"
#include "core/modSound.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/saved_login.h"
#include "core/ui_flags.h"
#include "core/world_state.h"
#include "platform/random.h"

namespace core {

// Entries with a null clear are skipped, and isFresh is not consulted, so an owner that is already
// fresh is cleared again.
void clearEach(std::span<const StateOwner> owners) {
  for (const StateOwner& owner : owners)
    if (owner.clear) owner.clear();
}

namespace {

// Only a label for the note field: nothing is called through this text, so it has to be kept in
// step with the routine's name by hand.
constexpr std::string_view ByGameState = "core::resetGameState";

// Compares each definition from SkillDefLow to SkillDefHigh, both included, with a default record;
// a single differing one makes the whole set count as changed.
bool noSkillDefined() {
  for (int n = SkillDefLow; n <= SkillDefHigh; ++n)
    if (!(SkillDef(n) == SkillDefRec{})) return false;
  return true;
}

// The tables that "maxinfo" sizes are empty at program start.
template <auto& Table>
constexpr StateOwner sizedTable(std::string_view name) {
  // Emptiness is the test, so a table that has been sized counts as changed even while its records
  // are blank.
  return {name, nullptr, [] { return Table.empty(); }, ByGameState};
}

// An entry marked ByGameState clears nothing by itself: state added that way must also be reset
// inside resetGameState, or it survives the reset and only its freshness check shows it. MapBackup
// is fresh with two default maps, not when empty.
constexpr StateOwner Owners[] = {
    clearedBy<limits>("core::limits", &resetGameState),
    {"skillDefs", nullptr, &noSkillDefined, ByGameState},
    clearedWith<session>("core::session", ByGameState),
    clearedWith<target>("core::target", ByGameState),
    sizedTable<PlayerChat>("PlayerChat"),
    {"SavedPassword", nullptr, [] { return SavedPassword.empty(); }, ByGameState},
    sizedTable<Animation>("Animation"),
    sizedTable<Player>("Player"),
    sizedTable<Item>("Item"),
    sizedTable<Npc>("Npc"),
    sizedTable<Shop>("Shop"),
    sizedTable<Spell>("Spell"),
    sizedTable<Element>("Element"),
    sizedTable<Emoticons>("Emoticons"),
    sizedTable<Class>("Class"),
    sizedTable<MapItem>("MapItem"),
    sizedTable<TempMapItem>("TempMapItem"),
    sizedTable<ScreenMessage>("ScreenMessage"),
    sizedTable<BubbleMessage>("BubbleMessage"),
    clearedWith<MapNpc>("MapNpc", ByGameState),
    clearedWith<TempMapNpc>("TempMapNpc", ByGameState),
    clearedWith<Arrow>("Arrow", ByGameState),
    clearedWith<ActiveEffect>("ActiveEffect", ByGameState),
    clearedWith<BloodStain>("BloodStain", ByGameState),
    clearedWith<Corpse>("Corpse", ByGameState),
    clearedWith<SkillList>("SkillList", ByGameState),
    clearedWith<CraftSlot>("CraftSlot", ByGameState),
    clearedWith<SkillBar>("SkillBar", ByGameState),
    sizedTable<Map>("Map"),
    // Start-up's two spare maps.
    {"MapBackup", nullptr, [] { return MapBackup == std::vector<MapRec>(2); }, ByGameState},
    sizedTable<ServerMap>("ServerMap"),
    clearedWith<Notification>("Notification", ByGameState),
    clearedWith<DoorOpen>("DoorOpen", ByGameState),
    clearedWith<uiFlags>("core::uiFlags", ByGameState),
    clearedWith<camera>("core::camera", ByGameState),
    clearedWith<world>("core::world", ByGameState),
    clearedWith<mainWindow>("core::mainWindow", ByGameState),
    clearedWith<startup>("core::startup", ByGameState),
    clearedWith<config>("core::config", ByGameState),
    clearedWith<frmDebug::state>("frmDebug::state", ByGameState),
    clearedBy<backgroundPages>("core::backgroundPages", &resetBackgroundPages),
    clearedBy<sound>("core::sound", &resetSound),
    clearedBy<ChatLog>("ChatLog", &clearChatLog),
    clearedBy<mapEditor>("core::mapEditor", &ClearMapEditorState),
    // Every start draws the same numbers; so does every run after a reset.
    {"the random sequence", [] { platform::setRandomSource({}); }, nullptr,
     "seen by its next number, the first of the sequence after the clear", "platform::generator::g"},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const StateOwner> stateOwners() { return Owners; }
void clearOwners() { clearEach(Owners); }

}  // namespace core
