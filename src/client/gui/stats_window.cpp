/*
 * Shows the player's statistics at a fixed place on the screen and handles the presses on them.
 * showStats and showStatPoints turn incoming numbers into ready texts, which DrawStatsWindow
 * prints on each draw, while level, coins and the fighting record are read from the player at that
 * moment. pressStatsWindow toggles the window, spends stat points and asks about the PvP lock,
 * whose confirmation comes back through acceptPvpLock. Presses it does not use go on to the sell
 * list.
 */
#include "gui/stats_window.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/sell_list.h"
#include "net/combat_packets.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The statistics window's state: only this file writes it.
StatsWindowState state;
}  // namespace

namespace gui {
const StatsWindowState& statsWindow() { return state; }
namespace testing {
StatsWindowState& statsWindow() { return state; }
}  // namespace testing
}  // namespace gui

namespace {

// The window asks for Georgia; the auto-width primitive draws Arial whatever it is given.
void line(int32_t y, const std::string& text, bool bold, int32_t colour) {
  DrawD3DTextAutoWidth(20, y, text, "Georgia", colour, 8, bold, false, 0);
}

// The dark square covers 9 pixels from x 108 and 8 from y + 3. PlusRows and pressStatsWindow hold
// matching numbers of their own, so all of them must move together.
void plusButton(int32_t y) {
  BindTexture(0);
  DrawColorRect(108, static_cast<float>(y + 3), 9, 8, 100, 0, 0, 0);
  DrawD3DTextAutoWidth(110, y, "+", "Georgia", PackArgb(255, 255, 0, 0), 8, true, false, 0);
}

constexpr std::array<int32_t, 7> AttributeRows = {115, 130, 145, 160, 175, 190, 205};

// The "+" rows, bounds included, and the stat code each sends; Antymagia and
// Magia send their codes crossed.
struct PlusRow {
  // Screen rows of the square, not of the text: the line at 115 has its square from 118, giving
  // 118 to 126.
  int32_t top;
  int32_t bottom;
  uint8_t code;
};
constexpr std::array<PlusRow, 7> PlusRows{
    {{118, 126, 0}, {133, 141, 1}, {148, 156, 3}, {163, 171, 2}, {175, 183, 4}, {190, 198, 5}, {205, 213, 6}}};

using gui::within;

}  // namespace

void DrawStatsWindow() {
  if (StatsWindow < 1) return;
  const int32_t white = PackArgb(255, 255, 255, 255);
  BindTexture(0);
  DrawColorRect(10, 50, 215, 300, 100, 1, 1, 1);
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  // Reads one number through a member pointer and gives "0" when the local player has no slot, so
  // the window can still be drawn.
  const auto field = [me](int32_t PlayerRec::*member) { return me ? std::to_string(me->*member) : std::string("0"); };
  line(100, platform::cp("Statystyki:"), true, white);
  line(115, platform::cp("Siła: ") + StrengthText, false, white);
  line(130, platform::cp("Obrona: ") + DefenceText, false, white);
  line(145, platform::cp("Antymagia: ") + SpeedText, false, white);
  line(160, platform::cp("Magia: ") + MagicText, false, white);
  line(175, platform::cp("Celność: ") + AccuracyText, false, white);
  line(190, platform::cp("Uniki: ") + DodgeText, false, white);
  line(205, platform::cp("Witalność: ") + VitalityText, false, white);
  line(220, "Poziom: " + std::to_string(GetPlayerLevel(LocalPlayerIndex)), true, PackArgb(255, 200, 255, 255));
  line(235, "Punkty: " + PointsText, true, white);
  line(250, "Antyczne Monety: " + field(&PlayerRec::AncientCoins), true, PackArgb(255, 255, 255, 180));
  line(265, "Alchemia: " + std::to_string(me ? int{me->AlchemyLevel} : 0), true, white);
  line(280, "Blokada PvP: ", true, white);
  line(295, "Ranking: " + field(&PlayerRec::PvpRanking), true, white);
  line(310, "Wygrane/Przegrane: " + field(&PlayerRec::PvpWins) + "/" + field(&PlayerRec::PvpLosses), false, white);
  line(325, "Morderstwa: " + field(&PlayerRec::PvpKills), false, white);
  plusButton(280);
  // The attribute buttons vanish when no points are left; the one on the PvP row does not depend
  // on points.
  if (StatPointsAvailable)
    for (const int32_t y : AttributeRows) plusButton(y);
}

namespace {

// The equipment positions whose items count toward the statistics texts, in
// the order they are added; position 14 does not count.
constexpr std::array<int32_t PlayerRec::*, 13> CountedPositions{
    &PlayerRec::WeaponSlot,  &PlayerRec::EquipSlot1,  &PlayerRec::EquipSlot4,  &PlayerRec::EquipSlot3,
    &PlayerRec::EquipSlot5,  &PlayerRec::EquipSlot6,  &PlayerRec::EquipSlot7,  &PlayerRec::EquipSlot8,
    &PlayerRec::EquipSlot9,  &PlayerRec::EquipSlot10, &PlayerRec::EquipSlot11, &PlayerRec::EquipSlot12,
    &PlayerRec::EquipSlot13,
};

// The total already contains the bonus, so the bonus is taken off again: total 25 with bonus 5
// gives "20 (+5)". A bonus of 0 or less shows the total alone. The subtraction runs in 64 bits
// because a very low total would overflow 32.
std::string withBonus(int32_t total, int32_t bonus) {
  if (bonus < 1) return std::to_string(total);
  return std::to_string(static_cast<int64_t>(total) - bonus) + " (+" + std::to_string(bonus) + ")";
}

}  // namespace

