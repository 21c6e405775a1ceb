// The client's records, the game limits and the tables they size. Arrays that
// the game numbers from 1 keep an unused entry 0 so indices match the game's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/record_table.h"
#include "tarvolis_settings.h"

// ---- The game limits and what "maxinfo" sets --------------------------------
struct GameLimitsState {
  std::string GameName = settings::GameNameDefault;
  int32_t MaxPlayers = 0;
  int32_t MaxItems = 0;
  int32_t MaxNpcs = 0;
  int32_t MaxShops = 0;
  int32_t MaxSpells = 0;
  int32_t MaxMaps = 0;
  int32_t MaxMapItems = 0;
  int32_t MaxEmoticons = 0;
  int32_t MaxElements = 0;
  int32_t ServerSetting13 = 0;
  int32_t BigSprites = 0;
  int32_t ServerSetting16 = 0;
  int32_t ServerSetting17 = 0;
  int32_t MaxPartyMembers = 0;
  int32_t MaxPlayerSkills = 40;
  int32_t MaxAnimations = 150;
  int32_t MaxScreenTexts = 10;
  int32_t MaxPlayerEffects = 0;
  uint8_t MaxClasses = 0;

  // Set by "maxinfo", read by the windows and editors.
  // True once "maxinfo" has come; stops the "givemethemax" requests and allows the login.
  bool MaxInfoReceived = false;
  // The item editor's names of the three stats.
  std::string StatName1;
  std::string StatName2;
  std::string StatName3;
  // Key text and file extension of the editors' packed pictures.
  std::string GfxPassword;
  std::string GfxExtension;

  bool operator==(const GameLimitsState&) const = default;
};

namespace core {
extern GameLimitsState limits;
}  // namespace core

inline std::string& GameName = core::limits.GameName;
inline int32_t& MaxPlayers = core::limits.MaxPlayers;
inline int32_t& MaxItems = core::limits.MaxItems;
inline int32_t& MaxNpcs = core::limits.MaxNpcs;
inline int32_t& MaxShops = core::limits.MaxShops;
inline int32_t& MaxSpells = core::limits.MaxSpells;
inline int32_t& MaxMaps = core::limits.MaxMaps;
inline int32_t& MaxMapItems = core::limits.MaxMapItems;
inline int32_t& MaxEmoticons = core::limits.MaxEmoticons;
inline int32_t& MaxElements = core::limits.MaxElements;
inline int32_t& ServerSetting13 = core::limits.ServerSetting13;
inline int32_t& BigSprites = core::limits.BigSprites;
inline int32_t& ServerSetting16 = core::limits.ServerSetting16;
inline int32_t& ServerSetting17 = core::limits.ServerSetting17;
inline int32_t& MaxPartyMembers = core::limits.MaxPartyMembers;
inline int32_t& MaxPlayerSkills = core::limits.MaxPlayerSkills;
inline int32_t& MaxAnimations = core::limits.MaxAnimations;
inline int32_t& MaxScreenTexts = core::limits.MaxScreenTexts;
inline int32_t& MaxPlayerEffects = core::limits.MaxPlayerEffects;
inline uint8_t& MaxClasses = core::limits.MaxClasses;
inline bool& MaxInfoReceived = core::limits.MaxInfoReceived;
inline std::string& StatName1 = core::limits.StatName1;
inline std::string& StatName2 = core::limits.StatName2;
inline std::string& StatName3 = core::limits.StatName3;
inline std::string& GfxPassword = core::limits.GfxPassword;
inline std::string& GfxExtension = core::limits.GfxExtension;

// ---- The session: who the local player is, which loop runs, the map ---------
struct SessionState {
  int32_t LocalPlayerIndex = 0;
  bool MenuRunning = false;
  // Tick at which the last menu or game frame started; both loops gate on it.
  int32_t LastFrameTick = 0;
  bool GameRunning = false;
  bool AwaitingMap = false;
  bool InMapEditor = false;
  bool GameLoopStarted = false;  // set at the end of every game frame, never cleared
  int32_t DoorOpenMap = -1;      // the map DoorOpen was sized for

  bool operator==(const SessionState&) const = default;
};

namespace core {
extern SessionState session;
}  // namespace core

inline int32_t& LocalPlayerIndex = core::session.LocalPlayerIndex;
inline bool& MenuRunning = core::session.MenuRunning;
inline int32_t& LastFrameTick = core::session.LastFrameTick;
inline bool& GameRunning = core::session.GameRunning;
inline bool& AwaitingMap = core::session.AwaitingMap;
inline bool& InMapEditor = core::session.InMapEditor;
inline bool& GameLoopStarted = core::session.GameLoopStarted;
inline int32_t& DoorOpenMap = core::session.DoorOpenMap;

