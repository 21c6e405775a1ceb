/*
 * Turns one raw packet string into one handler call. HandleData stores the seed from the first
 * four characters, cuts the remainder at each NUL into views, lower-cases the first field and
 * looks it up through findPacket, which indexes PacketTable by name. The handler then gets a
 * reader over the fields and does its own checking; since it returns nothing, a refused packet is
 * not reported back to the caller. PacketSeed is the only state that this path itself carries from
 * one packet to the next.
 */
#include "dispatch/modHandleData.h"

#include <QLoggingCategory>
#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "dispatch/chat_packets.h"
#include "dispatch/combat_packets.h"
#include "dispatch/dialog_packets.h"
#include "dispatch/editor_packets.h"
#include "dispatch/game_limits.h"
#include "dispatch/guild_packets.h"
#include "dispatch/inventory_packets.h"
#include "dispatch/login_packets.h"
#include "dispatch/map_packets.h"
#include "dispatch/movement_packets.h"
#include "dispatch/npc_packets.h"
#include "dispatch/player_packets.h"
#include "dispatch/quest_editor_packets.h"
#include "dispatch/quest_packets.h"
#include "dispatch/screen_text_packets.h"
#include "dispatch/scripted_window_packets.h"
#include "dispatch/skill_packets.h"
#include "dispatch/staff_panel_packets.h"
#include "dispatch/stats_packets.h"
#include "dispatch/trade_packets.h"
#include "dispatch/weather_packets.h"
#include "net/modClientTCP.h"
#include "platform/text.h"

// The threshold is warning level, so refusals logged with qCWarning appear by default, while the
// debug note in HandleData stays silent until the category is enabled for debug output.
Q_LOGGING_CATEGORY(lcDispatch, "tarvolis.dispatch", QtWarningMsg)

