// The arrow editor "Arrow Editor": one arrow's name, picture, range and
// amount, with the picture shown from the arrow sheet. It edits
// Arrow(EditorIndex).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>

#include "editors/editor_toolkit.h"

namespace frmEditArrows {

class Window : public editors::EditorDialog {
 public:
  Window();
  QTabWidget SSTab1;
  QLabel Label1;
  QLineEdit txtName;
  QLabel lblArrow;
  QScrollBar scrlArrow;
  QWidget Picture1;
  QWidget picEmoticon;  // the viewport
  QLabel picArrows;     // the arrow sheet, moved by negative offsets inside the viewport
  QLabel lblRange;
  QScrollBar scrlRange;
  QLabel lblAmount;
  QScrollBar scrlAmount;
  QPushButton cmdOk;
  QPushButton Command1;
};

// The window while it is loaded (opened and not yet closed).
Window* form();
// Unloads the window at once; back to program start.
void Unload();

}  // namespace frmEditArrows

// Replaces a picture, range or amount of 0 by 1 in the record itself, fills
// the window and shows it (modal, without waiting); an open editor is filled
// again.
void ArrowEditorInit();
// Stores the window into the record and sends it, then closes.
void SaveArrowEditor();
// Clears InArrowEditor and unloads the window.
void CloseArrowEditor();
