/*
 * Draws one frame of the menu and moves its animations on by one step in the same pass, so their
 * speed follows the frame rate. DrawMenu steps the shared values first and then paints from back
 * to front: backgrounds, logo and panel, the current screen's elements, title and texts, status
 * line and last the veil. The screen flags choose the texts, while the vertical offset and the
 * eased panel height hold most texts and the elements back until the layout has come to rest.
 * Rectangles and captions come from the layout code; drawing changes only the hover shade of an
 * element.
 */
#include "game/menu_drawing.h"

#include <string>

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "game/appearance.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "game/particles.h"
#include "game/player_paperdoll.h"
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace game {
MenuDrawingState menuDrawing;
}

namespace {

// DrawText formats.
constexpr int32_t Left = 0;
constexpr int32_t Centre = 1;
constexpr int32_t Right = 2;
constexpr int32_t WordBreak = 16;
// Centre and WordBreak together: 1 + 16.
constexpr int32_t CentreWordBreak = 17;

// The layout sits low on the login screen and high on all others.
constexpr int32_t LayoutDown = 100;
// DrawMenu tests the offset for equality with both ends, and the slide moves by 5, so both must
// stay multiples of 5. From 100 the offset reaches 5 in 19 frames; an end of 7 would be stepped
// over and the elements of the upper screens would not show.
constexpr int32_t LayoutUp = 5;

int32_t argb(int a, int r, int g, int b) { return PackArgb(a, r, g, b); }
const int32_t White = argb(255, 255, 255, 255);
const int32_t Black = argb(255, 0, 0, 0);
const std::string Arial = "Arial";
const std::string Georgia = "Georgia";

// A black copy one pixel right and down, then the text in its colour.
void shadowed(int32_t x, int32_t y, const std::string& t, int32_t colour, int32_t size, int32_t w, int32_t h,
              int32_t format) {
  DrawD3DTextShadow(TextArgs{.X = x,
                             .Y = y,
                             .Text = t,
                             .Face = Arial,
                             .Colour = colour,
                             .Size = size,
                             .Width = w,
                             .Height = h,
                             .Format = format});
}

// The literals are UTF-8, so they are converted to the code page here before they are drawn, in
// white.
void shadowedUtf8(int32_t x, int32_t y, const char* utf8, int32_t size, int32_t w, int32_t h, int32_t format) {
  shadowed(x, y, platform::cp(utf8), White, size, w, h, format);
}

// Runs before anything is drawn, so that one frame uses the same offset, tint and scroll positions
// throughout. The panel height is not stepped here but in drawPanel.
void stepAnimations() {
  // Values up to 5 go straight to 0, since a uint8_t taken below 0 would wrap round to nearly
  // opaque. From 255 the veil is gone after 51 frames.
  if (MenuFadeAlpha > 0) MenuFadeAlpha = static_cast<uint8_t>(MenuFadeAlpha > 5 ? MenuFadeAlpha - 5 : 0);
  // A full cycle is 200 frames: each end turns the direction in the frame that reaches it.
  if (MenuTintRising) {
    if (MenuTintPulse < 100) ++MenuTintPulse;
    if (MenuTintPulse == 100) MenuTintRising = false;
  } else {
    // With the pulse at 0 and not rising, as ClearMenuDrawing leaves them, the first frame only
    // turns the direction and the pulse starts to grow in the second.
    if (MenuTintPulse > 0) --MenuTintPulse;
    if (MenuTintPulse == 0) MenuTintRising = true;
  }
  ParallaxX1 -= 1;
  // Two copies of the image lie side by side, so after one image width the picture repeats and the
  // position can return to 0 without a visible jump.
  if (ParallaxX1 <= -1590) ParallaxX1 = 0;
  ParallaxX2 -= 2;
  if (ParallaxX2 <= -1598) ParallaxX2 = 0;
  ParallaxX3 -= 3;
  // 1598 is not a multiple of 3: counted from 0 the position goes to -1596, then -1599, and is set
  // to 0. A test for equality would miss the end.
  if (ParallaxX3 <= -1598) ParallaxX3 = 0;
  if (OnMenuBegin) {
    // The logo waits for the veil to thin: from 255 the veil first drops below 120 in frame 28, at
    // 115. Steps of 5 from 0 end exactly at 255; a value of 260 would become 4 in drawPanel's cast
    // and nearly hide the logo.
    if (MenuFadeAlpha < 120 && MenuLogoAlpha < 255) MenuLogoAlpha += 5;
    if (MenuOffsetY < LayoutDown) MenuOffsetY += 5;
  } else {
    if (MenuLogoAlpha > 0) MenuLogoAlpha -= 5;
    if (MenuOffsetY > LayoutUp) MenuOffsetY -= 5;
  }
}

void drawBackgrounds() {
  // Swings between 155 and 255. The pulse must not pass 100, or the sum would wrap in the uint8_t:
  // 155 + 101 gives 0.
  const uint8_t blue = static_cast<uint8_t>(155 + MenuTintPulse);
  BindTexture(TexMenuFarBackground);
  // The second copy fills what the first leaves free on the right: with the first at -1000, it
  // ends at 590 and the second covers the rest of the 1024 pixels.
  for (const int32_t x : {ParallaxX1, ParallaxX1 + 1590})
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                              .W = 1590,
                              .H = 648,
                              .SrcW = 1590,
                              .SrcH = 648,
                              .Blue = blue,
                              .TexW = 1590,
                              .TexH = 648});
  BindTexture(TexMenuNearBackground);
  for (const int32_t x : {ParallaxX2, ParallaxX2 + 1598})
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                              .Y = 60,
                              .W = 1598,
                              .H = 648,
                              .SrcW = 1598,
                              .SrcH = 648,
                              .Blue = blue,
                              .TexW = 1598,
                              .TexH = 648});
  // The near background again, still bound from the layer before, 60 pixels lower and half as fast
  // again, so that it passes as the closest layer.
  for (const int32_t x : {ParallaxX3, ParallaxX3 + 1598})
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                              .Y = 120,
                              .W = 1598,
                              .H = 648,
                              .SrcW = 1598,
                              .SrcH = 648,
                              .Blue = blue,
                              .TexW = 1598,
                              .TexH = 648});
  BindTexture(0);
  DrawColorRect(0, 710, 1024, 70, 100, 0, 0, 0);
  DrawColorRect(0, 710, 1024, 1, 100, 0, 0, 0);
  DrawColorRect(0, 711, 1024, 1, 100, 255, 255, 255);
  // A red flash behind a new status line.
  if (MenuStatusAlpha > 150) DrawColorRect(0, 710, 1024, 70, static_cast<uint8_t>(MenuStatusAlpha - 150), 255, 0, 0);
}

