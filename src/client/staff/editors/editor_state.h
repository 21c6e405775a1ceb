// What every content editor shares: the number of the record being edited,
// one flag per kind of record, and the picture object the editors load their
// packed pictures into.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "render/BitmapUtils.h"

// The kinds of record, in the order the chooser's Ok walks the flags.
enum class EditorKind { Item, Npc, Shop, Element, Spell, Emoticon, Arrow };
inline constexpr int EditorKindCount = 7;

struct EditorState {
  // The record being edited: the chosen list position + 1. Emoticons and
  // elements are numbered from 0, so their editors edit EditorIndex - 1.
  int32_t EditorIndex = 0;
  // Set by the chooser packet of their kind; the chooser's Cancel clears all
  // seven, each editor's close its own.
  bool InItemEditor = false;
  bool InNpcEditor = false;
  bool InShopEditor = false;
  bool InSpellEditor = false;
  bool InElementEditor = false;
  bool InEmoticonEditor = false;
  bool InArrowEditor = false;
  // Made by the first editor that needs one; an editor that makes a new one
  // drops the old.
  std::shared_ptr<BitmapUtils> EditorBitmap;
  bool operator==(const EditorState&) const = default;
};

namespace editors {
extern EditorState state;
// Back to program start: no record chosen, every flag false, no picture.
void clearEditorState();
}  // namespace editors

inline int32_t& EditorIndex = editors::state.EditorIndex;
inline bool& InItemEditor = editors::state.InItemEditor;
inline bool& InNpcEditor = editors::state.InNpcEditor;
inline bool& InShopEditor = editors::state.InShopEditor;
inline bool& InSpellEditor = editors::state.InSpellEditor;
inline bool& InElementEditor = editors::state.InElementEditor;
inline bool& InEmoticonEditor = editors::state.InEmoticonEditor;
inline bool& InArrowEditor = editors::state.InArrowEditor;
inline std::shared_ptr<BitmapUtils>& EditorBitmap = editors::state.EditorBitmap;

namespace editors {

// What the chooser and the record packets know of each kind.
struct EditorKindInfo {
  EditorKind kind;
  const char* chooserPacket;   // the server's packet that fills the chooser
  void (*request)(int32_t n);  // the chooser's request for record n, named like the record packet
  bool EditorState::*flag;
};
const EditorKindInfo& kindInfo(EditorKind kind);

// The record numbers of a kind: 1 to the limit, from 0 for emoticons and
// elements, 1 to 100 for arrows; low > high when the table is empty.
int32_t firstRecord(EditorKind kind);
int32_t lastRecord(EditorKind kind);
bool recordExists(EditorKind kind, int32_t n);
// The record an editor of the kind edits for EditorIndex (EditorIndex - 1 for
// emoticons and elements).
int32_t editedRecord(EditorKind kind);
// The record's name as the chooser lists it: trimmed; emoticons by command.
std::string recordName(EditorKind kind, int32_t n);

}  // namespace editors
