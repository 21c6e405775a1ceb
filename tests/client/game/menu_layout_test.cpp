/*
 * Checks where the menu's elements lie, which of them a screen makes clickable and how the panel
 * moves, by calling the layout routines and reading the globals they share. InitMenuLayout fills
 * the GuiElement table from the menu's origin. SetMenuScreen then turns a name into a screen flag,
 * a title and a panel target, and updateMenuElementRange turns the flag into the first and last
 * element, so the range is current only after that second call. EaseMenuPanel moves the panel's
 * height by one step a call towards the target.
 */
#include "game/menu_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/modGeneral.h"
#include "core/saved_login.h"
#include "gui/screen_position.h"
#include "platform/codepage.h"

namespace {

using Rect = std::array<int32_t, 4>;
// In the order left, top, right, bottom, the same in which setElement takes them.
Rect rectOf(int n) {
  const GuiElementRec& e = GuiElement[static_cast<size_t>(n)];
  return {e.Left, e.Top, e.Right, e.Bottom};
}

class MenuLayout : public ::testing::Test {
 protected:
  // The layout lives in globals that outlast a test, so each test starts from the cleared state.
  void SetUp() override { ClearMenuLayout(); }
};

TEST_F(MenuLayout, TheTableHoldsTheDesignOffsetByTheMenuOriginAndTheAccountScreenUnshifted) {
  GuiElement[1].Caption = "gracz";  // filled from config.ini before the layout
  GuiElement[2].Caption = "***";
  InitMenuLayout();
  // The origin 100, 100 is added to the design, so 300, 290 becomes 400, 390 for element 3, and an
  // element without a place becomes the empty rectangle at 100, 100. From 151 on nothing is added,
  // so unused elements there stay at 0.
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
    // Captions are kept in the client's code page, so the literal is converted before it is
    // compared.
    EXPECT_EQ(GuiElement[c.n].Caption, platform::cp(c.caption)) << c.n;
    EXPECT_EQ(rectOf(c.n), c.rect) << c.n;
  }
  EXPECT_EQ(rectOf(0), (Rect{0, 0, 0, 0}));
  EXPECT_EQ((std::array{MenuOffsetX, MenuOffsetY, GuiX, GuiY, ParallaxX3}), (std::array{100, 100, 113, 94, -600}));
}

TEST_F(MenuLayout, TheAccountFieldsAreEmptiedAndKeepScreenCoordinates) {
  for (int n = 151; n <= 154; ++n) GuiElement[n].Caption = "x";
  // Moved away from the start-up origin; element 152 has to come out at 510, 230 all the same.
  MenuOffsetX = 7;
  MenuOffsetY = 5;
  InitMenuLayout();
  for (int n = 151; n <= 154; ++n) EXPECT_EQ(GuiElement[n].Caption, "") << n;
  EXPECT_EQ(rectOf(152), (Rect{510, 230, 710, 255}));
}

int32_t restingPanelHeight() {
  // The panel never stands at -1, so EaseMenuPanel runs at least once; the loop ends when a call
  // changes nothing.
  for (int32_t before = -1; before != MenuPanelHeight;) {
    before = MenuPanelHeight;
    EaseMenuPanel();
  }
  return MenuPanelHeight;
}

TEST_F(MenuLayout, AScreenNameShowsThatScreenAloneWithItsRangePanelAndTitle) {
  InitMenuLayout();
  // From the last screen back to the first, so that every switch changes the title and the panel.
  const auto& screens = game::menuScreens();
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    const game::MenuScreenRec& screen = *it;
    SCOPED_TRACE(screen.name);
    SetMenuScreen(screen.name);
    game::updateMenuElementRange();
    // Screens are told apart by the address of their flag: the chosen one must be set and the
    // others clear.
    for (const auto& other : screens) EXPECT_EQ(*other.flag, other.flag == screen.flag) << other.name;
    EXPECT_EQ(MenuFirstElement, screen.firstElement);
    EXPECT_EQ(MenuLastElement, screen.lastElement);
    EXPECT_EQ(MenuTitle, platform::cp(screen.title));
    // The panel comes to rest on its 16-step grid just below the screen's target.
    const int32_t rest = restingPanelHeight();
    EXPECT_LE(rest, screen.panelTarget);
    EXPECT_GT(rest, screen.panelTarget - 16);
  }
}

TEST_F(MenuLayout, TheScreensShareTheElementsOutInOrderWithoutGaps) {
  int32_t next = 1;  // element 0 belongs to no screen
  for (const auto& screen : game::menuScreens()) {
    EXPECT_EQ(screen.firstElement, next) << screen.name;
    EXPECT_GE(screen.lastElement, screen.firstElement) << screen.name;
    next = screen.lastElement + 1;
  }
  // The last screen ends at element 170, so the count is 171 with element 0 included.
  EXPECT_EQ(next, GuiElementCount);
}