// Also eases the panel height, before reading it. DrawMenu reads the height only after this call,
// so that panel, title and elements of a frame agree on it.
void drawPanel(int32_t ox, int32_t oy) {
  BindTexture(TexMenuLogo);
  // The logo takes only the horizontal offset; it stays at y = 20 while the panel slides.
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(ox + 133),
                            .Y = 20,
                            .W = 512,
                            .H = 256,
                            .SrcW = 512,
                            .SrcH = 256,
                            .Alpha = static_cast<uint8_t>(MenuLogoAlpha),
                            .TexW = 512,
                            .TexH = 256});
  EaseMenuPanel();
  UpdateMenuParticles();
  DrawMenuParticles();
  const int32_t h = MenuPanelHeight;
  BindTexture(TexMenuPanel);
  // A quarter of the height grows upwards and the rest downwards: h = 240 lifts the top by 60 and
  // lowers the bottom by 180. With oy = 5 this piece runs from 105 to 535.
  const float top = static_cast<float>(160 - h / 4 + oy);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(ox + 180),
                            .Y = top,
                            .W = 513,
                            .H = static_cast<int16_t>(h + 190),
                            .SrcW = 512,
                            .SrcH = static_cast<float>(h + 190),
                            .TexW = 512});
  // The bottom edge is a separate piece from source row 488, because the piece above is cut off at
  // whatever height the panel has. It overlaps that piece by 60 pixels: for h = 240 and oy = 5 it
  // covers 475 to 575.
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(ox + 180),
                            .Y = static_cast<float>(h + 290 - h / 4 + oy),
                            .W = 512,
                            .H = 100,
                            .SrcY = 488,
                            .SrcW = 512,
                            .SrcH = 100,
                            .TexW = 512});
}

