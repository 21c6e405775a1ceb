/*
 * Takes the game's limits and its classes from the server. onMaxInfo gathers the fields in a local
 * Limits, and only when all are good does it set the globals and build the tables sized by them,
 * so a refused packet leaves the previous limits standing. The two class packets differ in group
 * width and in the order of the numbers, but share readClassGroups to gather and fillClasses to
 * store. The table must be created between those two calls.
 */
#include "dispatch/game_limits.h"

#include <iterator>
#include <vector>

#include "core/main_window_state.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "game/frmSendGetData.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "gui/bank_window.h"
#include "gui/screen_position.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/animations.h"
#include "tarvolis_settings.h"

namespace dispatch {
namespace {

// A refused "maxinfo" is told once; the keeper asks again twice a second.
bool maxInfoRefusalShown = false;

// The "maxinfo" fields by number, for the log.
constexpr const char* MaxInfoFieldNames[] = {
    "name",     "GameName",        "MaxPlayers",      "MaxItems",        "MaxNpcs",
    "MaxShops", "MaxSpells",       "MaxMaps",         "MaxMapItems",     "field 9",
    "field 10", "MaxEmoticons",    "MaxElements",     "ServerSetting13", "BigSprites",
    "field 15", "ServerSetting16", "ServerSetting17", "MaxPartyMembers"};

// The log gets a line for each refusal, the menu only the first until clearGameLimits. The names
// cover fields 0 to 18, and the size check keeps a larger field number from reading past the
// array.
void refuseMaxInfo(const PacketReader& f) {
  const size_t n = f.failedField();
  qCWarning(lcDispatch) << "maxinfo refused: field" << n
                        << (n < std::size(MaxInfoFieldNames) ? MaxInfoFieldNames[n] : "") << "missing or out of range";
  if (maxInfoRefusalShown) return;
  maxInfoRefusalShown = true;
  SetMenuStatus(platform::cp("Serwer podał nieprawidłowe limity gry."));
}

// Holds the values until the whole packet has proved good.
struct Limits {
  std::string gameName;
  int32_t players, items, npcs, shops, spells, maps, mapItems;
  int32_t emoticons, elements, setting13, bigSprites, setting16, setting17, partyMembers;
};

// One class group: the name, then the numbers in the order the packet sends
// them, then the text.
struct ClassGroup {
  std::string name;
  std::vector<int32_t> numbers;
  std::string text;
};

// A group is numbers + 2 fields wide. With first 3 and 10 numbers, group 0 starts at field 3 and
// group 1 at field 15, with its text in field 26.
std::vector<ClassGroup> readClassGroups(PacketReader& f, int count, size_t first, size_t numbers) {
  std::vector<ClassGroup> groups;
  // Stops after the first group that fails to read. That group is still in the result, so callers
  // must check the reader before using it.
  for (int c = 0; c < count && f.ok(); ++c) {
    const size_t n = first + (numbers + 2) * static_cast<size_t>(c);
    ClassGroup g;
    g.name = f.text(n);
    for (size_t k = 1; k <= numbers; ++k) g.numbers.push_back(f.int32(n + k));
    g.text = f.text(n + numbers + 1);
    groups.push_back(std::move(g));
  }
  return groups;
}

// The numbers of each group go to the fields in the order given.
void fillClasses(const std::vector<ClassGroup>& groups, std::initializer_list<int32_t ClassRec::*> order) {
  // Ends at the shorter of the groups and the class table, so neither is read past its end.
  for (size_t c = 0; c < groups.size() && c < Class.size(); ++c) {
    ClassRec& r = Class[c];
    r.Name = core::fixedText(groups[c].name, 20);
    size_t k = 0;
    // k runs along the group's numbers without a check, so the order must not name more fields
    // than readClassGroups was told to read: 10 and 10 in one caller, 8 and 8 in the other.
    for (int32_t ClassRec::*field : order) r.*field = groups[c].numbers[k++];
    r.Text = groups[c].text;
  }
}

}  // namespace

void onMaxInfo(PacketReader& f) {
  // These two run before any field is read, so even a malformed packet has done them.
  MaxPlayerSkills = 40;
  LayoutSkillSlots(GuiX, GuiY);
  InitSkillTable();

  Limits l;
  l.gameName = f.trimmedText(1);
  l.players = f.int32In(2, 1, PlayersCap);
  l.items = f.int32In(3, 1, DefinitionsCap);
  l.npcs = f.int32In(4, 1, DefinitionsCap);
  l.shops = f.int32In(5, 1, DefinitionsCap);
  l.spells = f.int32In(6, 1, DefinitionsCap);
  l.maps = f.int32In(7, 1, DefinitionsCap);
  l.mapItems = f.int32In(8, 1, MapItemsCap);
  // Present, not read.
  f.text(9);
  f.text(10);
  // Emoticons, elements and party members may be 0; the limits above must be at least 1.
  l.emoticons = f.int32In(11, 0, DefinitionsCap);
  l.elements = f.int32In(12, 0, DefinitionsCap);
  l.setting13 = f.int32(13);
  l.bigSprites = f.int32(14);
  f.text(15);
  l.setting16 = f.int32(16);
  l.setting17 = f.int32(17);
  l.partyMembers = f.int32In(18, 0, PartyMembersCap);
  if (!f.ok()) return refuseMaxInfo(f);

  // From here on nothing can refuse the packet. The globals are set before the tables are built,
  // because the tables take their sizes from them.
  GameName = l.gameName;
  MaxPlayers = l.players;
  MaxItems = l.items;
  MaxNpcs = l.npcs;
  MaxShops = l.shops;
  MaxSpells = l.spells;
  MaxMaps = l.maps;
  MaxMapItems = l.mapItems;
  MaxEmoticons = l.emoticons;
  MaxElements = l.elements;
  ServerSetting13 = l.setting13;
  BigSprites = l.bigSprites;
  MaxAnimations = 150;
  ServerSetting16 = l.setting16;
  ServerSetting17 = l.setting17;
  MaxPartyMembers = l.partyMembers;

  StatName1 = platform::cp("Siła");
  StatName2 = platform::cp("Obrona");
  StatName3 = platform::cp("Szybkość");
  GfxPassword = settings::GfxPassword;
  GfxExtension = "vyq";

  MaxPlayerEffects = 0;
  MaxScreenTexts = 10;
  core::createLimitTables();
  CreateInvRowTable();
  // One more than the limit, so that player numbers from 1 to MaxPlayers index directly.
  PlayerChat.assign(static_cast<size_t>(MaxPlayers) + 1, PlayerChatRec{});
  CreateAnimationTable();
  // Every emoticon entry now has picture 0 and no command: its table was just made anew.

  for (int32_t i = 1; i <= MaxPlayers; ++i) ClearPlayer(i);

  SetMainWindowCaption(platform::trim(GameName));
  SetApplicationTitle(GameName);
  // Raised only with limits and tables in place; a refused packet returns earlier and leaves it as
  // it was.
  MaxInfoReceived = true;

  // A later "maxinfo" may have made the table smaller than the logged-in slot.
  if (LocalPlayerIndex >= 0 && LocalPlayerIndex <= MaxPlayers) {
    // Done after the loop that clears the players, so that ClearPlayer cannot undo it.
    PlayerRec& me = Player[static_cast<size_t>(LocalPlayerIndex)];
    me.Gender = 1;
    for (int k : {2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15, 16, 20, 21, 22}) PlayerAppearanceByte(me, k) = 255;
  }
}

void onNewCharClasses(PacketReader& f) {
  // Field 2 has to read as a byte, but its value is not used.
  f.strictByte(2);
  const uint8_t maxClasses = f.byte(1);
  if (!f.ok()) return;
  // Field 1 is the highest class number and classes count from 0, hence the + 1: a 3 brings four
  // groups of 12 fields, in fields 3 to 50.
  const std::vector<ClassGroup> groups = readClassGroups(f, maxClasses + 1, 3, 10);
  if (!f.ok()) return;

  core::createClassTable(maxClasses);
  // The packet's order is not that of the members: the first number goes to Value8 and the eighth
  // to Value1.
  fillClasses(groups, {&ClassRec::Value8, &ClassRec::Value9, &ClassRec::Value10, &ClassRec::Value4, &ClassRec::Value5,
                       &ClassRec::Value6, &ClassRec::Value7, &ClassRec::Value1, &ClassRec::Value2, &ClassRec::Value3});

  SetMenuScreen("Menu_CreateChar");
  game::layoutCharacterName();
  frmSendGetData::Hide();
}

void onClassesData(PacketReader& f) {
  f.require(f.has(1));
  // Six groups of 10 fields, in fields 2 to 61. Field 1 must be present, but the number of classes
  // is fixed here and not taken from it.
  const std::vector<ClassGroup> groups = readClassGroups(f, 6, 2, 8);
  if (!f.ok()) return;

  core::createClassTable(5);
  // This packet has no numbers for Value1 and Value2, so they stay as createClassTable leaves
  // them.
  fillClasses(groups, {&ClassRec::Value8, &ClassRec::Value9, &ClassRec::Value10, &ClassRec::Value4, &ClassRec::Value5,
                       &ClassRec::Value6, &ClassRec::Value7, &ClassRec::Value3});
}

void clearGameLimits() { maxInfoRefusalShown = false; }

}  // namespace dispatch
