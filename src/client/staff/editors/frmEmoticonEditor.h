// The emoticon editor "Emoticon Editor": one emoticon's picture and chat
// command, with the picture's frames animated in a 32 x 32 preview. It edits
// Emoticons(EditorIndex - 1).
#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <string>

#include "editors/editor_toolkit.h"

namespace frmEmoticonEditor {

// Timer1: one frame further every 108 ms.
inline constexpr uint32_t FrameMs = 108;
// The sheet's cells: one row per picture, one cell per frame.
inline constexpr int32_t CellSize = 32;
// The bar stops where the sheet's offset would leave the 32-bit range.
inline constexpr int32_t HighestPicture = INT32_MAX / CellSize;

class Window : public editors::EditorDialog {
 public:
  Window();
  QTabWidget SSTab1;
  QScrollBar scrlEmoticon;
  QLabel Label5;
  QLabel lblEmoticon;
  QWidget Picture1;
  QWidget picEmoticon;  // the viewport
  QLabel picEmoticons;  // the whole sheet, moved by negative offsets inside the viewport
  QLabel Label1;
  QLineEdit txtCommand;
  QPushButton cmdOk;
  QPushButton Command1;
  QTimer Timer1;
  // What picEmoticons holds; null when no sheet could be read.
  QImage sheet;
  // The offsets of picEmoticons in the viewport.
  int32_t offsetX = 0;
  int32_t offsetY = 0;
  // The clock time of the last animation step.
  uint32_t lastStep = 0;

  // picEmoticons shows the picture (nothing for a null one) at the offsets.
  void setSheet(QImage picture);
  void placeSheet();
};

// The window while it is loaded (opened and not yet closed).
Window* form();

// One tick of Timer1: as many frames as whole 108 ms have passed on the clock.
void Timer1_Timer();
// The duplicate check; SaveEmoticonEditor when it passes.
void cmdOk_Click();
// Unloads the window at once; back to program start.
void Unload();

}  // namespace frmEmoticonEditor

// Fills the window from the record and shows it (modal, without waiting); an
// open editor is filled again.
void EmoticonEditorInit();
// Stores the picture and command into the record and sends it, then closes.
void SaveEmoticonEditor();
// Clears InEmoticonEditor and unloads the window.
void CloseEmoticonEditor();
