// The repair window and the flash-picture window. Nothing in the game opens
// either; shown, the repair window lists the bag and asks the shop to repair
// the chosen slot, and the flash window only shows its picture.
#pragma once

#include <QListWidget>
#include <string>

#include "game/form_controls.h"

namespace frmFixItem {

class Window : public game::PictureForm {
 public:
  Window();
  QListWidget lstItems;
  game::ClickLabel picFix;
  game::ClickLabel picCancel;
};

Window& form();
bool loaded();
void Show();
void Unload();

// The background picture and one line per bag slot.
void Form_Load();
// The line of bag slot s: its number, "> " and the item's name, with the
// amount of currency and the mark of a worn item; "> Empty" for an empty slot.
std::string slotLine(int32_t s);
// Asks the shop to repair the chosen line's slot.
void picFix_Click();

}  // namespace frmFixItem

namespace frmFlash {

class Window : public game::PictureForm {
 public:
  Window();
};

Window& form();
bool loaded();
void Show();
void Unload();
void Form_Load();

}  // namespace frmFlash