// A field's caption is drawn 3 pixels in from its left edge, centred in a box
// of its width, with the shadow a pixel further: this much room keeps both
// inside the field's edges.
constexpr int32_t FieldMargin = 10;

// Takes the element by reference because its hover shade is stepped here. An element that is not
// drawn keeps its shade and goes on from there when its screen returns.
void drawElement(int element, GuiElementRec& e) {
  const float l = static_cast<float>(e.Left), t = static_cast<float>(e.Top);
  const auto w = static_cast<int16_t>(e.Right - e.Left), h = static_cast<int16_t>(e.Bottom - e.Top);
  DrawColorRect(l, t, w, h, 100, 0, 0, 0);
  // Dark left and top edges against light right and bottom ones make the box look sunken.
  DrawColorRect(l, t, 1, h, 100, 0, 0, 0);
  DrawColorRect(static_cast<float>(e.Right), t, 1, h, 100, 255, 255, 255);
  DrawColorRect(l, t, w, 1, 100, 0, 0, 0);
  DrawColorRect(l, static_cast<float>(e.Bottom), w, 1, 100, 255, 255, 255);
  if (e.Focused) DrawColorRect(l, t, w, h, 150, 0, 0, 150);
  if (e.Hovered) {
    // From 0 the shade reaches its limit of 100 in ten frames, and it fades at the same rate.
    if (e.HoverAlpha < 100) e.HoverAlpha = static_cast<uint8_t>(e.HoverAlpha + 10);
  } else if (e.HoverAlpha > 0) {
    e.HoverAlpha = static_cast<uint8_t>(e.HoverAlpha > 10 ? e.HoverAlpha - 10 : 0);
  }
  // Focus hides the hover shade behind its own blue, but the shade is still stepped above, so it
  // has the right value when the focus leaves.
  if (e.HoverAlpha > 0 && !e.Focused) DrawColorRect(l, t, w, h, e.HoverAlpha, 0, 0, 0);
  if (!e.Caption.empty()) {
    // A field shows what fits, as a text box would: the end, where typing
    // goes (a remembered name or password may be of any length).
    const std::string caption =
        game::isMenuTextField(element) ? TextEndThatFits(e.Caption, "Arial", 12, false, w - FieldMargin) : e.Caption;
    DrawD3DTextShadow(TextArgs{.X = e.Left + 3,
                               .Y = e.Top + 3,
                               .Text = caption,
                               .Face = Arial,
                               .Colour = White,
                               .Size = 12,
                               .Width = w,
                               .Height = h,
                               .Format = Centre});
  }
}

void drawLoginTexts(int32_t ox, int32_t oy) {
  shadowedUtf8(ox + 240, oy + 233, "Login:", 12, 170, 30, Left);
  shadowedUtf8(ox + 240, oy + 263, "Hasło:", 12, 170, 30, Left);
  shadowedUtf8(ox + 460, oy + 324, "Zapamiętaj:", 8, 170, 30, Left);
  shadowedUtf8(ox + 300, oy + 324, "Załóż nowe konto", 8, 170, 30, Left);
  // The same words at the same place, painted over the white ones in yellow while the pointer is
  // on them.
  if (CreateAccountLinkHover)
    DrawD3DText(TextArgs{.X = ox + 300,
                         .Y = oy + 324,
                         .Text = platform::cp("Załóż nowe konto"),
                         .Face = Arial,
                         .Colour = argb(255, 255, 255, 0),
                         .Size = 8,
                         .Width = 170,
                         .Height = 30,
                         .Format = Left});
  // The box itself is the element menu::SavePasswordBox, which has an empty caption; its state is
  // drawn here on top of it.
  if (SavePasswordOn)
    DrawD3DText(TextArgs{.X = ox + 529,
                         .Y = oy + 324,
                         .Text = "O",
                         .Face = Arial,
                         .Colour = White,
                         .Size = 12,
                         .Width = 170,
                         .Height = 30,
                         .Format = Left});
  else
    DrawD3DText(TextArgs{.X = ox + 530,
                         .Y = oy + 324,
                         .Text = "X",
                         .Face = Arial,
                         .Colour = White,
                         .Size = 12,
                         .Width = 170,
                         .Height = 30,
                         .Format = Left});
}