// ---- The local player's target, which the movement check, the attacks and
// the packets read ------------------------------------------------------------
struct TargetState {
  bool AutoAttack = false;  // the server's automatic-attack switch ("autoatak")
  // The local player's target: a map NPC slot when positive, minus a player
  // slot when negative, 0 none.
  int32_t MyTarget = 0;
  // The target the skill range test measures to, as the server confirmed it:
  // its number and its kind (1 a map NPC, else a player).
  uint8_t SkillTargetNumber = 0;
  uint8_t SkillTargetKind = 0;

  bool operator==(const TargetState&) const = default;
};

namespace core {
extern TargetState target;
}  // namespace core

inline bool& AutoAttack = core::target.AutoAttack;
inline int32_t& MyTarget = core::target.MyTarget;
inline uint8_t& SkillTargetNumber = core::target.SkillTargetNumber;
inline uint8_t& SkillTargetKind = core::target.SkillTargetKind;

// The interface flags that layers below the windows read are core's UiFlags
// (core/ui_flags.h); the windows' own state is in their headers in gui.

// Fixed sizes of the records and the map store.
constexpr int MaxInventory = 48;
constexpr int MaxBank = 30;
constexpr int MaxStallItems = 48;
constexpr int MaxPlayerArrows = 100;
constexpr int MaxFloatTexts = 10;
constexpr int MaxMapNpcs = 100;
constexpr int MaxMapStore = 45;
constexpr int MaxArrows = 100;
constexpr int MaxActiveEffects = 20;
constexpr int MaxShopItems = 200;
constexpr int MaxNpcDrops = 10;
constexpr int SkillDefLow = -48;
constexpr int SkillDefHigh = 100;
constexpr int MaxSkillSlots = 40;
constexpr int MaxSkillBar = 15;

// ---- Player records ------------------------------------------------------
struct InvSlotRec {
  int32_t Num = 0;
  int32_t Value = 0;
  int32_t Field3 = 0;
  int32_t Bonus1 = 0;
  int32_t Bonus2 = 0;
  int32_t Bonus3 = 0;
  uint8_t Rarity = 0;
};

struct StallItemRec {
  int32_t Num = 0;
  std::string Text;
  int32_t Amount = 0;
  int32_t Price = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Bonus1 = 0;
  int32_t Bonus2 = 0;
  int32_t Bonus3 = 0;
  uint8_t Rarity = 0;
};

struct PartyRec {
  int32_t PartyValue1 = 0;
  std::vector<uint8_t> Members;  // 1 to MaxPartyMembers once sized
  int32_t PartyValue2 = 0;
};

struct FlyingArrowRec {
  uint8_t Active = 0;
  int32_t ArrowNum = 0;
  int32_t Pic = 0;
  int32_t StepTick = 0;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  int32_t StartX = 0;
  int32_t StartY = 0;
  uint8_t Dir = 0;
  int32_t ArrowSpare = 0;
};

struct PlayerEffectRec {
  uint8_t Used = 0;
  int32_t Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0, Value5 = 0;
};

struct FloatTextRec {
  std::string Text;
  int32_t Reserved = 0;
  int32_t Rise = 0;
  int32_t Alpha = 0;
  int32_t Npc = 0;
};

struct ScreenTextRec {
  std::string Text;
  uint8_t Used = 0;
  uint8_t Colour = 0;
  int32_t Tick = 0;
  uint8_t Shown = 0;
  int32_t Offset = 0;
};

