/*
 * Builds the dialogs in which the map editor's user sets the values of a tile attribute.
 * OpenAttributeDialog picks a make function by attribute code; that function lays out one page,
 * shows the values kept in the Editor globals and installs what Ok and Cancel do. Most dialogs
 * write the globals on Ok, while the class block and arena dialogs write them as the bars move.
 * Open dialogs are held in one map by code, and Dialog::finish either removes a dialog from it or,
 * for a kept one, merely hides it. The scripted-tile dialog also receives text from outside
 * through ShowScriptDescription.
 */
#include "mapeditor/attribute_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <functional>
#include <map>
#include <utility>

#include "core/modTypes.h"
#include "mapeditor/editor_options.h"
#include "mapeditor/frmScript.h"
#include "mapeditor/map_editor.h"
#include "mapeditor/number_text.h"
#include "net/staff_packets.h"
#include "platform/codepage.h"
#include "platform/form_rules.h"
#include "platform/text.h"
#include "render/editor_pictures.h"

using namespace mapeditor;

namespace {

// Layout numbers are in twips, 15 to a pixel: a width of 5070 becomes 338 pixels.
constexpr int Twips = 15;
// Two overloads for two encodings: literals in this source are UTF-8, while std::string text from
// the game's tables is cp1250. Passing a table name through c_str() would pick the wrong one.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }
QString q(const std::string& cp1250) { return platform::toUnicode(cp1250); }

template <typename Table>
std::string nameIn(const Table& table, int32_t n) {
  const auto& t = std::as_const(table);
  if (n < 0 || static_cast<size_t>(n) >= t.size()) return "";
  return platform::trim(t[static_cast<size_t>(n)].Name);
}
// A number outside the table counts as type 0.
uint8_t itemType(int32_t n) {
  const auto& t = std::as_const(Item);
  return n >= 0 && static_cast<size_t>(n) < t.size() ? t[static_cast<size_t>(n)].Type : 0;
}
std::string className(int32_t n) {
  return n >= 0 && static_cast<size_t>(n) < Class.size() ? platform::trim(Class[static_cast<size_t>(n)].Name) : "";
}
std::string numberAndName(int32_t n, const std::string& name) { return std::to_string(n) + " - " + name; }

// One attribute dialog: one captioned tab, its controls, "Ok" and "Cancel".
// No close box; only the buttons close it.
class Dialog : public QDialog {
 public:
  // The code is the key under which OpenAttributeDialog stores the dialog; finish needs it to
  // remove the entry again.
  Dialog(uint8_t code, const char* caption, const char* tab, int width, int height, int tabWidth, int tabHeight)
      : code(code) {
    setObjectName(caption);
    setWindowTitle(q(caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(width / Twips, height / Twips);
    setWindowModality(Qt::ApplicationModal);
    setFont(platform::designFont("Tahoma", 6.75));
    tabs.setParent(this);
    tabs.setGeometry(120 / Twips, 120 / Twips, tabWidth / Twips, tabHeight / Twips);
    tabs.addTab(&page, q(tab));
  }
  QLabel* label(const char* name, const char* text, int l, int t, int w, int h) {
    auto* x = new QLabel(q(text), &page);
    x->setObjectName(name);
    // Tops are given from the top of the tab control, and taking off 20 pixels for the tab row
    // makes them relative to the page: 480 becomes 32 - 20 = 12. A height of 165 is only 11
    // pixels, so it is raised to 14 for the text to fit.
    x->setGeometry(l / Twips, t / Twips - 20, w / Twips, std::max(h / Twips, 14));
    return x;
  }
  QScrollBar* bar(const char* name, int l, int t, int w, int h, int low, int high) {
    auto* b = new QScrollBar(Qt::Horizontal, &page);
    // The name is used for lookups: OpenAttributeDialog finds the item bar of a kept dialog as
    // "scrlItem".
    b->setObjectName(name);
    b->setGeometry(l / Twips, t / Twips - 20, w / Twips, h / Twips);
    b->setRange(low, high);
    b->setSingleStep(1);
    b->setPageStep(1);
    return b;
  }
  void buttons(int okLeft, int cancelLeft, int top, int w, int h) {
    cmdOk = new QPushButton(q("Ok"), &page);
    cmdOk->setObjectName("cmdOk");
    cmdOk->setGeometry(okLeft / Twips, top / Twips - 20, w / Twips, h / Twips);
    cmdCancel = new QPushButton(q("Cancel"), &page);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(cancelLeft / Twips, top / Twips - 20, w / Twips, h / Twips);
    connect(cmdOk, &QPushButton::clicked, this, [this] {
      // The values are taken before finish(), which may schedule the deletion of the controls they
      // come from. A dialog that stores its values as they change leaves onOk empty.
      if (onOk) onOk();
      finish();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
      if (onCancel) onCancel();
      finish();
    });
  }
  // Close destroys; the two kept dialogs hide.
  void finish();

  uint8_t code;
  // Set for the sprite and house dialogs, whose bars keep their positions while hidden.
  bool keep = false;
  std::function<void()> onOk;
  std::function<void()> onCancel;
  // Runs from finish(), thus after Ok and Cancel alike, while the controls still exist.
  std::function<void()> afterClose;
  QTabWidget tabs;
  // Declared after tabs and therefore destroyed before it, so the tab widget never tries to delete
  // a member. The controls made with new belong to this page and go with it.
  QWidget page;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  void reject() override {}  // Esc does nothing: only the buttons close
  // With this refusal close() has no effect on a dialog, which is why finish() calls hide().
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// Owns the dialogs, which have no parent widget. An entry is either open or a kept dialog that is
// hidden, and it is never null.
std::map<uint8_t, Dialog*> dialogs;

// Shared end of Ok, Cancel and UnloadIfVisible. The entry leaves the map before the deletion, so
// opening the same code again builds a new dialog, and deleteLater lets the click that led here
// finish first.
void Dialog::finish() {
  hide();
  if (afterClose) afterClose();
  if (keep) return;
  dialogs.erase(code);
  deleteLater();
}

// Raised to the bar's minimum when below it (the global itself), then shown.
template <typename T>
void showKept(QScrollBar& bar, T& global) {
  // A shop number of 0 on a bar that starts at 1 becomes 1 in the global as well, even if the user
  // then cancels. A global above the maximum is not changed here; just the bar stops at its end.
  if (global < bar.minimum()) global = static_cast<T>(bar.minimum());
  bar.setValue(static_cast<int>(global));
}

void onChange(QScrollBar* bar, std::function<void(int)> f) {
  // The bar itself is the context object, so the connection ends with it. Qt emits valueChanged
  // only for a real change, so each dialog must write its first label texts by hand.
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [f](int v) { f(v); });
}

// Null whenever that dialog is not open; ShowScriptDescription relies on this.
QLabel* scriptLabel = nullptr;  // the open scripted-tile dialog's label

Dialog* makeWarp() {
  auto* d = new Dialog(AttrWarp, "Map Warp", "Warp To..", 5070, 2550, 4815, 2295);
  d->label("lblMapCaption", "Map :", 120, 480, 495, 255);
  auto* txtMap = new QLineEdit(q("1"), &d->page);
  txtMap->setObjectName("txtMap");
  txtMap->setGeometry(720 / Twips, 480 / Twips - 20, 3855 / Twips, 255 / Twips + 4);
  QObject::connect(txtMap, &QLineEdit::textChanged, txtMap, [txtMap](const QString& t) {
    const double n = mapeditor::leadingNumber(platform::fromUnicode(t));
    // Replaces a number outside 1 to MaxMaps while it is being typed. Setting the text calls this
    // rule once more, now with 1, which passes and ends the recursion.
    if (n <= 0 || n > MaxMaps) txtMap->setText(q("1"));
  });
  d->label("lblXCaption", "X", 120, 960, 495, 255);
  auto* scrlX = d->bar("scrlX", 720, 960, 3255, 255, 0, 200);
  auto* lblX = d->label("lblX", "", 4080, 960, 495, 255);
  d->label("lblYCaption", "Y", 120, 1320, 495, 255);
  auto* scrlY = d->bar("scrlY", 720, 1320, 3255, 255, 0, 200);
  auto* lblY = d->label("lblY", "", 4080, 1320, 495, 255);
  onChange(scrlX, [lblX](int v) { lblX->setText(q(mapeditor::signLedNumber(v))); });
  onChange(scrlY, [lblY](int v) { lblY->setText(q(mapeditor::signLedNumber(v))); });
  d->buttons(120, 2640, 1920, 2055, 255);
  // The bars already stand at 0, so a kept 0 causes no change and would leave the labels empty.
  lblX->setText(q(mapeditor::signLedNumber(0)));
  lblY->setText(q(mapeditor::signLedNumber(0)));
  // Goes through the rule above, so a kept map number of 0 is shown as 1.
  txtMap->setText(q(std::to_string(EditorWarpMap)));
  showKept(*scrlX, EditorWarpX);
  showKept(*scrlY, EditorWarpY);
  d->onOk = [txtMap, scrlX, scrlY] {
    // Whatever follows the leading number in the field is ignored; the rest is made whole and
    // brought into the range of 32 bits before it is stored.
    EditorWarpMap =
        platform::clampInt32(mapeditor::wholeNumber(mapeditor::leadingNumber(platform::fromUnicode(txtMap->text()))));
    EditorWarpX = scrlX->value();
    EditorWarpY = scrlY->value();
  };
  return d;
}

// The item line of the item and key dialogs: the name over the bar.
void itemBar(Dialog* d, QScrollBar* bar, QLabel* name, QLabel* number) {
  onChange(bar, [name, number](int v) {
    number->setText(q(mapeditor::signLedNumber(v)));
    name->setText(q(nameIn(Item, v)));
  });
}

Dialog* makeItem() {
  auto* d = new Dialog(AttrItem, "Place An Item On The Map", "Set Item", 5310, 2535, 5055, 2295);
  d->label("lblNameCaption", "Item :", 120, 480, 615, 255);
  auto* lblName = d->label("lblName", "", 840, 480, 3735, 255);
  d->label("lblItemCaption", "Item :", 120, 960, 615, 255);
  // At least position 1 exists even when MaxItems is 0; its name is then whatever nameIn finds, or
  // empty.
  auto* scrlItem = d->bar("scrlItem", 840, 960, 3255, 255, 1, std::max(MaxItems, 1));
  auto* lblItem = d->label("lblItem", "", 4320, 960, 615, 255);
  d->label("lblValueCaption", "Value :", 120, 1320, 615, 255);
  auto* scrlValue = d->bar("scrlValue", 840, 1320, 3255, 255, 0, 32759);
  auto* lblValue = d->label("lblValue", "", 4320, 1320, 615, 255);
  itemBar(d, scrlItem, lblName, lblItem);
  onChange(scrlValue, [lblValue](int v) { lblValue->setText(q(mapeditor::signLedNumber(v))); });
  d->buttons(120, 2640, 1920, 2295, 255);
  // Giving the bar the range from 1 already moved it to 1, before the rule was connected, so the
  // texts for item 1 are written here.
  lblItem->setText(q(mapeditor::signLedNumber(1)));
  lblName->setText(q(nameIn(Item, 1)));
  lblValue->setText(q(mapeditor::signLedNumber(0)));
  // Still needed although the bar is set to 1 below: it raises a kept 0 in the global itself. The
  // kept value of the second bar does stay on show.
  showKept(*scrlItem, EditorItemNum);
  showKept(*scrlValue, EditorItemValue);
  // The click handler opens it at item 1 whatever was kept.
  scrlItem->setValue(1);
  d->onOk = [scrlItem, scrlValue] {
    EditorItemNum = scrlItem->value();
    EditorItemValue = scrlValue->value();
  };
  return d;
}

Dialog* makeKey() {
  auto* d = new Dialog(AttrKey, "Map Key", "Info", 5055, 2775, 4815, 2535);
  d->label("lblNameCaption", "Item", 120, 480, 615, 255);
  auto* lblName = d->label("lblName", "", 840, 480, 3735, 375);
  d->label("lblItemCaption", "Item", 120, 960, 615, 255);
  auto* scrlItem = d->bar("scrlItem", 840, 960, 3255, 255, 1, std::max(MaxItems, 1));
  auto* lblItem = d->label("lblItem", "", 4080, 960, 495, 255);
  auto* chkTake = new QCheckBox(q("Take key away upon use"), &d->page);
  chkTake->setObjectName("chkTake");
  chkTake->setGeometry(120 / Twips, 1440 / Twips - 20, 4455 / Twips, 255 / Twips + 4);
  itemBar(d, scrlItem, lblName, lblItem);
  d->buttons(120, 2520, 2040, 2175, 255);
  lblItem->setText(q(mapeditor::signLedNumber(1)));
  lblName->setText(q(nameIn(Item, 1)));
  showKept(*scrlItem, EditorKeyItem);
  chkTake->setChecked(EditorKeyTake != 0);
  d->onOk = [scrlItem, chkTake] {
    EditorKeyItem = scrlItem->value();
    EditorKeyTake = chkTake->isChecked() ? 1 : 0;
  };
  return d;
}

// Chooses a shop from 1 on and shows its number and name together, as in "3 - Smithy"; only Ok
// stores the choice.
Dialog* makeShop() {
  auto* d = new Dialog(AttrShop, "Shop", "Set Shop", 5070, 2175, 4815, 1935);
  d->label("lblNumCaption", "Shop Num:", 240, 480, 705, 165);
  auto* lblNum = d->label("lblNum", "", 1080, 480, 3000, 165);
  auto* scrlNum = d->bar("scrlNum", 240, 720, 4335, 255, 1, std::max(MaxShops, 1));
  onChange(scrlNum, [lblNum](int v) { lblNum->setText(q(numberAndName(v, nameIn(Shop, v)))); });
  d->buttons(120, 2760, 1560, 1935, 255);
  lblNum->setText(q(numberAndName(1, nameIn(Shop, 1))));
  showKept(*scrlNum, EditorShopNum);
  d->onOk = [scrlNum] { EditorShopNum = scrlNum->value(); };
  return d;
}

// Up to three classes, one bar each. The bars write their globals as they move, so Ok has nothing
// left to do and Cancel cannot return to earlier values: it sets all three to 0.
Dialog* makeBlockClass() {
  auto* d = new Dialog(AttrClassBlock, "Block Class", "Set Allow", 5055, 2895, 4815, 2655);
  uint8_t* globals[3] = {&EditorBlockClass1, &EditorBlockClass2, &EditorBlockClass3};
  QScrollBar* bars[3];
  for (int i = 0; i < 3; ++i) {
    // The rows are 600 twips apart, so the captions lie at 360, 960 and 1560, each with its bar
    // 240 below.
    const int top = 360 + 600 * i;
    const std::string n = std::to_string(i + 1);
    d->label(("lblCaption" + n).c_str(), ("Allow Class " + n + ":").c_str(), 240, top, 900, 165);
    auto* lbl = d->label(("lblNum" + n).c_str(), "", 1200, top, 3000, 165);
    bars[i] = d->bar(("scrlNum" + n).c_str(), 240, top + 240, 4335, 255, 0, MaxClasses);
    // A pointer to a global, so it stays valid for as long as the bar can call the rule.
    uint8_t* g = globals[i];
    onChange(bars[i], [lbl, g](int v) {
      lbl->setText(q(numberAndName(v, className(v))));
      *g = static_cast<uint8_t>(v);
    });
    lbl->setText(q(numberAndName(0, className(0))));
    showKept(*bars[i], *g);
  }
  d->buttons(120, 2760, 2280, 1935, 255);
  d->onCancel = [b0 = bars[0], b1 = bars[1], b2 = bars[2]] {
    for (QScrollBar* b : {b0, b1, b2}) {
      b->setValue(0);
    }
    EditorBlockClass1 = EditorBlockClass2 = EditorBlockClass3 = 0;
  };
  return d;
}

// Like the class block dialog this stores each value as its bar moves, and Cancel clears all three
// instead of restoring them.
Dialog* makeArena() {
  auto* d = new Dialog(AttrArena, "Arena Attribute", "Set Spawn", 5055, 2175, 4815, 1935);
  auto* lblMap = d->label("lblMap", "Map: 0", 240, 360, 1500, 165);
  auto* scrlMap = d->bar("scrlMap", 240, 600, 4335, 255, 0, std::max(MaxMaps, 0));
  auto* lblX = d->label("lblX", "X: 0", 240, 960, 1500, 165);
  auto* lblY = d->label("lblY", "Y: 0", 2520, 960, 1500, 165);
  const MapRec* m = editedMap();
  // The position bars end at the size of the map being edited; with no such map they can only be
  // 0.
  auto* scrlX = d->bar("scrlX", 240, 1200, 2055, 255, 0, m ? std::max(m->MaxX, 0) : 0);
  auto* scrlY = d->bar("scrlY", 2520, 1200, 2055, 255, 0, m ? std::max(m->MaxY, 0) : 0);
  onChange(scrlMap, [lblMap](int v) {
    lblMap->setText(q("Map: " + std::to_string(v)));
    EditorArenaMap = static_cast<uint8_t>(v);
  });
  onChange(scrlX, [lblX](int v) {
    lblX->setText(q("X: " + std::to_string(v)));
    EditorArenaX = static_cast<uint8_t>(v);
  });
  onChange(scrlY, [lblY](int v) {
    lblY->setText(q("Y: " + std::to_string(v)));
    EditorArenaY = static_cast<uint8_t>(v);
  });
  d->buttons(240, 2640, 1560, 1935, 255);
  const uint8_t map = EditorArenaMap, x = EditorArenaX, y = EditorArenaY;
  scrlMap->setValue(map);
  // Setting the bar runs its rule, which writes the global. With MaxX 30 a kept X of 50 puts the
  // bar at 30 and EditorArenaX becomes 30 too.
  scrlX->setValue(x);
  scrlY->setValue(y);
  d->onCancel = [scrlMap, scrlX, scrlY] {
    scrlMap->setValue(0);
    scrlX->setValue(0);
    scrlY->setValue(0);
    EditorArenaMap = EditorArenaX = EditorArenaY = 0;
  };
  return d;
}

// The item bar and, below it, the value bar, which only a currency item
// enables; `x` is the bars' left, `y` the item caption's top (twips).
struct ItemAndCost {
  QScrollBar* item;
  QScrollBar* cost;
};
// Shared by the sprite and house dialogs. It connects the label rules but neither loads nor stores
// anything; the caller does that through the two returned bars, which belong to the dialog's page.
ItemAndCost itemAndCost(Dialog* d, int x, int y) {
  d->label("lblItemCaption", "Item:", x + 285, y, 345, 165);
  auto* lblItem = d->label("lblItem", "No Cost", x + 720, y, 3000, 165);
  auto* item = d->bar("scrlItem", x, y + 240, 4335, 255, 0, std::max(MaxItems, 0));
  d->label("lblCostCaption", "Value:", x + 225, y + 600, 405, 165);
  auto* lblCost = d->label("lblCost", "0", x + 720, y + 600, 1755, 165);
  auto* cost = d->bar("scrlCost", x, y + 840, 4335, 255, 0, 30000);
  cost->setEnabled(false);
  onChange(item, [lblItem, cost](int v) {
    if (v == 0) {
      lblItem->setText(q("No Cost"));
      return;
    }
    lblItem->setText(q(numberAndName(v, nameIn(Item, v))));
    // Type 15 is the currency item named above. An item outside the table has type 0 and so
    // disables the bar.
    cost->setEnabled(itemType(v) == 15);
  });
  onChange(cost, [lblCost](int v) { lblCost->setText(q(std::to_string(v))); });
  return {item, cost};
}

// A kept dialog, so the globals are loaded once, when it is built. After Ok it comes back with its
// bars at 0, after Cancel with the positions it was left at.
Dialog* makeSprite() {
  auto* d = new Dialog(AttrSprite, "Sprite Change Attribute", "Set Sprite", 5055, 3360, 4815, 3135);
  d->keep = true;
  d->label("lblSpriteCaption", "Sprite:", 585, 360, 405, 165);
  auto* lblSprite = d->label("lblSprite", "0", 1080, 360, 1000, 165);
  auto* scrlSprite = d->bar("scrlSprite", 360, 600, 3855, 255, 0, 500);
  const int frameHeight = BigSprites == 1 ? 64 : 32;
  auto* picSprite = new QWidget(&d->page);
  picSprite->setObjectName("picSprite");
  picSprite->setGeometry(4200 / Twips, 600 / Twips - 20, 32, frameHeight);
  picSprite->setAutoFillBackground(true);
  QPalette black = picSprite->palette();
  black.setColor(QPalette::Window, Qt::black);
  picSprite->setPalette(black);
  // The whole sheet is a child of the small box, which clips it to a single frame; the preview
  // just moves the sheet.
  auto* picSprites = new QLabel(picSprite);
  picSprites->setObjectName("picSprites");
  d->label("lblNote", "Note: In order for the sprite change to display on the screen, the map name must end with *", 360,
           960, 3375, 375)
      ->setWordWrap(true);
  const ItemAndCost bars = itemAndCost(d, 360, 1560);
  QScrollBar *scrlItem = bars.item, *scrlCost = bars.cost;
  auto preview = [picSprites, frameHeight](int v) {
    std::optional<QImage> sheet;
    int32_t w = 0, h = 0;
    render::LoadEditorPicture(BigSprites == 1 ? "\\GFX\\bigsprites.png" : "\\GFX\\sprites1.png", sheet, 0, 0, w, h);
    if (sheet) {
      picSprites->setPixmap(QPixmap::fromImage(*sheet));
      picSprites->resize(sheet->size());
    } else {
      picSprites->clear();
    }
    // Shows the fourth column of 32 pixels in row v: sprite 5 puts the sheet at Y -160 with frames
    // 32 high and at -320 with frames 64 high.
    picSprites->move(-96, -(v * frameHeight));
  };
  onChange(scrlSprite, [lblSprite, preview](int v) {
    lblSprite->setText(q(std::to_string(v)));
    preview(v);
  });
  d->buttons(480, 2640, 2760, 1935, 255);
  showKept(*scrlSprite, EditorSpriteChangeSprite);
  showKept(*scrlItem, EditorSpriteChangeItem);
  showKept(*scrlCost, EditorSpriteChangeCost);
  // A kept sprite of 0 moves no bar, so without this call the box would stay black until the first
  // change.
  preview(scrlSprite->value());
  d->onOk = [scrlSprite, scrlItem, scrlCost] {
    EditorSpriteChangeSprite = scrlSprite->value();
    EditorSpriteChangeItem = scrlItem->value();
    EditorSpriteChangeCost = scrlCost->value();
    // The bars are cleared after their values are stored; the other way round zeros would be
    // stored.
    scrlCost->setValue(0);
    scrlSprite->setValue(0);
    scrlItem->setValue(0);
  };
  return d;
}

Dialog* makeClassChange() {
  auto* d = new Dialog(AttrClassChange, "Class Change Attribute", "Set Class", 5055, 2175, 4815, 1935);
  d->label("lblReqCaption", "Req Class:", 360, 360, 735, 255);
  auto* lblReqClass = d->label("lblReqClass", "", 1200, 360, 3000, 165);
  auto* scrlReqClass = d->bar("scrlReqClass", 360, 600, 4095, 255, -1, MaxClasses);
  d->label("lblClassCaption", "Class:", 720, 960, 375, 255);
  auto* lblClass = d->label("lblClass", "", 1200, 960, 3000, 165);
  auto* scrlClass = d->bar("scrlClass", 360, 1200, 4095, 255, 0, MaxClasses);
  // A required class of -1 means that no class is required, so it has no name to look up.
  auto reqText = [](int v) { return v == -1 ? std::string("-1 - None") : numberAndName(v, className(v)); };
  onChange(scrlReqClass, [lblReqClass, reqText](int v) { lblReqClass->setText(q(reqText(v))); });
  onChange(scrlClass, [lblClass](int v) { lblClass->setText(q(numberAndName(v, className(v)))); });
  d->buttons(240, 2640, 1560, 1935, 255);
  lblReqClass->setText(q(reqText(-1)));
  lblClass->setText(q(numberAndName(0, className(0))));
  showKept(*scrlReqClass, EditorClassChangeReq);
  showKept(*scrlClass, EditorClassChangeClass);
  d->onOk = [scrlReqClass, scrlClass] {
    EditorClassChangeClass = scrlClass->value();
    EditorClassChangeReq = scrlReqClass->value();
  };
  return d;
}

// The scripted-tile and on-click dialogs ask the server what the number means.
void askScript(int v) { SendScriptTile(std::to_string(v)); }

Dialog* makeScript() {
  auto* d = new Dialog(AttrScripted, "Scripted Tile", "Set Script", 5055, 1530, 4815, 1335);
  d->label("lblScriptCaption", "Script:", 240, 360, 495, 255);
  auto* lblScript = d->label("lblScript", "0", 840, 360, 3600, 255);
  auto* scrlScript = d->bar("scrlScript", 360, 600, 4095, 255, 0, 100);
  // Set before showKept below, whose change rule already writes to the label through
  // ShowScriptDescription.
  scriptLabel = lblScript;
  onChange(scrlScript, [](int v) {
    // Shows the bare number at once, so the label does not keep the text of the previous script
    // while the server is asked.
    ShowScriptDescription(std::to_string(v));
    askScript(v);
  });
  d->buttons(120, 2640, 960, 1935, 255);
  showKept(*scrlScript, EditorScriptNum);
  // Asked directly as well, because a kept number of 0 does not move the bar and would ask
  // nothing.
  askScript(scrlScript->value());
  d->onOk = [scrlScript] { EditorScriptNum = scrlScript->value(); };
  // The label goes with the dialog, so a text that arrives later must not find the old pointer.
  d->afterClose = [] { scriptLabel = nullptr; };
  return d;
}

// Kept like the sprite dialog, but it never loads the globals: it opens at "No Cost" and, after Ok
// has stored the values, returns there.
Dialog* makeHouse() {
  auto* d = new Dialog(AttrHouse, "House Attribute", "House", 5055, 2175, 4815, 1935);
  d->keep = true;
  const ItemAndCost bars = itemAndCost(d, 240, 360);
  QScrollBar *scrlItem = bars.item, *scrlCost = bars.cost;
  d->buttons(360, 2520, 1560, 1935, 255);
  d->onOk = [scrlItem, scrlCost] {
    EditorHouseItem = scrlItem->value();
    EditorHouseCost = scrlCost->value();
    scrlCost->setValue(0);
    scrlItem->setValue(0);
  };
  return d;
}

Dialog* makeGuildBlock() {
  auto* d = new Dialog(AttrGuildBlock, "Guild Block", "Guild Block", 4770, 2205, 4545, 1935);
  // A sizable border.
  d->setMinimumSize(0, 0);
  // Undoes the fixed size that the constructor gave the dialog.
  d->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  d->label("lblGuildCaption", "Guild Name to Pass Block:", 240, 600, 3000, 135);
  auto* txtGuild = new QLineEdit(&d->page);
  txtGuild->setObjectName("txtGuild");
  txtGuild->setGeometry(240 / Twips, 840 / Twips - 20, 4095 / Twips, 285 / Twips);
  txtGuild->setFont(platform::designFont("Tahoma", 8.25));
  d->buttons(240, 2400, 1440, 1935, 255);
  for (QPushButton* b : {d->cmdOk, d->cmdCancel}) b->setFont(QApplication::font());
  d->onOk = [txtGuild] { EditorGuildName = platform::fromUnicode(txtGuild->text()); };
  // Runs after onOk has copied the name and before the deletion, so the field is still there to
  // clear.
  d->afterClose = [txtGuild] { txtGuild->clear(); };
  return d;
}

Dialog* makeClick() {
  auto* d = new Dialog(AttrClick, "OnClick Tile", "Set Script", 5055, 1590, 4815, 1335);
  d->label("lblScriptCaption", "Script:", 240, 360, 495, 255);
  auto* lblScript = d->label("lblScript", "0", 840, 360, 1935, 255);
  auto* scrlClick = d->bar("scrlClick", 360, 600, 4095, 255, 0, 100);
  onChange(scrlClick, [lblScript](int v) {
    // This dialog does not register in scriptLabel, so its label keeps showing the number and
    // ShowScriptDescription does not write to it.
    lblScript->setText(q(std::to_string(v)));
    askScript(v);
  });
  d->buttons(120, 2640, 960, 1935, 255);
  showKept(*scrlClick, EditorClickScript);
  lblScript->setText(q(std::to_string(scrlClick->value())));
  askScript(EditorClickScript);
  // The bar ends at 100, so the narrower type loses nothing.
  d->onOk = [scrlClick] { EditorClickScript = static_cast<int16_t>(scrlClick->value()); };
  return d;
}

}  // namespace

void OpenAttributeDialog(uint8_t code) {
  if (auto it = dialogs.find(code); it != dialogs.end()) {
    // The kept dialogs come back as they were left, with the limits of now.
    Dialog* d = it->second;
    // Kept dialogs were built with the item count of that time. Lowering the maximum also moves a
    // bar that stands beyond it, and its label follows through the change rule.
    if (code == AttrSprite || code == AttrHouse)
      if (auto* item = d->findChild<QScrollBar*>("scrlItem")) item->setMaximum(std::max(MaxItems, 0));
    // Also reached for a dialog that is already on screen, which is then just brought to the
    // front.
    d->show();
    d->raise();
    return;
  }
  Dialog* d = nullptr;
  switch (code) {
    case AttrWarp: d = makeWarp(); break;
    case AttrItem: d = makeItem(); break;
    case AttrKey: d = makeKey(); break;
    case AttrShop: d = makeShop(); break;
    case AttrClassBlock: d = makeBlockClass(); break;
    case AttrArena: d = makeArena(); break;
    case AttrSprite: d = makeSprite(); break;
    case AttrClassChange: d = makeClassChange(); break;
    case AttrScripted: d = makeScript(); break;
    case AttrHouse: d = makeHouse(); break;
    case AttrGuildBlock: d = makeGuildBlock(); break;
    case AttrClick: d = makeClick(); break;
    // An attribute without a dialog returns here, before the map is touched, so no null entry is
    // ever stored.
    default: return;
  }
  dialogs[code] = d;
  d->show();
}

// Null when there is no dialog for the code. A kept dialog is returned while hidden too, so a
// result does not mean that it is on screen.
QDialog* AttributeDialog(uint8_t code) {
  const auto it = dialogs.find(code);
  return it == dialogs.end() ? nullptr : it->second;
}

// The text is stored in the script form's state in any case and reaches the label only while the
// scripted-tile dialog exists.
void ShowScriptDescription(const std::string& text) {
  frmScript::state.lblScript = text;
  if (scriptLabel) scriptLabel->setText(q(text));
}

void UnloadAttributeDialogs() {
  // Deletes directly, kept dialogs included, and passes by finish() and afterClose, which is why
  // scriptLabel is reset by hand below. It must not be called from a dialog's own button.
  for (auto& [code, d] : dialogs) delete d;
  dialogs.clear();
  scriptLabel = nullptr;
}

namespace frmMapWarp {
// Closes the warp dialog without storing its values, much as Cancel does. finish() erases the
// entry, so the iterator must not be used after it.
void UnloadIfVisible() {
  const auto it = dialogs.find(AttrWarp);
  if (it != dialogs.end() && it->second->isVisible()) it->second->finish();
}
}  // namespace frmMapWarp