// The labels are right-aligned to end at ox + 400, which is 500 with the offset of 100 and leaves
// 10 pixels before the fields at 510. Their rows meet the fields only with the layout up: 5 + 195
// gives the first field's top, 200.
void drawNewAccountTexts(int32_t ox, int32_t oy) {
  shadowedUtf8(ox + 230, oy + 195, "Nazwa nowego konta:", 12, 170, 30, Right);
  shadowedUtf8(ox + 230, oy + 225, "Hasło do konta:", 12, 170, 30, Right);
  shadowedUtf8(ox + 230, oy + 255, "Powtórz hasło do konta:", 12, 170, 30, Right);
  shadowedUtf8(ox + 230, oy + 285, "Twój adres e-mail:", 12, 170, 30, Right);
  const std::string warning =
      platform::cp("Uwaga! Wpisanie błędnego adresu e-mail uniemożliwi korzystanie z pomocy technicznej.");
  DrawD3DTextShadow(TextArgs{.X = ox + 230,
                             .Y = oy + 315,
                             .Text = warning,
                             .Face = Arial,
                             .Colour = argb(255, 255, 150, 150),
                             .Size = 10,
                             .Width = 360,
                             .Height = 100,
                             .Format = CentreWordBreak});
  const int32_t lightYellow = argb(255, 255, 255, 100);
  DrawD3DTextShadow(ox + 230, oy + 355, platform::cp("Tworząc konto oświadczasz, że akceptujesz"), "Arial", lightYellow,
                    10, true, false, false, 360, 100, CentreWordBreak);
  // Drawn apart from the sentence above it so that only this word changes colour under the
  // pointer.
  DrawD3DTextShadow(ox + 230, oy + 372, "regulamin.", "Arial", RulesLinkHover ? White : lightYellow, 10, true, false,
                    false, 360, 100, CentreWordBreak);
}

void drawCharacterNameTexts(int32_t ox, int32_t oy) {
  shadowedUtf8(ox + 230, oy + 213,
               "Poniżej wprowadź nazwę swojej postaci w którą się wcielisz. Postaraj się wymyślić unikalną nazwę. "
               "Nazwy postaci nie będzie można już zmienić w czasie gry.",
               10, 350, 100, WordBreak);
  shadowedUtf8(ox + 230, oy + 284, "Nazwa postaci:", 12, 170, 30, Left);
}

void drawOriginTexts(int32_t ox, int32_t oy) {
  shadowedUtf8(ox + 230, oy + 153,
               "Wybierz miejsce swojego pochodzenia. Od tej decyzji będzie zależeć Twoja rola w grze, a także "
               "profesje jakie będziesz mógł wybrać w kolejnm etapie.",
               10, 350, 100, WordBreak);
  shadowedUtf8(ox + 230, oy + 213,
               "Vovurize - Miasto, w którym mimo długiej wojny nadal panuje spokój i harmonia. Tutaj najwyższą "
               "wartość mają ideały, honor i empatia. W mieście tym największym szacunkiem cieszą się osoby o "
               "profesji wojownika, łucznka i mnicha.",
               10, 350, 100, WordBreak);
  shadowedUtf8(ox + 230, oy + 303,
               "Endurion - Miasto całkowicie opanowane przez chaos. Jego mieszkańcy kierują się żądzą nieustannej "
               "walki, niszczenia i podbojów. Najbardziej ceni się w tym mieście takie profesje jak opętaniec, "
               "łowca i nekromanta.",
               10, 350, 100, WordBreak);
}

