/*
 * Keeps, draws and takes presses for the party window around one private state object, which other
 * code reads through const references. SetPartyWindow replaces names, bars and visibility together
 * and leaves the fold flag to the presses and to ClearPartyWindow. DrawPartyWindow reads the state
 * afresh at each call, so a change shows at the next draw.
 */
#include "gui/party_window.h"

#include <algorithm>

#include "gui/screen_position.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The party window's state: only this file writes it.
PartyWindowState state;
}  // namespace

namespace gui {

const PartyWindowState& partyWindow() { return state; }
namespace testing {
PartyWindowState& partyWindow() { return state; }
}  // namespace testing

namespace {
using gui::inside;
}  // namespace

AfterPress pressPartyWindow(const Press& p) {
  if (!PartyWindow || p.Button != 1) return AfterPress::GoesOn;
  const bool onStrip = inside(p.Y, GuiY + 22, GuiY + 36);
  if (onStrip && inside(p.X, GuiX + 745, GuiX + 893)) state.PartyWindowExpanded = !state.PartyWindowExpanded;
  // The "X" lies inside the strip: the press has folded or unfolded the rows first.
  if (onStrip && inside(p.X, GuiX + 880, GuiX + 893)) {
    // The window is hidden at once, without waiting for an answer; a later list with Shown set
    // brings it back through SetPartyWindow.
    SendLeaveParty();
    state.PartyWindow = false;
  }
  return AfterPress::GoesOn;
}

}  // namespace gui

void ClearPartyWindow() { state = {}; }

void SetPartyWindow(const PartyListRec& party) {
  state.PartyNames = party.Names;
  state.PartyBar1 = party.Red;
  state.PartyBar2 = party.Blue;
  state.PartyWindow = party.Shown;
}

// The clamp comes before the cast because converting a double outside the int16_t range is
// undefined: "40000" gives 32767. Halves go to the even neighbour, so "12.5" gives 12 and "13.5"
// gives 14.
int16_t PartyBarLength(const std::string& value) {
  const double v = std::clamp(platform::roundHalfEven(platform::val(value)), -32768.0, 32767.0);
  return static_cast<int16_t>(v);
}

void DrawPartyWindow() {
  if (!PartyWindow) return;
  const int32_t gx = GuiX + 745, gy = GuiY;
  const int32_t white = PackArgb(255, 255, 255, 255);
  BindTexture(0);
  DrawColorRect(static_cast<float>(gx), static_cast<float>(gy + 20), 150, 15, 100, 1, 1, 1);
  static const std::string title = platform::cp("Drużyna");
  DrawD3DTextAutoWidth(GuiX + 800, gy + 20, title, "Georgia", white, 8, true, false, 0);
  DrawD3DTextAutoWidth(GuiX + 885, gy + 20, "X", "Georgia", PackArgb(255, 255, 0, 0), 8, true, false, 0);
  if (!PartyWindowExpanded) return;
  for (int i = 1; i <= PartyRows; ++i) {
    // Rows start 31 apart and are 30 high, which leaves a gap of one: row 1 starts at gy + 37, row
    // 2 at gy + 68.
    const int32_t t = gy + 31 * i + 6;
    BindTexture(0);
    DrawColorRect(static_cast<float>(gx), static_cast<float>(t), 150, 30, 100, 1, 1, 1);
    const std::string& name = PartyNames[static_cast<size_t>(i)];
    // A free row keeps its background and its place; the members after it do not move up.
    if (name.empty()) continue;
    DrawD3DTextAutoWidth(GuiX + 750, t + 3, name, "Georgia", white, 8, false, false, 0);
    // A length of 0 or below shows nothing.
    const int16_t red = PartyBarLength(PartyBar1[static_cast<size_t>(i)]);
    const int16_t blue = PartyBarLength(PartyBar2[static_cast<size_t>(i)]);
    BindTexture(0);
    if (red > 0) DrawColorRect(static_cast<float>(gx), static_cast<float>(t + 20), red, 4, 100, 255, 1, 1);
    if (blue > 0) DrawColorRect(static_cast<float>(gx), static_cast<float>(t + 24), blue, 4, 100, 1, 1, 255);
  }
}
