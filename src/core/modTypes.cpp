/*
 * Holds the client's shared game tables, sizes them from the limits, fills the built-in skill
 * table and puts everything back for a fresh start. The limits have to be set before
 * createLimitTables, which makes the tables they size, while the class table is made separately.
 * Lookups by number or cell answer a bad index with a scratch entry or a null pointer instead of
 * reaching outside the storage. For skills, the order is InitSkillTable and LayoutSkillSlots
 * first, then the calls that put skills into slots, because those copy tints and places as they
 * stand at that moment.
 */
#include "core/modTypes.h"

#include "core/ui_flags.h"

#include "core/camera.h"

#include <algorithm>

#include "core/frmDebug.h"
#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/saved_login.h"
#include "core/world_state.h"
#include "platform/codepage.h"

namespace core {
// The short names in modTypes.h, such as MaxItems, are references to members of these three
// objects. A reset therefore has to assign new values in place, which keeps those references
// valid.
GameLimitsState limits;
SessionState session;
TargetState target;
}  // namespace core

std::vector<PlayerRec> Player;
std::array<GuiElementRec, GuiElementCount> GuiElement;
core::RecordTable<ItemRec> Item;
core::RecordTable<NpcRec> Npc;
core::RecordTable<ShopRec> Shop;
core::RecordTable<SpellRec> Spell;
core::RecordTable<ElementRec> Element;
core::RecordTable<EmoticonRec> Emoticons;
std::vector<ClassRec> Class;
std::vector<MapItemRec> MapItem;
std::vector<MapItemRec> TempMapItem;
std::vector<ScreenTextRec> ScreenMessage;
std::vector<ScreenTextRec> BubbleMessage;
std::vector<AnimationRec> Animation;
std::vector<PlayerChatRec> PlayerChat;
std::array<MapNpcRec, MaxMapNpcs + 1> MapNpc{};
std::array<MapNpcRec, MaxMapNpcs + 1> TempMapNpc{};
std::array<ArrowRec, MaxArrows + 1> Arrow{};
std::array<ActiveEffectRec, MaxActiveEffects + 1> ActiveEffect{};
std::array<BloodStainRec, MaxBloodStains + 1> BloodStain{};
std::array<CorpseRec, MaxCorpses + 1> Corpse{};
std::array<SkillSlotRec, MaxSkillSlots + 1> SkillList{};
std::array<SkillSlotRec, MaxSkillSlots + 1> CraftSlot{};
std::array<SkillSlotRec, MaxSkillBar + 1> SkillBar{};
std::vector<MapRec> Map;
// Holds its two entries from program start, unlike the tables that stay empty until the limits are
// known.
std::vector<MapRec> MapBackup(2);
core::RecordTable<MapRec> ServerMap;
std::array<NotificationRec, MaxNotifications + 1> Notification{};
DoorTable DoorOpen;

// Every cell starts shut and earlier states are lost. A negative size counts as 0, which leaves a
// table where At finds no cell.
void DoorTable::Create(int cols, int rows) {
  cols_ = std::max(cols, 0);
  rows_ = std::max(rows, 0);
  cells_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 0);
}

uint8_t* DoorTable::At(int x, int y) {
  if (x < 0 || y < 0 || x >= cols_ || y >= rows_) return nullptr;
  // Cells lie row by row: with 20 columns, x 3 and y 2 give entry 43. MapRec stores its tiles
  // column by column, so the two index formulas can't be exchanged. The pointer holds until the
  // next Create.
  return &cells_[static_cast<size_t>(y) * static_cast<size_t>(cols_) + static_cast<size_t>(x)];
}

// The cast lets both overloads share one bounds check; the other At changes nothing itself, and
// the result is const again.
const uint8_t* DoorTable::At(int x, int y) const { return const_cast<DoorTable*>(this)->At(x, y); }

namespace {

// Has 149 entries, with skill n at index n + 48: -48 is entry 0 and skill 1 is entry 49.
std::array<SkillDefRec, SkillDefHigh - SkillDefLow + 1> skillDefs{};
SkillDefRec skillDefScratch;

// A table with entries from `low` to `high`, kept as a vector indexed from 0.
template <typename T>
void createTable(std::vector<T>& table, int high) {
  // One entry more than the highest number, because entry 0 exists too: 10 gives 11 entries, 0
  // gives one and -1 gives none. Old records are replaced, not kept.
  table.assign(static_cast<size_t>(std::max(high + 1, 0)), T{});
}

template <typename T>
void createTable(core::RecordTable<T>& table, int high) {
  table.create(static_cast<size_t>(std::max(high + 1, 0)));
}

}  // namespace

