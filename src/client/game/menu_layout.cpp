/*
 * Places the menu's elements and decides which screen is current. Fixed tables hold the rectangles
 * and the screens; InitMenuLayout copies the rectangles into the shared GuiElement array, and
 * later calls fill in the character list and the name screen. SetMenuScreen turns on one screen
 * flag and sets the panel's target and title, after which the per-frame calls EaseMenuPanel and
 * updateMenuElementRange bring the height and the range of drawn elements into line.
 * InitMenuLayout has to run before the functions that place elements by the menu offsets.
 */
#include "game/menu_layout.h"

#include <algorithm>

#include "core/modGeneral.h"
#include "core/saved_login.h"
#include "game/frmSendGetData.h"
#include "game/menu_requests.h"
#include "gui/screen_position.h"
#include "platform/codepage.h"
#include "platform/text.h"

namespace game {
MenuLayoutState menuLayout;
}

namespace {

// Each row points at its screen's flag and gives the first and last element, both included, so a
// screen's elements must be numbered without a gap.
const std::array<game::MenuScreenRec, 8> Screens = {{
    {"Menu_Begin", &OnMenuBegin, menu::LoginName, menu::LoginLast, 0, "      Logowanie"},
    {"Menu_SelectChar", &OnMenuSelectChar, menu::FirstCharSlot, menu::SelectCharBack, 200, "Wybierz postać"},
    {"Menu_CreateChar", &OnMenuCreateChar, menu::CharName, menu::CharNameLast, 0, "Nadanie nazwy postaci"},
    {"Menu_CreateChar2", &OnMenuCreateChar2, menu::OriginBack, menu::ChooseEndurion, 250, "Wybór miasta"},
    {"Menu_CreateChar3", &OnMenuCreateChar3, menu::VovurizeClassBack, menu::ClassMonk, 250, "Profesja postaci"},
    {"Menu_CreateChar4", &OnMenuCreateChar4, menu::ClassPossessed, menu::EndurionClassBack, 250, "Profesja postaci"},
    {"Menu_CreateChar5", &OnMenuCreateChar5, menu::Male, menu::AppearanceLast, 280, "Wygląd postaci"},
    {"Menu_CreateAcc", &OnMenuCreateAcc, menu::AccountName, menu::AccountLast, 130, "Tworzenie nowego konta"},
}};

// An empty caption clears the element's text, unlike nullptr.
struct LayoutRow {
  int n;
  const char* caption;  // UTF-8; nullptr keeps the caption (the login fields)
  int32_t left, top, right, bottom;
};

// Design coordinates; the menu offsets are added afterwards.
constexpr LayoutRow MenuRows[] = {
    {menu::LoginName, nullptr, 300, 230, 550, 255},
    {menu::LoginPassword, nullptr, 300, 260, 550, 285},
    {menu::LoginButton, "Zaloguj", 300, 290, 550, 315},
    {menu::SavePasswordBox, "", 520, 320, 550, 345},
    {menu::SelectCharBack, "Wróć", 285, 371, 535, 396},
    {menu::OriginBack, "Wstecz", 285, 411, 535, 436},
    {menu::ChooseVovurize, "Wybieram Vovurize", 285, 351, 535, 376},
    {menu::ChooseEndurion, "Wybieram Endurion", 285, 381, 535, 406},
    {menu::VovurizeClassBack, "Wstecz", 285, 406, 535, 431},
    {menu::ClassWarrior, "Wybieram Wojownika", 285, 316, 535, 341},
    {menu::ClassArcher, "Wybieram Łucznika", 285, 346, 535, 371},
    {menu::ClassMonk, "Wybieram Mnicha", 285, 376, 535, 401},
    {menu::ClassPossessed, "Wybieram Opętańca", 285, 316, 535, 341},
    {menu::ClassHunter, "Wybieram Łowcę", 285, 346, 535, 371},
    {menu::ClassNecromancer, "Wybieram Nekromantę", 285, 376, 535, 401},
    {menu::EndurionClassBack, "Wstecz", 285, 406, 535, 431},
    {menu::Male, "Mężczyzna", 230, 95, 400, 120},
    {menu::Female, "Kobieta", 410, 95, 580, 120},
    {menu::AppearanceBack, "Wstecz", 230, 435, 400, 460},
    {menu::AppearanceDone, "Gotowe", 410, 435, 580, 460},
};

// The appearance grid: a row's first element and top.
struct GridRow {
  const char* caption;
  int first;
  int32_t top;
};
constexpr GridRow AppearanceRows[] = {
    {"Twarz", menu::FaceRow, 225},    {"Włosy", menu::HairRow, 255}, {"Oczy", menu::EyesRow, 285},
    {"Usta", menu::MouthRow, 315},    {"Brwi", menu::BrowsRow, 345}, {"Nos", menu::NoseRow, 375},
    {"Dodatki", menu::ExtraRow, 405},
};
// The nine cells of a grid row: caption, style "<" ">", then the red, green and blue "-" "+".
struct GridCell {
  const char* caption;  // nullptr: the row's caption
  int32_t left, right;
};
// The gaps of 10 pixels between "-" and "+" are where drawAppearance puts its colour bars.
constexpr GridCell AppearanceCells[menu::RowCells] = {
    {nullptr, 230, 350}, {"<", 350, 375}, {">", 375, 400}, {"-", 410, 430}, {"+", 440, 460},
    {"-", 470, 490},     {"+", 500, 520}, {"-", 530, 550}, {"+", 560, 580},
};

// Screen coordinates, 200 x 25 each.
constexpr LayoutRow AccountRows[] = {
    {menu::AccountName, "", 510, 200, 710, 225},
    {menu::AccountPassword, "", 510, 230, 710, 255},
    {menu::AccountPassword2, "", 510, 260, 710, 285},
    {menu::AccountEmail, "", 510, 290, 710, 315},
    {menu::CreateAccount, "Utwórz to konto!", 410, 400, 610, 425},
    {menu::AccountBack, "Wróć", 410, 430, 610, 455},
};

void place(const LayoutRow& row) {
  GuiElementRec& e = GuiElement[static_cast<size_t>(row.n)];
  if (row.caption) e.Caption = platform::cp(row.caption);
  e.Left = row.left;
  e.Top = row.top;
  e.Right = row.right;
  e.Bottom = row.bottom;
}

}  // namespace

