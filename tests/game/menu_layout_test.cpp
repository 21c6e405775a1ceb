/*
 * Checks the login menu's element table, the choice of screen, the sliding panel and the hit test.
 * InitMenuLayout fills the global GuiElement table with captions and rectangles; SetMenuScreen
 * then raises one screen's flag, and updateMenuElementRange follows it to give the range of
 * elements in use. EaseMenuPanel moves the panel height towards the screen's target, one step a
 * call. All of this lives in globals, so the fixture clears them before each test.
 */
#include "game/menu_layout.h"

#include <gtest/gtest.h>

#include <array>

#include "core/modGeneral.h"
#include "platform/codepage.h"

namespace {

using Rect = std::array<int32_t, 4>;
// The four numbers are edges, not a position and a size: element 3 is 250 wide because it runs
// from 400 to 650.
Rect rectOf(int n) {
  const GuiElementRec& e = GuiElement[static_cast<size_t>(n)];
  return {e.Left, e.Top, e.Right, e.Bottom};
}

class MenuLayout : public ::testing::Test {
 protected:
  void SetUp() override { ClearMenuLayout(); }
};

// Elements up to 150 are moved by the menu origin of 100, 100, so one without a design, all zeros,
// ends up as 100, 100, 100, 100. From 151 on nothing is added, and an unused element stays at 0,
// 0, 0, 0. The captions of 1 and 2 survive the layout because the stored login is put there first.
TEST_F(MenuLayout, TheTableHoldsTheDesignOffsetByTheMenuOriginAndTheAccountScreenUnshifted) {
  GuiElement[1].Caption = "gracz";  // filled from config.ini before the layout
  GuiElement[2].Caption = "***";
  InitMenuLayout();
  struct Case {
    int n;
    const char* caption;
    Rect rect;
  } cases[] = {
      {1, "gracz", {400, 330, 650, 355}},
      {2, "***", {400, 360, 650, 385}},
      {3, "Zaloguj", {400, 390, 650, 415}},
      {4, "", {620, 420, 650, 445}},
      {5, "", {100, 100, 100, 100}},  // never laid out
      {10, "", {100, 100, 100, 100}},
      {31, "Wróć", {385, 471, 635, 496}},
      {35, "", {100, 100, 100, 100}},
      {36, "Wstecz", {385, 511, 635, 536}},
      {38, "Wybieram Endurion", {385, 481, 635, 506}},
      {41, "Wybieram Łucznika", {385, 446, 635, 471}},
      {43, "Wybieram Opętańca", {385, 416, 635, 441}},
      {45, "Wybieram Nekromantę", {385, 476, 635, 501}},
      {47, "Mężczyzna", {330, 195, 500, 220}},
      {48, "Kobieta", {510, 195, 680, 220}},
      {49, "Twarz", {330, 325, 450, 350}},
      {50, "<", {450, 325, 475, 350}},
      {51, ">", {475, 325, 500, 350}},
      {52, "-", {510, 325, 530, 350}},
      {57, "+", {660, 325, 680, 350}},
      {58, "", {100, 100, 100, 100}},
      {59, "Włosy", {330, 355, 450, 380}},
      {68, "", {100, 100, 100, 100}},
      {78, "", {100, 100, 100, 100}},
      {79, "Oczy", {330, 385, 450, 410}},
      {93, "+", {540, 415, 560, 440}},
      {118, "", {100, 100, 100, 100}},
      {119, "Dodatki", {330, 505, 450, 530}},
      {127, "+", {660, 505, 680, 530}},
      {128, "Wstecz", {330, 535, 500, 560}},
      {129, "Gotowe", {510, 535, 680, 560}},
      {150, "", {100, 100, 100, 100}},
      {151, "", {510, 200, 710, 225}},
      {154, "", {510, 290, 710, 315}},
      {155, "Utwórz to konto!", {410, 400, 610, 425}},
      {156, "Wróć", {410, 430, 610, 455}},
      {157, "", {0, 0, 0, 0}},
      {170, "", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GuiElement[c.n].Caption, platform::cp(c.caption)) << c.n;
    EXPECT_EQ(rectOf(c.n), c.rect) << c.n;
  }
  EXPECT_EQ(rectOf(0), (Rect{0, 0, 0, 0}));
  EXPECT_EQ((std::array{MenuOffsetX, MenuOffsetY, GuiX, GuiY, ParallaxX3}), (std::array{100, 100, 113, 94, -600}));
}

// The fields 151 to 154 lose their old text at each layout, unlike elements 1 and 2. The odd
// origin set beforehand must not show in their rectangles.
TEST_F(MenuLayout, TheAccountFieldsAreEmptiedAndKeepScreenCoordinates) {
  for (int n = 151; n <= 154; ++n) GuiElement[n].Caption = "x";
  MenuOffsetX = 7;
  MenuOffsetY = 5;
  InitMenuLayout();
  for (int n = 151; n <= 154; ++n) EXPECT_EQ(GuiElement[n].Caption, "") << n;
  EXPECT_EQ(rectOf(152), (Rect{510, 230, 710, 255}));
}

// The ranges follow one another without a gap from 1 to 170, so an element number belongs to one
// screen only. Adding an element to a screen means moving the bounds of the ones after it.
TEST_F(MenuLayout, EachScreenSetsItsFlagRangeTargetAndTitle) {
  InitMenuLayout();
  struct Case {
    const char* name;
    bool* flag;
    int32_t first, last, target;
    const char* title;
  } cases[] = {
      {"Menu_Begin", &OnMenuBegin, 1, 10, 0, "      Logowanie"},
      {"Menu_SelectChar", &OnMenuSelectChar, 11, 31, 200, "Wybierz postać"},
      {"Menu_CreateChar", &OnMenuCreateChar, 32, 35, 0, "Nadanie nazwy postaci"},
      {"Menu_CreateChar2", &OnMenuCreateChar2, 36, 38, 250, "Wybór miasta"},
      {"Menu_CreateChar3", &OnMenuCreateChar3, 39, 42, 250, "Profesja postaci"},
      {"Menu_CreateChar4", &OnMenuCreateChar4, 43, 46, 250, "Profesja postaci"},
      {"Menu_CreateChar5", &OnMenuCreateChar5, 47, 150, 280, "Wygląd postaci"},
      {"Menu_CreateAcc", &OnMenuCreateAcc, 151, 170, 130, "Tworzenie nowego konta"},
  };
  for (const auto& c : cases) {
    SetMenuScreen(c.name);
    game::updateMenuElementRange();
    // Flags are compared by address, so the one screen just chosen must be on and the other seven
    // off.
    for (const auto& other : cases) EXPECT_EQ(*other.flag, other.flag == c.flag) << c.name << " / " << other.name;
    EXPECT_EQ((std::array{MenuFirstElement, MenuLastElement, MenuPanelTarget}), (std::array{c.first, c.last, c.target}))
        << c.name;
    EXPECT_EQ(MenuTitle, platform::cp(c.title)) << c.name;
  }
}

TEST_F(MenuLayout, AnUnknownScreenNameLeavesNothingShownAndKeepsTargetAndTitle) {
  SetMenuScreen("Menu_SelectChar");
  // Names are matched exactly: another letter case, a trailing space or an empty name finds no
  // screen. The range then becomes 0 to 0, while the target 200 and the title remain from
  // Menu_SelectChar.
  for (const char* name : {"menu_begin", "Menu_Begin ", "", "Menu_CreateChar6"}) {
    SetMenuScreen(name);
    game::updateMenuElementRange();
    for (const auto& screen : game::menuScreens()) EXPECT_FALSE(*screen.flag) << name;
    EXPECT_EQ(MenuFirstElement, 0) << name;
    EXPECT_EQ(MenuLastElement, 0) << name;
    EXPECT_EQ(MenuPanelTarget, 200) << name;
    EXPECT_EQ(MenuTitle, platform::cp("Wybierz postać")) << name;
  }
}

// The panel rises only while a whole step of 16 fits below the target. From 0 towards 200 it takes
// 12 steps to 192, since 208 would be too high. From 272 down to the target 130 it takes 9 steps
// to 128, and there it stays.
TEST_F(MenuLayout, ThePanelEasesInStepsOf16AndRestsBelowItsTarget) {
  struct Case {
    int32_t target;
    int frames;
    int32_t rest;
  } cases[] = {{200, 12, 192}, {0, 12, 0}, {250, 15, 240}, {280, 2, 272}, {130, 9, 128}, {130, 0, 128}};
  // Each case starts where the one before it came to rest.
  for (const auto& c : cases) {
    MenuPanelTarget = c.target;
    int frames = 0;
    // Runs until a call changes nothing. The start value of -1 is no height the panel has here, so
    // at least one call is made even when it already rests.
    for (int32_t before = -1; before != MenuPanelHeight; ++frames) {
      before = MenuPanelHeight;
      EaseMenuPanel();
    }
    // The last call only found the panel at rest, so it is not counted as a step.
    EXPECT_EQ(frames - 1, c.frames) << c.target;
    EXPECT_EQ(MenuPanelHeight, c.rest) << c.target;
  }
  // Above its target it steps down until it is not above it.
  MenuPanelHeight = 200;
  // Goes 184, 168, 152, 136, 120 in five calls. A step back up would give 136, above 130, so the
  // other five calls leave it at 120.
  MenuPanelTarget = 130;
  for (int i = 0; i < 10; ++i) EaseMenuPanel();
  EXPECT_EQ(MenuPanelHeight, 120);
}

// The edges themselves do not count, so x = 400 and x = 650 both miss an element running from 400
// to 650. For the same reason a rectangle without any size can't be hit.
TEST_F(MenuLayout, APointHitsAnElementOnlyStrictlyInside) {
  InitMenuLayout();
  const GuiElementRec& login = GuiElement[3];  // 400, 390 to 650, 415
  struct Case {
    float x, y;
    bool hit;
  } cases[] = {{401, 391, true},  {649.5f, 414.5f, true}, {400, 400, false}, {650, 400, false},
               {500, 390, false}, {500, 415, false},      {399, 400, false}};
  for (const auto& c : cases) EXPECT_EQ(game::elementHit(login, c.x, c.y), c.hit) << c.x << "," << c.y;
  // An element never laid out is never hit, not even at its corner.
  EXPECT_FALSE(game::elementHit(GuiElement[5], 100, 100));
  // Element 170 is not moved by the menu origin, so its empty rectangle lies at 0, 0 and not at
  // 100, 100 like that of element 5.
  EXPECT_FALSE(game::elementHit(GuiElement[170], 0, 0));
}

}  // namespace
