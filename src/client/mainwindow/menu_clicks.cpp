/*
 * Finds the menu element under a press, gives it the focus and runs its action, which may change
 * the screen, talk to the server or both. Creating a character spans several screens: the slot,
 * name, class and appearance are left in shared state along the way, and createCharacter gathers
 * them into one request. Entering, deleting and creating a character and logging in all go through
 * ConnectGameServer first and send nothing when it fails. Choosing an existing character clears
 * MenuRunning, which MenuMouseDown returns to its caller.
 */
#include "mainwindow/menu_clicks.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/saved_login.h"
#include "game/appearance.h"
#include "game/menu_drawing.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "tarvolis_settings.h"

namespace frmHalcyra {

namespace {

// Compared with the slot's caption letter for letter, so whatever fills the slots must write a
// free one with exactly this text.
const char* const EmptySlot = "Pusty slot";

// A name the wire cannot carry is refused before it is sent.
void showBadName() { SetMenuStatus(platform::cp("Twoja nazwa może zawierać tylko znaki alfanumeryczne!")); }

GuiElementRec& element(int n) { return GuiElement[static_cast<size_t>(n)]; }

void useOrCreateInSlot(int32_t slot, const std::string& caption) {
  if (caption != EmptySlot) {
    if (!ConnectGameServer()) return;
    SetMenuStatus(platform::cp("Połączony! Wprowadzanie do ") + GameName + "...");
    SendUseChar(slot);
    OnMenuSelectChar = false;
    MenuPanelTarget = 0;
    // With this flag down MenuMouseDown returns false, so the same press goes on to the blocks
    // after the menus.
    MenuRunning = false;
    return;
  }
  if (!ConnectGameServer()) return;
  SendGetClasses();
  ChosenSlot = slot;
}

void deleteInSlot(int32_t slot) {
  const int answer =
      platform::messageBox(platform::cp("Czy na pewno chcesz usunąć tę postać?"), GameName, platform::MbYesNo);
  if (answer != platform::MbYes || !ConnectGameServer()) return;
  SetMenuStatus(platform::cp("Połączony! Usuwanie postaci..."));
  SendDelChar(slot);
}

void createCharacter() {
  const std::string name = platform::trim(element(menu::CharName).Caption);
  if (!name.empty() && ConnectGameServer()) {
    SetMenuStatus(platform::cp("Połączony! Tworzenie postaci..."));
    // Gender goes to 0, class to 1, slot to 2 and appearance byte k to k + 2, so byte 1 lands at 3
    // and the 25 places hold at most 22 such bytes. Without a player record the gender and
    // appearance stay 0.
    std::array<int32_t, 25> numbers{};
    if (PlayerRec* p = core::playerSlot(LocalPlayerIndex)) {
      numbers[0] = p->Gender;
      for (int k = 1; k <= AppearanceBytes; ++k) numbers[static_cast<size_t>(k + 2)] = PlayerAppearanceByte(*p, k);
    }
    numbers[1] = ChosenClass - 1;
    numbers[2] = ChosenSlot;
    if (!SendAddChar(name, numbers)) showBadName();
  }
  SetMenuScreen("Menu_CreateChar2");
}

void toggleSavePassword() {
  SavePasswordOn = !SavePasswordOn;
  IniWrite("CONFIG", "SavePassword", SavePasswordOn ? "1" : "0", ConfigFile());
}

// The action of entry j; true when the whole press handler returns at once.
bool pressEntry(int j) {
  if (j >= menu::FirstCharSlot && j <= menu::LastCharSlot) {
    // Slots count from 1: the second slot's element is FirstCharSlot + 1 and gives 2.
    useOrCreateInSlot(j - menu::FirstCharSlot + 1, element(j).Caption);
    return false;
  }
  if (j >= menu::FirstDeleteBox && j <= menu::LastDeleteBox) {
    deleteInSlot(j - menu::FirstDeleteBox + 1);
    return false;
  }
  if (j >= menu::ClassWarrior && j <= menu::ClassNecromancer) {
    ChosenClass = j - menu::ClassWarrior + 1;
    SetMenuScreen("Menu_CreateChar5");
    RandomizeAppearance();
    return false;
  }
  // This range takes its elements before the switch, so an element with a case below must have a
  // number outside it.
  if (j >= menu::Male && j <= menu::ExtraRow + menu::BlueUp) {
    game::applyAppearanceButton(j);
    return false;
  }
  switch (j) {
    case menu::LoginButton:
      AcceptLogin();
      rememberLogin();
      break;
    case menu::SavePasswordBox: toggleSavePassword(); break;
    case menu::SelectCharBack:
      SetMenuScreen("Menu_Begin");
      CloseGameConnection();
      break;
    case menu::CharNameBack: SetMenuScreen("Menu_SelectChar"); break;
    case menu::CharNameNext:
      // Only Refused stops the press; after TooShort or Sent the loop in MenuMouseDown tests the
      // remaining elements.
      return checkCharacterName(
                 "Nie możesz korzystać z dużych znaków ASCII w nazwie postaci. Proszę spróbować ponownie.") ==
             NameCheck::Refused;
    case menu::OriginBack: SetMenuScreen("Menu_CreateChar"); break;
    case menu::ChooseVovurize:
      SetMenuScreen("Menu_CreateChar3");
      OriginEndurion = false;
      break;
    case menu::ChooseEndurion:
      SetMenuScreen("Menu_CreateChar4");
      OriginEndurion = true;
      break;
    case menu::VovurizeClassBack:
    case menu::EndurionClassBack:
    case menu::AppearanceBack: SetMenuScreen("Menu_CreateChar2"); break;
    case menu::AppearanceDone: createCharacter(); break;
    case menu::CreateAccount: ZalozKonto(); break;
    case menu::AccountBack: SetMenuScreen("Menu_Begin"); break;
    default:  // text fields take the focus only; labels do nothing
      break;
  }
  return false;
}

// The two text links are not elements; their bounds are exclusive too.
bool strictlyInside(float x, float y, float left, float top, float right, float bottom) {
  return x > left && x < right && y > top && y < bottom;
}

}  // namespace

bool MenuMouseDown(float X, float Y) {
  if (OnMenuCreateAcc) {
    RulesLinkHover = false;
    if (strictlyInside(X, Y, 450, 372, 570, 395)) platform::shellOpen(settings::RulesPage);
  }
  if (OnMenuBegin && strictlyInside(X, Y, 400, 420, 500, 445)) SetMenuScreen("Menu_CreateAcc");
  // Read once: a screen change during the loop does not change what this press tests.
  const int first = std::clamp(MenuFirstElement, 0, GuiElementCount - 1);
  // Both ends are held inside the table so that element(j) stays in range; std::clamp needs
  // GuiElementCount to be at least 1.
  const int last = std::clamp(MenuLastElement, 0, GuiElementCount - 1);
  for (int j = first; j <= last; ++j) {
    // Looked up afresh each time: an action lets events run, which may fill the table.
    element(j).Focused = false;
    // The focus is already off here, so a press beside all fields leaves none of them focused.
    if (!game::elementHit(element(j), X, Y)) continue;
    element(j).Focused = true;
    if (pressEntry(j)) return true;
  }
  return MenuRunning;
}

void AcceptLogin() {
  if (!MaxInfoReceived) return;
  const std::string name = element(menu::LoginName).Caption;
  if (name.size() < 3) {
    SetMenuStatus(platform::cp("Twoja nazwa użytkownika musi mieć co najmniej trzy znaki."));
    return;
  }
  if (SavedPassword.size() < 3) {
    SetMenuStatus(platform::cp("Hasło musi mieć co najmniej trzy znaki."));
    return;
  }
  // A false from SendLogin means a refused name; a failed connection skips it and shows no such
  // message.
  if (ConnectGameServer() && !SendLogin(name, SavedPassword)) showBadName();
}

void ZalozKonto() {
  if (NewAccountPassword != NewAccountPassword2) {
    SetMenuStatus(platform::cp("Niepoprawnie wpisane hasło. Wprowadź hasło ponownie"));
    NewAccountPassword.clear();
    NewAccountPassword2.clear();
    // The passwords are kept apart from the captions on screen, so both copies are cleared for the
    // new entry.
    element(menu::AccountPassword).Caption.clear();
    element(menu::AccountPassword2).Caption.clear();
    return;
  }
  if (!SendNewAccount(element(menu::AccountName).Caption, NewAccountPassword, element(menu::AccountEmail).Caption))
    showBadName();
}

NameCheck checkCharacterName(const char* controlCharText) {
  const std::string& caption = element(menu::CharName).Caption;
  if (caption.size() < 3) {
    SetMenuStatus(platform::cp("Proszę wprowadzić minimum 3 znaki."));
    return NameCheck::TooShort;
  }
  // A caption of two spaces and "ab" has four characters and passes the first test, but trims to
  // two and is refused.
  const std::string name = platform::trim(caption);
  if (name.size() < 3) {
    SetMenuStatus(platform::cp("Nazwa postaci musi mieć co najmniej trzy znaki!"));
    return NameCheck::Refused;
  }
  // Through uint8_t a Polish letter's byte, 128 or more, is not taken for a negative number and so
  // for a control character.
  for (const char c : name)
    if (static_cast<uint8_t>(c) < 32) {
      SetMenuStatus(platform::cp(controlCharText));
      element(menu::CharName).Caption.clear();
      return NameCheck::Refused;
    }
  if (!IsAlphaNumeric(name)) {
    SetMenuStatus(platform::cp("Twoja nazwa może zawierać tylko znaki alfanumeryczne!"));
    return NameCheck::Refused;
  }
  SendCheckName(name);
  return NameCheck::Sent;
}

void rememberLogin() {
  if (!SavePasswordOn) return;
  IniWrite("CONFIG", "Account", element(menu::LoginName).Caption, ConfigFile());
  SaveSavedPassword();
}

}  // namespace frmHalcyra
