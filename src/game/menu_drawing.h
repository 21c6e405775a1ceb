// One frame of the menu screens: scrolling backgrounds, the pulsing tint,
// the logo, the panel, the elements of the current screen with their
// shades, the screens' texts, the server status, the status line and the
// veil that fades the menu in. Every animated value moves by a fixed step
// per frame.
#pragma once

#include <cstdint>

// Black veil over the whole menu; 255 when the menu loop starts.
extern uint8_t MenuFadeAlpha;
extern uint8_t MenuTintPulse;
extern bool MenuTintRising;
extern int32_t ParallaxX1;
extern int32_t ParallaxX2;
extern int32_t MenuLogoAlpha;
// The pointer is over "Załóż nowe konto" / "regulamin."; set by the main window's mouse moves.
extern bool CreateAccountLinkHover;
extern bool RulesLinkHover;

// Texture slots of the menu.
inline constexpr int32_t TexMenuFarBackground = 123;
inline constexpr int32_t TexMenuNearBackground = 124;
inline constexpr int32_t TexMenuLogo = 125;
inline constexpr int32_t TexMenuPanel = 118;

void DrawMenu();

void ClearMenuDrawing();
