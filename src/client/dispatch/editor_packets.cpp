/*
 * Copies record packets into the definition tables and opens the editors on them. Each record kind
 * has lists of steps, and a step's place in its list fixes the field it reads: step 0 takes field
 * 2, because field 1 holds the record number. The handlers pass a list either to storeWhole, which
 * works on a copy and commits it at the end, or to storeEachField, which writes straight into the
 * table. The record edit handlers open an editor only after storeWhole has succeeded. The lists
 * are built on first use and shared by later packets.
 */
#include "dispatch/editor_packets.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "editors/editor_state.h"
#include "editors/editor_windows.h"
#include "editors/frmIndex.h"
#include "mapeditor/frmMapEditor.h"

namespace dispatch {
namespace {

// One field's store into a record: reads field k and writes only when the
// reading held.
template <typename Rec>
using Step = std::function<void(PacketReader&, size_t, Rec&)>;

// Get is a callable that returns a reference to one member of the record, so one builder serves
// all the int32 fields. The step keeps it by value because it lives on in a static list after this
// call has returned.
template <typename Rec, typename Get>
Step<Rec> int32Into(Get get) {
  return [get](PacketReader& r, size_t k, Rec& rec) {
    const int32_t v = r.int32(k);
    if (r.ok()) get(rec) = v;
  };
}
// For the shop's currency item and for the item numbers and amounts of its goods, which are read
// as 16-bit values.
template <typename Rec, typename Get>
Step<Rec> int16Into(Get get) {
  return [get](PacketReader& r, size_t k, Rec& rec) {
    const int16_t v = r.int16(k);
    if (r.ok()) get(rec) = v;
  };
}
// For members read as a single byte, such as an item's Type and Weight or an NPC's Behavior.
template <typename Rec, typename Get>
Step<Rec> byteInto(Get get) {
  return [get](PacketReader& r, size_t k, Rec& rec) {
    const uint8_t v = r.byte(k);
    if (r.ok()) get(rec) = v;
  };
}
// A fixed-length text: cut or blank-padded to its length.
template <typename Rec, typename Get>
Step<Rec> fixedTextInto(Get get, size_t length) {
  // The length travels with the step, since each text has its own. With length 20, a five-letter
  // name is stored as those letters and 15 blanks.
  return [get, length](PacketReader& r, size_t k, Rec& rec) {
    const std::string v = r.text(k);
    if (r.ok()) get(rec) = core::fixedText(v, length);
  };
}
// Keeps the text at the length it was sent, neither cut nor padded. Emoticon commands and arrow
// names are stored this way.
template <typename Rec, typename Get>
Step<Rec> textInto(Get get) {
  return [get](PacketReader& r, size_t k, Rec& rec) {
    std::string v = r.text(k);
    if (r.ok()) get(rec) = std::move(v);
  };
}

// Makes the accessor that the step builders take as Get. The auto& return type matters: plain auto
// would hand back a copy, and the store would not reach the record.
#define FIELD(Rec, member) \
  [](Rec & rec) -> auto& { return rec.member; }

// Steps for fields 2 onwards, in wire order.
const std::vector<Step<ItemRec>>& itemSteps() {
  // The 28 steps take fields 2 to 29: Name is field 2, Pic field 3, AddDodge field 29. A step
  // added or moved in the middle shifts the field number of the steps after it, so a change here
  // has to match what the server sends.
  static const std::vector<Step<ItemRec>> steps = {
      fixedTextInto<ItemRec>(FIELD(ItemRec, Name), 30), int32Into<ItemRec>(FIELD(ItemRec, Pic)),
      byteInto<ItemRec>(FIELD(ItemRec, Type)),          int32Into<ItemRec>(FIELD(ItemRec, Data1)),
      int32Into<ItemRec>(FIELD(ItemRec, Data2)),        int32Into<ItemRec>(FIELD(ItemRec, Data3)),
      int32Into<ItemRec>(FIELD(ItemRec, StrReq)),       int32Into<ItemRec>(FIELD(ItemRec, LevelReq)),
      int32Into<ItemRec>(FIELD(ItemRec, DefReq)),       int32Into<ItemRec>(FIELD(ItemRec, SpeedReq)),
      int32Into<ItemRec>(FIELD(ItemRec, MagicReq)),     int32Into<ItemRec>(FIELD(ItemRec, ClassReq)),
      byteInto<ItemRec>(FIELD(ItemRec, AccessReq)),     int32Into<ItemRec>(FIELD(ItemRec, AddHP)),
      int32Into<ItemRec>(FIELD(ItemRec, AddMP)),        int32Into<ItemRec>(FIELD(ItemRec, AddSP)),
      int32Into<ItemRec>(FIELD(ItemRec, AddStr)),       int32Into<ItemRec>(FIELD(ItemRec, AddDef)),
      int32Into<ItemRec>(FIELD(ItemRec, AddMagi)),      int32Into<ItemRec>(FIELD(ItemRec, AddSpeed)),
      int32Into<ItemRec>(FIELD(ItemRec, AddEXP)),       fixedTextInto<ItemRec>(FIELD(ItemRec, Desc), 150),
      int32Into<ItemRec>(FIELD(ItemRec, AttackSpeed)),  int32Into<ItemRec>(FIELD(ItemRec, Price)),
      int32Into<ItemRec>(FIELD(ItemRec, Stackable)),    int32Into<ItemRec>(FIELD(ItemRec, Bound)),
      byteInto<ItemRec>(FIELD(ItemRec, Weight)),        int32Into<ItemRec>(FIELD(ItemRec, AddDodge)),
  };
  return steps;
}

const std::vector<Step<NpcRec>>& npcSteps() {
  // Built by a lambda because the drop slots need a loop. The 17 steps listed first take fields 2
  // (Name) to 18 (Level), and the drops start at field 19.
  static const std::vector<Step<NpcRec>> steps = [] {
    std::vector<Step<NpcRec>> s = {
        fixedTextInto<NpcRec>(FIELD(NpcRec, Name), 20), fixedTextInto<NpcRec>(FIELD(NpcRec, AttackSay), 100),
        int32Into<NpcRec>(FIELD(NpcRec, Sprite)),       int32Into<NpcRec>(FIELD(NpcRec, SpawnSecs)),
        byteInto<NpcRec>(FIELD(NpcRec, Behavior)),      byteInto<NpcRec>(FIELD(NpcRec, Range)),
        int32Into<NpcRec>(FIELD(NpcRec, Strength)),     int32Into<NpcRec>(FIELD(NpcRec, Defense)),
        int32Into<NpcRec>(FIELD(NpcRec, MagicDefense)), int32Into<NpcRec>(FIELD(NpcRec, Magic)),
        int32Into<NpcRec>(FIELD(NpcRec, Big)),          int32Into<NpcRec>(FIELD(NpcRec, MaxHP)),
        int32Into<NpcRec>(FIELD(NpcRec, Exp)),          int32Into<NpcRec>(FIELD(NpcRec, SpawnTime)),
        int32Into<NpcRec>(FIELD(NpcRec, Element)),      int32Into<NpcRec>(FIELD(NpcRec, TallSprite)),
        int32Into<NpcRec>(FIELD(NpcRec, Level)),
    };
    // Within a drop slot the chance comes first.
    for (size_t i = 1; i <= MaxNpcDrops; ++i) {
      // FIELD cannot carry an index, so these accessors capture the slot number by value. Slots
      // count from 1 and take three fields each: slot 1 reads fields 19 to 21, slot 2 reads 22 to
      // 24.
      s.push_back(int32Into<NpcRec>([i](NpcRec & r) -> auto& { return r.Drop[i].Chance; }));
      s.push_back(int32Into<NpcRec>([i](NpcRec & r) -> auto& { return r.Drop[i].ItemNum; }));
      s.push_back(int32Into<NpcRec>([i](NpcRec & r) -> auto& { return r.Drop[i].ItemValue; }));
    }
    // Standing comes after the drops, so its field number depends on MaxNpcDrops: 19 + 3 *
    // MaxNpcDrops.
    s.push_back(int32Into<NpcRec>(FIELD(NpcRec, Standing)));
    return s;
  }();
  return steps;
}

// A separate list and not a prefix of npcSteps, as the order differs: TallSprite is field 4 here
// and field 17 there. The seven steps end at field 8, and members without a step keep what the
// table held, apart from the speech that onUpdateNpc blanks.
const std::vector<Step<NpcRec>>& npcSummarySteps() {
  static const std::vector<Step<NpcRec>> steps = {
      fixedTextInto<NpcRec>(FIELD(NpcRec, Name), 20), int32Into<NpcRec>(FIELD(NpcRec, Sprite)),
      int32Into<NpcRec>(FIELD(NpcRec, TallSprite)),   int32Into<NpcRec>(FIELD(NpcRec, Big)),
      int32Into<NpcRec>(FIELD(NpcRec, MaxHP)),        int32Into<NpcRec>(FIELD(NpcRec, Standing)),
      int32Into<NpcRec>(FIELD(NpcRec, Level)),
  };
  return steps;
}

// The shop's head and `goods` goods; the amount comes before the price.
std::vector<Step<ShopRec>> makeShopSteps(size_t goods) {
  // The head's five steps take fields 2 to 6. Good i then starts at field 3 * i + 4, so good 1
  // reads fields 7 to 9 and good 25 reads 79 to 81.
  std::vector<Step<ShopRec>> s = {
      fixedTextInto<ShopRec>(FIELD(ShopRec, Name), 20), byteInto<ShopRec>(FIELD(ShopRec, FixesItems)),
      byteInto<ShopRec>(FIELD(ShopRec, BuysItems)),     byteInto<ShopRec>(FIELD(ShopRec, ShowInfo)),
      int16Into<ShopRec>(FIELD(ShopRec, CurrencyItem)),
  };
  for (size_t i = 1; i <= goods; ++i) {
    s.push_back(int16Into<ShopRec>([i](ShopRec & r) -> auto& { return r.TradeItem[i].ItemNum; }));
    s.push_back(int16Into<ShopRec>([i](ShopRec & r) -> auto& { return r.TradeItem[i].Amount; }));
    s.push_back(int32Into<ShopRec>([i](ShopRec & r) -> auto& { return r.TradeItem[i].Price; }));
  }
  return s;
}
// Serves both the update packet, which stores field by field, and the full form of the edit
// packet.
const std::vector<Step<ShopRec>>& shopSteps() {
  static const std::vector<Step<ShopRec>> steps = makeShopSteps(MaxShopItems);
  return steps;
}
// The edit packet's short form.
constexpr size_t ShortShopGoods = 25;
// Has the same head and the same field numbers as the full list for goods 1 to 25; it just stops
// earlier.
const std::vector<Step<ShopRec>>& shortShopSteps() {
  static const std::vector<Step<ShopRec>> steps = makeShopSteps(ShortShopGoods);
  return steps;
}

const std::vector<Step<SpellRec>>& spellSteps() {
  // The 17 steps take fields 2 (Name) to 18 (Huge). Range alone is read as a byte, so a value that
  // does not fit one refuses the whole spell packet.
  static const std::vector<Step<SpellRec>> steps = {
      fixedTextInto<SpellRec>(FIELD(SpellRec, Name), 20), int32Into<SpellRec>(FIELD(SpellRec, ClassReq)),
      int32Into<SpellRec>(FIELD(SpellRec, LevelReq)),     int32Into<SpellRec>(FIELD(SpellRec, Type)),
      int32Into<SpellRec>(FIELD(SpellRec, Data1)),        int32Into<SpellRec>(FIELD(SpellRec, Data2)),
      int32Into<SpellRec>(FIELD(SpellRec, Data3)),        int32Into<SpellRec>(FIELD(SpellRec, MPCost)),
      int32Into<SpellRec>(FIELD(SpellRec, Sound)),        byteInto<SpellRec>(FIELD(SpellRec, Range)),
      int32Into<SpellRec>(FIELD(SpellRec, SpellAnim)),    int32Into<SpellRec>(FIELD(SpellRec, SpellTime)),
      int32Into<SpellRec>(FIELD(SpellRec, SpellDone)),    int32Into<SpellRec>(FIELD(SpellRec, AreaEffect)),
      int32Into<SpellRec>(FIELD(SpellRec, Big)),          int32Into<SpellRec>(FIELD(SpellRec, Element)),
      int32Into<SpellRec>(FIELD(SpellRec, Huge)),
  };
  return steps;
}
// Reads field 2 and nothing more. storeWhole starts from the table's record, so the spell's other
// members keep their values.
const std::vector<Step<SpellRec>>& spellNameSteps() {
  static const std::vector<Step<SpellRec>> steps = {fixedTextInto<SpellRec>(FIELD(SpellRec, Name), 20)};
  return steps;
}

const std::vector<Step<ElementRec>>& elementSteps() {
  static const std::vector<Step<ElementRec>> steps = {
      fixedTextInto<ElementRec>(FIELD(ElementRec, Name), 20),
      int32Into<ElementRec>(FIELD(ElementRec, Strong)),
      int32Into<ElementRec>(FIELD(ElementRec, Weak)),
  };
  return steps;
}

// Command is field 2 and Pic field 3, for the update and the edit packet alike.
const std::vector<Step<EmoticonRec>>& emoticonSteps() {
  static const std::vector<Step<EmoticonRec>> steps = {
      textInto<EmoticonRec>(FIELD(EmoticonRec, Command)),
      int32Into<EmoticonRec>(FIELD(EmoticonRec, Pic)),
  };
  return steps;
}

const std::vector<Step<ArrowRec>>& arrowSteps() {
  static const std::vector<Step<ArrowRec>> steps = {
      textInto<ArrowRec>(FIELD(ArrowRec, Name)),
      int32Into<ArrowRec>(FIELD(ArrowRec, Pic)),
      byteInto<ArrowRec>(FIELD(ArrowRec, Range)),
      int32Into<ArrowRec>(FIELD(ArrowRec, Amount)),
  };
  return steps;
}
// The edit packet brings just the name, so the editor opens on the picture, range and amount that
// the table already holds.
const std::vector<Step<ArrowRec>>& arrowNameSteps() {
  static const std::vector<Step<ArrowRec>> steps = {textInto<ArrowRec>(FIELD(ArrowRec, Name))};
  return steps;
}

#undef FIELD

// The table entry of the kind; the number was checked against the table.
template <EditorKind K>
auto& entry(int32_t n) {
  // The number is not checked here, so recordNumber has to accept it first. The choice is made
  // with if constexpr because the tables hold different types and a single auto& return cannot
  // cover them all. The last branch takes whatever kind is left, so a new kind needs a branch of
  // its own before it.
  const auto i = static_cast<size_t>(n);
  if constexpr (K == EditorKind::Item)
    return Item[i];
  else if constexpr (K == EditorKind::Npc)
    return Npc[i];
  else if constexpr (K == EditorKind::Shop)
    return Shop[i];
  else if constexpr (K == EditorKind::Spell)
    return Spell[i];
  else if constexpr (K == EditorKind::Element)
    return Element[i];
  else if constexpr (K == EditorKind::Emoticon)
    return Emoticons[i];
  else
    return Arrow[i];
}

// Writes a warning with the packet's label and the field where reading failed; the reader must
// already have failed when this is called.
void refuse(PacketReader& f, const char* what) {
  qCWarning(lcDispatch) << what << "refused: malformed at field" << f.failedField();
}

// The record number in field 1, when it names a record of the kind.
template <EditorKind K>
std::optional<int32_t> recordNumber(PacketReader& f) {
  // A readable number that names no record fails the reader through require, just as an unreadable
  // one does, so callers have one case to handle.
  const int32_t n = f.int32(1);
  if (!f.ok() || !f.require(editors::recordExists(K, n))) return std::nullopt;
  return n;
}

// Every field must read: the record changes only when all of them did.
template <EditorKind K, typename Rec>
bool storeWhole(PacketReader& f, const std::vector<Step<Rec>>& steps, const char* what,
                const std::function<void(Rec&)>& before = {}) {
  const auto n = recordNumber<K>(f);
  if (!n) {
    refuse(f, what);
    return false;
  }
  // Working on a copy gives two things: members without a step keep their old values, and a packet
  // that fails halfway leaves the table untouched.
  Rec copy = entry<K>(*n);
  // Runs on the copy, so its changes are lost too when the packet is refused, and before the
  // steps, so a field from the packet wins over it.
  if (before) before(copy);
  // Step s reads field s + 2. The loop does not stop at a failure: a step stores nothing once the
  // reader has failed, and the result is judged once, below.
  for (size_t s = 0; s < steps.size(); ++s) steps[s](f, s + 2, copy);
  if (!f.ok()) {
    refuse(f, what);
    return false;
  }
  // The single write to the table, reached only when all the steps have read their fields.
  entry<K>(*n) = std::move(copy);
  return true;
}

// Each field is a step of its own: one that does not read is skipped.
template <EditorKind K, typename Rec>
void storeEachField(PacketReader& f, const std::vector<Step<Rec>>& steps) {
  // The record number is checked on a copy of the reader, so a failure is not carried into f.
  // Without a usable number there is no record to fill, and the packet is left without a warning.
  PacketReader head = f;
  const auto n = recordNumber<K>(head);
  if (!n) return;
  // A reference into the table itself: fields stored before an unreadable one stay stored.
  Rec& rec = entry<K>(*n);
  for (size_t s = 0; s < steps.size(); ++s) {
    // A fresh copy for each field, because a failed reader would keep the later steps from
    // storing. If field 3 of an item does not read, Pic stays as it was and field 4 still goes to
    // Type.
    PacketReader one = f;
    steps[s](one, s + 2, rec);
  }
}

// The packet's fields are not looked at; the kind alone decides what the chooser lists.
void openChooser(PacketReader&, EditorKind kind) { frmIndex::OpenIndexChooser(kind); }

}  // namespace

void onItemChooser(PacketReader& f) { openChooser(f, EditorKind::Item); }
void onNpcChooser(PacketReader& f) { openChooser(f, EditorKind::Npc); }
void onShopChooser(PacketReader& f) { openChooser(f, EditorKind::Shop); }
void onSpellChooser(PacketReader& f) { openChooser(f, EditorKind::Spell); }
void onElementChooser(PacketReader& f) { openChooser(f, EditorKind::Element); }
void onEmoticonChooser(PacketReader& f) { openChooser(f, EditorKind::Emoticon); }
void onArrowChooser(PacketReader& f) { openChooser(f, EditorKind::Arrow); }

void onUpdateItem(PacketReader& f) { storeEachField<EditorKind::Item>(f, itemSteps()); }
void onEditItem(PacketReader& f) {
  if (storeWhole<EditorKind::Item>(f, itemSteps(), "edititem")) editors::openEditorOnRecord(EditorKind::Item);
}

// The blanking is passed to storeWhole and not done beforehand, so a refused summary leaves the
// old speech in place. NpcRec is spelled out because the compiler cannot deduce Rec from a lambda
// given for a std::function.
void onUpdateNpc(PacketReader& f) {
  // The summary carries no speech: it is blanked.
  storeWhole<EditorKind::Npc, NpcRec>(f, npcSummarySteps(), "npc update",
                                      [](NpcRec& r) { r.AttackSay = std::string(100, ' '); });
}
void onEditNpc(PacketReader& f) {
  if (storeWhole<EditorKind::Npc>(f, npcSteps(), "editnpc")) editors::openEditorOnRecord(EditorKind::Npc);
}

void onUpdateShop(PacketReader& f) { storeEachField<EditorKind::Shop>(f, shopSteps()); }
void onEditShop(PacketReader& f) {
  // The server sends 200 goods, or a short form of 25 whose goods 26 to 200
  // keep what they held. Fields past those a form names are ignored.
  const size_t full = 2 + shopSteps().size();
  // The 2 stands for fields 0 and 1, which have no step. The short form has 5 + 3 * 25 = 80 steps,
  // so brief is 82; with 200 goods there are 605 steps and full is 607.
  const size_t brief = 2 + shortShopSteps().size();
  // Checked first because a packet cut below the short form fits neither list; the log then gives
  // the field count, which tells more than a field number.
  if (!f.require(f.count() >= brief)) {
    qCWarning(lcDispatch) << "editshop refused:" << f.count() << "fields";
    return;
  }
  // A count between the two forms, such as 300, is read as the short form, and its fields from 82
  // on are ignored.
  if (storeWhole<EditorKind::Shop, ShopRec>(f, f.count() >= full ? shopSteps() : shortShopSteps(), "editshop"))
    editors::openEditorOnRecord(EditorKind::Shop);
}

void onUpdateSpell(PacketReader& f) { storeWhole<EditorKind::Spell>(f, spellNameSteps(), "spell name"); }
void onEditSpell(PacketReader& f) {
  if (storeWhole<EditorKind::Spell>(f, spellSteps(), "editspell")) editors::openEditorOnRecord(EditorKind::Spell);
}

void onUpdateElement(PacketReader& f) { storeWhole<EditorKind::Element>(f, elementSteps(), "updateelement"); }
void onEditElement(PacketReader& f) {
  if (storeWhole<EditorKind::Element>(f, elementSteps(), "editelement"))
    editors::openEditorOnRecord(EditorKind::Element);
}

void onUpdateEmoticon(PacketReader& f) { storeWhole<EditorKind::Emoticon>(f, emoticonSteps(), "updateemoticon"); }
void onEditEmoticon(PacketReader& f) {
  if (storeWhole<EditorKind::Emoticon>(f, emoticonSteps(), "editemoticon"))
    editors::openEditorOnRecord(EditorKind::Emoticon);
}

void onUpdateArrow(PacketReader& f) { storeWhole<EditorKind::Arrow>(f, arrowSteps(), "arrow update"); }
void onEditArrow(PacketReader& f) {
  if (storeWhole<EditorKind::Arrow>(f, arrowNameSteps(), "editarrow")) editors::openEditorOnRecord(EditorKind::Arrow);
}

void onEditMap(PacketReader&) { MapEditorInit(); }

}  // namespace dispatch