struct PlayerRec {
  std::string Name = std::string(20, ' ');
  std::string Guild;
  uint8_t GuildAccess = 0;
  int32_t Class = 0;
  int32_t Sprite = 0;
  int32_t Level = 0;
  int32_t Exp = 0;
  uint8_t Access = 0;
  uint8_t StatusFlag = 0;
  uint8_t MouseFlag = 0;
  uint8_t Reserved1 = 0;
  PartyRec Party;
  uint8_t WalkFrame = 0;
  int32_t HP = 0;
  int32_t MP = 0;
  int32_t SP = 0;
  bool Moving = false;   // also called Walking
  int32_t WalkTick = 0;  // WalkFrameTick
  int16_t Reserved2 = 0;
  bool Hovered = false;  // also called MouseOver
  int16_t Reserved3 = 0;
  bool Targeted = false;
  uint8_t Gender = 0;
  uint8_t Reserved4 = 0;
  int32_t DrawTick = 0;
  int32_t Element = 0;
  int32_t Reserved5 = 0;
  int32_t Reserved6 = 0;
  int32_t ActionFrame = 0;
  int32_t ActionFrameTime = 0;  // ActionFrameTick
  int32_t Reserved7 = 0;
  int32_t ElementBand = 0;
  int32_t ElementSkillA = 0;
  std::array<int32_t, 6> ElementSkills{};  // 1 to 5
  int32_t InfoFlagA = 0;
  int32_t Slowed = 0;
  uint8_t Hasted = 0;
  uint8_t InfoFlagB = 0;
  int32_t InfoFlagC = 0;
  bool MoveBlocked = false;
  std::array<StallItemRec, MaxStallItems + 1> Stall{};
  bool StallOpen = false;     // also called StallSetup
  bool StallSign = false;     // also called StallOpen by the world drawing and the dispatcher
  std::string StallSignText;  // StallName
  uint8_t Reserved8 = 0;
  uint8_t Hidden = 0;  // also called Concealed
  uint8_t PvpBlock = 0;
  bool HitMark = false;  // Dodging: the dodge step is still to be played
  int32_t ElementSkillB = 0;
  int32_t FigureHidden = 0;  // also called Hidden: 1 or more, the figure is not drawn
  int32_t Reserved9 = 0;
  int32_t Reserved10 = 0;
  int32_t Reserved11 = 0;
  int32_t Reserved12 = 0;
  int32_t Points = 0;
  int32_t EquipSlot1 = 0;
  int32_t WeaponSlot = 0;
  int32_t EquipSlot3 = 0;
  int32_t EquipSlot4 = 0;
  int32_t EquipSlot5 = 0;
  int32_t EquipSlot6 = 0;
  int32_t EquipSlot7 = 0;
  int32_t EquipSlot8 = 0;
  int32_t EquipSlot9 = 0;
  int32_t EquipSlot10 = 0;
  int32_t EquipSlot11 = 0;
  int32_t EquipSlot12 = 0;
  int32_t EquipSlot13 = 0;
  int32_t EquipSlot14 = 0;
  int32_t AncientCoins = 0;
  std::array<InvSlotRec, MaxInventory + 1> Inv{};
  std::array<int32_t, 2> Spells{};  // 1 to 1
  std::array<InvSlotRec, MaxBank + 1> Bank{};
  int32_t Map = 0;
  uint8_t X = 0;
  uint8_t Y = 0;
  uint8_t Dir = 0;
  int32_t MaxHP = 0;
  int32_t MaxMP = 0;
  int32_t MaxSP = 0;
  int16_t XOffset = 0;
  int16_t YOffset = 0;
  int16_t Reserved13 = 0;
  int16_t Reserved14 = 0;
  uint8_t MoveState = 0;    // also called Moving
  uint8_t ActionState = 0;  // also called AttackAnim
  int32_t ActionTick = 0;
  int32_t PickUpTick = 0;
  uint8_t ChargeFlag = 0;
  int16_t SignOffsetX = 0;  // DodgeX: the dodge step's displacement
  int16_t SignOffsetY = 0;  // DodgeY
  int16_t Reserved15 = 0;
  int16_t BobOffset = 0;   // IdleBob
  bool BobRising = false;  // IdleBobDown: the bob grows
  int32_t BobTick = 0;     // IdleBobTick
  int32_t CastTime = 0;
  int32_t CastElapsed = 0;
  std::string CastText;     // CastLabel
  int32_t CastValue = 0;    // CastSkill
  int32_t CastBarTime = 0;  // CastLabelTime
  int32_t CastBarFade = 0;  // CastLabelAlpha
  int32_t Reserved16 = 0;
  int32_t Reserved17 = 0;
  int32_t Reserved18 = 0;
  int32_t Reserved19 = 0;
  bool ShotFlag = false;
  uint8_t HitKind = 0;  // HitFrames: drawings left of the hit pose
  int32_t SpellAnimValue = 0;
  std::vector<PlayerEffectRec> Effects;  // 1 to MaxPlayerEffects, never sized
  int32_t EmoticonNum = 0;
  int32_t EmoticonTick = 0;
  int32_t EmoticonFrame = 0;
  int32_t LevelUpShown = 0;
  int32_t LevelUpValue = 0;
  std::array<FlyingArrowRec, MaxPlayerArrows + 1> Arrows{};
  std::vector<int32_t> ListA;
  std::vector<int32_t> ListB;
  int32_t WornItem1 = 0;
  int32_t WornItem3 = 0;
  int32_t WornItem4 = 0;
  int32_t WornWeapon = 0;  // WornItem(2)
  int32_t WornItem5 = 0;
  int32_t WornItem6 = 0;
  int32_t WornItem7 = 0;
  int32_t NameColor = 0;
  int32_t Reserved20 = 0;
  int32_t WornItem12 = 0;
  int32_t WornItem13 = 0;
  int32_t WornItem14 = 0;
  int32_t Extra1 = 0;
  int32_t Extra2 = 0;
  int32_t Extra3 = 0;
  int32_t Hook1 = 0, Hook2 = 0, Hook3 = 0, Hook4 = 0, Hook5 = 0, Hook6 = 0, Hook7 = 0, Hook8 = 0;
  uint8_t ExtraByte = 0;
  int16_t SpriteShiftX = 0;  // ShownOffsetX: the sub-tile offset shown
  int16_t SpriteShiftY = 0;  // ShownOffsetY
  int16_t MoveOffsetX = 0;   // TargetOffsetX: the sub-tile offset of the latest step
  int16_t MoveOffsetY = 0;   // TargetOffsetY
  uint8_t Reserved21 = 0;
  // The 22 appearance bytes, in the order the character-creation packet and
  // PlayerAppearanceByte number them (1 = FaceShape … 22 = ExtraB).
  uint8_t FaceShape = 0;
  uint8_t SkinR = 0, SkinG = 0, SkinB = 0;
  uint8_t EyeStyle = 0;
  uint8_t EyeR = 0, EyeG = 0, EyeB = 0;
  uint8_t HairStyle = 0;
  uint8_t HairR = 0, HairG = 0, HairB = 0;
  uint8_t MouthStyle = 0;
  uint8_t MouthR = 0, MouthG = 0, MouthB = 0;
  uint8_t BrowStyle = 0;
  uint8_t NoseStyle = 0;
  uint8_t ExtraStyle = 0;                      // Accessory
  uint8_t ExtraR = 0, ExtraG = 0, ExtraB = 0;  // AccessoryR, AccessoryG, AccessoryB
  std::array<FloatTextRec, MaxFloatTexts + 1> NpcText{};
  std::array<FloatTextRec, MaxFloatTexts + 1> HitText{};
  uint8_t NpcTextIndex = 0;
  uint8_t HitTextIndex = 0;
  // The pending bow shot, in map pixels; also called
  // ShotTargetX, ShotTargetY, ShotStartY, ShotStartX and ShotTime.
  int32_t ShotA = 0;
  int32_t ShotB = 0;
  int32_t ShotC = 0;
  int32_t ShotD = 0;
  int32_t ShotDueTick = 0;  // 0: none
  int32_t ShotValue = 0;
  uint8_t AlchemyLevel = 0;
  int32_t Reserved22 = 0;
  int32_t PvpWins = 0;
  int32_t PvpLosses = 0;
  int32_t PvpKills = 0;
  int32_t PvpRanking = 0;  // PvpRank
};

