// The new-account dialog. The drawn menu has its own new-account screen and
// nothing opens this window; its checks and request work when it is shown.
#pragma once

#include <QLineEdit>

#include "game/form_controls.h"

namespace frmNewAccount {

class Window : public game::PictureForm {
 public:
  Window();
  QLineEdit txtName;
  QLineEdit txtPassword;
  QLineEdit txtPassword2;
  QLineEdit txtEmail;  // hidden, as designed: the request then carries "NOMAIL"
  game::ClickLabel picConnect;
  game::ClickLabel picCancel;
};

Window& form();
bool loaded();
void Show();
void Hide();
void Unload();

void Form_Load();
// The checks, each with its message; when all pass, the account request.
void picConnect_Click();

}  // namespace frmNewAccount
