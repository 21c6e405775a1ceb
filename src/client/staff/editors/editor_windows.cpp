/*
 * Keeps the shared table of open editors and guards the two moments when an editor depends on its
 * record: opening and saving. Both look the record up by kind and stop with a report when it is
 * gone.
 */
#include "editors/editor_windows.h"

#include <QLoggingCategory>
#include <string>

#include "core/modTypes.h"
#include "platform/msgbox.h"

Q_LOGGING_CATEGORY(lcEditorWindows, "tarvolis.editors", QtWarningMsg)

namespace editors {

EditorWindowsState windows;

// Resets the bookkeeping alone; the window objects are left as they are.
void clearEditorWindows() { windows = {}; }

bool editorOpen(EditorKind kind) { return windows.Open[static_cast<size_t>(kind)]; }

void openEditorOnRecord(EditorKind kind) {
  // The check comes before the load routines because those for arrows, elements and emoticons
  // index their tables by EditorIndex without testing it.
  const int32_t n = editedRecord(kind);
  if (!recordExists(kind, n)) {
    qCWarning(lcEditorWindows) << "editor not opened: no record" << n << "for" << kindInfo(kind).chooserPacket;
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

bool recordStillThere(EditorKind kind, const char* noun, QWidget* over) {
  const int32_t n = editedRecord(kind);
  if (recordExists(kind, n)) return true;
  // The message does not wait for an answer, so the caller gets false at once and its window stays
  // open.
  platform::messageBoxAsync(
      std::string(noun) + " " + std::to_string(n) + " is no longer in the table the server sent last: nothing saved.",
      GameName, platform::MbOkOnly, {}, over);
  return false;
}

}  // namespace editors