uint8_t& PlayerAppearanceByte(PlayerRec& p, int k) {
  static uint8_t scratch;
  // The position in this list is the byte number less one, so 5 reaches EyeStyle and 17 BrowStyle.
  // Reordering it would send packet values to the wrong features.
  uint8_t* const bytes[AppearanceBytes] = {
      &p.FaceShape, &p.SkinR,     &p.SkinG,      &p.SkinB,  &p.EyeStyle,   &p.EyeR,   &p.EyeG,   &p.EyeB,
      &p.HairStyle, &p.HairR,     &p.HairG,      &p.HairB,  &p.MouthStyle, &p.MouthR, &p.MouthG, &p.MouthB,
      &p.BrowStyle, &p.NoseStyle, &p.ExtraStyle, &p.ExtraR, &p.ExtraG,     &p.ExtraB};
  if (k < 1 || k > AppearanceBytes) {
    // Cleared on each bad number, so a value written through an earlier bad call isn't read back.
    scratch = 0;
    return scratch;
  }
  return *bytes[k - 1];
}

// Empties all cells even when the size stays the same, and ends the life of references Tile gave
// out before. MaxX and MaxY are left as they are.
void MapRec::CreateGrid(int cols, int rows) {
  gridCols_ = std::max(cols, 0);
  gridRows_ = std::max(rows, 0);
  tiles_.assign(static_cast<size_t>(gridCols_) * static_cast<size_t>(gridRows_), TileRec{});
}

TileRec& MapRec::Tile(int x, int y) {
  static TileRec scratch;
  if (!HasTile(x, y)) {
    // The scratch cell is shared by all maps and emptied at each miss, so a reference to it
    // shouldn't be kept across another call.
    scratch = TileRec{};
    return scratch;
  }
  // Cells lie column by column, so the row count is the stride: in a 251 x 251 grid, x 2 and y 5
  // give entry 507.
  return tiles_[static_cast<size_t>(x) * static_cast<size_t>(gridRows_) + static_cast<size_t>(y)];
}

const TileRec& MapRec::Tile(int x, int y) const {
  static const TileRec empty;
  if (!HasTile(x, y)) return empty;
  return tiles_[static_cast<size_t>(x) * static_cast<size_t>(gridRows_) + static_cast<size_t>(y)];
}

SkillDefRec& SkillDef(int n) {
  if (n < SkillDefLow || n > SkillDefHigh) {
    // Emptied first, so what was written for one bad number doesn't show up under the next.
    skillDefScratch = SkillDefRec{};
    return skillDefScratch;
  }
  return skillDefs[static_cast<size_t>(n - SkillDefLow)];
}

