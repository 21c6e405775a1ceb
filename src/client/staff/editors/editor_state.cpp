/*
 * Keeps the one EditorState shared by the content editors and answers questions about records by
 * kind. Kinds ties a kind to its packets and flag, while the range functions combine the kind's
 * limit with the real size of its table. recordName goes through recordExists before it indexes,
 * and editedRecord turns the shared EditorIndex into a record number.
 */
#include "editors/editor_state.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/modTypes.h"
#include "net/staff_packets.h"
#include "platform/text.h"

namespace editors {

// The header's global references are bound to this object's members, so it must be changed in
// place and never replaced by another object.
EditorState state;

// Assigning a default state also gives up this object's share of EditorBitmap; the picture is
// freed if nobody else holds it.
void clearEditorState() { state = {}; }

namespace {

// kindInfo indexes by the enum's value, so the rows must keep the order of EditorKind. Spell has
// the value 4 and must stay the fifth row, after Element.
constexpr std::array<EditorKindInfo, EditorKindCount> Kinds{{
    {EditorKind::Item, "itemeditor", &SendEditItem, &EditorState::InItemEditor},
    {EditorKind::Npc, "npceditor", &SendEditNpc, &EditorState::InNpcEditor},
    {EditorKind::Shop, "shopeditor", &SendEditShop, &EditorState::InShopEditor},
    {EditorKind::Element, "elementeditor", &SendEditElement, &EditorState::InElementEditor},
    {EditorKind::Spell, "spelleditor", &SendEditSpell, &EditorState::InSpellEditor},
    {EditorKind::Emoticon, "emoticoneditor", &SendEditEmoticon, &EditorState::InEmoticonEditor},
    {EditorKind::Arrow, "arroweditor", &SendEditArrow, &EditorState::InArrowEditor},
}};

// The highest number of the kind and the size of its table, which must agree
// before a record is touched.
int32_t limitOf(EditorKind kind) {
  switch (kind) {
    case EditorKind::Item: return MaxItems;
    case EditorKind::Npc: return MaxNpcs;
    case EditorKind::Shop: return MaxShops;
    case EditorKind::Spell: return MaxSpells;
    case EditorKind::Element: return MaxElements;
    case EditorKind::Emoticon: return MaxEmoticons;
    case EditorKind::Arrow: return MaxArrows;
  }
  return 0;
}

size_t tableSize(EditorKind kind) {
  switch (kind) {
    case EditorKind::Item: return Item.size();
    case EditorKind::Npc: return Npc.size();
    case EditorKind::Shop: return Shop.size();
    case EditorKind::Spell: return Spell.size();
    case EditorKind::Element: return Element.size();
    case EditorKind::Emoticon: return Emoticons.size();
    case EditorKind::Arrow: return Arrow.size();
  }
  return 0;
}

}  // namespace

const EditorKindInfo& kindInfo(EditorKind kind) { return Kinds[static_cast<size_t>(kind)]; }

int32_t firstRecord(EditorKind kind) { return kind == EditorKind::Element || kind == EditorKind::Emoticon ? 0 : 1; }

// With a limit of 500 and a table of 301 entries the last record is 300. The size is made signed
// before 1 is taken off, so an empty table gives -1, below either first record, instead of
// wrapping to a huge number.
int32_t lastRecord(EditorKind kind) {
  const int64_t inTable = static_cast<int64_t>(tableSize(kind)) - 1;
  return static_cast<int32_t>(std::min<int64_t>(limitOf(kind), inTable));
}

bool recordExists(EditorKind kind, int32_t n) { return n >= firstRecord(kind) && n <= lastRecord(kind); }

// EditorIndex 1 means item 1 but element 0. With nothing chosen, EditorIndex 0 gives item 0 or
// element -1, and recordExists refuses both.
int32_t editedRecord(EditorKind kind) {
  return kind == EditorKind::Element || kind == EditorKind::Emoticon ? EditorIndex - 1 : EditorIndex;
}

std::string recordName(EditorKind kind, int32_t n) {
  // This check keeps the indexing below in bounds, and it also turns away negative numbers before
  // the cast to size_t would make them huge.
  if (!recordExists(kind, n)) return {};
  const auto i = static_cast<size_t>(n);
  switch (kind) {
    // std::as_const selects the table's const access, so reading a name asks for no write access
    // to the record.
    case EditorKind::Item: return platform::trim(std::as_const(Item)[i].Name);
    case EditorKind::Npc: return platform::trim(std::as_const(Npc)[i].Name);
    case EditorKind::Shop: return platform::trim(std::as_const(Shop)[i].Name);
    case EditorKind::Spell: return platform::trim(std::as_const(Spell)[i].Name);
    case EditorKind::Element: return platform::trim(std::as_const(Element)[i].Name);
    case EditorKind::Emoticon: return platform::trim(std::as_const(Emoticons)[i].Command);
    case EditorKind::Arrow: return platform::trim(Arrow[i].Name);
  }
  return {};
}

}  // namespace editors
