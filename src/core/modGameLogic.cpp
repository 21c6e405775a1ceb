/*
 * Gives the program its guarded way into the global player table, and adds item names, effect
 * checks, random numbers and the door table. Accessors reach a record through playerSlot, with
 * invSlot and bankSlot narrowing it to one item slot, and macros generate the plain ones. Setters
 * written out by hand do extra work: the local player's Exp is copied to HudExp and a change of
 * its map refits DoorOpen. Positions are checked against the map the player stands on, so
 * SetPlayerMap has to come before SetPlayerX and SetPlayerY.
 */
#include "core/modGameLogic.h"

#include <algorithm>
#include <cmath>

#include "core/ui_flags.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "platform/text.h"

namespace core {

// Slot 0 is accepted here; code that wants only real players adds isPlayerNumber. The test against
// Player.size() covers a table shorter than MaxPlayers + 1. The pointer aims into the table
// itself, so a write through it changes the player at once.
PlayerRec* playerSlot(int32_t n) {
  if (n < 0 || n > MaxPlayers || static_cast<size_t>(n) >= Player.size()) return nullptr;
  return &Player[static_cast<size_t>(n)];
}

// A local index that names no player reads as map 0 through GetPlayerMap, so the caller then gets
// record 0 of a filled store, not nullptr.
MapRec* currentMap() {
  const int32_t n = GetPlayerMap(LocalPlayerIndex);
  if (n < 0 || static_cast<size_t>(n) >= Map.size()) return nullptr;
  return &Map[static_cast<size_t>(n)];
}

}  // namespace core

namespace {

using core::playerSlot;

// Item slots count from 1 and s is the array index as it stands, so entry 0 is never handed out.
InvSlotRec* invSlot(int32_t n, int32_t s) {
  PlayerRec* p = playerSlot(n);
  if (!p || s < 1 || s > MaxInventory) return nullptr;
  return &p->Inv[static_cast<size_t>(s)];
}

// Same rule as invSlot, with MaxBank as the upper end.
InvSlotRec* bankSlot(int32_t n, int32_t s) {
  PlayerRec* p = playerSlot(n);
  if (!p || s < 1 || s > MaxBank) return nullptr;
  return &p->Bank[static_cast<size_t>(s)];
}

// The callers pass 0 to 255; anything else would not fit the byte field.
void storeByte(uint8_t& field, int32_t value) {
  // A value outside the byte range is dropped, not clamped or wrapped: 256 leaves the old value in
  // place.
  if (value >= 0 && value <= 255) field = static_cast<uint8_t>(value);
}

// Shuts out slot 0, which playerSlot lets through.
bool isPlayerNumber(int32_t n) { return n >= 1 && n <= MaxPlayers; }

}  // namespace

// Type{} makes a bad slot read as zero. Each use expands to a whole function definition, which is
// why the lists below carry no semicolons.
#define PLAYER_GET(Type, Getter, Field) \
  Type Getter(int32_t n) {              \
    const PlayerRec* p = playerSlot(n); \
    return p ? p->Field : Type{};       \
  }
// Stores the value unchecked; a setter that needs a limit or a side effect is written separately.
#define PLAYER_SET(Setter, Field)                       \
  void Setter(int32_t n, int32_t value) {               \
    if (PlayerRec* p = playerSlot(n)) p->Field = value; \
  }
// The parameter stays int32_t so that storeByte sees the full number. As a uint8_t, 256 would
// already have become 0 before the check.
#define PLAYER_SET_BYTE(Setter, Field)                            \
  void Setter(int32_t n, int32_t value) {                         \
    if (PlayerRec* p = playerSlot(n)) storeByte(p->Field, value); \
  }
#define PLAYER_PAIR(Getter, Setter, Field) \
  PLAYER_GET(int32_t, Getter, Field)       \
  PLAYER_SET(Setter, Field)

