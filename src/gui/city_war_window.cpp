/*
 * Shows a message box over the game until its button is pressed. showCityWarWindow stores the text
 * and raises the flag that both the drawing and the press handler test first. Drawing and hit test
 * each work out the button's place from GuiX and GuiY, so a moved button must be changed in both.
 */
#include "gui/city_war_window.h"

#include "gui/screen_position.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace gui {
CityWarWindowState cityWarWindow;
}  // namespace gui

namespace {
using gui::inside;
}  // namespace

void DrawCityWarWindow() {
  if (!CityWarWindow) return;
  const int32_t gx = GuiX, gy = GuiY;
  BindTexture(0);
  DrawColorRect(static_cast<float>(gx + 200), static_cast<float>(gy + 200), 400, 220, 150, 1, 1, 1);
  // Lies over the top 30 pixels of the box just drawn; the two translucent layers add up, which
  // makes the title strip darker.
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

// Assigning a fresh value keeps the object in place, so the global references to its members stay
// valid.
void ClearCityWarWindow() { gui::cityWarWindow = {}; }

namespace gui {

void showCityWarWindow(const std::string& text) {
  CityWarText = text;
  CityWarWindow = true;
}

AfterPress pressCityWarWindow(const Press& p) {
  // The open flag is tested first so that a press at this spot does nothing while the window is
  // hidden.
  if (CityWarWindow && inside(p.X, GuiX + 320, GuiX + 470) && inside(p.Y, GuiY + 380, GuiY + 407))
    CityWarWindow = false;
  return AfterPress::GoesOn;
}

}  // namespace gui