void InitMenuLayout() {
  MenuOffsetY = 100;
  MenuOffsetX = 100;
  gui::placeWindowOrigin(113, 94);
  // The two near layers share one image; this start keeps them from lying in step when the other
  // begins at 0.
  ParallaxX3 = -600;

  for (const LayoutRow& row : MenuRows) place(row);
  for (const GridRow& row : AppearanceRows) {
    for (int c = 0; c < menu::RowCells; ++c) {
      const GridCell& cell = AppearanceCells[c];
      // A row's nine elements are numbered in a run: cell 3 of the hair row is menu::HairRow + 3,
      // at 410 to 430 before the offset.
      place({row.first + c, cell.caption ? cell.caption : row.caption, cell.left, row.top, cell.right, row.top + 25});
    }
  }
  // Elements the layout leaves empty get the offsets too and become the empty rectangle at (100, 100).
  for (int n = menu::LoginName; n < menu::AccountName; ++n) {
    // The offset is added to whatever is there. Table elements have just been set afresh, but the
    // others would move by another 100 if this ran again without ClearMenuLayout.
    GuiElementRec& e = GuiElement[static_cast<size_t>(n)];
    e.Left += MenuOffsetX;
    e.Right += MenuOffsetX;
    e.Top += MenuOffsetY;
    e.Bottom += MenuOffsetY;
  }
  // These are screen coordinates already, so they are left out of the loop above, which stops
  // before menu::AccountName.
  for (const LayoutRow& row : AccountRows) place(row);
}

// An unknown name turns all screens off and leaves panel target and title as they were.
void SetMenuScreen(const std::string& name) {
  for (const auto& screen : Screens) *screen.flag = false;
  for (const auto& screen : Screens) {
    if (name != screen.name) continue;
    *screen.flag = true;
    MenuPanelTarget = screen.panelTarget;
    MenuTitle = platform::cp(screen.title);
    return;
  }
}

// Both tests run in one call, so a step past the target is taken back at once: with target 200 the
// height goes from 192 to 208 and back to 192, and rests there. Callers must allow for up to 15
// missing.
void EaseMenuPanel() {
  if (MenuPanelHeight < MenuPanelTarget) MenuPanelHeight += 16;
  if (MenuPanelHeight > MenuPanelTarget) MenuPanelHeight -= 16;
}

void ClearMenuLayout() {
  game::menuLayout = {};
  // The in-game windows' origin is the layout's, though gui holds it.
  gui::placeWindowOrigin(0, 0);
  GuiElement.fill(GuiElementRec{});
  SavedPassword.clear();
  // Declared in core, since Main gives it its first text.
  MenuTitle.clear();
}