// Resets the record by writing its fields directly, so the side effects of SetPlayerExp and
// SetPlayerMap do not happen here. Fields not listed, such as Points, keep their values, so a new
// field needs its own line.
void ClearPlayer(int32_t n) {
  PlayerRec* p = playerSlot(n);
  if (!p) return;
  // The width matches the 20 that SetPlayerName passes to fixedText; GetPlayerName trims the
  // padding off again.
  p->Name = std::string(20, ' ');
  p->Guild.clear();
  p->GuildAccess = 0;
  p->Class = p->Level = p->Sprite = p->Exp = 0;
  p->Access = p->StatusFlag = 0;
  p->HP = p->MP = p->SP = 0;
  p->Reserved9 = p->Reserved10 = p->Reserved11 = p->Reserved12 = 0;
  for (int s = 1; s <= MaxInventory; ++s) p->Inv[s] = InvSlotRec{};
  for (int s = 1; s <= MaxBank; ++s) p->Bank[s] = InvSlotRec{};
  p->EquipSlot1 = p->WeaponSlot = p->EquipSlot3 = p->EquipSlot4 = p->EquipSlot5 = p->EquipSlot6 = 0;
  p->EquipSlot7 = p->EquipSlot8 = p->EquipSlot9 = p->EquipSlot10 = p->EquipSlot11 = p->EquipSlot12 = 0;
  p->EquipSlot13 = p->EquipSlot14 = 0;
  p->Map = 0;
  p->X = p->Y = p->Dir = 0;
  p->MaxHP = p->MaxMP = p->MaxSP = 0;
  p->XOffset = p->YOffset = p->Reserved13 = p->Reserved14 = 0;
  p->MoveState = p->ActionState = 0;
  p->ActionTick = p->PickUpTick = 0;
  p->ChargeFlag = 0;
  // Four fields rest at -1 instead of 0: this one, InfoFlagA, FigureHidden and InfoFlagC. Zeroing
  // the whole record would therefore not give the same state.
  p->EmoticonNum = -1;
  p->EmoticonTick = p->EmoticonFrame = 0;
  p->ElementSkillA = p->Reserved6 = p->Slowed = 0;
  p->InfoFlagA = -1;
  p->Reserved7 = p->ElementSkillB = 0;
  p->FigureHidden = -1;
  p->Element = 0;
  p->Hasted = 0;
  p->InfoFlagC = -1;
  p->InfoFlagB = 0;
  for (auto& effect : p->Effects) effect = PlayerEffectRec{};
  p->SpellAnimValue = 0;
  // Every clear ages the shared message lists: all slots count as taken and
  // long expired.
  for (int k = 1; k <= MaxScreenTexts; ++k) {
    // Each list is checked for its own size, since either may be shorter than MaxScreenTexts.
    if (static_cast<size_t>(k) < ScreenMessage.size()) {
      ScreenMessage[k].Used = 1;
      // The tick is the slot number, so slot 1 gets 1 and slot 2 gets 2: all different, with the
      // lowest slot the oldest.
      ScreenMessage[k].Tick = k;
    }
    if (static_cast<size_t>(k) < BubbleMessage.size()) {
      BubbleMessage[k].Used = 1;
      BubbleMessage[k].Tick = k;
    }
  }
  // This selection is shared, not part of the record, so clearing any valid slot moves it back to
  // 1.
  SelectedInvSlot = 1;
}

// Slot 0 has no name here, although SetPlayerName can write one to it.
std::string GetPlayerName(int32_t n) {
  if (!isPlayerNumber(n)) return {};
  const PlayerRec* p = playerSlot(n);
  return p ? platform::trim(p->Name) : std::string();
}

void SetPlayerName(int32_t n, const std::string& name) {
  if (PlayerRec* p = playerSlot(n)) p->Name = core::fixedText(name, 20);
}

std::string GetPlayerGuild(int32_t n) {
  const PlayerRec* p = playerSlot(n);
  return p ? platform::trim(p->Guild) : std::string();
}

