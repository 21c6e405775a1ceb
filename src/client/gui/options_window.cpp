/*
 * Shows the options window and handles presses on it, and also handles the press area that starts
 * the settings program. One table, switches(), ties each label to its row, its live setting and
 * its key in the configuration file, so drawing and pressing cannot disagree about a row. A press
 * flips the setting in memory and writes it out at once; there is no separate save step. The
 * handlers return GoesOn on every path, whether or not they acted on the press.
 */
#include "gui/options_window.h"

#include <QDebug>
#include <array>
#include <string>

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "gui/screen_position.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/processes.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The options window's state: only this file writes it.
OptionsWindowState state;
}  // namespace

namespace gui {
const OptionsWindowState& optionsWindow() { return state; }
namespace testing {
OptionsWindowState& optionsWindow() { return state; }
}  // namespace testing
}  // namespace gui

namespace {

constexpr int32_t WindowSheet = 37;  // 1024 x 1024

// `setting` points at the live global, so a flip takes effect directly. It also identifies the row
// when a press needs something extra.
struct Switch {
  const char* label;
  int32_t dy;  // the label's row below the window's top
  bool* setting;
  const char* key;
};

// Adding a row here is enough to have it drawn, pressed and stored. WeatherOn and BodiesOn are
// arrays, of which only the first element is switched.
const std::array<Switch, 7>& switches() {
  static const std::array<Switch, 7> rows{{{"Dźwięki", 50, &SoundOn, "Dzwieki"},
                                           {"Cienie", 70, &ShadowsOn, "Cienie"},
                                           {"Efekty atmosferyczne", 90, &WeatherOn[0], "EfektyAtmosferyczne"},
                                           {"32 bitowe tekstury", 130, &OldComputer, "StaryKomputer"},
                                           {"Krew", 210, &BloodOn, "Krew"},
                                           {"Ciała", 230, &BodiesOn[0], "Ciala"},
                                           {"Muzyka", 270, &MusicOn, "Muzyka"}}};
  return rows;
}
constexpr int32_t ReloginDy = 320;

void label(const std::string& text, int32_t dy, int32_t colour, int32_t size, int32_t height) {
  const std::string face = "Arial";
  DrawD3DTextShadow(TextArgs{.X = GuiX + 310,
                             .Y = GuiY + 120 + dy,
                             .Text = text,
                             .Face = face,
                             .Colour = colour,
                             .Size = size,
                             .Bold = true,
                             .Width = 170,
                             .Height = height,
                             .Format = 1});
}

using gui::inside;

// A row takes presses over its drawn label only: the label's 15-pixel box
// without its edge lines, so that no two rows share a point.
bool onRow(const gui::Press& p, int32_t dy) {
  // The row at 50 is drawn from GuiY + 170 for 15 pixels and takes presses from GuiY + 171 to GuiY
  // + 184. If label() moves, these bounds must move with it.
  return inside(p.X, GuiX + 311, GuiX + 478) && inside(p.Y, GuiY + 121 + dy, GuiY + 134 + dy);
}

void toggle(const Switch& s) {
  *s.setting = !*s.setting;
  // A write that fails changes nothing in the game; the switch holds in memory.
  IniWrite("CONFIG", s.key, *s.setting ? "1" : "0", ConfigFile());
}

}  // namespace

void DrawOptionsWindow() {
  if (!OptionsWindow) return;
  BindTexture(WindowSheet);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(GuiX + 300),
                            .Y = static_cast<float>(GuiY + 120),
                            .W = 180,
                            .H = 350,
                            .SrcX = 1,
                            .SrcY = 1,
                            .SrcW = 180,
                            .SrcH = 350});
  const std::string title = "Opcje gry", face = "Arial";
  DrawD3DTextShadow(TextArgs{.X = GuiX + 310,
                             .Y = GuiY + 140,
                             .Text = title,
                             .Face = face,
                             .Colour = PackArgb(255, 200, 200, 255),
                             .Size = 11,
                             .Bold = true,
                             .Width = 170,
                             .Height = 20,
                             .Format = 1});
  // White marks a setting that is on, red one that is off.
  for (const Switch& s : switches())
    label(platform::cp(s.label), s.dy, *s.setting ? PackArgb(255, 255, 255, 255) : PackArgb(255, 255, 0, 0), 9, 15);
  label(platform::cp("Przeloguj się"), ReloginDy, PackArgb(255, 200, 255, 200), 9, 15);
}

// Resets the window's own state only; the settings behind the switches keep their values.
void ClearOptionsWindow() { state = {}; }

namespace gui {

AfterPress pressOptionsWindow(const Press& p) {
  // A closed window must not react, since its rows would otherwise take presses at places where
  // nothing is drawn.
  if (!OptionsWindow) return AfterPress::GoesOn;
  for (const Switch& s : switches()) {
    if (!onRow(p, s.dy)) continue;
    toggle(s);
    // Comes after toggle, so the new value is already set and its write attempted when the message
    // about restarting the game appears.
    if (s.setting == &OldComputer)
      platform::messageBox(platform::cp("Aby zatwierdzić tą zmianę należy ponownie włączyć grę."),
                           core::mainWindow.ApplicationTitle, platform::MbOkOnly);
    // toggle has already run, so MusicOn holds the new value and the music starts only when it was
    // just switched on.
    if (s.setting == &MusicOn && MusicOn) PlaySound("game_music.wav", true, false, false);
  }
  if (onRow(p, ReloginDy)) {
    SendRelogin();
    // Closing goes through `state`, and only after the request has been sent.
    state.OptionsWindow = false;
  }
  return AfterPress::GoesOn;
}

AfterPress pressSettingsProgram(const Press& p) {
  // This area lies outside the options window and does not depend on its being open.
  if (!(inside(p.X, GuiX + 620, GuiX + 678) && inside(p.Y, GuiY + 652, GuiY + 666))) return AfterPress::GoesOn;
  // Every press starts another copy; the game goes on whether or not it started.
  if (!platform::startProgram(platform::programPath("Vireviredudi.exe"), platform::programFolder()))
    qWarning() << "the settings program Vireviredudi.exe could not be started";
  return AfterPress::GoesOn;
}

}  // namespace gui
