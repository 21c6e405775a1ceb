// The delete-account dialog. Nothing opens it; its checks, the confirmation
// and the request work when it is shown.
#pragma once

#include <QLineEdit>

#include "game/form_controls.h"

namespace frmDeleteAccount {

class Window : public game::PictureForm {
 public:
  Window();
  QLineEdit txtName;
  QLineEdit txtPassword;
  game::ClickLabel picConnect;
  game::ClickLabel picCancel;
};

Window& form();
bool loaded();
void Show();
void Hide();
void Unload();

void Form_Load();
// The checks, then "Czy na pewno chcesz usunąć swoje konto?"; Yes sends the request.
void picConnect_Click();

}  // namespace frmDeleteAccount