void SetPlayerGuild(int32_t n, const std::string& guild) {
  if (PlayerRec* p = playerSlot(n)) p->Guild = guild;
}

// Byte fields use the checked setter and int32_t fields the plain one. Exp gets only a getter
// because its setter also updates HudExp.
PLAYER_GET(uint8_t, GetPlayerGuildAccess, GuildAccess)
PLAYER_SET_BYTE(SetPlayerGuildAccess, GuildAccess)
PLAYER_PAIR(GetPlayerClass, SetPlayerClass, Class)
PLAYER_PAIR(GetPlayerSprite, SetPlayerSprite, Sprite)
PLAYER_PAIR(GetPlayerLevel, SetPlayerLevel, Level)
PLAYER_GET(int32_t, GetPlayerExp, Exp)

void SetPlayerExp(int32_t n, int32_t value) {
  PlayerRec* p = playerSlot(n);
  if (!p) return;
  p->Exp = value;
  if (n == LocalPlayerIndex) HudExp = value;
}

// HP, MP and SP get only getters here. Their setters below cap against the stored maximum, so the
// maximum has to be in the record first: after ClearPlayer MaxHP is 0, and SetPlayerHP(n, 50)
// stores 0.
PLAYER_GET(uint8_t, GetPlayerAccess, Access)
PLAYER_SET_BYTE(SetPlayerAccess, Access)
PLAYER_GET(uint8_t, GetPlayerStatusFlag, StatusFlag)
PLAYER_SET_BYTE(SetPlayerStatusFlag, StatusFlag)
PLAYER_GET(int32_t, GetPlayerHP, HP)
PLAYER_GET(int32_t, GetPlayerMP, MP)
PLAYER_GET(int32_t, GetPlayerSP, SP)

// The vital is stored first, then lowered to its maximum; there is no lower
// bound.
#define PLAYER_SET_VITAL(Setter, Field, MaxField)       \
  void Setter(int32_t n, int32_t value) {               \
    PlayerRec* p = playerSlot(n);                       \
    if (!p) return;                                     \
    p->Field = value;                                   \
    if (p->Field > p->MaxField) p->Field = p->MaxField; \
  }
PLAYER_SET_VITAL(SetPlayerHP, HP, MaxHP)
PLAYER_SET_VITAL(SetPlayerMP, MP, MaxMP)
PLAYER_SET_VITAL(SetPlayerSP, SP, MaxSP)

PLAYER_GET(int32_t, GetPlayerMaxHP, MaxHP)
PLAYER_GET(int32_t, GetPlayerMaxMP, MaxMP)
PLAYER_GET(int32_t, GetPlayerMaxSP, MaxSP)
PLAYER_GET(int32_t, GetPlayerPoints, Points)

int32_t GetPlayerMap(int32_t n) {
  // Slot 0 reports map 0 whatever its record holds.
  if (n < 1) return 0;
  const PlayerRec* p = playerSlot(n);
  return p ? p->Map : 0;
}
void SetPlayerMap(int32_t n, int32_t value) {
  PlayerRec* p = playerSlot(n);
  if (!p) return;
  p->Map = value;
  // Must follow the store above, because fitDoorOpen reads the map number back through
  // GetPlayerMap.
  if (n == LocalPlayerIndex) core::fitDoorOpen();
}

namespace {

// The map a player stands on, for the position setters; a map number the
// store does not hold tests like the never-loaded map 0.
const MapRec* playerMapRecord(int32_t n) {
  // Static, so that the address stays valid after the function returns.
  static const MapRec empty;
  int32_t m = GetPlayerMap(n);
  if (m < 0 || static_cast<size_t>(m) >= Map.size()) return &empty;
  return &Map[static_cast<size_t>(m)];
}

}  // namespace

PLAYER_GET(uint8_t, GetPlayerX, X)
PLAYER_GET(uint8_t, GetPlayerY, Y)

