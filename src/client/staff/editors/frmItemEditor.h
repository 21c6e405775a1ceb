// The item editor: one item definition in a modeless window, loaded from
// Item(EditorIndex) and sent back whole with "saveitem".
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "editors/editor_toolkit.h"

struct ItemEditorState {
  // The chosen picture: column 0 to 5 and row of the five stacked sheet
  // pages (page p holds rows 64 (p - 1) to 64 p - 1). The load sets them
  // from Pic, a left click on the sheet sets them, the save reads them.
  int32_t EditorItemX = 0;
  int32_t EditorItemY = 0;
  // The page the sheet view shows, 0 to 4; 5 when the bar stands past the
  // last page. A click counts its row within this page.
  int32_t ShownPage = 0;
  bool operator==(const ItemEditorState&) const = default;
};

namespace frmItemEditor {
extern ItemEditorState state;
}  // namespace frmItemEditor

inline int32_t& EditorItemX = frmItemEditor::state.EditorItemX;
inline int32_t& EditorItemY = frmItemEditor::state.EditorItemY;

namespace frmItemEditor {

// A picture box: black where its picture does not cover it; with autoSize it
// takes the size of each picture it is given.
class PictureBox : public QWidget {
 public:
  explicit PictureBox(QWidget* parent, bool autoSize = false);
  void setPicture(std::optional<QImage> picture);
  const std::optional<QImage>& picture() const { return picture_; }
  // Mouse button pressed at a point of the box itself.
  std::function<void(Qt::MouseButton, QPoint)> onMouseDown;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::optional<QImage> picture_;
  bool autoSize_;
};

inline constexpr int AutoButtonCount = 11;

class Window : public editors::EditorDialog {
 public:
  Window();

  QTabWidget* SSTab1;
  QListWidget* lstIndex;
  QPushButton* Command2;  // "Wczytaj ten przedmiot"
  QLineEdit* txtName;
  QComboBox* cmbType;
  QComboBox* Waga;
  QLineEdit* txtPrice;
  QPushButton* Command6;  // halves the price
  QLineEdit* txtDesc;
  QCheckBox* chkStackable;
  QCheckBox* chkBound;
  PictureBox* picPic;    // the sheet's viewport
  PictureBox* picItems;  // the sheet page inside it
  QScrollBar* HScroll1;
  QScrollBar* VScroll1;
  QLabel* Label5;  // the chosen picture's number
  PictureBox* Picture1;
  PictureBox* picSelect;  // the chosen picture
  std::array<QPushButton*, AutoButtonCount> Command3{};
  QPushButton* cmdOk;
  QPushButton* cmdCancel;

  QGroupBox* fraEquipment;
  QLabel* Label2;
  QLineEdit* Text4;  // durability
  QLabel* lblDurability;
  QLabel* Label3;    // recaptioned by the type
  QLineEdit* Text1;  // damage or the second stat
  QLineEdit* Text2;  // the factor of Command1
  QPushButton* Command1;
  QLabel* Label8;
  QScrollBar* scrlStrReq;
  QLabel* Label11;
  QLabel* Label9;
  QScrollBar* scrlDefReq;
  QLabel* Label12;
  QLabel* Label10;
  QScrollBar* scrlSpeedReq;
  QLabel* Label13;
  QLabel* Label31;
  QScrollBar* scrlMagicReq;
  QLabel* Label33;
  QLabel* Label34;
  QLineEdit* Text5;  // level
  QLabel* Label35;
  QLineEdit* Text6;  // dodge
  QPushButton* Command4;
  QLabel* Label14;
  QScrollBar* scrlClassReq;
  QLabel* Label16;
  QLabel* Label15;
  QScrollBar* scrlAccessReq;
  QLabel* Label17;

  QGroupBox* fraAttributes;
  QScrollBar* scrlAddHP;
  QLabel* lblAddHP;
  QScrollBar* scrlAddMP;
  QLabel* lblAddMP;
  QScrollBar* scrlAddSP;
  QLabel* lblAddSP;
  QLabel* Label20;
  QScrollBar* scrlAddStr;
  QLabel* lblAddStr;
  QLabel* Label21;
  QScrollBar* scrlAddDef;
  QLabel* lblAddDef;
  QScrollBar* scrlAddSpeed;
  QLabel* lblAddSpeed;
  QScrollBar* scrlAddMagi;
  QLabel* lblAddMagi;
  QPushButton* Command5;
  QScrollBar* scrlAddEXP;
  QLabel* lblAddEXP;
  QLineEdit* Text3;  // attack speed

  QGroupBox* fraBow;
  QCheckBox* chkBow;
  QComboBox* cmbBow;
  QCheckBox* chkGrapple;
  QLabel* lblName;
  PictureBox* Picture2;
  PictureBox* Picture3;
  PictureBox* picBow;

  QGroupBox* fraVitals;
  QScrollBar* scrlVitalMod;
  QLabel* lblVitalMod;

  QGroupBox* fraSpell;
  QScrollBar* scrlSpell;
  QLabel* lblSpellName;
  QLabel* lblSpell;

  QGroupBox* fraScript;
  QScrollBar* scrlScript;
  QLabel* lblScript;
};

// The window, made on first use (its item list and stat labels then).
Window& form();
bool loaded();

// Handlers of the window, for its controls and for code that sets them.
void cmbType_Click();
void VScroll1_Change();
void HScroll1_Change();
void picItems_MouseDown(Qt::MouseButton button, QPoint at);
void chkBow_Click();
void cmbBow_Click();
void Command1_Click();
void Command4_Click();
void Command5_Click();
void Command6_Click();
void Command3_Click(int index);
void Command2_Click();

// Back to program start: no window.
void Unload();

}  // namespace frmItemEditor

// Fills the window from Item(EditorIndex) and shows it without waiting.
// Declared with the other load routines in editor_windows.h.
void ItemEditorInit();
// Writes the window into the item it shows (EditorIndex once the reply to
// "Wczytaj" has refilled it) by the selected type's group and sends the record; the window stays open. A number beyond its field's range
// refuses the whole save with a message.
void ItemEditorOk();
// Clears InItemEditor and destroys the window; sends nothing.
void ItemEditorCancel();