namespace {

// The built-in skills, potions and effects; numbers not listed stay empty.
struct SkillRow {
  int number;
  const char* name;  // UTF-8
  int32_t iconX, iconY;
  uint8_t kind, pose;
  int32_t range;
  bool faceTarget, noTargetNeeded;
};
constexpr bool Yes = true;
constexpr bool No = false;
// A row's place is not its number: 58 and 59 are absent, so number 60 stands at index 57. Code has
// to go by the number field, and the index serves just to pair a row with its converted name.
constexpr SkillRow SkillRows[] = {
    {1, "Mocny Cios", 0, 0, 1, 1, 0, No, Yes},
    {2, "Regeneracja", 32, 0, 3, 4, 0, No, Yes},
    {3, "Cięcie", 64, 0, 1, 1, 0, No, Yes},
    {4, "Ciężka Zbroja", 128, 0, 3, 4, 0, No, Yes},
    {5, "Ognisty Atak", 256, 0, 1, 1, 0, No, Yes},
    {6, "Ogłuszenie", 192, 0, 5, 1, 0, No, Yes},
    {7, "Eksplozja", 288, 0, 1, 4, 0, No, Yes},
    {8, "Podwójny Strzał", 32, 32, 1, 2, 14, Yes, No},
    {9, "Skupienie", 64, 32, 3, 4, 0, No, Yes},
    {10, "Zatruta Strzała", 128, 32, 5, 2, 14, Yes, No},
    {11, "Lekka Zbroja", 160, 32, 3, 4, 0, No, Yes},
    {12, "Ognista Strzała", 224, 32, 5, 2, 14, Yes, No},
    {13, "Ogłuszający Strzał", 256, 32, 5, 2, 0, Yes, No},
    {14, "Kupidyn", 322, 32, 1, 2, 14, Yes, No},  // 322, not 320, as the game has it
    {15, "Podmuch", 32, 64, 1, 4, 0, Yes, No},
    {16, "Odnowa", 64, 64, 3, 4, 0, Yes, Yes},
    {17, "Czysty Umysł", 96, 64, 3, 4, 0, Yes, Yes},
    {18, "Mentalna Bariera", 128, 64, 3, 4, 0, Yes, Yes},
    {19, "Mróz", 160, 64, 5, 4, 0, No, Yes},
    {20, "Krople", 192, 64, 1, 4, 0, No, No},
    {21, "Uzdrowienie", 224, 64, 3, 4, 0, No, Yes},
    {22, "Oczyszczenie", 256, 64, 5, 4, 0, No, Yes},
    {23, "Konwersja", 288, 64, 3, 4, 0, No, Yes},
    {24, "Święta Woda", 320, 64, 1, 4, 0, Yes, No},
    {25, "Pocięcie", 160, 0, 1, 1, 0, No, Yes},
    {26, "Przecięcie", 224, 0, 1, 1, 0, No, Yes},
    {27, "Agresja", 96, 0, 5, 4, 0, Yes, No},
    {28, "Czuły Punkt", 96, 32, 1, 2, 0, Yes, No},
    {29, "Łucznictwo", 192, 32, 3, 4, 0, No, Yes},
    {30, "OstatecznyStrzal", 288, 32, 1, 2, 0, Yes, No},
    {31, "Celny Cios", 32, 96, 1, 1, 0, No, Yes},
    {32, "Wyssanie Energii", 96, 96, 1, 1, 0, No, Yes},
    {33, "Rozdarcie", 192, 96, 2, 1, 0, No, Yes},
    {34, "Paraliż", 224, 96, 5, 4, 0, No, No},
    {35, "Ostrze Mroku", 256, 96, 1, 1, 0, No, Yes},
    {36, "Berserker", 288, 96, 3, 4, 0, No, Yes},
    {37, "Sily Ciemnosci", 320, 96, 1, 4, 0, No, Yes},
    {38, "Rozpruwający Pocisk", 32, 128, 1, 3, 0, Yes, No},
    {39, "Strzał Zniszczenia", 96, 128, 1, 3, 0, Yes, No},
    {40, "Pochłonięcie Energii", 128, 128, 5, 4, 0, No, Yes},
    {41, "Ukrycie", 224, 128, 3, 4, 0, No, Yes},
    {42, "Strzelectwo", 192, 128, 3, 4, 0, No, Yes},
    {43, "Bombardier", 256, 128, 1, 3, 0, Yes, No},
    {44, "Krytyczny Pocisk", 320, 128, 3, 4, 0, No, Yes},
    {45, "Ulepszony Bombardier", 288, 128, 3, 4, 0, No, Yes},
    {46, "Oddech Śmierci", 0, 160, 1, 4, 0, Yes, No},
    {47, "Trujący Pocisk", 32, 160, 1, 4, 0, Yes, No},
    {48, "Absorpcja Życia", 64, 160, 5, 4, 0, Yes, No},
    {49, "Ciało W Umysł", 128, 160, 5, 4, 0, No, Yes},
    {50, "Piekielne Kule", 160, 160, 1, 4, 0, Yes, No},
    {51, "Podatność: Trucizna", 192, 160, 5, 4, 0, Yes, No},
    {52, "Magia Krwi", 224, 160, 3, 4, 0, No, Yes},
    {53, "Klątwa Magii", 256, 160, 5, 4, 0, Yes, No},
    {54, "Smoczy Oddech", 288, 160, 1, 4, 0, Yes, No},
    // Potions.
    {55, "Mikstura Ataku", 0, 192, 4, 4, 0, No, No},
    {56, "Mikstura Ochrony", 64, 192, 5, 4, 0, No, No},
    {57, "Mikstura Antymagii", 96, 192, 5, 4, 0, No, No},
    // Effects that can be active on the player; 64 enlarges the inventory.
    {60, "Podwójne Doświadczenie", 0, 224, 6, 4, 0, No, No},
    {61, "Zwiększone szczęście", 32, 224, 6, 4, 0, No, No},
    {62, "Automatyczne zbieranie", 64, 224, 6, 4, 0, No, No},
    {63, "Całkowite uleczenie", 96, 224, 6, 4, 0, No, No},
    {64, "Wielki plecak", 128, 224, 6, 4, 0, No, No},
    {65, "Blokada PVP", 160, 224, 6, 4, 0, No, No},
    {66, "Spowolnienie", 160, 192, 6, 4, 0, No, No},
    {67, "Głosowanie", 192, 192, 6, 4, 0, No, No},
    {68, "Mniejsze uleczenie", 224, 192, 6, 4, 0, No, Yes},
};

// The names in the system's code page, converted once; the slot icons fill
// the table again for every icon they draw.
const std::vector<std::string>& skillNames() {
  // Built on the first call and kept for the rest of the run, even across resetGameState. The
  // names follow the order of SkillRows, which InitSkillTable relies on.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const SkillRow& r : SkillRows) out.push_back(platform::cp(r.name));
    return out;
  }();
  return names;
}