constexpr int AppearanceBytes = 22;
// Appearance byte k (1 to 22) of a record; k outside that range reaches a
// scratch byte, so a bad number from a packet changes nothing.
uint8_t& PlayerAppearanceByte(PlayerRec& player, int k);

// ---- Definition records (filled by the server, edited by staff) ----------
struct ItemRec {
  std::string Name = std::string(30, ' ');
  std::string Desc = std::string(150, ' ');
  int32_t Pic = 0;
  uint8_t Type = 0;
  int32_t Data1 = 0, Data2 = 0, Data3 = 0;
  int32_t StrReq = 0, DefReq = 0, SpeedReq = 0, ClassReq = 0;
  uint8_t AccessReq = 0;
  int32_t AddHP = 0, AddMP = 0, AddSP = 0, AddStr = 0, AddDef = 0, AddMagi = 0, AddSpeed = 0, AddEXP = 0;
  int32_t AttackSpeed = 0;
  int32_t Price = 0;
  int32_t Stackable = 0;
  int32_t Bound = 0;
  int32_t MagicReq = 0;
  int32_t LevelReq = 0;
  uint8_t Weight = 0;    // 0 light, 1 medium, 2 heavy
  int32_t AddDodge = 0;  // also called DodgeBonus
};

struct NpcDropRec {
  int32_t ItemNum = 0;
  int32_t ItemValue = 0;
  int32_t Chance = 0;
};

struct NpcRec {
  std::string Name = std::string(20, ' ');
  std::string AttackSay = std::string(100, ' ');
  int32_t Sprite = 0;
  int32_t SpawnSecs = 0;
  uint8_t Behavior = 0;
  uint8_t Range = 0;
  int32_t TallSprite = 0;    // also called Tall and SpriteSize: not 0, 32 x 64 frames
  int32_t Strength = 0;      // also called STR
  int32_t Defense = 0;       // also called DEF
  int32_t MagicDefense = 0;  // also called MagDef
  int32_t Magic = 0;
  int32_t Big = 0;
  int32_t MaxHP = 0;
  int32_t Exp = 0;
  int32_t SpawnTime = 0;  // also called DayNight: 0 day and night, 1 day only, 2 night only
  int32_t Spare = 0;
  std::array<NpcDropRec, MaxNpcDrops + 1> Drop{};
  int32_t Element = 0;
  int32_t Standing = 0;
  int32_t Level = 0;
};

