// The menus before the game: the element table's layout, the eight screens
// with the element range of each, the switch between them and the easing of
// the menu panel's height. The table itself (GuiElement) is in core.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/modTypes.h"
#include "gui/screen_position.h"  // GuiX, GuiY: the in-game windows' origin, which the layout sets

// One slot of the account's character list as "allchars" sends it.
struct CharacterListRec {
  std::string Name;       // as sent; a blank name is a free slot
  std::string ClassName;  // the class's name as the server writes it
  int32_t Level = 0;
  bool operator==(const CharacterListRec&) const = default;
};
inline constexpr int CharacterSlots = 10;

struct MenuLayoutState {
  // One flag per screen; at most one is set.
  bool OnMenuBegin = false;
  bool OnMenuSelectChar = false;
  bool OnMenuCreateChar = false;
  bool OnMenuCreateChar2 = false;
  bool OnMenuCreateChar3 = false;
  bool OnMenuCreateChar4 = false;
  bool OnMenuCreateChar5 = false;
  bool OnMenuCreateAcc = false;
  // Extra height of the menu panel, and the height the current screen wants.
  int32_t MenuPanelHeight = 0;
  int32_t MenuPanelTarget = 0;
  // Origin of the menu layout (also called MenuLeft and MenuTop): x stays 100,
  // y is slid between 5 and 100 by the menu drawing.
  int32_t MenuOffsetX = 100;
  int32_t MenuOffsetY = 100;
  // Element range of the current screen; 0 and 0 when no screen is set.
  int32_t MenuFirstElement = 0;
  int32_t MenuLastElement = 0;
  // Scroll offset of the nearest menu background.
  int32_t ParallaxX3 = -600;
  // The new account's two passwords as typed (the second also called
  // NewAccountPasswordRepeat); their fields show bullets.
  std::string NewAccountPassword;
  std::string NewAccountPassword2;
  // Character creation: the empty slot clicked (1 to 10), the class (1 to 6)
  // and the city (false Vovurize, true Endurion); the menu clicks call them
  // NewCharSlot, NewCharClass and NewCharOrigin.
  int32_t ChosenSlot = 0;
  int32_t ChosenClass = 0;
  bool OriginEndurion = false;
  // Slots 1 to 10 as the last "allchars" left them; the character list is laid out from them.
  std::array<CharacterListRec, CharacterSlots + 1> CharacterList{};
  bool operator==(const MenuLayoutState&) const = default;
};

namespace game {
extern MenuLayoutState menuLayout;
}

inline bool& OnMenuBegin = game::menuLayout.OnMenuBegin;
inline bool& OnMenuSelectChar = game::menuLayout.OnMenuSelectChar;
inline bool& OnMenuCreateChar = game::menuLayout.OnMenuCreateChar;
inline bool& OnMenuCreateChar2 = game::menuLayout.OnMenuCreateChar2;
inline bool& OnMenuCreateChar3 = game::menuLayout.OnMenuCreateChar3;
inline bool& OnMenuCreateChar4 = game::menuLayout.OnMenuCreateChar4;
inline bool& OnMenuCreateChar5 = game::menuLayout.OnMenuCreateChar5;
inline bool& OnMenuCreateAcc = game::menuLayout.OnMenuCreateAcc;
inline int32_t& MenuPanelHeight = game::menuLayout.MenuPanelHeight;
inline int32_t& MenuPanelTarget = game::menuLayout.MenuPanelTarget;
inline int32_t& MenuOffsetX = game::menuLayout.MenuOffsetX;
inline int32_t& MenuOffsetY = game::menuLayout.MenuOffsetY;
inline int32_t& MenuFirstElement = game::menuLayout.MenuFirstElement;
inline int32_t& MenuLastElement = game::menuLayout.MenuLastElement;
inline int32_t& ParallaxX3 = game::menuLayout.ParallaxX3;
inline std::string& NewAccountPassword = game::menuLayout.NewAccountPassword;
inline std::string& NewAccountPassword2 = game::menuLayout.NewAccountPassword2;
inline int32_t& ChosenSlot = game::menuLayout.ChosenSlot;
inline int32_t& ChosenClass = game::menuLayout.ChosenClass;
inline bool& OriginEndurion = game::menuLayout.OriginEndurion;
inline std::array<CharacterListRec, CharacterSlots + 1>& CharacterList = game::menuLayout.CharacterList;

// Fills the table and the origins; once, at start-up. The login name and the
// password bullets already in the login fields stay.
void InitMenuLayout();
// One of the eight screen names ("Menu_Begin" …), compared exactly. Any other
// name leaves no screen set and the panel's target and title as they were.
void SetMenuScreen(const std::string& name);
// One step of the panel height toward its target; once per menu frame.
void EaseMenuPanel();

// Back to the state at program start, with the element table, the login
// password and the title.
void ClearMenuLayout();

namespace game {

struct MenuScreenRec {
  const char* name;
  bool* flag;
  int32_t firstElement;
  int32_t lastElement;
  int32_t panelTarget;
  const char* title;  // UTF-8
};

// The eight screens in their order.
const std::array<MenuScreenRec, 8>& menuScreens();

// MenuFirstElement and MenuLastElement from the screen flags.
void updateMenuElementRange();

// Slots 1 to `count` of CharacterList as the character list's elements at
// the menu's origin of the moment: a used slot with its delete box "X", a
// free one as "Pusty slot" 400 wide and without a delete box. A list cut
// short lays out the slots it carried; the others stay as they were.
void layoutCharacterList(int count = CharacterSlots);
// The server's character list ("allchars"): the selection screen with the
// loading window hidden, and slots 1 to `count` of `carried` taken into
// CharacterList and laid out. A list cut short (count below CharacterSlots)
// says so and goes back to the first screen.
void showCharacterList(const std::array<CharacterListRec, CharacterSlots + 1>& carried, int count);
// The character-name screen's field (emptied), "Wstecz" and "Dalej" at the
// menu's origin of the moment.
void layoutCharacterName();
// The new account was made: its name into the login field, every password
// and new-account field emptied, back to the login screen.
void accountCreated();

// Sets an element's caption and rectangle, as the screens lay them out.
void setElement(int n, const std::string& caption, int32_t left, int32_t top, int32_t right, int32_t bottom);

// Strictly inside: a point on the border misses, an element never laid out is never hit.
bool elementHit(const GuiElementRec& e, float x, float y);

// The elements that take typing, in the order they are edited: the login's
// name and password, the character's name and the new account's name,
// passwords and e-mail. A password field shows bullets and keeps the typed
// text behind them; a field takes a character while it holds at most
// appendWhileAtMost.
struct MenuTextField {
  int element;
  std::string* realText;  // the typed password behind the bullets, or none
  size_t appendWhileAtMost;
};
std::span<const MenuTextField> menuTextFields();
bool isMenuTextField(int element);

}  // namespace game