// The slot arrays end at 40 whatever the limit says, so a limit of 60 counts as 40 and a negative
// one as 0, which makes the loops over the slots do nothing.
int playerSkillSlots() { return std::clamp(MaxPlayerSkills, 0, MaxSkillSlots); }

}  // namespace

void LayoutSkillSlots(int32_t guiX, int32_t guiY) {
  for (int i = 1; i <= playerSkillSlots(); ++i) {
    // Columns run from 1 to 6 and rows from 0. Slot 1 lands at 24, 50; slot 8 is column 2 of row 1
    // and lands at 58, 84.
    const int32_t column = (i - 1) % 6 + 1;
    const int32_t row = (i - 1) / 6;
    for (auto* list : {&SkillList, &CraftSlot}) {
      (*list)[static_cast<size_t>(i)].X = column * 34 - 10;
      (*list)[static_cast<size_t>(i)].Y = row * 34 + 50;
    }
  }
  // Places slots 1 to 9 at 60-pixel steps, from guiX + 55 to guiX + 535; slots 10 to 15 keep the
  // place they had.
  for (int i = 1; i <= 9; ++i) {
    SkillBar[static_cast<size_t>(i)].X = i * 60 - 5 + guiX;
    SkillBar[static_cast<size_t>(i)].Y = guiY + 621;
  }
}

void InitSkillTable() {
  const std::vector<std::string>& names = skillNames();
  for (size_t k = 0; k < std::size(SkillRows); ++k) {
    const SkillRow& r = SkillRows[k];
    SkillDefRec& d = SkillDef(r.number);
    // What the table leaves blank or 0 keeps what it holds.
    d.Name = names[k];
    // Since zeros are skipped, changing a row's value to 0 doesn't clear an entry that was filled
    // before; that takes resetGameState.
    if (r.iconX != 0) d.IconX = r.iconX;
    if (r.iconY != 0) d.IconY = r.iconY;
    if (r.kind != 0) d.Kind = r.kind;
    if (r.pose != 0) d.Pose = r.pose;
    if (r.range != 0) d.Range = r.range;
    if (r.faceTarget) d.FaceTarget = true;
    if (r.noTargetNeeded) d.NoTargetNeeded = true;
  }
}

bool SetEffectBarSlot(int32_t skill, int32_t slot) {
  if (skill < SkillDefLow || skill > SkillDefHigh || slot < 1 || slot > MaxSkillBar) return false;
  SkillSlotRec& s = SkillBar[static_cast<size_t>(slot)];
  s.Id = skill;
  // The tint is a copy, so InitSkillTable has to run before this; a later change in the skill
  // table doesn't reach the bar. The slot's place is left alone.
  s.Kind = SkillDef(skill).Kind;
  return true;
}

