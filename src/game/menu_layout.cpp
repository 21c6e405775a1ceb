/*
 * Lays out the clickable elements of the menus and switches between the screens that use them.
 * InitMenuLayout fills GuiElement from the constant tables, and SetMenuScreen then raises one
 * screen flag and sets the panel's target and title. The element range is not part of that switch:
 * updateMenuElementRange derives it from the flags, and EaseMenuPanel moves the height step by
 * step. All of this is shared global state, which ClearMenuLayout puts back.
 */
#include "game/menu_layout.h"

#include "core/modGeneral.h"
#include "core/saved_login.h"
#include "platform/codepage.h"

bool OnMenuBegin = false;
bool OnMenuSelectChar = false;
bool OnMenuCreateChar = false;
bool OnMenuCreateChar2 = false;
bool OnMenuCreateChar3 = false;
bool OnMenuCreateChar4 = false;
bool OnMenuCreateChar5 = false;
bool OnMenuCreateAcc = false;
int32_t MenuPanelHeight = 0;
int32_t MenuPanelTarget = 0;
int32_t MenuOffsetX = 100;
int32_t MenuOffsetY = 100;
int32_t MenuFirstElement = 0;
int32_t MenuLastElement = 0;
int32_t GuiX = 0;
int32_t GuiY = 0;
int32_t ParallaxX3 = -600;
std::string NewAccountPassword;
std::string NewAccountPassword2;
int32_t ChosenSlot = 0;
int32_t ChosenClass = 0;
bool OriginEndurion = false;

namespace {

// Each row points at its screen's flag, so the switch, the range and the reset walk this one
// table. Its numbers are first element, last element and panel target; the ranges do not overlap.
const std::array<game::MenuScreenRec, 8> Screens = {{
    {"Menu_Begin", &OnMenuBegin, 1, 10, 0, "      Logowanie"},
    {"Menu_SelectChar", &OnMenuSelectChar, 11, 31, 200, "Wybierz postać"},
    {"Menu_CreateChar", &OnMenuCreateChar, 32, 35, 0, "Nadanie nazwy postaci"},
    {"Menu_CreateChar2", &OnMenuCreateChar2, 36, 38, 250, "Wybór miasta"},
    {"Menu_CreateChar3", &OnMenuCreateChar3, 39, 42, 250, "Profesja postaci"},
    {"Menu_CreateChar4", &OnMenuCreateChar4, 43, 46, 250, "Profesja postaci"},
    {"Menu_CreateChar5", &OnMenuCreateChar5, 47, 150, 280, "Wygląd postaci"},
    {"Menu_CreateAcc", &OnMenuCreateAcc, 151, 170, 130, "Tworzenie nowego konta"},
}};

struct LayoutRow {
  int n;
  const char* caption;  // UTF-8; nullptr keeps the caption (the login fields)
  int32_t left, top, right, bottom;
};

// Design coordinates; the menu offsets are added afterwards.
constexpr LayoutRow MenuRows[] = {
    {1, nullptr, 300, 230, 550, 255},
    {2, nullptr, 300, 260, 550, 285},
    {3, "Zaloguj", 300, 290, 550, 315},
    {4, "", 520, 320, 550, 345},
    {31, "Wróć", 285, 371, 535, 396},
    {36, "Wstecz", 285, 411, 535, 436},
    {37, "Wybieram Vovurize", 285, 351, 535, 376},
    {38, "Wybieram Endurion", 285, 381, 535, 406},
    {39, "Wstecz", 285, 406, 535, 431},
    {40, "Wybieram Wojownika", 285, 316, 535, 341},
    {41, "Wybieram Łucznika", 285, 346, 535, 371},
    {42, "Wybieram Mnicha", 285, 376, 535, 401},
    {43, "Wybieram Opętańca", 285, 316, 535, 341},
    {44, "Wybieram Łowcę", 285, 346, 535, 371},
    {45, "Wybieram Nekromantę", 285, 376, 535, 401},
    {46, "Wstecz", 285, 406, 535, 431},
    {47, "Mężczyzna", 230, 95, 400, 120},
    {48, "Kobieta", 410, 95, 580, 120},
    {128, "Wstecz", 230, 435, 400, 460},
    {129, "Gotowe", 410, 435, 580, 460},
};

// The appearance grid: a row's first element and top.
struct GridRow {
  const char* caption;
  int first;
  int32_t top;
};
constexpr GridRow AppearanceRows[] = {
    {"Twarz", 49, 225}, {"Włosy", 59, 255}, {"Oczy", 79, 285},     {"Usta", 89, 315},
    {"Brwi", 99, 345},  {"Nos", 109, 375},  {"Dodatki", 119, 405},
};
// The nine cells of a grid row: caption, style "<" ">", then the red, green and blue "-" "+".
struct GridCell {
  const char* caption;  // nullptr: the row's caption
  int32_t left, right;
};
// Order matters: a cell's index is added to the row's first element to give the element number.
constexpr GridCell AppearanceCells[] = {
    {nullptr, 230, 350}, {"<", 350, 375}, {">", 375, 400}, {"-", 410, 430}, {"+", 440, 460},
    {"-", 470, 490},     {"+", 500, 520}, {"-", 530, 550}, {"+", 560, 580},
};

// Screen coordinates, 200 x 25 each.
constexpr LayoutRow AccountRows[] = {
    {151, "", 510, 200, 710, 225},
    {152, "", 510, 230, 710, 255},
    {153, "", 510, 260, 710, 285},
    {154, "", 510, 290, 710, 315},
    {155, "Utwórz to konto!", 410, 400, 610, 425},
    {156, "Wróć", 410, 430, 610, 455},
};

// Overwrites the whole rectangle, but a null caption leaves the text alone, while an empty one
// clears it. Captions are converted from UTF-8 here.
void place(const LayoutRow& row) {
  GuiElementRec& e = GuiElement[static_cast<size_t>(row.n)];
  if (row.caption) e.Caption = platform::cp(row.caption);
  e.Left = row.left;
  e.Top = row.top;
  e.Right = row.right;
  e.Bottom = row.bottom;
}

}  // namespace