TEST_F(MenuLayout, EachScreenMakesItsOwnElementsClickableAndNoOthers) {
  using namespace menu;
  const struct Case {
    const char* screen;
    std::vector<int> elements;
  } cases[] = {
      {"Menu_Begin", {LoginName, LoginPassword, LoginButton, SavePasswordBox}},
      {"Menu_SelectChar", {FirstCharSlot, LastCharSlot, FirstDeleteBox, LastDeleteBox, SelectCharBack}},
      {"Menu_CreateChar", {CharName, CharNameBack, CharNameNext}},
      {"Menu_CreateChar2", {OriginBack, ChooseVovurize, ChooseEndurion}},
      {"Menu_CreateChar3", {VovurizeClassBack, ClassWarrior, ClassArcher, ClassMonk}},
      {"Menu_CreateChar4", {ClassPossessed, ClassHunter, ClassNecromancer, EndurionClassBack}},
      {"Menu_CreateChar5", {Male, Female, FaceRow + StylePrev, ExtraRow + BlueUp, AppearanceBack, AppearanceDone}},
      {"Menu_CreateAcc", {AccountName, AccountPassword, AccountPassword2, AccountEmail, CreateAccount, AccountBack}},
  };
  for (const auto& shown : cases) {
    SetMenuScreen(shown.screen);
    game::updateMenuElementRange();
    // The elements of all the screens are tried against the range of the one shown; comparing the
    // addresses of the rows tells whether an element is its own.
    for (const auto& c : cases)
      for (const int n : c.elements) {
        const bool inRange = n >= MenuFirstElement && n <= MenuLastElement;
        EXPECT_EQ(inRange, &c == &shown) << shown.screen << " shows " << n << " of " << c.screen;
      }
  }
}

