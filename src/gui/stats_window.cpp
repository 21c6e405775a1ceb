/*
 * Draws the statistics panel and handles presses on it. Attribute texts arrive ready-made from the
 * statistics state, while coins, alchemy and the PvP record are read from the local player's
 * record at each drawing. Presses are tried in a fixed order: the portrait toggle, the attribute
 * buttons, the PvP lock, then the sell list, which gets what the others did not take.
 */
#include "gui/stats_window.h"

#include <array>
#include <string>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/input_box.h"
#include "gui/sell_list.h"
#include "gui/stats_display.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace gui {
StatsWindowState statsWindow;
}  // namespace gui

namespace {

// The window asks for Georgia; the auto-width primitive draws Arial whatever it is given.
void line(int32_t y, const std::string& text, bool bold, int32_t colour) {
  DrawD3DTextAutoWidth(20, y, text, "Georgia", colour, 8, bold, false, 0);
}

// `y` is the top of the text line, and the box sits 3 lower and is 8 high: for the line at 115 it
// spans 118 to 126, the first entry of PlusRows.
void plusButton(int32_t y) {
  BindTexture(0);
  DrawColorRect(108, static_cast<float>(y + 3), 9, 8, 100, 0, 0, 0);
  DrawD3DTextAutoWidth(110, y, "+", "Georgia", PackArgb(255, 255, 0, 0), 8, true, false, 0);
}

constexpr std::array<int32_t, 7> AttributeRows = {115, 130, 145, 160, 175, 190, 205};

// The "+" rows, bounds included, and the stat code each sends; Antymagia and
// Magia send their codes crossed.
struct PlusRow {
  int32_t top;
  int32_t bottom;
  uint8_t code;
};
// These ranges are written out, not derived from AttributeRows, so moving an attribute line means
// changing both tables. They do not overlap, so a press matches one row at most.
constexpr std::array<PlusRow, 7> PlusRows{
    {{118, 126, 0}, {133, 141, 1}, {148, 156, 3}, {163, 171, 2}, {175, 183, 4}, {190, 198, 5}, {205, 213, 6}}};

using gui::within;

}  // namespace

void DrawStatsWindow() {
  if (StatsWindow < 1) return;
  const int32_t white = PackArgb(255, 255, 255, 255);
  BindTexture(0);
  DrawColorRect(10, 50, 215, 300, 100, 1, 1, 1);
  // Without a player in the slot the lines read from this record show 0 instead of following a
  // null pointer.
  const PlayerRec* me = core::playerSlot(LocalPlayerIndex);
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
  // The PvP lock's button does not depend on unspent points, so it is drawn outside the check
  // below.
  plusButton(280);
  if (StatPointsAvailable)
    for (const int32_t y : AttributeRows) plusButton(y);
}

void EmptyDrawHook(int32_t, int32_t) {}

void ClearStatsWindow() { gui::statsWindow = {}; }

namespace gui {

// The portrait is tested before the window's own flag, because it must also open the window while
// that is closed.
AfterPress pressStatsWindow(const Press& p) {
  if (within(p.X, 15, 60) && within(p.Y, 28, 70)) {
    // Anything from 0 down opens the window, so -1 becomes 1 as well.
    StatsWindow = StatsWindow <= 0 ? 1 : 0;
    return AfterPress::Ends;
  }
  // The sell list's presses follow in the same block, with or without the window.
  if (StatsWindow <= 0) return pressSellList(p);
  // A press at (110, 135) falls in the second row and sends code 1. One in a gap between rows
  // matches nothing and goes on to the checks below.
  if (StatPointsAvailable && within(p.X, 108, 116))
    for (const PlusRow& row : PlusRows)
      if (within(p.Y, row.top, row.bottom)) {
        SendUseStatPoint(row.code);
        return AfterPress::Ends;
      }
  if (within(p.X, 108, 125) && within(p.Y, 280, 290)) {
    // This only opens the question; nothing is sent to the server from here.
    OpenInputBox("Blokada PVP",
                 platform::cp("Właczając blokadę PVP inni gracze nie będą mogli Cię atakować, jednak będziesz "
                              "otrzymywać jedynie 70% doświadczenia z zabitych potworów. Blokady nie będzie można "
                              "wyłączyć przez 30 minut. Na pewno aktywować?"),
                 9, false, 0);
    return AfterPress::Ends;
  }
  return pressSellList(p);
}

}  // namespace gui