// Each list keeps the order of its screen's buttons from top to bottom, so a change to one has to
// be made in the other.
void drawClassTexts(int32_t ox, int32_t oy, bool endurion) {
  static const char* const Vovurize[] = {
      "Wojownik - Posiada największą ilość punktów obrony i życia, lecz jego umiejętności pozwalają mu na ataki "
      "jedynie z bliska.",
      "Łucznik - Świetnie sobie radzi z atakiem na duży dystans. Jego pancerz jest przeciętnej klasy by umożliwić "
      "mu szybkie przemieszczanie się.",
      "Mnich - Postać władająca magią co czyni ją postacią dystansową. Jej główną zaletą są czary leczące. Posiada "
      "słaby pancerz.",
  };
  static const char* const Endurion[] = {
      "Opętaniec - Postać oparta głównie na sile i obronie. Jego nieczyste umiejętności działają tylko, gdy jest "
      "bezpośrednio przy przeciwniku.",
      "Łowca - Szybko atakująca postać posługująca się głównie pistoletami. Potrafi zaatakować z ukrycia, jednak "
      "ma niewielki pancerz.",
      "Nekromanta - Postać używająca czarnej magii i mocy przywoływania zmarłych do walki. Postać ta ma bardzo "
      "silny atak magiczny, lecz nikłą obronę.",
  };
  const char* const* classes = endurion ? Endurion : Vovurize;
  // The whole text is joined as UTF-8 and converted once at the end; a piece converted earlier
  // would be converted twice.
  std::string t = "Wybierz profesje jaką chcesz grać. Każda profesja posiada swoje unikalne umiejętności.";
  for (int i = 0; i < 3; ++i) t += std::string("\r\n\r\n") + classes[i];
  t += "\r\n";
  shadowed(ox + 230, oy + 153, platform::cp(t), White, 10, 350, 800, WordBreak);
}

// Face and body are drawn in any case; the colour bars need the player's record and are left out
// when there is none.
void drawAppearance(int32_t ox, int32_t oy) {
  DrawFace(LocalPlayerIndex, static_cast<float>(ox + 340), static_cast<float>(oy + 260), 0);
  int32_t x = ox + 425, y = oy + 280, srcX = 512, srcY = 0;
  uint8_t alpha = 255;
  int16_t bob = 2;
  bool bodyless = false, upperPass = false;
  DrawPlayerBody(LocalPlayerIndex, x, y, srcX, srcY, alpha, bob, bodyless, upperPass);
  BindTexture(0);
  if (const PlayerRec* player = core::playerSlot(LocalPlayerIndex)) {
    const PlayerRec& p = *player;
    struct Swatch {
      int32_t y;
      uint8_t r, g, b;
    };
    // Eyebrows and nose are drawn with the skin colour.
    const Swatch rows[] = {
        {320, p.SkinR, p.SkinG, p.SkinB},    {350, p.HairR, p.HairG, p.HairB}, {380, p.EyeR, p.EyeG, p.EyeB},
        {410, p.MouthR, p.MouthG, p.MouthB}, {440, p.SkinR, p.SkinG, p.SkinB}, {470, p.SkinR, p.SkinG, p.SkinB},
        {500, p.ExtraR, p.ExtraG, p.ExtraB},
    };
    // The bars fill the gaps between the "-" and "+" buttons of the appearance grid, so rows and
    // columns must follow that grid. Hair: oy + 350 is 355 with the layout up, equal to the grid's
    // 255 + 100, and ox + 430 is where the red "-" ends.
    for (const Swatch& s : rows) {
      const float sy = static_cast<float>(oy + s.y);
      // Each bar shows one channel alone: a colour of 200, 150, 100 gives a red bar of 200, a
      // green one of 150 and a blue one of 100.
      DrawColorRect(static_cast<float>(ox + 430), sy, 10, 25, 120, s.r, 0, 0);
      DrawColorRect(static_cast<float>(ox + 490), sy, 10, 25, 120, 0, s.g, 0);
      DrawColorRect(static_cast<float>(ox + 550), sy, 10, 25, 120, 0, 0, s.b);
    }
  }
  shadowed(ox + 230, oy + 162, platform::cp("Wybierz jaką płeć ma mieć Twoja postać:") + "\r\n", White, 10, 350, 800,
           WordBreak);
  shadowed(ox + 230, oy + 232, platform::cp("Dostosuj opcje wyglądu Twojej postaci:") + "\r\n", White, 10, 350, 800,
           WordBreak);
}