// The offsets are added to what the table already holds, so a second call without clearing would
// shift the elements that have no row once more.
void InitMenuLayout() {
  MenuOffsetY = 100;
  MenuOffsetX = 100;
  GuiX = 113;
  GuiY = 94;
  ParallaxX3 = -600;

  for (const LayoutRow& row : MenuRows) place(row);
  for (const GridRow& row : AppearanceRows) {
    for (int c = 0; c < 9; ++c) {
      const GridCell& cell = AppearanceCells[c];
      // For the row "Oczy" (first 79, top 285), cell 3 is element 82, the red "-" from x 410 to
      // 430 and y 285 to 310; the offsets later move it to 510 to 530 and 385 to 410.
      place({row.first + c, cell.caption ? cell.caption : row.caption, cell.left, row.top, cell.right, row.top + 25});
    }
  }
  // Elements the layout leaves empty get the offsets too and become the empty rectangle at (100, 100).
  for (int n = 1; n <= 150; ++n) {
    GuiElementRec& e = GuiElement[static_cast<size_t>(n)];
    e.Left += MenuOffsetX;
    e.Right += MenuOffsetX;
    e.Top += MenuOffsetY;
    e.Bottom += MenuOffsetY;
  }
  // Placed after the offset loop, and numbered above its end at 150, because these rows are
  // already in screen coordinates.
  for (const LayoutRow& row : AccountRows) place(row);
}

void SetMenuScreen(const std::string& name) {
  // All flags drop before the name is looked up, which keeps at most one set and leaves none for
  // an unknown name.
  for (const auto& screen : Screens) *screen.flag = false;
  for (const auto& screen : Screens) {
    if (name != screen.name) continue;
    *screen.flag = true;
    // Only the target changes; the visible height follows through EaseMenuPanel.
    MenuPanelTarget = screen.panelTarget;
    MenuTitle = platform::cp(screen.title);
    return;
  }
}

// Both tests run in one call, so a step up that overshoots is taken back at once. With target 200
// the height climbs from 0 to 192; the next call goes to 208 and back to 192, where it rests.
// Starting from 0, the height thus settles on the largest multiple of 16 not above the target, and
// does not swing from frame to frame.
void EaseMenuPanel() {
  if (MenuPanelHeight < MenuPanelTarget) MenuPanelHeight += 16;
  if (MenuPanelHeight > MenuPanelTarget) MenuPanelHeight -= 16;
}

// Empties the element table too, so InitMenuLayout has to run again before a menu can be used; it
// also sets GuiX and GuiY again. MenuTitle is left as it was.
void ClearMenuLayout() {
  GuiElement.fill(GuiElementRec{});
  for (const auto& screen : Screens) *screen.flag = false;
  MenuPanelHeight = MenuPanelTarget = 0;
  MenuOffsetX = MenuOffsetY = 100;
  MenuFirstElement = MenuLastElement = 0;
  GuiX = GuiY = 0;
  ParallaxX3 = -600;
  SavedPassword.clear();
  NewAccountPassword.clear();
  NewAccountPassword2.clear();
  ChosenSlot = ChosenClass = 0;
  OriginEndurion = false;
}

namespace game {

const std::array<MenuScreenRec, 8>& menuScreens() { return Screens; }

void updateMenuElementRange() {
  // Zeroed first, so that the range is 0 and 0 when no flag is set.
  MenuFirstElement = 0;
  MenuLastElement = 0;
  for (const auto& screen : Screens) {
    if (!*screen.flag) continue;
    MenuFirstElement = screen.firstElement;
    MenuLastElement = screen.lastElement;
  }
}

// Stores the caption as given, without the conversion that place() does, and uses n as an index
// unchecked.
void setElement(int n, const std::string& caption, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  GuiElementRec& e = GuiElement[static_cast<size_t>(n)];
  e.Caption = caption;
  e.Left = left;
  e.Top = top;
  e.Right = right;
  e.Bottom = bottom;
}

// Element 3 spans x 400 to 650 after the offsets: 400 misses, 401 can hit.
bool elementHit(const GuiElementRec& e, float x, float y) {
  return x > e.Left && x < e.Right && y > e.Top && y < e.Bottom;
}

}  // namespace game
