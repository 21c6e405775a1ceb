// The loading window: a narrow status bar that says what the client is doing
// while it connects, loads and logs in. Esc or its "X" end the program.
#pragma once

#include <QFrame>
#include <QLabel>
#include <cstdint>

#include "game/form_controls.h"

namespace frmSendGetData {

class Window : public game::PictureForm {
 public:
  Window();
  QLabel lblStatus;
  game::ClickLabel lblQuit;
  QFrame Shape1;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The window, loaded on first use (loading does not show it).
Window& form();
bool loaded();
// Loaded and shown.
bool Visible();
void Show();
void Hide();
// Drops the window; the next use loads it again.
void Unload();

void Form_Load();
// Esc (27) ends the program; every other key does nothing.
void Form_KeyPress(int16_t& KeyAscii);
void lblQuit_Click();

}  // namespace frmSendGetData