// A skill that is already listed returns true before anything is written, so calling again with
// another level keeps the old level.
bool AddSkillSlot(int32_t skill, int32_t slot, uint8_t level) {
  if (skill < SkillDefLow || skill > SkillDefHigh || slot < 1 || slot > playerSkillSlots()) return false;
  // Skill 0 is what an empty slot holds, so it is always "in the list".
  for (int i = 1; i <= playerSkillSlots(); ++i)
    if (SkillList[static_cast<size_t>(i)].Id == skill) return true;
  SkillSlotRec& s = SkillList[static_cast<size_t>(slot)];
  if (s.Id == 0) {
    s.Id = skill;
    s.Level = level;
  }
  SkillDefRec& d = SkillDef(skill);
  // Copies the slot's place, so LayoutSkillSlots must have run; laying out the slots again later
  // doesn't update these copies.
  d.SlotX = s.X;
  d.SlotY = s.Y;
  d.Known = 1;
  d.Level = level;
  return true;
}

int32_t GetAttackInterval(int32_t n) {
  const int32_t num = GetPlayerInvItemNum(n, GetPlayerWeaponSlot(n));
  int32_t interval = 600;
  // The size check covers an item table that is still empty and numbers beyond it; both keep 600.
  // A weapon whose AttackSpeed is 0 ends at 100, not 600.
  if (num > 0 && static_cast<size_t>(num) < Item.size()) interval = Item[static_cast<size_t>(num)].AttackSpeed;
  return interval <= 100 ? 100 : interval;
}

namespace core {

std::string fixedText(std::string_view text, size_t length) {
  // Length counts bytes, not letters of a multi-byte encoding: "Ola" at length 5 gets two blanks,
  // and at length 2 becomes "Ol".
  std::string out(text.substr(0, std::min(text.size(), length)));
  out.resize(length, ' ');
  return out;
}

// Reads the limits as they are now, so a later change to a limit resizes nothing until this runs
// again. Each run discards the records, and references into the tables must not be kept across it.
void createLimitTables() {
  createTable(Player, MaxPlayers);
  createTable(Item, MaxItems);
  createTable(Npc, MaxNpcs);
  createTable(MapItem, MaxMapItems);
  createTable(Shop, MaxShops);
  createTable(Spell, MaxSpells);
  createTable(Element, MaxElements);
  createTable(TempMapItem, MaxMapItems);
  createTable(Emoticons, MaxEmoticons);
  createTable(ScreenMessage, MaxScreenTexts);
  createTable(BubbleMessage, MaxScreenTexts);
  createTable(ServerMap, MaxMaps);
}

void createClassTable(int maxClasses) {
  // Clamped before the cast because MaxClasses is one byte: 300 becomes 255, where the cast alone
  // would give 44.
  MaxClasses = static_cast<uint8_t>(std::clamp(maxClasses, 0, 255));
  createTable(Class, MaxClasses);
}

void resetGameState() {
  // Back to the member defaults, which are not all 0: MaxPlayerSkills returns to 40, MaxAnimations
  // to 150 and MaxScreenTexts to 10.
  limits = {};
  session = {};
  target = {};
  PlayerChat.clear();
  SavedPassword.clear();
  Animation.clear();
  Player.clear();
  Item.clear();
  Npc.clear();
  Shop.clear();
  Spell.clear();
  Element.clear();
  Emoticons.clear();
  Class.clear();
  MapItem.clear();
  TempMapItem.clear();
  ScreenMessage.clear();
  BubbleMessage.clear();
  MapNpc.fill(MapNpcRec{});
  TempMapNpc.fill(MapNpcRec{});
  Arrow.fill(ArrowRec{});
  ActiveEffect.fill(ActiveEffectRec{});
  BloodStain.fill(BloodStainRec{});
  Corpse.fill(CorpseRec{});
  // Clears the places along with the skills, so LayoutSkillSlots is needed again before the slots
  // are used.
  SkillList.fill(SkillSlotRec{});
  CraftSlot.fill(SkillSlotRec{});
  SkillBar.fill(SkillSlotRec{});
  // The built-in names and icons go too, until InitSkillTable fills them in again.
  skillDefs.fill(SkillDefRec{});
  Map.clear();
  MapBackup.assign(2, MapRec{});
  ServerMap.clear();
  Notification.fill(NotificationRec{});
  // Agrees with DoorOpenMap, which the session reset above put back to -1: no map has a door table
  // now, and At returns null for every cell until the next Create.
  DoorOpen = DoorTable{};
  resetUiFlags();
  resetCamera();
  resetWorldState();
  resetMainWindowState();
  resetStartupState();
  resetConfig();
  frmDebug::clearState();
}

}  // namespace core