void SetPlayerX(int32_t n, int32_t x) {
  PlayerRec* p = playerSlot(n);
  if (!p) return;
  // MaxX is the highest column, not a count: with MaxX 30, columns 0 to 30 pass and 31 is ignored,
  // leaving the old position. The test for 255 protects the byte field on a map with a larger
  // MaxX.
  if (x >= 0 && x <= playerMapRecord(n)->MaxX && x <= 255) p->X = static_cast<uint8_t>(x);
}

void SetPlayerY(int32_t n, int32_t y) {
  PlayerRec* p = playerSlot(n);
  if (!p) return;
  if (y >= 0 && y <= playerMapRecord(n)->MaxY && y <= 255) p->Y = static_cast<uint8_t>(y);
}

PLAYER_GET(uint8_t, GetPlayerDir, Dir)

void SetPlayerDir(int32_t n, int32_t dir) {
  PlayerRec* p = playerSlot(n);
  if (!p) return;
  // The figure keeps its facing while the own stall or a viewed stall is open.
  const PlayerRec* local = core::playerSlot(LocalPlayerIndex);
  // The test looks at the local player whatever n is, so a new facing for another player is
  // dropped as well while it holds.
  if ((local && local->StallOpen) || StallViewOpen) return;
  storeByte(p->Dir, dir);
}

// With Dir 2, DirOffsetX(p, 32) gives -32 and DirOffsetY(p, 32) gives 0, so adding both to a
// position moves it along one axis.
int32_t DirOffsetX(int32_t p, int32_t n) {
  switch (GetPlayerDir(p)) {
    case 2: return -n;
    case 3: return n;
    default: return 0;
  }
}

// A bad slot number reads as facing 0, so this returns -n for it, not 0.
int32_t DirOffsetY(int32_t p, int32_t n) {
  switch (GetPlayerDir(p)) {
    case 0: return -n;
    case 1: return n;
    default: return 0;
  }
}

int32_t GetPlayerInvItemNum(int32_t n, int32_t s) {
  // The slot number itself is compared with MaxItems, as the callers expect.
  if (s > MaxItems) return 0;
  const InvSlotRec* slot = invSlot(n, s);
  return slot ? slot->Num : 0;
}

// Each generated function touches one field. Changing Num alone leaves the previous item's Value,
// bonuses and Rarity in the slot, so replacing an item takes one call per field.
#define INV_GET(Type, Getter, Field)        \
  Type Getter(int32_t n, int32_t s) {       \
    const InvSlotRec* slot = invSlot(n, s); \
    return slot ? slot->Field : Type{};     \
  }
#define INV_SET(Setter, Field)                                 \
  void Setter(int32_t n, int32_t s, int32_t value) {           \
    if (InvSlotRec* slot = invSlot(n, s)) slot->Field = value; \
  }
// Bank slots use the same record type as inventory slots, so only the lookup differs.
#define BANK_GET(Type, Getter, Field)        \
  Type Getter(int32_t n, int32_t s) {        \
    const InvSlotRec* slot = bankSlot(n, s); \
    return slot ? slot->Field : Type{};      \
  }
#define BANK_SET(Setter, Field)                                 \
  void Setter(int32_t n, int32_t s, int32_t value) {            \
    if (InvSlotRec* slot = bankSlot(n, s)) slot->Field = value; \
  }

// The getter for Num and the setter for Rarity are written by hand, the first for its extra test
// and the second for the byte check.
INV_SET(SetPlayerInvItemNum, Num)
INV_GET(int32_t, GetPlayerInvItemValue, Value)
INV_SET(SetPlayerInvItemValue, Value)
INV_SET(SetPlayerInvItemField3, Field3)
INV_GET(int32_t, GetPlayerInvItemBonus1, Bonus1)
INV_SET(SetPlayerInvItemBonus1, Bonus1)
INV_GET(int32_t, GetPlayerInvItemBonus2, Bonus2)
INV_SET(SetPlayerInvItemBonus2, Bonus2)
INV_GET(int32_t, GetPlayerInvItemBonus3, Bonus3)
INV_SET(SetPlayerInvItemBonus3, Bonus3)
INV_GET(uint8_t, GetPlayerInvItemRarity, Rarity)

