// The content editors' load routines, which the record packets call once the
// record is stored, and which editor is open on which record. Each fills its
// window from the record EditorIndex names (EditorIndex - 1 for emoticons and
// elements) and shows it; an editor already open is filled again, never
// opened a second time.
#pragma once

#include <array>
#include <cstdint>

#include "editors/editor_state.h"

class QWidget;

struct EditorWindowsState {
  // By EditorKind: whether the kind's editor is open, and on which record.
  std::array<bool, EditorKindCount> Open{};
  std::array<int32_t, EditorKindCount> ShownRecord{};
  bool operator==(const EditorWindowsState&) const = default;
};

namespace editors {
extern EditorWindowsState windows;
// Back to program start: every editor closed.
void clearEditorWindows();
// Whether the kind's editor is open.
bool editorOpen(EditorKind kind);
// The load routine of the kind, when EditorIndex names a record of it; an
// editor never opens on a record that does not exist (logged instead).
void openEditorOnRecord(EditorKind kind);
// At save: whether the record an open editor shows is still in its table,
// which a later "maxinfo" may have made smaller. When it is not, a message
// over `over` names it, and the caller stores and sends nothing.
bool recordStillThere(EditorKind kind, const char* noun, QWidget* over);
}  // namespace editors

// Each fills its window and shows it, then returns: the item and NPC editors
// stand beside the game, the others are modal to the other windows.
void ItemEditorInit();
void NpcEditorInit();
// Modal: the editor holds the other windows' input until it closes; it is
// shown without a loop of its own, so each returns once it is shown.
void ShopEditorInit();   // frmShopEditor
void SpellEditorInit();  // frmSpellEditor
void ElementEditorInit();
void EmoticonEditorInit();
void ArrowEditorInit();