void drawStatus() {
  DrawD3DTextShadow(TextArgs{.X = 10,
                             .Y = 730,
                             .Text = platform::cp("Status serwera:"),
                             .Face = Arial,
                             .Colour = White,
                             .Size = 8,
                             .Width = 170,
                             .Height = 30,
                             .Format = Left});
  // Any other text leaves the label without a state.
  if (OnlineText == "Online" || OnlineText == "Offline") {
    DrawD3DTextShadow(TextArgs{.X = 95,
                               .Y = 730,
                               .Text = OnlineText,
                               .Face = Arial,
                               .Colour = OnlineText == "Online" ? argb(255, 0, 255, 0) : argb(255, 255, 0, 0),
                               .Size = 8,
                               .Bold = true,
                               .Width = 170,
                               .Height = 30,
                               .Format = Left});
  }
  // The fade is stepped here, after drawBackgrounds has used the old value for its red flash. At
  // 255 the flash has alpha 105; it ends once the value is down to 150, while the text fades on to
  // 0.
  if (MenuStatusAlpha > 0) --MenuStatusAlpha;
  DrawD3DTextShadow(TextArgs{.X = 480,
                             .Y = 730,
                             .Text = MenuStatusText,
                             .Face = Arial,
                             .Colour = argb(MenuStatusAlpha, 255, 255, 255),
                             .Size = 8,
                             .Bold = true,
                             .Width = 500,
                             .Height = 30,
                             .Format = Right},
                    {{0, 1}}, argb(MenuStatusAlpha, 0, 0, 0));
}

}  // namespace

// Meant to be called once per frame, since each call advances every animation by a step.
void DrawMenu() {
  stepAnimations();
  const int32_t ox = MenuOffsetX, oy = MenuOffsetY;
  drawBackgrounds();
  drawPanel(ox, oy);
  const int32_t h = MenuPanelHeight, target = MenuPanelTarget;

  BindTexture(0);
  // Has to come before the loop, because a screen change sets only the flags and leaves the old
  // range in place.
  game::updateMenuElementRange();
  // The elements have fixed rectangles and would not move with a sliding layout, so they wait
  // until it rests. The panel moves in steps of 16 and can settle up to 15 below its target, hence
  // the margin: a target of 200 settles at 192.
  if ((oy == LayoutUp || oy == LayoutDown) && h >= target - 15)
    for (int32_t j = MenuFirstElement; j <= MenuLastElement; ++j) drawElement(j, GuiElement[static_cast<size_t>(j)]);

  // The title stays 20 pixels below the panel's top edge, which is at 160 - h / 4 + oy.
  DrawD3DTextShadow(TextArgs{.X = ox + 260,
                             .Y = 180 - h / 4 + oy,
                             .Text = MenuTitle,
                             .Face = Georgia,
                             .Colour = argb(255, 255, 255, 0),
                             .Size = 12,
                             .Width = 300,
                             .Height = 30,
                             .Format = Centre},
                    {{1, 0}});

  // The login panel has height 0, so these texts wait until a taller panel has closed fully and
  // the layout is down again.
  if (oy == LayoutDown && h == 0 && OnMenuBegin) drawLoginTexts(ox, oy);
  // Coming from the login screen, the panel needs 8 frames to open to 128 and the slide 19, so
  // waiting for the slide covers both.
  if (OnMenuCreateAcc && oy == LayoutUp) drawNewAccountTexts(ox, oy);
  if (OnMenuCreateChar) drawCharacterNameTexts(ox, oy);
  // Long texts wait for a panel that is nearly open: a target of 250 passes at h = 240 but not at
  // 224.
  if (target < h + 20) {
    if (OnMenuCreateChar2) drawOriginTexts(ox, oy);
    if (OnMenuCreateChar3 || OnMenuCreateChar4) drawClassTexts(ox, oy, OnMenuCreateChar4);
    if (OnMenuCreateChar5) drawAppearance(ox, oy);
  }
  drawStatus();

  // The veil comes last so that it darkens everything, texts included.
  BindTexture(0);
  DrawColorRect(0, 0, 1024, 768, MenuFadeAlpha, 0, 0, 0);
}

// Assigns into the existing object, so the global references to its members stay valid. ParallaxX3
// is not among them; InitMenuLayout sets it.
void ClearMenuDrawing() { game::menuDrawing = {}; }