struct ShopItemRec {
  int16_t ItemNum = 0;
  int32_t Price = 0;
  int16_t Amount = 0;
};

struct ShopRec {
  std::string Name = std::string(20, ' ');
  uint8_t FixesItems = 0;
  uint8_t BuysItems = 0;
  uint8_t ShowInfo = 0;
  std::array<ShopItemRec, MaxShopItems + 1> TradeItem{};
  int16_t CurrencyItem = 0;
};

struct SpellRec {
  std::string Name = std::string(20, ' ');
  int32_t ClassReq = 0;
  int32_t LevelReq = 0;
  int32_t Sound = 0;
  int32_t MPCost = 0;
  int32_t Type = 0;
  int32_t Data1 = 0, Data2 = 0, Data3 = 0;
  uint8_t Range = 0;
  int32_t SpellAnim = 0;
  int32_t SpellTime = 0;
  int32_t SpellDone = 0;
  int32_t AreaEffect = 0;  // also called AE
  int32_t Big = 0;
  int32_t Element = 0;
  int32_t Spare1 = 0;
  int32_t Huge = 0;
  int16_t Spare2 = 0;
};

struct ClassRec {
  std::string Name = std::string(20, ' ');
  int32_t Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0, Value5 = 0;
  int32_t Value6 = 0, Value7 = 0, Value8 = 0, Value9 = 0, Value10 = 0;
  std::string Text;
};

struct ElementRec {
  std::string Name = std::string(20, ' ');
  int32_t Strong = 0;
  int32_t Weak = 0;
};

struct EmoticonRec {
  int32_t Pic = 0;
  std::string Command;
};

struct ArrowRec {
  std::string Name;
  int32_t Pic = 0;
  uint8_t Range = 0;
  int32_t Amount = 0;
  bool operator==(const ArrowRec&) const = default;
};

// ---- Current-map records -------------------------------------------------
struct MapItemRec {
  int32_t Num = 0;
  int32_t Value = 0;
  int32_t Field3 = 0;
  int32_t Bonus1 = 0;
  int32_t Bonus2 = 0;
  int32_t Bonus3 = 0;
  uint8_t Rarity = 0;
  int32_t DropLift = 0;
  int32_t DropSpin = 0;  // also called DropAngle
  bool DropRising = false;
  bool DropDone = false;
  int32_t VanishLift = 0;     // also called PickLift
  int32_t VanishSpin = 0;     // also called PickAngle
  bool VanishRising = false;  // also called PickRising
  bool VanishDone = false;    // also called PickDone
  uint8_t X = 0;
  uint8_t Y = 0;
};

struct MapNpcRec {
  int32_t Num = 0;
  int32_t HP = 0;
  int32_t MaxHP = 0;
  int32_t BarHP = 0;
  uint8_t X = 0;
  uint8_t Y = 0;
  uint8_t Dir = 0;
  uint8_t SpawnExtra = 0;
  int16_t XOffset = 0;
  int16_t YOffset = 0;
  uint8_t Moving = 0;
  uint8_t Shot = 0;
  int32_t ShotTick = 0;
  int16_t WobbleX = 0;
  int16_t WobbleY = 0;
  bool WobbleUp = false;
  int32_t MouseOver = 0;
  int32_t Targeted = 0;
  uint8_t ListExtra = 0;
  int32_t QuestMark = 0;
  uint8_t Fade = 0;
  uint8_t Mage = 0;
  uint8_t Size = 0;
  int16_t SpriteShiftX = 0;
  int16_t SpriteShiftY = 0;
  bool operator==(const MapNpcRec&) const = default;
};

// ---- Skill table and effects ---------------------------------------------
struct SkillDefRec {
  std::string Name;
  int32_t IconX = 0;
  int32_t IconY = 0;
  int32_t SlotX = 0;
  int32_t SlotY = 0;
  int32_t DragX = 0;
  int32_t DragY = 0;
  uint8_t Known = 0;
  uint8_t Kind = 0;
  int32_t CooldownEnd = 0;
  int32_t Range = 0;
  uint8_t Level = 0;
  uint8_t Pose = 0;
  bool FaceTarget = false;
  bool NoTargetNeeded = false;
  bool operator==(const SkillDefRec&) const = default;
};

struct SkillSlotRec {
  int32_t Id = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Kind = 0;
  uint8_t HoverAlpha = 0;
  uint8_t Level = 0;
  bool operator==(const SkillSlotRec&) const = default;
};

