#include "core/modTypes.h"

#include "core/interface_state.h"

#include "core/camera.h"

#include <algorithm>

#include "core/frmDebug.h"
#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/saved_login.h"
#include "core/world_state.h"

namespace core {
CoreSharedState shared;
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
std::vector<MapRec> MapBackup(2);
core::RecordTable<MapRec> ServerMap;
std::array<NotificationRec, MaxNotifications + 1> Notification{};
DoorTable DoorOpen;

void DoorTable::Create(int cols, int rows) {
  cols_ = std::max(cols, 0);
  rows_ = std::max(rows, 0);
  cells_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), 0);
}

uint8_t* DoorTable::At(int x, int y) {
  if (x < 0 || y < 0 || x >= cols_ || y >= rows_) return nullptr;
  return &cells_[static_cast<size_t>(y) * static_cast<size_t>(cols_) + static_cast<size_t>(x)];
}

const uint8_t* DoorTable::At(int x, int y) const { return const_cast<DoorTable*>(this)->At(x, y); }

namespace {

std::array<SkillDefRec, SkillDefHigh - SkillDefLow + 1> skillDefs{};
SkillDefRec skillDefScratch;

// A table with entries from `low` to `high`, kept as a vector indexed from 0.
template <typename T>
void createTable(std::vector<T>& table, int high) {
  table.assign(static_cast<size_t>(std::max(high + 1, 0)), T{});
}

template <typename T>
void createTable(core::RecordTable<T>& table, int high) {
  table.create(static_cast<size_t>(std::max(high + 1, 0)));
}

}  // namespace

uint8_t& PlayerAppearanceByte(PlayerRec& p, int k) {
  static uint8_t scratch;
  uint8_t* const bytes[AppearanceBytes] = {
      &p.FaceShape, &p.SkinR,     &p.SkinG,      &p.SkinB,  &p.EyeStyle,   &p.EyeR,   &p.EyeG,   &p.EyeB,
      &p.HairStyle, &p.HairR,     &p.HairG,      &p.HairB,  &p.MouthStyle, &p.MouthR, &p.MouthG, &p.MouthB,
      &p.BrowStyle, &p.NoseStyle, &p.ExtraStyle, &p.ExtraR, &p.ExtraG,     &p.ExtraB};
  if (k < 1 || k > AppearanceBytes) {
    scratch = 0;
    return scratch;
  }
  return *bytes[k - 1];
}

void MapRec::CreateGrid(int cols, int rows) {
  gridCols_ = std::max(cols, 0);
  gridRows_ = std::max(rows, 0);
  tiles_.assign(static_cast<size_t>(gridCols_) * static_cast<size_t>(gridRows_), TileRec{});
}

TileRec& MapRec::Tile(int x, int y) {
  static TileRec scratch;
  if (!HasTile(x, y)) {
    scratch = TileRec{};
    return scratch;
  }
  return tiles_[static_cast<size_t>(x) * static_cast<size_t>(gridRows_) + static_cast<size_t>(y)];
}

const TileRec& MapRec::Tile(int x, int y) const {
  static const TileRec empty;
  if (!HasTile(x, y)) return empty;
  return tiles_[static_cast<size_t>(x) * static_cast<size_t>(gridRows_) + static_cast<size_t>(y)];
}

SkillDefRec& SkillDef(int n) {
  if (n < SkillDefLow || n > SkillDefHigh) {
    skillDefScratch = SkillDefRec{};
    return skillDefScratch;
  }
  return skillDefs[static_cast<size_t>(n - SkillDefLow)];
}

// stand-in: the slots keep their places from program start
void LayoutSkillSlots() {}
// stand-in: the table keeps its zeros from program start
void InitSkillTable() {}

int32_t GetAttackInterval(int32_t n) {
  const int32_t num = GetPlayerInvItemNum(n, GetPlayerWeaponSlot(n));
  int32_t interval = 600;
  if (num > 0 && static_cast<size_t>(num) < Item.size()) interval = Item[static_cast<size_t>(num)].AttackSpeed;
  return interval <= 100 ? 100 : interval;
}

namespace core {

std::string fixedText(std::string_view text, size_t length) {
  std::string out(text.substr(0, std::min(text.size(), length)));
  out.resize(length, ' ');
  return out;
}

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
  MaxClasses = static_cast<uint8_t>(std::clamp(maxClasses, 0, 255));
  createTable(Class, MaxClasses);
}

void resetGameState() {
  shared = {};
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
  SkillList.fill(SkillSlotRec{});
  CraftSlot.fill(SkillSlotRec{});
  SkillBar.fill(SkillSlotRec{});
  skillDefs.fill(SkillDefRec{});
  Map.clear();
  MapBackup.assign(2, MapRec{});
  ServerMap.clear();
  Notification.fill(NotificationRec{});
  DoorOpen = DoorTable{};
  resetInterfaceState();
  resetCamera();
  resetWorldState();
  resetMainWindowState();
  resetStartupState();
  resetConfig();
  frmDebug::clearState();
}

}  // namespace core
