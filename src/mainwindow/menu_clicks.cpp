/*
 * Turns a press on a menu screen into the action of the entry under it. MenuMouseDown walks the
 * current screen's range of GuiElement, moves the focus and hands each hit to pressEntry, which
 * picks the action by entry number alone, so the numbers here must match the table's layout.
 * Character creation is spread over several presses: the slot, origin and class wait in the
 * NewChar variables and the looks in the local player's record, until createCharacter sends them
 * together. Actions that need the server connect first and give up quietly when that fails.
 */
#include "mainwindow/menu_clicks.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "dispatch/game_limits.h"
#include "game/game_seams.h"
#include "game/menu_drawing.h"
#include "game/menu_layout.h"
#include "game/menu_screens_pending.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "tarvolis_settings.h"

// Slots count from 1, so 0 means that none was picked yet.
int32_t NewCharSlot = 0;
bool NewCharOrigin = false;
// The class counted from 1 (entry 40 gives 1, entry 45 gives 6); createCharacter sends it one
// lower.
uint8_t NewCharClass = 0;

namespace frmHalcyra {

namespace {

// Compared with the slot's caption to tell a free slot from a character, so the two texts must
// stay identical.
const char* const EmptySlot = "Pusty slot";

// A name the wire cannot carry is refused before it is sent.
void showBadName() { SetMenuStatus(platform::cp("Twoja nazwa może zawierać tylko znaki alfanumeryczne!")); }

// No bounds check: callers pass a fixed entry number or one clamped to the table.
GuiElementRec& element(int n) { return GuiElement[static_cast<size_t>(n)]; }

// Null while the index names no record, which callers must test for. The pointer leads into Player
// itself, so writes through it change the record.
PlayerRec* localPlayer() {
  if (LocalPlayerIndex < 0 || static_cast<size_t>(LocalPlayerIndex) >= Player.size()) return nullptr;
  return &Player[static_cast<size_t>(LocalPlayerIndex)];
}

// One "<"/">" or "-"/"+" pair of the appearance screen: the lower entry
// steps down while the value is above its floor, the next one up while it is
// below its ceiling. The skin bounds follow the chosen city.
struct Bound {
  // When set, it wins over value and is read at every press, so a limit that changes later still
  // holds; when null, value is a fixed limit.
  const uint8_t* variable;
  int value;
  int get() const { return variable ? *variable : value; }
};
struct LooksStep {
  int lower;
  // A pointer to member, so that several rows can step the same byte: 52, 102 and 112 all change
  // SkinR.
  uint8_t PlayerRec::*field;
  int step;
  Bound floor;
  Bound ceiling;
};

const Bound SkinFloor{&SkinToneMin, 0};
const Bound SkinCeiling{&SkinToneMax, 0};
const Bound ColourFloor{nullptr, 10};
const Bound ColourCeiling{nullptr, 230};
constexpr Bound style(int n) { return Bound{nullptr, n}; }

// The rows "Twarz", "Włosy", "Oczy", "Usta", "Brwi", "Nos" and "Dodatki";
// eyebrows and nose have no colour of their own and step the skin.
const LooksStep LooksSteps[] = {
    {50, &PlayerRec::FaceShape, 1, style(0), style(4)},
    {52, &PlayerRec::SkinR, 10, SkinFloor, SkinCeiling},
    {54, &PlayerRec::SkinG, 10, SkinFloor, SkinCeiling},
    {56, &PlayerRec::SkinB, 10, SkinFloor, SkinCeiling},
    {60, &PlayerRec::HairStyle, 1, style(0), style(8)},
    {62, &PlayerRec::HairR, 10, ColourFloor, ColourCeiling},
    {64, &PlayerRec::HairG, 10, ColourFloor, ColourCeiling},
    {66, &PlayerRec::HairB, 10, ColourFloor, ColourCeiling},
    {80, &PlayerRec::EyeStyle, 1, style(0), style(8)},
    {82, &PlayerRec::EyeR, 10, ColourFloor, ColourCeiling},
    {84, &PlayerRec::EyeG, 10, ColourFloor, ColourCeiling},
    {86, &PlayerRec::EyeB, 10, ColourFloor, ColourCeiling},
    {90, &PlayerRec::MouthStyle, 1, style(0), style(9)},
    {92, &PlayerRec::MouthR, 10, ColourFloor, ColourCeiling},
    {94, &PlayerRec::MouthG, 10, ColourFloor, ColourCeiling},
    {96, &PlayerRec::MouthB, 10, ColourFloor, ColourCeiling},
    {100, &PlayerRec::BrowStyle, 1, style(0), style(9)},
    {102, &PlayerRec::SkinR, 10, SkinFloor, SkinCeiling},
    {104, &PlayerRec::SkinG, 10, SkinFloor, SkinCeiling},
    {106, &PlayerRec::SkinB, 10, SkinFloor, SkinCeiling},
    {110, &PlayerRec::NoseStyle, 1, style(0), style(5)},
    {112, &PlayerRec::SkinR, 10, SkinFloor, SkinCeiling},
    {114, &PlayerRec::SkinG, 10, SkinFloor, SkinCeiling},
    {116, &PlayerRec::SkinB, 10, SkinFloor, SkinCeiling},
    {120, &PlayerRec::ExtraStyle, 1, style(0), style(18)},
    {122, &PlayerRec::ExtraR, 10, ColourFloor, ColourCeiling},
    {124, &PlayerRec::ExtraG, 10, ColourFloor, ColourCeiling},
    {126, &PlayerRec::ExtraB, 10, ColourFloor, ColourCeiling},
};

// Entry 53 belongs to the row with lower 52 and raises SkinR by 10. A number that no row covers,
// such as 70, changes nothing.
void stepLooks(int j) {
  PlayerRec* p = localPlayer();
  if (!p) return;
  for (const LooksStep& s : LooksSteps) {
    if (j != s.lower && j != s.lower + 1) continue;
    uint8_t& value = p->*s.field;
    // The limit is tested before the step: a colour of 20 goes down to 10 and then stays there.
    if (j == s.lower && value > s.floor.get()) value = static_cast<uint8_t>(value - s.step);
    if (j == s.lower + 1 && value < s.ceiling.get()) value = static_cast<uint8_t>(value + s.step);
    return;
  }
}

// An occupied slot enters the game; a free one starts a new character.
void useOrCreateInSlot(int32_t slot, const std::string& caption) {
  if (caption != EmptySlot) {
    if (!ConnectGameServer()) return;
    SetMenuStatus(platform::cp("Połączony! Wprowadzanie do ") + GameName + "...");
    SendUseChar(slot);
    OnMenuSelectChar = false;
    MenuPanelTarget = 0;
    // Makes MenuMouseDown return false, which lets this press through to the blocks after the
    // menu.
    MenuRunning = false;
    return;
  }
  if (!ConnectGameServer()) return;
  SendGetClasses();
  // Kept for createCharacter, which runs some presses later; a failed connection leaves the
  // earlier slot in place.
  NewCharSlot = slot;
}

void deleteInSlot(int32_t slot) {
  // Asked before connecting, so that a No costs no connection.
  const int answer =
      platform::messageBox(platform::cp("Czy na pewno chcesz usunąć tę postać?"), GameName, platform::MbYesNo);
  if (answer != platform::MbYes || !ConnectGameServer()) return;
  SetMenuStatus(platform::cp("Połączony! Usuwanie postaci..."));
  SendDelChar(slot);
}

void createCharacter() {
  const std::string name = platform::trim(element(32).Caption);
  if (!name.empty() && ConnectGameServer()) {
    SetMenuStatus(platform::cp("Połączony! Tworzenie postaci..."));
    // The layout sent: 0 gender, 1 class, 2 slot, and from 3 on the appearance bytes, byte k at k
    // + 2. The array has room for 22 of those. Without a local player, gender and looks stay 0.
    std::array<int32_t, 25> numbers{};
    if (PlayerRec* p = localPlayer()) {
      numbers[0] = p->Gender;
      for (int k = 1; k <= AppearanceBytes; ++k) numbers[static_cast<size_t>(k + 2)] = PlayerAppearanceByte(*p, k);
    }
    numbers[1] = NewCharClass - 1;
    numbers[2] = NewCharSlot;
    if (!SendAddChar(name, numbers)) showBadName();
  }
  // Reached in every case, also after an empty name or a failed connection.
  SetMenuScreen("Menu_CreateChar2");
}

// Written to the settings at once; rememberLogin reads the flag at the next login.
void toggleSavePassword() {
  SavePasswordOn = !SavePasswordOn;
  IniWrite("CONFIG", "SavePassword", SavePasswordOn ? "1" : "0", ConfigFile());
}

void setGender(uint8_t gender) {
  if (PlayerRec* p = localPlayer()) p->Gender = gender;
  RandomizeAppearance();
}

// The action of entry j; true when the whole press handler returns at once.
bool pressEntry(int j) {
  // The number blocks come before the single entries: 11 to 20 are slots 1 to 10, and 21 to 30
  // delete from the same slots.
  if (j >= 11 && j <= 20) {
    useOrCreateInSlot(j - 10, element(j).Caption);
    return false;
  }
  if (j >= 21 && j <= 30) {
    deleteInSlot(j - 20);
    return false;
  }
  if (j >= 40 && j <= 45) {
    NewCharClass = static_cast<uint8_t>(j - 39);
    SetMenuScreen("Menu_CreateChar5");
    RandomizeAppearance();
    return false;
  }
  if (j >= 50 && j <= 127) {
    stepLooks(j);
    return false;
  }
  switch (j) {
    case 3:
      AcceptLogin();
      // Runs whether or not AcceptLogin sent anything, and does its own check of the save option.
      rememberLogin();
      break;
    case 4: toggleSavePassword(); break;
    case 31:
      SetMenuScreen("Menu_Begin");
      CloseGameConnection();
      break;
    case 33: SetMenuScreen("Menu_SelectChar"); break;
    // Only Refused stops the press; TooShort and Sent let the loop go on to the remaining entries.
    case 34:
      return checkCharacterName(
                 "Nie możesz korzystać z dużych znaków ASCII w nazwie postaci. Proszę spróbować ponownie.") ==
             NameCheck::Refused;
    case 36: SetMenuScreen("Menu_CreateChar"); break;
    case 37:
      SetMenuScreen("Menu_CreateChar3");
      NewCharOrigin = false;
      break;
    case 38:
      SetMenuScreen("Menu_CreateChar4");
      NewCharOrigin = true;
      break;
    case 39:
    case 46:
    case 128: SetMenuScreen("Menu_CreateChar2"); break;
    case 47: setGender(1); break;
    case 48: setGender(0); break;
    case 129: createCharacter(); break;
    case 155: ZalozKonto(); break;
    case 156: SetMenuScreen("Menu_Begin"); break;
    default:  // text fields take the focus only; labels do nothing
      break;
  }
  return false;
}

// Edges do not count: with left at 400, an x of 400 misses and 400.5 hits.
bool strictlyInside(float x, float y, float left, float top, float right, float bottom) {
  return x > left && x < right && y > top && y < bottom;
}

}  // namespace

bool MenuMouseDown(float X, float Y) {
  // Tested before the Begin screen's button, so the press that opens the account screen cannot
  // also hit the link there.
  if (OnMenuCreateAcc) {
    RulesLinkHover = false;
    if (strictlyInside(X, Y, 450, 372, 570, 395)) platform::shellOpen(settings::RulesPage);
  }
  if (OnMenuBegin && strictlyInside(X, Y, 400, 420, 500, 445)) SetMenuScreen("Menu_CreateAcc");
  // Read once: a screen change during the loop does not change what this press tests.
  const int first = std::clamp(MenuFirstElement, 0, GuiElementCount - 1);
  // Both ends are clamped because element() does not check its index; a last entry below the first
  // makes the loop empty.
  const int last = std::clamp(MenuLastElement, 0, GuiElementCount - 1);
  for (int j = first; j <= last; ++j) {
    // Looked up afresh each time: an action lets events run, which may fill the table.
    element(j).Focused = false;
    const GuiElementRec& e = element(j);
    if (!strictlyInside(X, Y, static_cast<float>(e.Left), static_cast<float>(e.Top), static_cast<float>(e.Right),
                        static_cast<float>(e.Bottom)))
      continue;
    // The loop does not stop at a hit, so where entries overlap each one takes the focus and acts,
    // in rising order.
    element(j).Focused = true;
    if (pressEntry(j)) return true;
  }
  return MenuRunning;
}

// Does nothing, without a message, until MaxInfoReceived is set. The password comes from
// SavedPassword, not from a caption.
void AcceptLogin() {
  if (!MaxInfoReceived) return;
  const std::string name = element(1).Caption;
  if (name.size() < 3) {
    SetMenuStatus(platform::cp("Twoja nazwa użytkownika musi mieć co najmniej trzy znaki."));
    return;
  }
  if (SavedPassword.size() < 3) {
    SetMenuStatus(platform::cp("Hasło musi mieć co najmniej trzy znaki."));
    return;
  }
  // The message belongs to a failed send only; a failed connection skips both.
  if (ConnectGameServer() && !SendLogin(name, SavedPassword)) showBadName();
}

void ZalozKonto() {
  if (NewAccountPassword != NewAccountPassword2) {
    SetMenuStatus(platform::cp("Niepoprawnie wpisane hasło. Wprowadź hasło ponownie"));
    NewAccountPassword.clear();
    NewAccountPassword2.clear();
    // The captions are separate from the password strings, so both pairs have to be emptied.
    element(152).Caption.clear();
    element(153).Caption.clear();
    return;
  }
  if (!SendNewAccount(element(151).Caption, NewAccountPassword, element(154).Caption)) showBadName();
}

// The untrimmed length decides TooShort, the trimmed one Refused: "ab" is too short, while "ab"
// with a space after it passes the first test and is refused by the second.
NameCheck checkCharacterName(const char* controlCharText) {
  const std::string& caption = element(32).Caption;
  if (caption.size() < 3) {
    SetMenuStatus(platform::cp("Proszę wprowadzić minimum 3 znaki."));
    return NameCheck::TooShort;
  }
  const std::string name = platform::trim(caption);
  if (name.size() < 3) {
    SetMenuStatus(platform::cp("Nazwa postaci musi mieć co najmniej trzy znaki!"));
    return NameCheck::Refused;
  }
  for (const char c : name)
    if (static_cast<uint8_t>(c) < 32) {
      SetMenuStatus(platform::cp(controlCharText));
      element(32).Caption.clear();
      return NameCheck::Refused;
    }
  if (!IsAlphaNumeric(name)) {
    SetMenuStatus(platform::cp("Twoja nazwa może zawierać tylko znaki alfanumeryczne!"));
    return NameCheck::Refused;
  }
  SendData(net::packet("checkname", {name}));
  // Says that the request was handed over, not that the name is free.
  return NameCheck::Sent;
}

void rememberLogin() {
  // With saving off, whatever was stored earlier stays as it is.
  if (!SavePasswordOn) return;
  IniWrite("CONFIG", "Account", element(1).Caption, ConfigFile());
  SaveSavedPassword();
}

void ClearMenuClicks() {
  NewCharSlot = 0;
  NewCharOrigin = false;
  NewCharClass = 0;
}

}  // namespace frmHalcyra
