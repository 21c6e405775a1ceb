/*
 * Shows the city-war announcement and applies the war's start or end to the client. A server
 * message enters through showCityWar, which sets the bonus mark, the war flag and the tint, then
 * hands the news to showCityWarWindow. DrawCityWarWindow paints that text until a press on the
 * button hides it. The window's state is separate from the war's, so closing the window does not
 * end the war.
 */
#include "gui/city_war_window.h"

#include "core/modSound.h"
#include "core/world_state.h"
#include "gui/screen_position.h"
#include "gui/slot_bar.h"
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The city-war window's state: only this file writes it.
CityWarWindowState state;
}  // namespace

namespace gui {
const CityWarWindowState& cityWarWindow() { return state; }
namespace testing {
CityWarWindowState& cityWarWindow() { return state; }
}  // namespace testing
}  // namespace gui

namespace {
using gui::inside;
}  // namespace

void DrawCityWarWindow() {
  if (!CityWarWindow) return;
  const int32_t gx = GuiX, gy = GuiY;
  // Texture 0 is bound for the plain colour rectangles. They are drawn from the body to the title
  // strip and the button, each over the one before, and the texts come last to stay on top.
  BindTexture(0);
  DrawColorRect(static_cast<float>(gx + 200), static_cast<float>(gy + 200), 400, 220, 150, 1, 1, 1);
  DrawColorRect(static_cast<float>(gx + 200), static_cast<float>(gy + 200), 400, 30, 150, 1, 1, 1);
  DrawColorRect(static_cast<float>(gx + 320), static_cast<float>(gy + 380), 150, 30, 150, 1, 1, 1);
  const std::string face = "Arial", title = "Wojna Miast", done = "Gotowe";
  const int32_t white = PackArgb(255, 255, 255, 255);
  DrawD3DText({.X = gx + 350,
               .Y = gy + 207,
               .Text = title,
               .Face = face,
               .Colour = PackArgb(255, 200, 200, 255),
               .Size = 13,
               .Width = 230,
               .Height = 50});
  // The message is the one text of varying length, so it alone has its bottom clipped to the
  // 150-pixel box.
  DrawD3DText({.X = gx + 210,
               .Y = gy + 235,
               .Text = CityWarText,
               .Face = face,
               .Colour = white,
               .Size = 10,
               .Width = 380,
               .Height = 150,
               .Format = 16,
               .ClipBottom = true});
  DrawD3DText({.X = gx + 370,
               .Y = gy + 386,
               .Text = done,
               .Face = face,
               .Colour = white,
               .Size = 10,
               .Width = 230,
               .Height = 50});
}

// Resets the window and its text only; CityWarActive and EventTintTarget keep their values.
void ClearCityWarWindow() { state = {}; }

namespace gui {

void showCityWarWindow(const std::string& text) {
  state.CityWarText = text;
  state.CityWarWindow = true;
}

void showCityWar(double phase, bool bonus) {
  // The bonus mark is set before any phase is tested, so each message updates it, even one with a
  // phase other than 0, 1 or 2, which does nothing else.
  setCityWarBonus(bonus);
  // Phase 0 with the bonus leaves a running war, the tint and an open window as they are; phase 0
  // without it starts a war.
  if (phase == 0 && bonus) return;
  if (phase == 0) {
    PlaySound("VictoryMusic.wav", false, false, false);
    CityWarActive = 1;
    EventTintTarget = {100, 150, 70, 70};
    showCityWarWindow(platform::cp(
        "W tej chwili trwa wojna pomiędzy  miastami Vovurize i Endurion. Wojna przybrała tak ogromne skutki, że nawet "
        "wszystkie bestie pochowały się by w niej nie uczestniczyć. W każdym mieście pojawiły się ochronne kryształy, "
        "które zapobiegają jego upadkowi. Twoim najważniejszym celem w tym momencie jest wsparcie swojego narodu i "
        "zniszczenie kryształów znajdujących się w mieście przeciwnika. Nie zwlekaj, gdyż wróg także jest teraz w "
        "natarciu!"));
  } else if (phase == 1 || phase == 2) {
    // Both endings share these steps and differ only in the text: phase 2 with the bonus set marks
    // the player's city, stops the war, takes the tint target to zero and names Vovurize the
    // winner.
    PlaySound("VictoryMusic.wav", false, false, false);
    CityWarActive = 0;
    EventTintTarget = {0, 0, 0, 0};
    showCityWarWindow(platform::cp(
        phase == 1 ? "Tę wojnę miast wygrało Endurion. Jego mieszkańcy otrzymują bonus do doświadczenia +10%, który "
                     "będzie aktywny aż do następnej wojny."
                   : "Tę wojnę miast wygrał Vovurize. Jego mieszkańcy otrzymują bonus do doświadczenia +10%, który "
                     "będzie aktywny aż do następnej wojny."));
  }
}

AfterPress pressCityWarWindow(const Press& p) {
  // The text stays stored after closing; the next showCityWarWindow call replaces it.
  if (CityWarWindow && inside(p.X, GuiX + 320, GuiX + 470) && inside(p.Y, GuiY + 380, GuiY + 407))
    state.CityWarWindow = false;
  return AfterPress::GoesOn;
}

}  // namespace gui
