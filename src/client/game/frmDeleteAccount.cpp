/*
 * Makes the dialog on first use and keeps it in one slot shared by the window functions below. The
 * constructor places the controls and ties the connect label to picConnect_Click, which checks
 * both boxes, asks for confirmation and starts menu action 1 only on Yes.
 */
#include "game/frmDeleteAccount.h"

#include "core/modTypes.h"
#include "game/menu_requests.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"

namespace frmDeleteAccount {

namespace {

game::FormSlot<Window> slot(&Form_Load);

void say(const char* text) { platform::messageBox(platform::cp(text), GameName, platform::MbOkOnly); }

}  // namespace

Window::Window() : txtName(this), txtPassword(this), picConnect(this), picCancel(this) {
  game::setUpAccountWindow(*this, "Usuń konto");
  game::setUpTextBox(txtName, 198, 133, 187, 18, 20, false);
  txtName.setFont(game::designFont("Verdana", 6.75, true));
  game::setUpTextBox(txtPassword, 197, 183, 187, 18, 20, true);
  picConnect.setGeometry(33, 98, 98, 25);
  picConnect.onClick = &picConnect_Click;
  picCancel.setGeometry(32, 132, 100, 26);
  move(430, 343);
}

Window& form() { return slot.form(); }
bool loaded() { return slot.loaded(); }
void Show() { slot.show(); }
void Hide() { slot.hide(); }
void Unload() { slot.unload(); }

// The slot already holds the window when it runs this, so form() returns that window and does not
// load again.
void Form_Load() { game::loadPicture(form(), "GUI\\DeleteAccount"); }

// Box text is Windows-1250, one byte per character, so size() counts characters: "żół" gives 3 and
// passes.
void picConnect_Click() {
  Window& w = form();
  // Each account window has its own punctuation.
  if (game::boxText(w.txtName).size() < 3) return say("Twój login musi mieć co najmniej trzy znaki!.");
  if (game::boxText(w.txtPassword).size() < 3) return say("Twoje hasło musi mieć co najmniej trzy znaki!");
  const int answer =
      platform::messageBox(platform::cp("Czy na pewno chcesz usunąć swoje konto?"), GameName, platform::MbYesNo);
  if (answer == platform::MbYes) DoMenuAction(1);
}

}  // namespace frmDeleteAccount