void SetPlayerInvItemRarity(int32_t n, int32_t s, int32_t value) {
  if (InvSlotRec* slot = invSlot(n, s)) storeByte(slot->Rarity, value);
}

PLAYER_PAIR(GetPlayerEquipSlot1, SetPlayerEquipSlot1, EquipSlot1)
PLAYER_PAIR(GetPlayerWeaponSlot, SetPlayerWeaponSlot, WeaponSlot)
PLAYER_PAIR(GetPlayerEquipSlot3, SetPlayerEquipSlot3, EquipSlot3)
PLAYER_PAIR(GetPlayerEquipSlot4, SetPlayerEquipSlot4, EquipSlot4)
PLAYER_PAIR(GetPlayerEquipSlot5, SetPlayerEquipSlot5, EquipSlot5)
PLAYER_PAIR(GetPlayerEquipSlot6, SetPlayerEquipSlot6, EquipSlot6)
PLAYER_PAIR(GetPlayerEquipSlot7, SetPlayerEquipSlot7, EquipSlot7)
PLAYER_PAIR(GetPlayerEquipSlot8, SetPlayerEquipSlot8, EquipSlot8)
PLAYER_PAIR(GetPlayerEquipSlot9, SetPlayerEquipSlot9, EquipSlot9)
PLAYER_PAIR(GetPlayerEquipSlot10, SetPlayerEquipSlot10, EquipSlot10)
PLAYER_PAIR(GetPlayerEquipSlot11, SetPlayerEquipSlot11, EquipSlot11)
PLAYER_PAIR(GetPlayerEquipSlot12, SetPlayerEquipSlot12, EquipSlot12)
PLAYER_PAIR(GetPlayerEquipSlot13, SetPlayerEquipSlot13, EquipSlot13)
PLAYER_PAIR(GetPlayerEquipSlot14, SetPlayerEquipSlot14, EquipSlot14)

BANK_GET(int32_t, GetPlayerBankItemNum, Num)
BANK_SET(SetPlayerBankItemNum, Num)
BANK_GET(int32_t, GetPlayerBankItemValue, Value)
BANK_SET(SetPlayerBankItemValue, Value)
BANK_SET(SetPlayerBankItemField3, Field3)
BANK_SET(SetPlayerBankItemBonus1, Bonus1)
BANK_GET(int32_t, GetPlayerBankItemBonus2, Bonus2)
BANK_SET(SetPlayerBankItemBonus2, Bonus2)
BANK_SET(SetPlayerBankItemBonus3, Bonus3)
BANK_GET(uint8_t, GetPlayerBankItemRarity, Rarity)

void SetPlayerBankItemRarity(int32_t n, int32_t s, int32_t value) {
  if (InvSlotRec* slot = bankSlot(n, s)) storeByte(slot->Rarity, value);
}

// Unlike PLAYER_SET, this refuses slot 0.
#define PLAYER_SET_EXTRA(Setter, Field)                 \
  void Setter(int32_t n, int32_t value) {               \
    if (!isPlayerNumber(n)) return;                     \
    if (PlayerRec* p = playerSlot(n)) p->Field = value; \
  }
PLAYER_SET_EXTRA(SetPlayerExtra1, Extra1)
PLAYER_SET_EXTRA(SetPlayerExtra2, Extra2)
PLAYER_SET_EXTRA(SetPlayerExtra3, Extra3)

uint8_t GetPlayerExtraByte(int32_t n) {
  if (!isPlayerNumber(n)) return 0;
  const PlayerRec* p = playerSlot(n);
  return p ? p->ExtraByte : 0;
}