namespace dispatch {
namespace {

// Dispatch order as the server's protocol lists it; each name once.
constexpr std::array<PacketEntry, 186> PacketTable{{
    {"otworzzamknijplik", ignorePacket},
    {"leaveparty211", onRemoveMembers},
    {"zywiol", onElement},
    {"wyczyscquestynpc", onClearNpcQuestMarks},
    {"czynpcmaquest", onNpcQuestMark},
    {"pozwolnaquest", onQuestPermission},
    {"skillzywiol", onElementSkill},
    {"kliknietyzywiol", ignorePacket},
    {"gildia", ignorePacket},
    {"mapapobrana", ignorePacket},
    {"pokazgildie", onShowGuild},
    {"cialo", onNpcRemains},
    {"autoatak", onAutoAttack},
    {"checknameok", onCheckNameOk},
    {"event", onEvent},
    {"acccreated", onAccCreated},
    {"alchemylevel", onAlchemyLevel},
    {"pdnia", onDailyItem},
    {"manu", onCraftSwitch},
    {"zabito", onKilled},
    {"graczeonline", onPlayersOnline},
    {"ukrycie", onConcealed},
    {"blokadapvp", onPvpBlock},
    {"togo", ignorePacket},
    {"question_quit", onQuestionQuit},
    {"pasek", onSkillBarSlot},
    {"umiejetnosc", onSkillLearned},
    {"prywatnyczat", onPrivateChatPartner},
    {"wojnamiast", onCityWar},
    {"ogladajsklepik", onViewStall},
    {"wyslijzadanie", onQuestKey},
    {"wyslijsklepik", onStallGoods},
    {"wyslijprzedmiotsklepik", onStallGood},
    {"aktywacjazywiolu", onElementActivation},
    {"playerhpreturn", onPlayerHpReturn},
    {"opentop100", ignorePacket},
    {"questinfo", onNotification},
    {"filtr", onFilter},
    {"maxinfo", onMaxInfo},
    {"14", onNpcHp},
    {"alertmsg", onAlertMsg},
    {"plainmsg", onPlainMsg},
    {"allchars", onAllChars},
    {"loginok", onLoginOk},
    {"news", onNews},
    {"newcharclasses", onNewCharClasses},
    {"classesdata", onClassesData},
    {"3", onGameClock},
    {"ingame", onInGame},
    {"22", onInventory},
    {"30", onInventorySlot},
    {"23", onBankList},
    {"playerbankupdate", onBankSlot},
    {"openbank", onOpenBank},
    {"24", onEquipment},
    {"10", onStatPoints},
    {"cussprite", ignorePacket},
    {"sendpaneladminadata", onAdminPanelData},
    {"34", onCastStart},
    {"sendinfo", onStateCode},
    {"playerhp", onOwnHp},
    {"folderfile", onQuestListEntry},
    {"2", onVitals},
    {"41", onExperience},
    {"okno", onInvitation},
    {"27", onEffectEnd},
    {"26", onEffectStart},
    {"sendnpcdeath", onNpcDeath},
    {"playermp", onOwnMp},
    {"mapmsg2", onSpeech},
    {"scriptbubble", ignorePacket},
    {"playersp", onOwnSp},
    {"11", onStats},
    {"dodatkoweinfo", onStallInfo},
    {"pvpdata", onPvpData},
    {"38", ignorePacket},
    {"37", onPlayerData},
    {"sendparty", onSendParty},
    {"33", onTargetConfirmed},
    {"leave", onLeave},
    {"aktywnyquest", ignorePacket},
    {"left", onLeft},
    {"playerlevel", onPlayerLevel},
    {"updatesprite", onSprite},
    {"1", onPlayerMove},
    {"4", onNpcMove},
    {"playerdir", onPlayerDir},
    {"6", onNpcDir},
    {"playerxy", onPlayerXY},
    {"removemembers", onRemoveMembers},
    {"updatemembers", onUpdateMembers},
    {"5", onPlayerSwing},
    {"shotnpc", onNpcShot},
    {"29", onPlayerShot},
    {"32", onNpcAttack},
    {"checkformap", onCheckForMap},
    {"mapdata", onMapData},
    {"tilecheck", onTileCheck},
    {"tilecheckattribute", onTileCheckAttribute},
    {"resetquests", onResetQuests},
    {"sendzaznaczzadanie", onMarkQuest},
    {"sendquests", ignorePacket},
    {"sendquestsinfo", onQuestInfo},
    {"mapitemdata", onMapItemData},
    {"questscrollodpowiedz", onQuestScroll},
    {"mapnpcdata", onMapNpcData},
    {"mapdone", onMapDone},
    {"saymsg", onChatLine},
    {"broadcastmsg", onChatLine},
    {"globalmsg", onChatLine},
    {"39", onChatLine},
    {"mapmsg", onChatLine},
    {"adminmsg", onChatLine},
    {"8", onMapItem},
    {"itemeditor", onItemChooser},
    {"17", onUpdateItem},
    {"edititem", onEditItem},
    {"mouse", ignorePacket},
    {"mapweather", onMapWeather},
    {"spawnnpc", onSpawnNpc},
    {"9", onNpcGone},
    {"npceditor", onNpcChooser},
    {"19", onUpdateNpc},
    {"editnpc", onEditNpc},
    {"mapkey", onMapKey},
    {"editmap", onEditMap},
    {"shopeditor", onShopChooser},
    {"20", onUpdateShop},
    {"editshop", onEditShop},
    {"spelleditor", onSpellChooser},
    {"21", onUpdateSpell},
    {"editspell", onEditSpell},
    {"goshop", onGoShop},
    {"spells", onKnownSpell},
    {"weather", onWeather},
    {"namecolor", onNameColor},
    {"fog", ignorePacket},
    {"onlinelist", onOnlineList},
    {"40", onRisingText},
    {"31", onOwnHit},
    {"13", ignorePacket},
    {"blitnpcdmg", ignorePacket},
    {"pptrading", onTradeBegins},
    {"qtrade", onTradeEnds},
    {"dtime", onDTime},
    {"updatetradeitem", onTradeLine},
    {"trading", onTradeState},
    {"npcgetdamage", ignorePacket},
    {"12", onSoundCue},
    {"spritechange", onSpriteChange},
    {"housebuy", onHouseBuy},
    {"changedir", onChangeDir},
    {"flashevent", ignorePacket},
    {"prompt", onPrompt},
    {"querybox", onQueryBox},
    {"emoticoneditor", onEmoticonChooser},
    {"elementeditor", onElementChooser},
    {"editelement", onEditElement},
    {"updateelement", onUpdateElement},
    {"editemoticon", onEditEmoticon},
    {"updateemoticon", onUpdateEmoticon},
    {"arroweditor", onArrowChooser},
    {"18", onUpdateArrow},
    {"editarrow", onEditArrow},
    {"hookshot", ignorePacket},
    {"checkarrows", onPlayerArrow},
    {"checksprite", onSprite},
    {"mapreport", onMapReport},
    {"time", onTime},
    {"35", onSpellEffect},
    {"spellanim", onSpellAnim},
    {"scriptspellanim", onScriptSpellAnim},
    {"checkemoticons", onEmoticon},
    {"levelup", ignorePacket},
    {"7", onScreenMessage},
    {"itembreak", ignorePacket},
    {"25", onWornItems},
    {"scripttile", onScriptTile},
    {"setspeed", ignorePacket},
    {"showcustommenu", onShowCustomMenu},
    {"closecustommenu", onCloseCustomMenu},
    {"loadpiccustommenu", onLoadPicCustomMenu},
    {"loadlabelcustommenu", onLoadLabelCustomMenu},
    {"loadtextboxcustommenu", onLoadTextBoxCustomMenu},
    {"loadinternetwindow", onLoadInternetWindow},
    {"returncustomboxmsg", onReturnCustomBoxMsg},
}};

}  // namespace

// Bound to names that are known but need no action. Unlike a null handler it is called normally
// and leaves no debug note, and the packet's fields are never looked at.
void ignorePacket(PacketReader&) {}

// The span views the constant table itself, so it stays valid for the whole run and its entries
// cannot be changed through it.
std::span<const PacketEntry> packetTable() { return PacketTable; }

// Returns a pointer into PacketTable, valid for the whole run and not owned by the caller. The
// match is case-sensitive, so the caller must lower-case the name first, and a table name with a
// capital letter would never be reached from HandleData.
const PacketEntry* findPacket(std::string_view name) {
  // Every name occurs once, so a lookup by exact name picks what the ordered
  // comparison would.
  static const std::unordered_map<std::string_view, const PacketEntry*> byName = [] {
    // Built once, on the first lookup. The keys are views of the table's string literals, so no
    // name is copied and none can dangle.
    std::unordered_map<std::string_view, const PacketEntry*> map;
    // emplace keeps the entry already there, so if a name were ever listed twice the earlier row
    // would win, as in a search from the top.
    for (const PacketEntry& entry : PacketTable) map.emplace(entry.name, &entry);
    return map;
  }();
  const auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

}  // namespace dispatch

// Handlers run synchronously inside this call, and for "ingame" that includes the game loop. The
// fields are views into the packet, so the caller must keep the string alive and unchanged until
// the call returns.
void HandleData(const std::string& packet) {
  // The seed is kept for every packet, also one that is dropped or unknown.
  const std::string_view seed = std::string_view(packet).substr(0, 4);
  // The seed passes through a number and back to text, so PacketSeed holds the text of that number
  // and not the raw characters. A packet shorter than four characters simply gives a shorter seed.
  PacketSeed = platform::str(platform::val(seed));
  // Nothing follows the seed here, so there is no name to look up. The test must also come before
  // the cut below, because substr(4) throws on a string shorter than four characters.
  if (packet.size() <= 4) return;

  // Views rather than copies: the text stays in the packet, which matters for packets as large as
  // a map.
  std::vector<std::string_view> fields;
  const std::string_view rest = std::string_view(packet).substr(4);
  // A whole map comes as a quarter of a million fields: no regrowing.
  fields.reserve(static_cast<size_t>(std::count(rest.begin(), rest.end(), '\0')) + 1);
  size_t start = 0;
  // Empty fields are kept, because handlers address fields by position and dropping one would
  // shift all that follow. After the seed, "left", NUL, "7" gives two fields; a further NUL at the
  // end adds a third, empty one. Even without a separator one field is pushed, so fields[0] below
  // always exists.
  for (;;) {
    const size_t sep = rest.find('\0', start);
    fields.push_back(rest.substr(start, sep == rest.npos ? rest.npos : sep - start));
    if (sep == rest.npos) break;
    start = sep + 1;
  }

  // Position 0 is the packet's name, which is why handlers start reading at field 1. Only this
  // lower-cased copy is used for the lookup; the field itself keeps its case.
  const std::string name = platform::lcase(fields[0]);
  const dispatch::PacketEntry* entry = dispatch::findPacket(name);
  // An unknown name is dropped without a log line.
  if (!entry) return;
  // A null handler is allowed by PacketEntry, so this test has to stay ahead of the call below.
  if (!entry->handler) {
    qCDebug(lcDispatch) << "packet without a handler yet:" << entry->name;
    return;
  }
  // Each packet gets a new reader, so a failed read in one packet cannot make the next one look
  // bad.
  dispatch::PacketReader reader(fields);
  entry->handler(reader);
}