struct ActiveEffectRec {
  int32_t ExpiresAt = 0;
  int32_t EffectId = 0;
  uint8_t Level = 0;
  uint8_t Kind = 0;
  bool operator==(const ActiveEffectRec&) const = default;
};

// Blood marks on the map and NPC remains; Alpha 0 marks a free entry. The
// main window's one-second timer fades both once the game loop has run.
struct BloodStainRec {
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Variant = 0;
  uint8_t Alpha = 0;
  bool operator==(const BloodStainRec&) const = default;
};

struct CorpseRec {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t SheetY = 0;
  int32_t SheetX = 0;
  uint8_t Alpha = 0;
  int32_t NpcNum = 0;
  uint8_t Size = 0;
  bool operator==(const CorpseRec&) const = default;
};

// One running spell animation or projectile.
struct AnimationRec {
  uint8_t Active = 0;
  int32_t Tick = 0;
  int32_t Frame = 0;
  int32_t Cycle = 0;
  int32_t SpellNum = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Target = 0;
  uint8_t Alpha = 255;
  bool LowLayer = false;
  int32_t Angle = 0;
  bool Flying = false;
  int32_t StartX = 0;
  int32_t StartY = 0;
  int32_t TargetX = 0;
  int32_t TargetY = 0;
  uint8_t Speed = 0;
  int32_t HitValue = 0;
  uint8_t StepX = 0;
  uint8_t StepY = 0;
  int16_t NoReport = 0;
  bool EndAtTarget = false;
  bool ReportHit = false;
};

constexpr int MaxBloodStains = 100;
constexpr int MaxCorpses = 100;
constexpr int UsedCorpses = 20;  // the server's remains packet fills only these

// A pop-up message at the left edge of the game screen; free while Life is 0
// or less. The game loop ages them.
struct NotificationRec {
  int32_t X = 0;
  int32_t Y = 0;
  uint8_t Alpha = 0;
  std::string Text;
  uint8_t Icon = 0;
  int32_t Life = 0;
  int32_t SlideIn = 0;  // "Settle" in the game loop's description
  int32_t ColourType = 0;
  bool operator==(const NotificationRec&) const = default;
};

constexpr int MaxNotifications = 5;

// ---- Map store -----------------------------------------------------------
struct TileRec {
  int32_t Ground = 0;
  int32_t Mask = 0;
  int32_t Mask2 = 0;
  int32_t Fringe = 0;
  int32_t Fringe2 = 0;
  uint8_t Type = 0;
  int32_t Data1 = 0;
  int32_t Data2 = 0;
  int32_t Data3 = 0;
  int32_t Light = 0;
  uint8_t GroundSet = 0;
  uint8_t MaskSet = 0;
  uint8_t Mask2Set = 0;
  uint8_t FringeSet = 0;
  uint8_t Fringe2Set = 0;
  bool operator==(const TileRec&) const = default;
};

struct MapRec {
  std::string Name = std::string(40, ' ');
  int32_t Revision = 0;
  uint8_t Moral = 0;
  int32_t Up = 0;
  int32_t Down = 0;
  int32_t Left = 0;
  int32_t Right = 0;
  std::string Music = std::string(40, ' ');
  int32_t BootMap = 0;
  uint8_t BootX = 0;
  uint8_t BootY = 0;
  int32_t SpareLong = 0;
  uint8_t Indoors = 0;
  std::string SpareText = std::string(40, ' ');
  uint8_t SpareByte = 0;
  int16_t Weather = 0;
  int32_t MaxX = 0;
  int32_t MaxY = 0;
  std::array<uint8_t, MaxMapNpcs + 1> NpcX{};
  std::array<uint8_t, MaxMapNpcs + 1> NpcY{};
  std::array<int32_t, MaxMapNpcs + 1> Npc{};

  // The cell grid, columns 0 to GridCols - 1 by rows 0 to GridRows - 1. Its
  // size is set when the grid is made and may differ from MaxX/MaxY (the map
  // editor makes a 251 x 251 grid).
  void CreateGrid(int cols, int rows);
  int GridCols() const { return gridCols_; }
  int GridRows() const { return gridRows_; }
  bool HasTile(int x, int y) const { return x >= 0 && y >= 0 && x < gridCols_ && y < gridRows_; }
  // Tile(x, y) outside the grid reaches an empty scratch cell: reads give 0,
  // writes are lost.
  TileRec& Tile(int x, int y);
  const TileRec& Tile(int x, int y) const;
  bool operator==(const MapRec&) const = default;

 private:
  std::vector<TileRec> tiles_;
  int gridCols_ = 0;
  int gridRows_ = 0;
};