TEST_F(MenuLayout, AnUnknownScreenNameLeavesNothingShownAndKeepsTargetAndTitle) {
  // Shown first so that there is a target of 200 and a title to keep. The names below miss by
  // case, by a trailing blank or by number, since the match is exact; the flags are cleared even
  // when nothing matches.
  SetMenuScreen("Menu_SelectChar");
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

TEST_F(MenuLayout, ThePanelEasesInStepsOf16AndRestsBelowItsTarget) {
  // An upward step is taken only if it does not pass the target, so for 200 the panel stops at 192
  // after 12 steps. Downward steps go on while it is above the target, so for 130 it goes from 272
  // to 128 in 9.
  struct Case {
    int32_t target;
    int frames;
    int32_t rest;
  } cases[] = {{200, 12, 192}, {0, 12, 0}, {250, 15, 240}, {280, 2, 272}, {130, 9, 128}, {130, 0, 128}};
  // Each case starts where the one before it came to rest.
  for (const auto& c : cases) {
    MenuPanelTarget = c.target;
    int frames = 0;
    for (int32_t before = -1; before != MenuPanelHeight; ++frames) {
      before = MenuPanelHeight;
      EaseMenuPanel();
    }
    // The final call, which finds nothing to move, was counted too.
    EXPECT_EQ(frames - 1, c.frames) << c.target;
    EXPECT_EQ(MenuPanelHeight, c.rest) << c.target;
  }
  // Above its target it steps down until it is not above it.
  MenuPanelHeight = 200;
  MenuPanelTarget = 130;
  for (int i = 0; i < 10; ++i) EaseMenuPanel();
  EXPECT_EQ(MenuPanelHeight, 120);
}

TEST_F(MenuLayout, TheCharacterListIsLaidOutFromItsRecordsAtTheMenusOrigin) {
  MenuOffsetX = 7;  // the origin of the moment, not the start-up one
  MenuOffsetY = 5;
  // The first slot lies at 210 + 7, 165 + 5, and the rows are 30 apart. A character's slot ends at
  // 587, where its delete box begins; an empty slot, here a name of one blank, runs on to 617 and
  // gets no box.
  CharacterList[1] = {"Wojo", "Wojownik", 12};
  CharacterList[2] = {" ", "Mag", 3};
  CharacterList[3] = {"Ola", "Mag", 7};
  // The left-over box must go back to zero size, or a click on the empty slot could still hit it.
  game::setElement(menu::FirstDeleteBox + 1, "X", 587, 200, 617, 225);  // a character deleted since
  game::layoutCharacterList(2);
  EXPECT_EQ(GuiElement[menu::FirstCharSlot].Caption, "Wojo (poziom: 12) - Wojownik");
  EXPECT_EQ(rectOf(menu::FirstCharSlot), (Rect{217, 170, 587, 195}));
  EXPECT_EQ(GuiElement[menu::FirstDeleteBox].Caption, "X");
  EXPECT_EQ(rectOf(menu::FirstDeleteBox), (Rect{587, 170, 617, 195}));
  EXPECT_EQ(GuiElement[menu::FirstCharSlot + 1].Caption, "Pusty slot");
  EXPECT_EQ(rectOf(menu::FirstCharSlot + 1), (Rect{217, 200, 617, 225}));
  EXPECT_EQ(rectOf(menu::FirstDeleteBox + 1), (Rect{0, 0, 0, 0}));
  // A list cut short leaves the slots it did not carry as they were.
  EXPECT_EQ(GuiElement[menu::FirstCharSlot + 2].Caption, "");
  game::layoutCharacterList();
  EXPECT_EQ(GuiElement[menu::FirstCharSlot + 2].Caption, "Ola (poziom: 7) - Mag");
  EXPECT_EQ(GuiElement[menu::LastCharSlot].Caption, "Pusty slot");
  // Nine rows of 30 below the first slot: 170 + 270 = 440.
  EXPECT_EQ(rectOf(menu::LastCharSlot), (Rect{217, 440, 617, 465}));
}

TEST_F(MenuLayout, TheCharacterNameScreenIsLaidOutAtTheMenusOriginWithAnEmptyField) {
  GuiElement[menu::CharName].Caption = "stary";
  // X keeps its start value of 100, so the field's corner 460, 285 is 360 + 100 and 280 + 5.
  MenuOffsetY = 5;
  game::layoutCharacterName();
  EXPECT_EQ(GuiElement[menu::CharName].Caption, "");
  EXPECT_EQ(rectOf(menu::CharName), (Rect{460, 285, 680, 310}));
  EXPECT_EQ(GuiElement[menu::CharNameBack].Caption, "Wstecz");
  EXPECT_EQ(rectOf(menu::CharNameBack), (Rect{460, 315, 565, 340}));
  EXPECT_EQ(GuiElement[menu::CharNameNext].Caption, "Dalej");
  EXPECT_EQ(rectOf(menu::CharNameNext), (Rect{570, 315, 680, 340}));
  EXPECT_EQ(rectOf(menu::CharNameLast), (Rect{0, 0, 0, 0}));
}

TEST_F(MenuLayout, ClearingPutsBackTheStartWithTableTitleAndPasswords) {
  InitMenuLayout();
  SetMenuScreen("Menu_CreateAcc");
  // These values differ from the start ones, so that the checks below show a real reset.
  MenuPanelHeight = 128;
  MenuOffsetY = 5;
  ParallaxX3 = -9;
  NewAccountPassword = NewAccountPassword2 = SavedPassword = "tajne";
  ChosenSlot = ChosenClass = 3;
  OriginEndurion = true;
  CharacterList[4] = {"Ola", "Mag", 7};
  ClearMenuLayout();
  for (const auto& screen : game::menuScreens()) EXPECT_FALSE(*screen.flag) << screen.name;
  EXPECT_EQ(MenuTitle, "");
  // GuiX and GuiY go to 0 here, unlike after InitMenuLayout, which leaves them at 113 and 94.
  EXPECT_EQ((std::array{MenuPanelHeight, MenuPanelTarget, MenuOffsetX, MenuOffsetY, GuiX, GuiY, ParallaxX3}),
            (std::array{0, 0, 100, 100, 0, 0, -600}));
  // The joined text is empty only if all three passwords are.
  EXPECT_EQ(NewAccountPassword + NewAccountPassword2 + SavedPassword, "");
  EXPECT_EQ((std::array{ChosenSlot, ChosenClass}), (std::array{0, 0}));
  EXPECT_FALSE(OriginEndurion);
  EXPECT_EQ(CharacterList[4].Name, "");
  EXPECT_EQ(CharacterList[4].Level, 0);
  EXPECT_EQ(GuiElement[menu::LoginButton].Caption, "");
  EXPECT_EQ(rectOf(menu::LoginButton), (Rect{0, 0, 0, 0}));
}

TEST_F(MenuLayout, APointHitsAnElementOnlyStrictlyInside) {
  InitMenuLayout();
  const GuiElementRec& login = GuiElement[3];  // 400, 390 to 650, 415
  // All four edges are excluded. That is also why an element whose left and right are both 100
  // cannot be hit: no x is above 100 and below it at once.
  struct Case {
    float x, y;
    bool hit;
  } cases[] = {{401, 391, true},  {649.5f, 414.5f, true}, {400, 400, false}, {650, 400, false},
               {500, 390, false}, {500, 415, false},      {399, 400, false}};
  for (const auto& c : cases) EXPECT_EQ(game::elementHit(login, c.x, c.y), c.hit) << c.x << "," << c.y;
  // An element never laid out is never hit, not even at its corner.
  EXPECT_FALSE(game::elementHit(GuiElement[5], 100, 100));
  EXPECT_FALSE(game::elementHit(GuiElement[170], 0, 0));
}

}  // namespace