namespace game {

const std::array<MenuScreenRec, 8>& menuScreens() { return Screens; }

// With no flag set the range is 0 to 0, which still names element 0. If several were set, the last
// in the table would win.
void updateMenuElementRange() {
  MenuFirstElement = 0;
  MenuLastElement = 0;
  for (const auto& screen : Screens) {
    if (!*screen.flag) continue;
    MenuFirstElement = screen.firstElement;
    MenuLastElement = screen.lastElement;
  }
}

// Slots count from 1, and a count above CharacterSlots is cut. Slot 1 spans 170 to 195 and slot 2
// 200 to 225; only the horizontal offset is added.
void layoutCharacterList(int count) {
  for (int s = 1; s <= std::min(count, CharacterSlots); ++s) {
    const CharacterListRec& c = CharacterList[static_cast<size_t>(s)];
    const int32_t top = 30 * s + 140;
    const int32_t bottom = 30 * s + 165;
    const int slot = menu::FirstCharSlot + s - 1;
    const int deleteBox = menu::FirstDeleteBox + s - 1;
    // An empty slot takes the full width to 610, while a used one stops at 580 to leave room for
    // its "X".
    if (platform::trim(c.Name).empty()) {
      setElement(slot, "Pusty slot", MenuOffsetX + 210, top, MenuOffsetX + 610, bottom);
      // A character deleted from this slot must not leave its "X" behind.
      setElement(deleteBox, "", 0, 0, 0, 0);
    } else {
      setElement(slot, c.Name + " (poziom: " + platform::str(static_cast<long long>(c.Level)) + ") - " + c.ClassName,
                 MenuOffsetX + 210, top, MenuOffsetX + 580, bottom);
      setElement(deleteBox, "X", MenuOffsetX + 580, top, MenuOffsetX + 610, bottom);
    }
  }
}

void showCharacterList(const std::array<CharacterListRec, CharacterSlots + 1>& carried, int count) {
  SetMenuScreen("Menu_SelectChar");
  frmSendGetData::Hide();
  for (int i = 1; i <= std::min(count, CharacterSlots); ++i)
    CharacterList[static_cast<size_t>(i)] = carried[static_cast<size_t>(i)];
  layoutCharacterList(count);
  // A short list counts as a failure and leads back to the login screen with an error.
  if (count >= CharacterSlots) return;
  // The slots read so far keep their new captions.
  SetMenuStatus(platform::cp("Błąd: Listowanie postaci."));
  SetMenuScreen("Menu_Begin");
}

// Uses the offsets of the moment and clears the name; the rectangles do not follow a later slide.
void layoutCharacterName() {
  const int32_t ox = MenuOffsetX, oy = MenuOffsetY;
  setElement(menu::CharName, "", ox + 360, oy + 280, ox + 580, oy + 305);
  setElement(menu::CharNameBack, "Wstecz", ox + 360, oy + 310, ox + 465, oy + 335);
  setElement(menu::CharNameNext, "Dalej", ox + 470, oy + 310, ox + 580, oy + 335);
}

void accountCreated() {
  // The name must be copied before the loop below clears the account fields.
  GuiElement[menu::LoginName].Caption = GuiElement[menu::AccountName].Caption;
  GuiElement[menu::LoginPassword].Caption.clear();
  SavedPassword.clear();
  for (int n = menu::AccountName; n <= menu::AccountEmail; ++n) GuiElement[static_cast<size_t>(n)].Caption.clear();
  NewAccountPassword.clear();
  NewAccountPassword2.clear();
  SetMenuScreen("Menu_Begin");
}

// Takes the caption as it is, without conversion, and leaves focus and hover state alone.
void setElement(int n, const std::string& caption, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  GuiElementRec& e = GuiElement[static_cast<size_t>(n)];
  e.Caption = caption;
  e.Left = left;
  e.Top = top;
  e.Right = right;
  e.Bottom = bottom;
}

// The edges do not count, so an empty rectangle is never hit, and neither is the line shared by a
// slot and its "X".
bool elementHit(const GuiElementRec& e, float x, float y) {
  return x > e.Left && x < e.Right && y > e.Top && y < e.Bottom;
}

std::span<const MenuTextField> menuTextFields() {
  // Static, because the returned span refers to this array after the call.
  static const MenuTextField fields[] = {
      {menu::LoginName, nullptr, 20},
      {menu::LoginPassword, &SavedPassword, 20},
      {menu::CharName, nullptr, 20},
      {menu::AccountName, nullptr, 20},
      {menu::AccountPassword, &NewAccountPassword, 20},
      {menu::AccountPassword2, &NewAccountPassword2, 20},
      {menu::AccountEmail, nullptr, 100},
  };
  return fields;
}

// drawElement uses this to show the end of a long caption, so a new table entry gets that too.
bool isMenuTextField(int element) {
  return std::ranges::any_of(menuTextFields(), [&](const MenuTextField& f) { return f.element == element; });
}

}  // namespace game
