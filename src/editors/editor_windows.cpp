#include "editors/editor_windows.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEditorWindows, "tarvolis.editors", QtWarningMsg)

namespace editors {

EditorWindowsState windows;

void clearEditorWindows() { windows = {}; }

bool editorOpen(EditorKind kind) { return windows.Open[static_cast<size_t>(kind)]; }

namespace {
void markOpen(EditorKind kind) {
  windows.Open[static_cast<size_t>(kind)] = true;
  windows.ShownRecord[static_cast<size_t>(kind)] = editedRecord(kind);
}
}  // namespace

void openEditorOnRecord(EditorKind kind) {
  const int32_t n = editedRecord(kind);
  if (!recordExists(kind, n)) {
    qCWarning(lcEditorWindows) << "editor not opened: no record" << n << "for" << kindInfo(kind).request;
    return;
  }
  switch (kind) {
    case EditorKind::Item: ItemEditorInit(); break;
    case EditorKind::Npc: NpcEditorInit(); break;
    case EditorKind::Shop: ShopEditorInit(); break;
    case EditorKind::Spell: SpellEditorInit(); break;
    case EditorKind::Element: ElementEditorInit(); break;
    case EditorKind::Emoticon: EmoticonEditorInit(); break;
    case EditorKind::Arrow: ArrowEditorInit(); break;
  }
}

}  // namespace editors

// stand-in: marks the item editor open on EditorIndex
void ItemEditorInit() { editors::markOpen(EditorKind::Item); }
// stand-in: marks the shop editor open on EditorIndex; returns at once
void ShopEditorInit() { editors::markOpen(EditorKind::Shop); }
// stand-in: marks the spell editor open on EditorIndex; returns at once
void SpellEditorInit() { editors::markOpen(EditorKind::Spell); }
// stand-in: marks the element editor open on EditorIndex - 1; returns at once
void ElementEditorInit() { editors::markOpen(EditorKind::Element); }
// stand-in: marks the emoticon editor open on EditorIndex - 1; returns at once
void EmoticonEditorInit() { editors::markOpen(EditorKind::Emoticon); }
// stand-in: marks the arrow editor open on EditorIndex; returns at once
void ArrowEditorInit() { editors::markOpen(EditorKind::Arrow); }
