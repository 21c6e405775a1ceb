/*
 * Builds the registration dialog on first use and keeps it in one slot that the window functions
 * share. A click on the connect label reads the boxes, runs the checks in order and starts menu
 * action 0 when none of them objects.
 */
#include "game/frmNewAccount.h"

#include "core/modTypes.h"
#include "game/menu_requests.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"

namespace frmNewAccount {

namespace {

game::FormSlot<Window> slot(&Form_Load);

void say(const char* text) { platform::messageBox(platform::cp(text), GameName, platform::MbOkOnly); }

}  // namespace

Window::Window()
    : txtName(this), txtPassword(this), txtPassword2(this), txtEmail(this), picConnect(this), picCancel(this) {
  game::setUpAccountWindow(*this, "Nowe konto");
  game::setUpTextBox(txtName, 200, 136, 185, 18, 20, false);
  txtName.setFont(game::designFont("Verdana", 6.75, true));
  game::setUpTextBox(txtPassword, 200, 192, 185, 18, 20, true);
  game::setUpTextBox(txtPassword2, 200, 240, 185, 18, 20, true);
  game::setUpTextBox(txtEmail, 200, 288, 185, 18, 160, false);
  // A child hidden explicitly stays hidden when its window is shown.
  txtEmail.hide();
  picConnect.setGeometry(32, 96, 97, 25);
  picConnect.onClick = &picConnect_Click;
  picCancel.setGeometry(34, 134, 96, 21);
  game::centreOnScreen(*this);
}

Window& form() { return slot.form(); }
bool loaded() { return slot.loaded(); }
void Show() { slot.show(); }
void Hide() { slot.hide(); }
void Unload() { slot.unload(); }

void Form_Load() { game::loadPicture(form(), "GUI\\NewAccount"); }

// The first failed check shows its message and ends the click, so one click reports one problem at
// most and IsAlphaNumeric gets only names of three or more bytes.
void picConnect_Click() {
  Window& w = form();
  const std::string name = game::boxText(w.txtName);
  const std::string password = game::boxText(w.txtPassword);
  const std::string password2 = game::boxText(w.txtPassword2);
  if (name.size() < 3) return say("Twój login musi mieć co najmniej trzy znaki!");
  if (password2.size() < 3 || password.size() < 3) return say("Twoje hasło musi mieć co najmniej trzy znaki.");
  // Compared byte by byte, so case counts: "Abcd" and "abcd" differ.
  if (password != password2) return say("Wpisane hasła nie są identyczne!");
  if (!IsAlphaNumeric(name)) return say("Twój login musi zawierać tylko znaki alfanumeryczne!");
  DoMenuAction(0);
}

}  // namespace frmNewAccount
