// Presses on the menu screens: focus, logging in, remembering the password,
// choosing, deleting and creating characters, and creating an account.
#pragma once

#include <cstdint>

namespace frmHalcyra {

// The menu block of the press cascade, while MenuRunning. True when the
// press ends there; false after the press that chose a character.
bool MenuMouseDown(float X, float Y);

// Sends the login from the login screen's fields.
void AcceptLogin();
// Sends the new account from the new-account screen's fields.
void ZalozKonto();
// With the remember option on: the login name into config.ini, the password
// into the saved-password file. Done after every login attempt.
void rememberLogin();

// The new character's name (menu::CharName) checked and offered to the server
// with "checkname". A caption under three characters is only reported; the
// refusals after trimming end the caller's handling. `controlCharText` is
// the UTF-8 message for a control character in the name.
enum class NameCheck { TooShort, Refused, Sent };
NameCheck checkCharacterName(const char* controlCharText);

}  // namespace frmHalcyra
