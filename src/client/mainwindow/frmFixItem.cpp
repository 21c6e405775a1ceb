#include "mainwindow/frmFixItem.h"

#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/shop_window.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/text.h"

namespace {

constexpr uint8_t CurrencyType = 15;

// ".gif", ".jpg" and ".png" in this order: each one there replaces the one before.
void loadBackground(game::PictureForm& w, const std::string& base) {
  for (const char* extension : {".gif", ".jpg", ".png"}) {
    const QString path = platform::toUnicode(base + extension).replace('\\', '/');
    if (!QFileInfo::exists(path)) continue;
    QPixmap picture(path);
    if (!picture.isNull()) w.Picture = picture;
  }
  w.update();
}

}  // namespace

namespace frmFixItem {

namespace {
game::FormSlot<Window> slot(&Form_Load);
}  // namespace

Window::Window() : lstItems(this), picFix(this), picCancel(this) {
  setWindowTitle(QString::fromUtf8("Napraw przedmiot"));
  picFix.setText(QString::fromUtf8("Napraw"));
  picCancel.setText(QString::fromUtf8("Anuluj"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(&lstItems);
  layout->addWidget(&picFix);
  layout->addWidget(&picCancel);
  picFix.onClick = &picFix_Click;
  // The label's own click must not drop the window under it: the window goes once the click is over.
  picCancel.onClick = [] {
    form().hide();
    QTimer::singleShot(0, [] { Unload(); });
  };
}

Window& form() { return slot.form(); }
bool loaded() { return slot.loaded(); }
void Show() { slot.show(); }
void Unload() { slot.unload(); }

std::string slotLine(int32_t s) {
  const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, s);
  std::string line = std::to_string(s) + "> ";
  if (item <= 0 || static_cast<size_t>(item) >= Item.size()) return line + "Empty";
  line += platform::trim(Item[static_cast<size_t>(item)].Name);
  if (Item[static_cast<size_t>(item)].Type == CurrencyType)
    line += " (" + std::to_string(GetPlayerInvItemValue(LocalPlayerIndex, s)) + ")";
  const int32_t n = LocalPlayerIndex;
  for (const int32_t worn :
       {GetPlayerEquipSlot1(n), GetPlayerWeaponSlot(n), GetPlayerEquipSlot3(n), GetPlayerEquipSlot4(n)})
    if (worn == s) {
      line += " (worn)";
      break;
    }
  return line;
}

void Form_Load() {
  Window& w = form();
  loadBackground(w, "GUI\\FixItems");
  w.lstItems.clear();
  for (int32_t s = 1; s <= GetInventorySize(); ++s) w.lstItems.addItem(platform::toUnicode(slotLine(s)));
}

void picFix_Click() {
  // With no line chosen the row is -1, and slot 0 goes out as the window always sent it.
  const int row = form().lstItems.currentRow();
  SendFixItem(SellShopNum, row + 1);
}

}  // namespace frmFixItem

namespace frmFlash {

namespace {
game::FormSlot<Window> slot(&Form_Load);
}  // namespace

Window::Window() { setWindowTitle("Flash Event"); }

Window& form() { return slot.form(); }
bool loaded() { return slot.loaded(); }
void Show() { slot.show(); }
void Unload() { slot.unload(); }
void Form_Load() { loadBackground(form(), "GUI\\FlashTheatre"); }

}  // namespace frmFlash
