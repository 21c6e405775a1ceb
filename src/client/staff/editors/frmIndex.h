// The index chooser "Which Preference To Edit": lists the records of one kind
// and asks the server for the chosen one.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editors/editor_state.h"
#include "editors/editor_toolkit.h"

struct IndexChooserState {
  bool Visible = false;
  // The kind of the latest fill; Ok asks only for this kind.
  std::optional<EditorKind> FilledFor;
  // lstIndex: "number: name" per record, and the selected line (-1 none).
  std::vector<std::string> lstIndex;
  int32_t ListIndex = -1;
  bool operator==(const IndexChooserState&) const = default;
};

namespace frmIndex {

extern IndexChooserState state;

class Window : public editors::EditorDialog {
 public:
  Window();
  QTabWidget SSTab1;  // a frame round the list; nothing uses its tabs
  QListWidget lstIndex;
  QPushButton cmdOk;
  QPushButton cmdCancel;
};

// The window, made on first use.
Window& form();
bool loaded();

// Sets the kind's flag (the others stay), shows the chooser without waiting,
// lists every record of the kind and selects the first line.
void OpenIndexChooser(EditorKind kind);
// EditorIndex := the selected line + 1, the kind's record request, then the
// chooser closes. Without a selected line nothing is sent.
void cmdOk_Click();
// Clears all seven flags and closes the chooser; sends nothing.
void cmdCancel_Click();

// Back to program start: no window, nothing listed.
void Unload();

}  // namespace frmIndex
