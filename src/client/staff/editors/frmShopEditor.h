// The shop editor "Shop Editor": one shop's name, switches, currency and its
// goods list, which the save reads back line by line.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <cstdint>

#include "core/modTypes.h"
#include "editors/editor_toolkit.h"

namespace frmShopEditor {

class Window : public editors::EditorDialog {
 public:
  Window();

  QGroupBox fraGeneral;  // "General Properties"
  QLabel lblName;
  QLineEdit txtName;
  QLabel lblCurrency;
  QComboBox cmbCurrency;  // item data: the item number
  QCheckBox chkFixesItems;
  QCheckBox chkSellsItems;
  QCheckBox chkShow;
  QGroupBox fraItems;  // "Shop Items"
  QPushButton cmdAdd;
  QPushButton cmdEditItem;
  QPushButton cmdDelItem;
  QListWidget lstItems;
  QGroupBox frmAddEditItem;  // the item panel, over the list
  QLabel lblItem;
  QComboBox cmbItemList;  // every item; a line's position + 1 is its item number
  QLabel lblNumber;
  QLineEdit txtNumber;
  QLabel lblPrice;
  QLineEdit txtPrice;
  QPushButton Command1;  // "Auto cena"
  QPushButton cmdAddEdit;
  QPushButton cmdAECancel;
  QPushButton cmdOk;
  QPushButton cmdCancel;

  // Entry k is the good of line k (from 1); the save reads them back.
  std::array<ShopItemRec, MaxShopItems + 1> ShopItemData{};
  // The item panel adds a line (true) or replaces the selected one.
  bool AddMode = false;

  // Copies the listed goods of the shop into the entries from 1 on.
  void LoadShopItemData(int32_t shop);
  // Appends a line and its entry; nothing for an item outside the table or a
  // list that already holds every good the shop can keep.
  void AddShopItem(int16_t itemNum, int32_t price, int16_t currency, int16_t amount);
  // Replaces line `position` (from 0) and its entry.
  void EditShopItem(int32_t position, int16_t itemNum, int32_t price, int16_t currency, int16_t amount);
  // Entry n's values for 1 <= n <= the line count, 0 otherwise.
  int16_t GetShopItemNum(int32_t n) const;
  int16_t GetShopItemAmt(int32_t n) const;
  int32_t GetShopItemPrice(int32_t n) const;

  void cmdAdd_Click();
  void cmdEditItem_Click();
  void cmdDelItem_Click();
  void cmdAddEdit_Click();
  void cmdAECancel_Click();
  void Command1_Click();

 private:
  // The line count as a number of goods.
  int32_t lines() const;
  bool entryExists(int32_t n) const;
};

// The window, made on first use.
Window& form();
bool loaded();
// Back to program start: no window.
void Unload();

}  // namespace frmShopEditor

// ShopEditorInit is declared with the other load routines (editor_windows.h).
// "Ok": refuses without a chosen currency; otherwise writes the window into
// Shop(EditorIndex), sends "saveshop" and closes.
void ShopEditorOk();
// "Cancel": clears InShopEditor and closes; nothing is written or sent.
void ShopEditorCancel();
