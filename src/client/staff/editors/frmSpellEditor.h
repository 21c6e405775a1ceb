// The spell editor "Spell Editor": one spell's fields on three tabs, a sound
// preview and the big or huge animation played in a preview box.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <cstdint>
#include <optional>

#include "editors/editor_toolkit.h"

namespace frmSpellEditor {

class Window : public editors::EditorDialog {
 public:
  Window();

  QTabWidget SSTab1;
  QWidget tabInformation;
  QWidget tabAnimation;
  QWidget tabRequirements;

  // "Information"
  QGroupBox fraInformation;
  QLabel lblSpellName;  // "Spell Name"
  QLineEdit txtName;
  QLabel lblSpellType;  // "Spell Type"
  QComboBox cmbType;
  QLabel Label4;  // "Vital Mod", or "Script" for a scripted spell
  QScrollBar scrlVitalMod;
  QLabel lblVitalMod;
  QLabel Label8;  // "Sound:"
  QScrollBar scrlSound;
  QLabel lblSound;
  QLabel Label2;  // "Range:"
  QScrollBar scrlRange;
  QLabel lblRange;
  QLabel Label9;  // "Element:"
  QScrollBar scrlElement;
  QLabel lblElement;
  QCheckBox chkArea;

  // "Animation"
  QScrollBar scrlSpellAnim;
  QLabel lblSpellAnim;
  QCheckBox chkBig;
  QCheckBox CheckHuge;  // "Ogromne czary"
  QScrollBar scrlSpellTime;
  QLabel lblSpellTime;
  QScrollBar scrlSpellDone;
  QLabel lblSpellDone;
  QPushButton Command1;  // "Refresh"
  QWidget Picture1;      // the empty panel behind the preview
  QLabel picSpell;       // the preview box
  QGroupBox fraIcon;     // "Icon"
  QScrollBar HScroll1;
  QLabel Label12;  // "Spell ID:"
  QLabel Label13;
  QWidget iconWindow;  // the 32 x 32 window onto the strip
  QLabel iconn;

  // "Requirements"
  QGroupBox fraRequirements;
  QLabel lblClassReqCaption;  // "Class Required"
  QComboBox cmbClassReq;
  QLabel lblLevelReqCaption;  // "Level Required:"
  QScrollBar scrlLevelReq;
  QLabel lblLevelReq;
  QLabel lblCostCaption;  // "MP Cost:"
  QScrollBar scrlCost;
  QLabel lblCost;

  QPushButton cmdOk;  // "Save Spell"
  QPushButton cmdCancel;
  QTimer Timer1;  // the preview, every 50 ms while the window is open

  // The preview's counters, 0 whenever the window is made.
  int32_t AnimCycles = 0;
  int32_t AnimTick = 0;
  int32_t AnimFrame = 0;
  // What the preview box holds: the last sheet drawn, or nothing.
  std::optional<QImage> pictureBox;

  // One tick of the preview: the frame advance on the tick count, then the draw.
  void Timer1_Timer();
  // Every value label from its control's value, as the change rules write it.
  void showValueLabels();

 private:
  void drawPreview();
  void sizePreview(bool ticked, int size);
  void showPreviewPicture();
};

// The window, made on first use.
Window& form();
bool loaded();
// Back to program start: no window.
void Unload();

}  // namespace frmSpellEditor

// SpellEditorInit is declared with the other load routines (editor_windows.h).
// "Save Spell": writes the window into Spell(EditorIndex), sends "savespell"
// and closes.
void SpellEditorOk();
// "Cancel": clears InSpellEditor and closes; the record keeps what it holds.
void SpellEditorCancel();
