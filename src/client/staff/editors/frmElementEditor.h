// The element editor "Element Editor": one element's name and the elements it
// is strong and weak against, each chosen by number with its name beside it.
// It edits Element(EditorIndex - 1).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "editors/editor_toolkit.h"

namespace frmElementEditor {

class Window : public editors::EditorDialog {
 public:
  Window();
  QTabWidget SSTab1;
  QLabel Label1;
  QLineEdit txtName;
  QLabel Label2;
  QLabel lblStrong;
  QScrollBar scrlStrong;
  QLabel Label3;
  QLabel lblWeak;
  QScrollBar scrlWeak;
  QPushButton cmdOk;
  QPushButton Command1;
};

// The window while it is loaded (opened and not yet closed).
Window* form();
// Unloads the window at once; back to program start.
void Unload();

}  // namespace frmElementEditor

// Fills the window from the record and shows it (modal, without waiting); an
// open editor is filled again.
void ElementEditorInit();
// Stores the name, Strong and Weak into the record and sends it, then closes.
void SaveElementEditor();
// Clears InElementEditor and unloads the window; Cancel and the close box.
void CloseElementEditor();