// The key-door state of the current map's cells: 0 shut, else open. Sized to
// the current map whenever that changes (core::fitDoorOpen); the map editor's
// size command makes it anew with the size entered there.
struct DoorTable {
  void Create(int cols, int rows);
  int Cols() const { return cols_; }
  int Rows() const { return rows_; }
  // The cell's entry, or nullptr outside the table.
  uint8_t* At(int x, int y);
  const uint8_t* At(int x, int y) const;
  bool operator==(const DoorTable&) const = default;

 private:
  std::vector<uint8_t> cells_;
  int cols_ = 0;
  int rows_ = 0;
};

// ---- The tables ----------------------------------------------------------
// The definition tables and ServerMap make their records when first used:
// the limits may size them far beyond what a server fills.
extern std::vector<PlayerRec> Player;             // 0 to MaxPlayers
extern core::RecordTable<ItemRec> Item;           // 1 to MaxItems
extern core::RecordTable<NpcRec> Npc;             // 1 to MaxNpcs
extern core::RecordTable<ShopRec> Shop;           // 1 to MaxShops
extern core::RecordTable<SpellRec> Spell;         // 1 to MaxSpells
extern core::RecordTable<ElementRec> Element;     // 0 to MaxElements
extern core::RecordTable<EmoticonRec> Emoticons;  // 0 to MaxEmoticons
extern std::vector<ClassRec> Class;               // 0 to MaxClasses
extern std::vector<MapItemRec> MapItem;           // 1 to MaxMapItems
extern std::vector<MapItemRec> TempMapItem;
extern std::vector<ScreenTextRec> ScreenMessage;  // 1 to MaxScreenTexts
extern std::vector<ScreenTextRec> BubbleMessage;
extern std::vector<AnimationRec> Animation;  // 1 to MaxAnimations
extern std::array<MapNpcRec, MaxMapNpcs + 1> MapNpc;
extern std::array<MapNpcRec, MaxMapNpcs + 1> TempMapNpc;
extern std::array<ArrowRec, MaxArrows + 1> Arrow;
extern std::array<ActiveEffectRec, MaxActiveEffects + 1> ActiveEffect;
extern std::array<BloodStainRec, MaxBloodStains + 1> BloodStain;
extern std::array<CorpseRec, MaxCorpses + 1> Corpse;
extern std::array<SkillSlotRec, MaxSkillSlots + 1> SkillList;
extern std::array<SkillSlotRec, MaxSkillSlots + 1> CraftSlot;
extern std::array<SkillSlotRec, MaxSkillBar + 1> SkillBar;
extern std::vector<MapRec> Map;              // 0 to 45 once start-up sized it
extern std::vector<MapRec> MapBackup;        // 0 to 1
extern core::RecordTable<MapRec> ServerMap;  // 1 to MaxMaps; nothing reads it
extern std::array<NotificationRec, MaxNotifications + 1> Notification;
extern DoorTable DoorOpen;

// ---- Menu elements -------------------------------------------------------
// One drawn button or text field of the menus: the menu layout places them,
// the dispatcher fills the character list, the mouse and key handlers set
// the flags and type into the captions.
struct GuiElementRec {
  std::string Caption;
  uint8_t HoverAlpha = 0;
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  bool Focused = false;
  bool Hovered = false;
  bool operator==(const GuiElementRec&) const = default;
};

inline constexpr int GuiElementCount = 171;
extern std::array<GuiElementRec, GuiElementCount> GuiElement;

