/*
 * Edits one shop record in a modal window: ShopEditorInit fills a new window from Shop at
 * EditorIndex, and ShopEditorOk writes it back and sends it. Between the two, goods are kept
 * twice, as a line in lstItems and as an entry in ShopItemData, and list row r belongs to entry r
 * + 1. Adding, editing and deleting change both sides together, so the pairing has to survive any
 * new operation. The Shop table itself stays untouched until ShopEditorOk, so cancelling just
 * drops the window. EditorIndex is read again on saving and must still name the same shop then.
 */
#include "editors/frmShopEditor.h"

#include <QLoggingCategory>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "net/editor_packets.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/window_place.h"

// The threshold is warning, so the info line in Command1_Click stays silent unless logging rules
// enable it.
Q_LOGGING_CATEGORY(lcShopEditor, "tarvolis.editors.shop", QtWarningMsg)

namespace frmShopEditor {
namespace {

// Owns the window; an empty pointer is what loaded() reports as closed.
std::unique_ptr<Window> window;

// Items whose Type has this value are the ones offered in cmbCurrency.
constexpr int CurrencyType = 15;

// Read without making entries of the table.
const ItemRec& itemAt(int32_t n) {
  // Static, so the reference handed out for a number outside the table stays valid after the call.
  static const ItemRec none{};
  const auto& items = std::as_const(Item);
  return n >= 0 && static_cast<size_t>(n) < items.size() ? items[static_cast<size_t>(n)] : none;
}
// Judges the number alone: 0 is refused, although itemAt accepts it, and an item with a blank name
// still counts as existing.
bool itemExists(int32_t n) { return n >= 1 && n <= MaxItems && static_cast<size_t>(n) < Item.size(); }
std::string itemName(int32_t n) { return platform::trim(itemAt(n).Name); }

QString q(const std::string& cp1250) { return platform::toUnicode(cp1250); }

// Over the window while it stays; a box shown as the window goes has none.
void message(const std::string& text, int flags = platform::MbOkOnly, bool overWindow = true) {
  // loaded() has to be asked before form(), because form() would create a window just to act as
  // the parent of the message.
  platform::messageBoxAsync(text, GameName, flags, {}, overWindow && loaded() ? &form() : nullptr);
}

// The beginning every line has: the amount and a blank for a stackable item.
std::string lineStart(int16_t itemNum, int16_t amount) {
  // A stackable item with amount 5 gives "5 "; for other items the amount is left out of the line,
  // though it is still stored.
  return itemAt(itemNum).Stackable == 1 ? std::to_string(amount) + " " : std::string();
}

void markShown(bool open) {
  // The editor kind serves as the index into both arrays; a closed editor reports record 0.
  const auto k = static_cast<size_t>(EditorKind::Shop);
  editors::windows.Open[k] = open;
  editors::windows.ShownRecord[k] = open ? EditorIndex : 0;
}

// The window goes; deferred, since its own buttons call this.
void unloadWindow() {
  markShown(false);
  if (!window) return;
  window->closeWindow();
  // release() empties the pointer at once, so loaded() is false and form() can build a new window
  // while the old one still waits for the event loop to delete it. Deleting directly would destroy
  // a button whose click handler is still running.
  window.release()->deleteLater();
}

// A typed number taken to a whole one within [low, high]; a message names the
// field when the text is no number or lies outside.
std::optional<long long> typedNumber(const QLineEdit& box, const char* field, long long low, long long high) {
  const auto read = editors::strictReading(platform::fromUnicode(box.text()));
  // Text that is no number ends here without a message; cmdAddEdit_Click tests both boxes
  // beforehand and reports that case itself.
  if (!read) return std::nullopt;
  const double whole = editors::wholeNumber(*read);
  // The range is tested on the whole number, after conversion, and before the cast, since casting
  // a double that does not fit the integer type is undefined.
  if (whole < static_cast<double>(low) || whole > static_cast<double>(high)) {
    message(std::string(field) + " must lie between " + std::to_string(low) + " and " + std::to_string(high) + "!",
            platform::MbExclamation);
    return std::nullopt;
  }
  return static_cast<long long>(whole);
}

}  // namespace

// Controls are members that take their frame as parent, so a frame must be declared before the
// controls inside it. Destruction then runs in reverse, and each control detaches from its frame
// before the frame goes, which keeps Qt from deleting a member.
Window::Window()
    : fraGeneral(this),
      lblName(&fraGeneral),
      txtName(&fraGeneral),
      lblCurrency(&fraGeneral),
      cmbCurrency(&fraGeneral),
      chkFixesItems(this),
      chkSellsItems(this),
      chkShow(this),
      fraItems(this),
      cmdAdd(&fraItems),
      cmdEditItem(&fraItems),
      cmdDelItem(&fraItems),
      lstItems(&fraItems),
      frmAddEditItem(&fraItems),
      lblItem(&frmAddEditItem),
      cmbItemList(&frmAddEditItem),
      lblNumber(&frmAddEditItem),
      txtNumber(&frmAddEditItem),
      lblPrice(&frmAddEditItem),
      txtPrice(&frmAddEditItem),
      Command1(&frmAddEditItem),
      cmdAddEdit(&frmAddEditItem),
      cmdAECancel(&frmAddEditItem),
      cmdOk(this),
      cmdCancel(this) {
  setWindowTitle(QStringLiteral("Shop Editor"));
  // A fixed border, no control box, off the task bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(388, 280);

  fraGeneral.setTitle(QStringLiteral("General Properties"));
  fraGeneral.setGeometry(8, 4, 372, 72);
  lblName.setText(QStringLiteral("Name:"));
  lblName.setGeometry(12, 20, 90, 20);
  txtName.setGeometry(104, 20, 256, 20);
  lblCurrency.setText(QStringLiteral("Currency used:"));
  lblCurrency.setGeometry(12, 44, 90, 20);
  cmbCurrency.setGeometry(104, 44, 256, 21);

  chkFixesItems.setText(QStringLiteral("Shop Fixes Items"));
  chkFixesItems.setGeometry(12, 80, 120, 18);
  chkSellsItems.setText(QStringLiteral("Shop Buys Items"));
  chkSellsItems.setGeometry(136, 80, 120, 18);
  chkShow.setText(QStringLiteral("Show item info"));
  chkShow.setGeometry(260, 80, 120, 18);

  fraItems.setTitle(QStringLiteral("Shop Items"));
  fraItems.setGeometry(8, 100, 372, 144);
  cmdAdd.setText(QStringLiteral("Add Item"));
  cmdAdd.setGeometry(8, 20, 88, 24);
  cmdEditItem.setText(QStringLiteral("Edit Item"));
  cmdEditItem.setGeometry(8, 50, 88, 24);
  cmdDelItem.setText(QStringLiteral("Delete Item"));
  cmdDelItem.setGeometry(8, 80, 88, 24);
  lstItems.setGeometry(104, 18, 256, 118);

  frmAddEditItem.setTitle(QStringLiteral("Item"));
  frmAddEditItem.setGeometry(56, 12, 308, 126);
  // This pane lies over lstItems in the same frame: it spans x 56 to 364 and y 12 to 138, the list
  // 104 to 360 and 18 to 136. Without a filled background the list would show through.
  frmAddEditItem.setAutoFillBackground(true);
  lblItem.setText(QStringLiteral("Item:"));
  lblItem.setGeometry(8, 20, 50, 20);
  cmbItemList.setGeometry(64, 20, 236, 21);
  lblNumber.setText(QStringLiteral("Number:"));
  lblNumber.setGeometry(8, 46, 50, 20);
  txtNumber.setGeometry(64, 46, 80, 20);
  txtNumber.setText(QStringLiteral("1"));
  lblPrice.setText(QStringLiteral("Price:"));
  lblPrice.setGeometry(8, 72, 50, 20);
  txtPrice.setGeometry(64, 72, 80, 20);
  Command1.setText(QStringLiteral("Auto cena"));
  Command1.setGeometry(152, 72, 90, 20);
  cmdAddEdit.setText(QStringLiteral("Item"));
  cmdAddEdit.setGeometry(64, 98, 110, 22);
  cmdAECancel.setText(QStringLiteral("Cancel"));
  cmdAECancel.setGeometry(182, 98, 110, 22);
  // An explicitly hidden child stays hidden when its window is shown, so the pane waits for
  // cmdAdd_Click or cmdEditItem_Click.
  frmAddEditItem.hide();

  cmdOk.setText(QStringLiteral("Ok"));
  cmdOk.setGeometry(8, 250, 182, 24);
  cmdCancel.setText(QStringLiteral("Cancel"));
  cmdCancel.setGeometry(198, 250, 182, 24);

  platform::centreOnScreen(*this);
  // Cancelling through the dialog takes the same path as cmdCancel, so InShopEditor is cleared
  // either way.
  onCancel = [] { ShopEditorCancel(); };
  connect(&cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  connect(&cmdEditItem, &QPushButton::clicked, this, [this] { cmdEditItem_Click(); });
  connect(&cmdDelItem, &QPushButton::clicked, this, [this] { cmdDelItem_Click(); });
  connect(&cmdAddEdit, &QPushButton::clicked, this, [this] { cmdAddEdit_Click(); });
  connect(&cmdAECancel, &QPushButton::clicked, this, [this] { cmdAECancel_Click(); });
  connect(&Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(&cmdOk, &QPushButton::clicked, this, [] { ShopEditorOk(); });
  connect(&cmdCancel, &QPushButton::clicked, this, [] { ShopEditorCancel(); });
}

int32_t Window::lines() const { return lstItems.count(); }

// Entries count from 1, and one past the last list line does not exist even if ShopItemData still
// has room for it.
bool Window::entryExists(int32_t n) const { return n >= 1 && n <= lines() && n <= MaxShopItems; }

void Window::LoadShopItemData(int32_t shop) {
  if (shop < 1 || static_cast<size_t>(shop) >= Shop.size()) return;
  const ShopRec& s = std::as_const(Shop)[static_cast<size_t>(shop)];
  // Every slot: the editor works on all 200 goods, whichever form brought them.
  size_t next = 1;
  // Closes gaps: goods in slots 1, 3 and 4 land in entries 1, 2 and 3. AddShopItem skips the same
  // unknown items in ShopEditorInit, so the entries match the list rows.
  for (int i = 1; i <= MaxShopItems; ++i) {
    const ShopItemRec& good = s.TradeItem[i];
    if (itemExists(good.ItemNum)) ShopItemData[next++] = good;
  }
}

void Window::AddShopItem(int16_t itemNum, int32_t price, int16_t /*currency*/, int16_t amount) {
  if (!itemExists(itemNum)) return;
  if (lines() >= MaxShopItems) {
    qCWarning(lcShopEditor) << "good not added: the list holds" << MaxShopItems << "goods";
    return;
  }
  lstItems.addItem(q(lineStart(itemNum, amount) + itemName(itemNum) + " za " + std::to_string(price) + " "));
  // lines() already counts the line just added, so the first good goes to entry 1. Storing before
  // addItem would hit the previous entry.
  ShopItemData[static_cast<size_t>(lines())] = ShopItemRec{.ItemNum = itemNum, .Price = price, .Amount = amount};
}

void Window::EditShopItem(int32_t position, int16_t itemNum, int32_t price, int16_t currency, int16_t amount) {
  if (!itemExists(itemNum) || position < 0 || position >= lines()) return;
  // takeItem hands ownership to the caller, so the item must be deleted here. The new line goes in
  // at the same position, which leaves the other rows paired with their entries.
  delete lstItems.takeItem(position);
  lstItems.insertItem(position, q(lineStart(itemNum, amount) + itemName(itemNum) + " for " + std::to_string(price) +
                                  " " + itemName(currency)));
  ShopItemData[static_cast<size_t>(position) + 1] = ShopItemRec{.ItemNum = itemNum, .Price = price, .Amount = amount};
}

int16_t Window::GetShopItemNum(int32_t n) const {
  // Past the end of the list the getters return 0; ShopEditorOk relies on this to blank the unused
  // slots of the record.
  return entryExists(n) ? ShopItemData[static_cast<size_t>(n)].ItemNum : int16_t{0};
}
int16_t Window::GetShopItemAmt(int32_t n) const {
  return entryExists(n) ? ShopItemData[static_cast<size_t>(n)].Amount : int16_t{0};
}
int32_t Window::GetShopItemPrice(int32_t n) const {
  return entryExists(n) ? ShopItemData[static_cast<size_t>(n)].Price : 0;
}

void Window::cmdAdd_Click() {
  if (lines() >= MaxShopItems) {
    message("A shop holds at most " + std::to_string(MaxShopItems) + " items!", platform::MbExclamation);
    return;
  }
  frmAddEditItem.show();
  frmAddEditItem.setTitle(QStringLiteral("Add Item"));
  cmdAddEdit.setText(QStringLiteral("Add Item"));
  // Decides whether cmdAddEdit_Click appends a good or replaces the selected one.
  AddMode = true;
  txtNumber.clear();
  txtPrice.clear();
}

void Window::cmdEditItem_Click() {
  const int row = lstItems.currentRow();
  if (row < 0) {
    message("Select an item first!");
    return;
  }
  frmAddEditItem.show();
  AddMode = false;
  cmdAddEdit.setText(QStringLiteral("Ok"));
  const ShopItemRec& e = ShopItemData[static_cast<size_t>(row) + 1];
  // The item list holds the numbers from 1 in order without gaps, so item 7 sits at index 6.
  cmbItemList.setCurrentIndex(e.ItemNum - 1);
  txtNumber.setText(QString::number(e.Amount));
  txtPrice.setText(QString::number(e.Price));
}

void Window::cmdDelItem_Click() {
  const int row = lstItems.currentRow();
  if (row < 0) return;
  // The good goes with its line; the ones after it move up one entry.
  const int count = lines();
  delete lstItems.takeItem(row);
  // With 5 lines and row 1 deleted, entries 3, 4 and 5 move to 2, 3 and 4, and entry 5 is then
  // cleared. The count must be taken before takeItem, or the last entry would not move.
  for (int k = row + 1; k < count; ++k) ShopItemData[static_cast<size_t>(k)] = ShopItemData[static_cast<size_t>(k) + 1];
  ShopItemData[static_cast<size_t>(count)] = ShopItemRec{};
}

void Window::cmdAddEdit_Click() {
  // The row in the box is not the item number; that number is stored as the row's data.
  const int16_t currency = static_cast<int16_t>(cmbCurrency.currentIndex() < 0 ? 0 : cmbCurrency.currentData().toInt());
  if (!editors::strictReading(platform::fromUnicode(txtNumber.text())) ||
      !editors::strictReading(platform::fromUnicode(txtPrice.text()))) {
    message("Invalid input - please enter a number!", platform::MbExclamation);
    return;
  }
  const auto price =
      typedNumber(txtPrice, "Price", std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  // A refused value leaves the pane open with what was typed, and neither the list nor
  // ShopItemData has changed yet.
  if (!price) return;
  const auto amount =
      typedNumber(txtNumber, "Number", std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  if (!amount) return;
  // With no item chosen the index is -1 and the number becomes 0, which AddShopItem and
  // EditShopItem ignore.
  const auto itemNum = static_cast<int16_t>(cmbItemList.currentIndex() + 1);
  if (AddMode) {
    // AddShopItem would only log a full list; testing here tells the user as well.
    if (lines() >= MaxShopItems) {
      message("A shop holds at most " + std::to_string(MaxShopItems) + " items!", platform::MbExclamation);
      return;
    }
    AddShopItem(itemNum, static_cast<int32_t>(*price), currency, static_cast<int16_t>(*amount));
  } else if (lstItems.currentRow() >= 0) {
    EditShopItem(lstItems.currentRow(), itemNum, static_cast<int32_t>(*price), currency, static_cast<int16_t>(*amount));
  }
  frmAddEditItem.hide();
}

void Window::cmdAECancel_Click() { frmAddEditItem.hide(); }

void Window::Command1_Click() {
  const int chosen = cmbItemList.currentIndex();
  if (chosen < 0) {
    qCInfo(lcShopEditor) << "no price suggested: no item chosen";
    return;
  }
  // Twice a 32-bit price may not fit a price; the confirm refuses it then.
  const long long doubled = 2LL * itemAt(chosen + 1).Price;
  // The 2LL factor makes the product 64-bit: a price of 1500000000 appears as 3000000000 instead
  // of overflowing, and typedNumber later rejects it.
  txtPrice.setText(QString::number(doubled));
  txtNumber.setText(QStringLiteral("1"));
}

Window& form() {
  if (!window) window = std::make_unique<Window>();
  return *window;
}

bool loaded() { return window != nullptr; }

void Unload() {
  markShown(false);
  // Destroys the window immediately, unlike unloadWindow, so this must not be called from one of
  // the window's own handlers.
  window.reset();
}

}  // namespace frmShopEditor

// EditorIndex must already name the shop to edit.
void ShopEditorInit() {
  using namespace frmShopEditor;
  // A fresh window for every shop: nothing of the previous one stays.
  if (loaded()) unloadWindow();
  Window& w = form();
  const ShopRec& s = std::as_const(Shop)[static_cast<size_t>(EditorIndex)];
  std::vector<std::string> clamped;

  w.txtName.setText(q(platform::trim(s.Name)));
  // Two-state boxes: a switch other than 0 or 1 shows ticked and saves as 1.
  const std::pair<QCheckBox*, uint8_t> boxes[] = {
      {&w.chkFixesItems, s.FixesItems}, {&w.chkShow, s.ShowInfo}, {&w.chkSellsItems, s.BuysItems}};
  for (const auto& [box, value] : boxes) {
    box->setChecked(value != 0);
    if (value > 1) clamped.push_back(platform::fromUnicode(box->text()));
  }

  w.cmbCurrency.clear();
  w.lstItems.clear();
  for (int32_t n = 1; n <= MaxItems && static_cast<size_t>(n) < Item.size(); ++n) {
    if (itemAt(n).Type != CurrencyType) continue;
    w.cmbCurrency.addItem(q(std::to_string(n) + " - " + itemName(n)), n);
    // The row just added is the last one. With currency items 3, 8 and 20 and a shop using 8, row
    // 1 is selected.
    if (n == s.CurrencyItem) w.cmbCurrency.setCurrentIndex(w.cmbCurrency.count() - 1);
  }
  // Qt selects the first row by itself when an empty box gets its first entry. Resetting to -1
  // keeps a shop with an unlisted currency from silently taking that one; ShopEditorOk then asks
  // for a choice.
  if (w.cmbCurrency.findData(s.CurrencyItem) < 0) w.cmbCurrency.setCurrentIndex(-1);
  if (w.cmbCurrency.count() == 0) {
    // Shown without a parent, because the window is closed on the next line.
    message("Please make at least one type of currency first!", platform::MbOkOnly, false);
    ShopEditorCancel();
    return;
  }

  bool goodsDropped = false;
  for (int i = 1; i <= MaxShopItems; ++i) {
    const ShopItemRec& good = s.TradeItem[i];
    if (good.ItemNum <= 0) continue;
    // AddShopItem skips such a good silently, so it is noted here for the message at the end.
    if (!itemExists(good.ItemNum)) goodsDropped = true;
    w.AddShopItem(good.ItemNum, good.Price, s.CurrencyItem, good.Amount);
  }
  if (goodsDropped) clamped.push_back("Shop Items (goods of unknown items)");

  w.cmbItemList.clear();
  for (int32_t n = 1; n <= MaxItems; ++n) w.cmbItemList.addItem(q(std::to_string(n) + " - " + itemName(n)));
  w.cmbItemList.setCurrentIndex(-1);
  w.frmAddEditItem.hide();
  w.LoadShopItemData(EditorIndex);

  // Modal to the other windows, without a loop of its own: the game goes on.
  w.setWindowModality(Qt::ApplicationModal);
  // The modality must be set before this, as changing it on a visible window has no effect until
  // it is shown again.
  w.show();
  markShown(true);
  if (!clamped.empty()) {
    std::string names;
    for (const std::string& c : clamped) names += (names.empty() ? "" : ", ") + c;
    message("Values outside what the window shows; saving changes: " + names, platform::MbExclamation);
  }
}

void ShopEditorOk() {
  using namespace frmShopEditor;
  if (!loaded()) {
    qCWarning(lcShopEditor) << "shop not saved: the editor is not open";
    return;
  }
  Window& w = form();
  // Checked before anything is written, so a refusal leaves the record as it was and the window
  // open.
  if (w.cmbCurrency.currentIndex() < 0) {
    message("Please pick a currency item!", platform::MbExclamation);
    return;
  }
  if (EditorIndex < 1 || static_cast<size_t>(EditorIndex) >= Shop.size()) {
    qCWarning(lcShopEditor) << "shop not saved: no shop" << EditorIndex;
    return;
  }
  ShopRec& s = Shop[static_cast<size_t>(EditorIndex)];
  s.Name = editors::fixedLength(platform::fromUnicode(w.txtName.text()), 20);
  s.FixesItems = w.chkFixesItems.isChecked() ? 1 : 0;
  s.BuysItems = w.chkSellsItems.isChecked() ? 1 : 0;
  s.ShowInfo = w.chkShow.isChecked() ? 1 : 0;
  s.CurrencyItem = static_cast<int16_t>(w.cmbCurrency.currentData().toInt());
  // Runs over all slots, not just the listed goods: with 3 lines, slots 4 and up are set to zero,
  // which removes goods deleted in the editor.
  for (int k = 1; k <= MaxShopItems; ++k) {
    s.TradeItem[k].Amount = w.GetShopItemAmt(k);
    s.TradeItem[k].ItemNum = w.GetShopItemNum(k);
    s.TradeItem[k].Price = w.GetShopItemPrice(k);
  }
  // Gets just the index, so the record must be complete by now. The window closes afterwards
  // because the values above are read from its controls.
  SendSaveShop(EditorIndex);
  InShopEditor = false;
  unloadWindow();
}

void ShopEditorCancel() {
  // Also runs when ShopEditorInit gives up for lack of a currency; unloadWindow copes with a
  // window that is already gone.
  InShopEditor = false;
  frmShopEditor::unloadWindow();
}