// Sums the bonuses of the worn items first, then takes over each value that is present; an absent
// one keeps its former text. The split into base and bonus is made here, so a change of equipment
// shows in the texts only after another call that carries those values.
void gui::showStats(const StatsRec& stats) {
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!me) return;
  int32_t str = 0, def = 0, magic = 0, speed = 0;
  for (int32_t PlayerRec::*position : CountedPositions) {
    const int32_t slot = me->*position;
    // The record holds the bag slot of each worn item, not the item itself; a slot outside 1 to
    // MaxInventory adds nothing.
    if (slot < 1 || slot > MaxInventory) continue;
    const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, slot);
    if (item < 1 || item > MaxItems) continue;
    const ItemRec& it = Item[static_cast<size_t>(item)];
    // A position whose bonuses would take a sum past 32 bits adds nothing.
    const int64_t sums[] = {int64_t{str} + it.AddStr, int64_t{def} + it.AddDef, int64_t{magic} + it.AddMagi,
                            int64_t{speed} + it.AddSpeed};
    // All four sums are checked before one is stored, so an item counts whole or not at all.
    if (!std::ranges::all_of(sums, [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; })) continue;
    str = static_cast<int32_t>(sums[0]);
    def = static_cast<int32_t>(sums[1]);
    magic = static_cast<int32_t>(sums[2]);
    speed = static_cast<int32_t>(sums[3]);
  }
  if (stats.Strength) state.StrengthText = withBonus(*stats.Strength, str);
  if (stats.Defence) state.DefenceText = withBonus(*stats.Defence, def);
  if (stats.Magic) state.MagicText = withBonus(*stats.Magic, magic);
  if (stats.Speed) state.SpeedText = withBonus(*stats.Speed, speed);
  if (stats.Level) SetPlayerLevel(LocalPlayerIndex, *stats.Level);
  if (stats.ExpToNext) gui::setExpToNextLevel(*stats.ExpToNext);
  if (stats.Exp) {
    // The experience is held twice, for the HUD and in the player record, and both must get the
    // new value.
    HudExp = *stats.Exp;
    me->Exp = *stats.Exp;
  }
  if (stats.Accuracy) state.AccuracyText = std::to_string(*stats.Accuracy);
  if (stats.Dodge) state.DodgeText = std::to_string(*stats.Dodge);
  if (stats.Vitality) state.VitalityText = std::to_string(*stats.Vitality);
  if (stats.AncientCoins) me->AncientCoins = *stats.AncientCoins;
}

// The buttons follow the player's stored points and the text follows the argument, so the stored
// points have to be set before this call.
void gui::showStatPoints(int32_t points) {
  state.StatPointsAvailable = GetPlayerPoints(LocalPlayerIndex) >= 1;
  state.PointsText = std::to_string(points);
}

void EmptyDrawHook(int32_t, int32_t) {}

void ClearStatsWindow() { state = {}; }

namespace gui {

AfterPress pressStatsWindow(const Press& p) {
  // Tested before the check for an open window, since this spot also opens it.
  if (within(p.X, 15, 60) && within(p.Y, 28, 70)) {
    state.StatsWindow = state.StatsWindow <= 0 ? 1 : 0;
    return AfterPress::Ends;
  }
  // The sell list's presses follow in the same block, with or without the window.
  if (StatsWindow <= 0) return pressSellList(p);
  if (StatPointsAvailable && within(p.X, 108, 116))
    for (const PlusRow& row : PlusRows)
      if (within(p.Y, row.top, row.bottom)) {
        SendUseStatPoint(row.code);
        return AfterPress::Ends;
      }
  if (within(p.X, 108, 125) && within(p.Y, 280, 290)) {
    // Nothing is sent yet; the request goes out in acceptPvpLock, handed to the box here as its
    // callback.
    OpenInputBox("Blokada PVP",
                 platform::cp("Właczając blokadę PVP inni gracze nie będą mogli Cię atakować, jednak będziesz "
                              "otrzymywać jedynie 70% doświadczenia z zabitych potworów. Blokady nie będzie można "
                              "wyłączyć przez 30 minut. Na pewno aktywować?"),
                 false, 0, &acceptPvpLock);
    return AfterPress::Ends;
  }
  return pressSellList(p);
}

// The typed text is ignored, because the box asks only for consent.
void acceptPvpLock(const std::string&) {
  SendLoadSkill(65);
  // Queued, so that a skill used meanwhile does not take the report of the
  // cast the server starts: the game loop sends 65 when it ends.
  QueuedSkill = 65;
  CloseInputBox();
}

}  // namespace gui
