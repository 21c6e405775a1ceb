// One frame of the menu screens: scrolling backgrounds, the pulsing tint,
// the logo, the panel, the elements of the current screen with their
// shades, the screens' texts, the server status, the status line and the
// veil that fades the menu in. Every animated value moves by a fixed step
// per frame.
#pragma once

#include <cstdint>

struct MenuDrawingState {
  // Black veil over the whole menu; 255 when the menu loop starts.
  uint8_t MenuFadeAlpha = 0;
  uint8_t MenuTintPulse = 0;
  bool MenuTintRising = false;
  int32_t ParallaxX1 = 0;
  int32_t ParallaxX2 = 0;
  int32_t MenuLogoAlpha = 0;
  // The pointer is over "Załóż nowe konto" / "regulamin."; set by the main window's mouse moves.
  bool CreateAccountLinkHover = false;
  bool RulesLinkHover = false;
  bool operator==(const MenuDrawingState&) const = default;
};

namespace game {
extern MenuDrawingState menuDrawing;
}

inline uint8_t& MenuFadeAlpha = game::menuDrawing.MenuFadeAlpha;
inline uint8_t& MenuTintPulse = game::menuDrawing.MenuTintPulse;
inline bool& MenuTintRising = game::menuDrawing.MenuTintRising;
inline int32_t& ParallaxX1 = game::menuDrawing.ParallaxX1;
inline int32_t& ParallaxX2 = game::menuDrawing.ParallaxX2;
inline int32_t& MenuLogoAlpha = game::menuDrawing.MenuLogoAlpha;
inline bool& CreateAccountLinkHover = game::menuDrawing.CreateAccountLinkHover;
inline bool& RulesLinkHover = game::menuDrawing.RulesLinkHover;

// Texture slots of the menu.
inline constexpr int32_t TexMenuFarBackground = 123;
inline constexpr int32_t TexMenuNearBackground = 124;
inline constexpr int32_t TexMenuLogo = 125;
inline constexpr int32_t TexMenuPanel = 118;

void DrawMenu();

void ClearMenuDrawing();
