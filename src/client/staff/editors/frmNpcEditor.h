// The NPC editor "NPC Editor (Index: n)": one NPC definition, its drop table
// (written into the record as the bars move), the fighting-value helpers, the
// gold estimate, stepping to the next or previous NPC, and the sprite preview.
// Modeless; "Apply" leaves it open.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <string>

#include "editors/editor_toolkit.h"

struct NpcEditorState {
  // What the preview box shows: the sheet loaded (as given, "\GFX\...") and
  // the sheet point at its top-left corner; empty when no sheet loaded.
  std::string PreviewSheet;
  int32_t PreviewX = 0;
  int32_t PreviewY = 0;
  std::optional<QImage> PreviewPicture;
  // The sprite strip beside the box, placed on every tick (never seen).
  int32_t StripLeft = 0;
  int32_t StripTop = 0;
  int32_t StripWidth = 0;
  int32_t StripHeight = 0;
  bool operator==(const NpcEditorState&) const = default;
};

namespace frmNpcEditor {

extern NpcEditorState state;

class Window : public editors::EditorDialog {
 public:
  Window();

  QGroupBox fraGeneral, fraSettings, fraDrops;
  // General Information
  QLineEdit txtName, txtAttackSay;
  QScrollBar scrlSprite;
  QLabel lblSprite;
  QCheckBox Stojacy, BigNpc;
  QRadioButton Opt32, Opt64;
  QLabel Picture1;   // the backdrop behind the preview
  QLabel picSprite;  // the preview
  QScrollBar scrlRange;
  QLabel lblRange;
  QLineEdit Text11;                                      // Level
  QPushButton Command12;                                 // AutoStat
  QLineEdit Text1, Text2, Text10, Text9, Text3, Text4;   // Strength, Defense, Mag Def, Magic, Hit Points, Experience
  QLineEdit Text5, Text6, Text7, Text8;                  // the factors of the "*" buttons
  QPushButton Command3, Command4, Command5, Command6;    // "<": copy from the NPC one below
  QPushButton Command8, Command9, Command10, Command11;  // "*"
  // Settings
  QLineEdit txtSpawnSecs;
  QCheckBox chkDay, chkNight;
  QComboBox cmbBehavior;
  QScrollBar scrlElement;
  QLabel lblElement;
  QScrollBar scrlScript;
  QLabel lblScriptNum;
  // Drop Table
  QScrollBar scrlDropItem;
  QLabel lblDropItem;
  QScrollBar scrlNum;
  QLabel lblNum, lblItemName;
  QScrollBar scrlValue;
  QLabel lblValue;
  QScrollBar scrlChance;
  QLabel lblChance;
  QPushButton Command7;  // "<": the drop table of the NPC one below
  // Outside the frames
  QPushButton Command13;           // the gold estimate
  QPushButton Command2, Command1;  // "<" and ">"
  QLabel Label4;
  QPushButton cmdOk, cmdCancel;
  QTimer tmrSprite;

 private:
  QList<QLabel*> captions_;
  QLabel& caption(QWidget& frame, const char* text, int x, int y, int w = 90);
};

// The window, made on first use (its creation step runs then).
Window& form();
bool loaded();
// Closes the window at once and forgets it; the next init makes it anew.
void Unload();

// The record the window shows and its edits go to: the last record the init
// filled it from. ">" and "<" only request another.
int32_t shownRecord();

// Algorithm of the buttons, callable as a click would run them.
void AutoStat();
void GoldEstimate();
void NextNpc();
void PreviousNpc();

}  // namespace frmNpcEditor

// Fills the window from Npc(EditorIndex), after resetting it, and shows it
// without waiting. Values the controls cannot hold are shown clamped and
// named in one message.
void NpcEditorInit();
// Clears InNpcEditor and closes the window; sends nothing.
void NpcEditorCancel();
// Writes the window into the record it shows and sends "savenpc". A number
// box beyond its field's range refuses the save with a message naming it.
void NpcEditorOk();
// Places the sprite strip beside the preview box (the 50 ms timer).
void NpcEditorBltSprite();
// The gold estimate of NPC n: (r / 100 + 0.8) x Exp / 2, r random 1 to 39, re-read.
double IleZlotaZNpcTEST(int32_t n);