// The elements of GuiElement by name, screen by screen; element 0 is never
// laid out, and the numbers a screen's range covers beyond its named
// elements stay empty.
namespace menu {
// "Menu_Begin", 1 to 10.
inline constexpr int LoginName = 1;
inline constexpr int LoginPassword = 2;  // bullets; the typed text is SavedPassword
inline constexpr int LoginButton = 3;    // "Zaloguj"
inline constexpr int SavePasswordBox = 4;
inline constexpr int LoginLast = 10;
// "Menu_SelectChar", 11 to 31: slot s (1 to 10) is FirstCharSlot + s - 1,
// its delete box "X" FirstDeleteBox + s - 1.
inline constexpr int FirstCharSlot = 11;
inline constexpr int LastCharSlot = 20;
inline constexpr int FirstDeleteBox = 21;
inline constexpr int LastDeleteBox = 30;
inline constexpr int SelectCharBack = 31;  // "Wróć"
// "Menu_CreateChar", 32 to 35.
inline constexpr int CharName = 32;
inline constexpr int CharNameBack = 33;  // "Wstecz"
inline constexpr int CharNameNext = 34;  // "Dalej"
inline constexpr int CharNameLast = 35;
// "Menu_CreateChar2", 36 to 38.
inline constexpr int OriginBack = 36;
inline constexpr int ChooseVovurize = 37;
inline constexpr int ChooseEndurion = 38;
// "Menu_CreateChar3", 39 to 42, and "Menu_CreateChar4", 43 to 46: class k
// (1 to 6) is ClassWarrior + k - 1.
inline constexpr int VovurizeClassBack = 39;
inline constexpr int ClassWarrior = 40;
inline constexpr int ClassArcher = 41;
inline constexpr int ClassMonk = 42;
inline constexpr int ClassPossessed = 43;
inline constexpr int ClassHunter = 44;
inline constexpr int ClassNecromancer = 45;
inline constexpr int EndurionClassBack = 46;
// "Menu_CreateChar5", 47 to 150: the gender, then the appearance grid, a row
// of nine cells from its first element: the row's caption, the style's "<"
// and ">", and "-" "+" for red, green and blue.
inline constexpr int Male = 47;
inline constexpr int Female = 48;
inline constexpr int FaceRow = 49;
inline constexpr int HairRow = 59;
inline constexpr int EyesRow = 79;
inline constexpr int MouthRow = 89;
inline constexpr int BrowsRow = 99;
inline constexpr int NoseRow = 109;
inline constexpr int ExtraRow = 119;
inline constexpr int RowCaption = 0;
inline constexpr int StylePrev = 1;
inline constexpr int StyleNext = 2;
inline constexpr int RedDown = 3;
inline constexpr int RedUp = 4;
inline constexpr int GreenDown = 5;
inline constexpr int GreenUp = 6;
inline constexpr int BlueDown = 7;
inline constexpr int BlueUp = 8;
inline constexpr int RowCells = 9;
inline constexpr int AppearanceBack = 128;  // "Wstecz"
inline constexpr int AppearanceDone = 129;  // "Gotowe"
inline constexpr int AppearanceLast = 150;
// "Menu_CreateAcc", 151 to 170, in screen coordinates.
inline constexpr int AccountName = 151;
inline constexpr int AccountPassword = 152;   // bullets; the typed text is NewAccountPassword
inline constexpr int AccountPassword2 = 153;  // bullets; the typed text is NewAccountPassword2
inline constexpr int AccountEmail = 154;
inline constexpr int CreateAccount = 155;  // "Utwórz to konto!"
inline constexpr int AccountBack = 156;    // "Wróć"
inline constexpr int AccountLast = 170;
static_assert(AccountLast == GuiElementCount - 1);
}  // namespace menu

// SkillDef(n) for n in -48 to 100; other numbers reach a scratch entry.
SkillDefRec& SkillDef(int n);

// Places the icons of SkillList and CraftSlot (1 to MaxPlayerSkills, six to
// a row, relative to their windows) and of SkillBar 1 to 9 (on the screen,
// from the in-game windows' origin, which the menu layout owns).
void LayoutSkillSlots(int32_t guiX, int32_t guiY);
// Writes the built-in names, icons, frame tints, poses and use rules into
// SkillDef; what a skill's player state holds (known, level, cooldown, places)
// is left alone, so filling it again changes nothing.
void InitSkillTable();
// Puts a skill, effect or (negative) bag slot number into quick-bar slot 1
// to 15 with its frame tint. False, and nothing changes, for a number outside
// SkillDef or a slot outside the bar.
bool SetEffectBarSlot(int32_t skill, int32_t slot);
// Adds a skill of the table (-48 to 100) to the skill list at `slot` unless
// the list holds it already; the skill becomes known with its level and place.
// False, and nothing changes, for a number outside the table or a slot
// outside the list.
bool AddSkillSlot(int32_t skill, int32_t slot, uint8_t level);
// Milliseconds between two attacks of player n with the worn weapon: its
// AttackSpeed, 600 unarmed, never below 100.
int32_t GetAttackInterval(int32_t n);

// A player's latest over-head chat text and the tick count when it came.
struct PlayerChatRec {
  std::string Text;
  int32_t Tick = 0;
};
extern std::vector<PlayerChatRec> PlayerChat;  // 1 to MaxPlayers

namespace core {

// Text cut or blank-padded to exactly `length` characters.
std::string fixedText(std::string_view text, size_t length);

// Creates every table the game limits size, new and empty, in the order the
// limits packet makes them; negative limits give empty tables.
void createLimitTables();
// The class table 0 to maxClasses, new and empty.
void createClassTable(int maxClasses);
// Back to the state before the first limits packet: limits 0, tables empty,
// fixed tables and shared flags cleared, and with them the state of core's
// other owners but the sound and the chat log (the interface, the camera, the
// world, the main window's record, the start-up values, the options, the
// debug window). For tests and a fresh start.
void resetGameState();

}  // namespace core
