/*
 * Lays out, hovers, draws and answers the menu for a targeted player. layoutPlayerMenu sets the
 * row rectangles from a press, moveOverPlayerMenu marks the row under the pointer, and
 * pressPlayerMenuRows acts on that mark instead of testing the press position itself. Opening and
 * layout are separate steps: openPlayerMenu only raises the flag, so the rectangles have to be
 * laid out as well. DrawPlayerMenu and the hover share the same rectangles, and playerMenuBand
 * works out which part of a row the rows before it leave free.
 */
#include "gui/player_menu.h"

#include <algorithm>
#include <string>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/screen_position.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The player menu's state: only this file writes it.
PlayerMenuState state;
}  // namespace

namespace gui {
const PlayerMenuState& playerMenu() { return state; }
namespace testing {
PlayerMenuState& playerMenu() { return state; }
}  // namespace testing

void openPlayerMenu() { state.PlayerMenuOpen = true; }
// The rectangles stay as they were laid out; ClearPlayerMenu resets them too.
void closePlayerMenu() { state.PlayerMenuOpen = false; }
}  // namespace gui

namespace {

constexpr int RowCount = 6;
constexpr int RowStep = 18;
// The rows that act: trade, party, guild war.
constexpr int FirstActingRow = 1;
constexpr int LastActingRow = 3;

using gui::within;

// The first player the server has confirmed as the target, slot 0 included; 0 with none.
int32_t targetedPlayer(bool& found) {
  for (int32_t j = 0; j <= MaxPlayers; ++j)
    if (const PlayerRec* p = core::playerSlot(j); p && p->Targeted) {
      found = true;
      return j;
    }
  // Slot 0 is a valid target, so the returned 0 cannot tell a hit from a miss; callers have to
  // look at found.
  found = false;
  return 0;
}

const std::string& label(int r) {
  // The action bar's words.
  static const std::string trade = "Handel";
  static const std::string party = platform::cp("Drużyna");
  static const std::string war = "Wojna Gildii";
  // Every r other than 1 and 2 gets the guild war label, so callers keep to the acting rows.
  return r == 1 ? trade : r == 2 ? party : war;
}

}  // namespace

namespace gui {

// Tops are 18 apart while each bottom lies GuiY + 10 below its top, so neighbours overlap once
// GuiY reaches 8. With GuiY 20 and y 100, row 0 spans 120 to 150 and row 1 spans 138 to 168.
void layoutPlayerMenu(float x, float y) {
  for (int r = 0; r < RowCount; ++r) {
    PlayerMenuRowRec& row = state.PlayerMenuRow[static_cast<size_t>(r)];
    row.Left = whole(x + static_cast<float>(GuiX));
    row.Top = whole(y + static_cast<float>(RowStep * r) + static_cast<float>(GuiY));
    row.Right = row.Left + GuiX + 100;
    row.Bottom = row.Top + GuiY + 10;
  }
}

// An earlier row pushes the top down only if it spans the full width and starts no lower than the
// band found so far. With GuiY 20 and y 100, row 1 keeps 151 to 168 and row 2 keeps 169 to 186. A
// bad r gives the default band, which is empty like a fully covered one: Bottom lies above Top.
MenuBand playerMenuBand(int r) {
  if (r < 0 || r >= RowCount) return {};
  const PlayerMenuRowRec& row = PlayerMenuRow[static_cast<size_t>(r)];
  MenuBand band{row.Top, row.Bottom};
  for (int k = 0; k < r; ++k) {
    const PlayerMenuRowRec& before = PlayerMenuRow[static_cast<size_t>(k)];
    if (before.Left <= row.Left && before.Right >= row.Right && before.Top <= band.Top)
      band.Top = std::max(band.Top, before.Bottom + 1);
  }
  return band;
}

AfterPress pressPlayerMenuRows(const Press& p) {
  if (p.Button != 1 || !PlayerMenuOpen) return AfterPress::GoesOn;
  for (int r = FirstActingRow; r <= LastActingRow; ++r) {
    if (!PlayerMenuRow[static_cast<size_t>(r)].Hover) continue;
    bool found = false;
    const int32_t j = targetedPlayer(found);
    // With no target nothing is sent, and the press is left to go on.
    if (!found) continue;
    if (r == 1) SendTradeRequest(GetPlayerName(j));
    if (r == 2) SendPartyInvite(GetPlayerName(j));
    if (r == 3) SendGuildWarInvite(j);
    // The menu is not closed here; only the request is sent.
    return AfterPress::Ends;
  }
  return AfterPress::GoesOn;
}

void moveOverPlayerMenu(const Press& at) {
  if (!PlayerMenuOpen) return;
  for (PlayerMenuRowRec& r : state.PlayerMenuRow) {
    r.Hover = false;
    if (within(at.X, r.Left, r.Right) && within(at.Y, r.Top, r.Bottom)) {
      r.Hover = true;
      return;
    }
  }
}

}  // namespace gui

void DrawPlayerMenu() {
  if (!PlayerMenuOpen) return;
  const PlayerMenuRowRec& first = PlayerMenuRow[0];
  const PlayerMenuRowRec& last = PlayerMenuRow[RowCount - 1];
  BindTexture(0);
  // The whole laid-out menu, faint; the acting bands darker.
  DrawColorRect(static_cast<float>(first.Left), static_cast<float>(first.Top),
                static_cast<int16_t>(first.Right - first.Left + 1), static_cast<int16_t>(last.Bottom - first.Top + 1),
                60, 0, 0, 0);
  for (int r = FirstActingRow; r <= LastActingRow; ++r) {
    const PlayerMenuRowRec& row = PlayerMenuRow[static_cast<size_t>(r)];
    const gui::MenuBand band = gui::playerMenuBand(r);
    if (band.Bottom < band.Top) continue;
    const int16_t w = static_cast<int16_t>(row.Right - row.Left + 1);
    const int16_t h = static_cast<int16_t>(band.Bottom - band.Top + 1);
    BindTexture(0);
    if (row.Hover)
      DrawColorRect(static_cast<float>(row.Left), static_cast<float>(band.Top), w, h, 200, 60, 60, 110);
    else
      DrawColorRect(static_cast<float>(row.Left), static_cast<float>(band.Top), w, h, 150, 0, 0, 0);
    const int32_t ty = band.Top + (band.Bottom - band.Top + 1 - 14) / 2;
    // The black copy goes first, one pixel right and down, so that the coloured one lies over it.
    for (const bool shadow : {true, false})
      DrawD3DText(TextArgs{.X = row.Left + 8 + (shadow ? 1 : 0),
                           .Y = ty + (shadow ? 1 : 0),
                           .Text = label(r),
                           .Face = "Arial",
                           .Colour = shadow ? PackArgb(255, 0, 0, 0)
                                     : row.Hover ? PackArgb(255, 200, 200, 255)
                                                 : PackArgb(255, 255, 255, 255),
                           .Size = 8,
                           .Bold = true,
                           .Width = w - 8,
                           .Height = h,
                           .Format = 0});
  }
}

void ClearPlayerMenu() { state = {}; }