void SetPlayerExtraByte(int32_t n, int32_t value) {
  // The slot must already have a name: a byte that arrives before SetPlayerName is lost.
  if (!isPlayerNumber(n) || GetPlayerName(n).empty()) return;
  if (PlayerRec* p = playerSlot(n)) storeByte(p->ExtraByte, value);
}

// A rarity other than 1 to 3 adds no prefix. For item 229 the bonus holds the skill number plus
// 1000: 1005 appends a colon and the name of skill 5, while 1000 or less appends nothing.
std::string GetItemDisplayName(int32_t itemNum, int32_t rarity, int32_t bonus) {
  // The item table may be shorter than MaxItems, so both limits are tested before indexing.
  if (itemNum <= 0 || itemNum > MaxItems || static_cast<size_t>(itemNum) >= Item.size()) return {};
  std::string name = platform::trim(Item[static_cast<size_t>(itemNum)].Name);
  switch (rarity) {
    case 1: name = platform::cp("Antyczny ") + name; break;
    case 2: name = platform::cp("Mityczny ") + name; break;
    case 3: name = platform::cp("Legendarny ") + name; break;
    default: break;
  }
  // A bonus past the skill table's end names no skill.
  if (itemNum == 229 && bonus > 1000 && bonus - 1000 <= SkillDefHigh) name += ": " + SkillDef(bonus - 1000).Name;
  return name;
}

bool HasActiveEffect(int32_t code) {
  for (int k = 1; k <= MaxActiveEffects; ++k)
    if (ActiveEffect[k].EffectId == code) return true;
  return false;
}

// Worked out on each call, so the size drops to 24 as soon as the effect is gone. The slot
// accessors do not consult it and still reach the upper slots.
int32_t GetInventorySize() {
  // Effect 64 is the big backpack.
  return HasActiveEffect(64) ? 48 : 24;
}

int32_t RandomInt(int32_t low, int32_t high) {
  // The subtraction is done in double because high - low can overflow int32_t. For low 1 and high
  // 4, a draw of 0.99 gives 1 + floor(2.97) = 3.
  const double span = static_cast<double>(high) - static_cast<double>(low);
  const double value = static_cast<double>(low) + std::floor(platform::nextRandom() * span);
  return static_cast<int32_t>(value);
}

std::vector<int32_t> FillRange(std::vector<int32_t> values, int32_t value, int32_t first, int32_t last) {
  // The 64-bit counter lets last be the largest int32_t without overflow. With five elements, -2
  // to 1 sets elements 0 and 1; an empty array gives an end of -1 and the loop never runs.
  const int64_t from = std::max<int64_t>(first, 0);
  const int64_t to = std::min<int64_t>(last, static_cast<int64_t>(values.size()) - 1);
  for (int64_t i = from; i <= to; ++i) values[static_cast<size_t>(i)] = value;
  return values;
}

namespace core {

void fitDoorOpen() {
  const int32_t n = GetPlayerMap(LocalPlayerIndex);
  const bool inStore = n >= 0 && static_cast<size_t>(n) < Map.size();
  // MaxX is the highest column, so 30 means 31 columns. A map outside the store gets a table of 0
  // by 0.
  const int cols = inStore ? std::max(Map[static_cast<size_t>(n)].MaxX + 1, 0) : 0;
  const int rows = inStore ? std::max(Map[static_cast<size_t>(n)].MaxY + 1, 0) : 0;
  // Setting the same map again keeps the doors already opened. The size is compared too, because a
  // map's record can change size under the same number.
  if (n == DoorOpenMap && DoorOpen.Cols() == cols && DoorOpen.Rows() == rows) return;
  // A new map starts with every door shut; the server opens them with "mapkey".
  DoorOpen.Create(cols, rows);
  DoorOpenMap = n;
}

}  // namespace core
