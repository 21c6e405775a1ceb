/*
 * Checks how "maxinfo" sets the game's limits and rebuilds the tables sized by them, and how the
 * two class packets fill the class list. Packets go straight into HandleData, and the results are
 * read from globals, the menu state and the waiting form. A "maxinfo" is taken as a whole or
 * refused as a whole, and a refusal is shown to the player once per run. Tests of refused packets
 * send a valid one first, so there is something that must stay unchanged.
 */
#include "dispatch/game_limits.h"

#include "core/main_window_state.h"
#include "core/modGameLogic.h"
#include "dispatch_fixture.h"
#include "game/frmSendGetData.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "gui/screen_position.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "support/gui_state.h"

namespace {

using dispatchtest::DispatchTest;
using dispatchtest::inbound;
using dispatchtest::maxInfoFields;
using Strings = std::vector<std::string>;

// Sends no "maxinfo" during SetUp, unlike the editor tests, because the first such packet is
// itself under test. Tests that need limits call maxInfo() themselves.
class GameLimits : public DispatchTest {};

TEST_F(GameLimits, MaxInfoSetsTheLimitsAndCreatesEveryTable) {
  // Emoticons and elements are set to 0, the lowest limit accepted for them. Both tables then
  // still hold entry 0.
  HandleData(inbound("maxinfo", maxInfoFields(10, 20, 0, 0, 5)));
  EXPECT_EQ(GameName, "Tarvolis");
  EXPECT_EQ(MaxPlayers, 10);
  EXPECT_EQ(MaxItems, 20);
  EXPECT_EQ(MaxNpcs, 30);
  EXPECT_EQ(MaxShops, 5);
  EXPECT_EQ(MaxSpells, 40);
  EXPECT_EQ(MaxMaps, 45);
  EXPECT_EQ(MaxMapItems, 50);
  EXPECT_EQ(ServerSetting13, 1);
  EXPECT_EQ(MaxPartyMembers, 5);
  EXPECT_EQ(MaxPlayerSkills, 40);
  EXPECT_EQ(MaxAnimations, 150);
  EXPECT_EQ(MaxScreenTexts, 10);
  // Tables have one slot more than their limit because index 0 exists too: 10 players give 11
  // slots and 20 items give 21.
  EXPECT_EQ(Player.size(), 11u);  // slots 0 to MaxPlayers
  EXPECT_EQ(PlayerChat.size(), 11u);
  EXPECT_EQ(Item.size(), 21u);
  EXPECT_EQ(Npc.size(), 31u);
  EXPECT_EQ(Shop.size(), 6u);
  EXPECT_EQ(Spell.size(), 41u);
  EXPECT_EQ(MapItem.size(), 51u);
  EXPECT_EQ(TempMapItem.size(), 51u);
  EXPECT_EQ(Emoticons.size(), 1u);  // MaxEmoticons 0: the one entry 0
  EXPECT_EQ(Element.size(), 1u);
  EXPECT_EQ(ScreenMessage.size(), 11u);
  EXPECT_EQ(BubbleMessage.size(), 11u);
  EXPECT_EQ(StatName1, platform::cp("Siła"));
  EXPECT_EQ(StatName2, platform::cp("Obrona"));
  EXPECT_EQ(StatName3, platform::cp("Szybkość"));
  EXPECT_EQ(GfxPassword, "8605");
  EXPECT_EQ(GfxExtension, "vyq");
  EXPECT_TRUE(MaxInfoReceived);
  EXPECT_EQ(core::mainWindow.Caption, "Tarvolis");
  EXPECT_EQ(core::mainWindow.ApplicationTitle, "Tarvolis");
  // Slot 0 stands for the local player until the login.
  EXPECT_EQ(Player[0].Gender, 1);
  EXPECT_EQ(Player[0].SkinR, 255);
  EXPECT_EQ(Player[0].ExtraB, 255);
  EXPECT_EQ(Player[0].FaceShape, 0);
  EXPECT_EQ(Player[0].BrowStyle, 0);
}

TEST_F(GameLimits, AMaxInfoAtTheCapsMakesNoDefinitionUntilOneIsUsed) {
  // Every limit that sizes a table is at its highest accepted value, where creating all the
  // records at once would cost the most memory.
  HandleData(inbound("maxinfo", {"Tarvolis", std::to_string(dispatch::PlayersCap), "65535", "65535", "65535", "65535",
                                 "65535", std::to_string(dispatch::MapItemsCap), "0", "0", "65535", "65535", "1", "0",
                                 "0", "0", "0", std::to_string(dispatch::PartyMembersCap)}));
  ASSERT_TRUE(MaxInfoReceived);
  struct Table {
    const char* name;
    size_t size, made;
  } tables[] = {{"Item", Item.size(), Item.made()},
                {"Npc", Npc.size(), Npc.made()},
                {"Shop", Shop.size(), Shop.made()},
                {"Spell", Spell.size(), Spell.made()},
                {"Element", Element.size(), Element.made()},
                {"Emoticons", Emoticons.size(), Emoticons.made()},
                {"ServerMap", ServerMap.size(), ServerMap.made()}};
  // 65535 records and entry 0 give 65536 slots, none of which may hold a record yet. The loop only
  // asks for the counts, since indexing a table could create one.
  for (const Table& t : tables) {
    EXPECT_EQ(t.size, 65536u) << t.name;
    EXPECT_EQ(t.made, 0u) << t.name;
  }
  // The tables made in full stay small: the players with their chat lines,
  // the items on the map and the tables of pointers above.
  const size_t bytes = Player.capacity() * sizeof(PlayerRec) + PlayerChat.capacity() * sizeof(PlayerChatRec) +
                       (MapItem.capacity() + TempMapItem.capacity()) * sizeof(MapItemRec) + 7 * 65536 * sizeof(void*);
  // 80 shifted left by 20 bits is 80 MiB.
  EXPECT_LT(bytes, size_t{80} << 20);

  // One shop used: one shop made.
  Shop[65535].BuysItems = 1;
  // Using the highest index creates that one record and none below it. Its 200th good then reads
  // as zero, so a new record starts out cleared.
  EXPECT_EQ(Shop.made(), 1u);
  EXPECT_EQ(Shop[65535].TradeItem[200].Price, 0);
}

TEST_F(GameLimits, AnotherMaxInfoEmptiesEveryTableIncludingTheLoggedInPlayer) {
  maxInfo();
  // Logging in makes slot 3 the local player. The default look therefore goes to slot 3 at the
  // next "maxinfo", while slot 0 is left with gender 0.
  HandleData(inbound("loginok", {"3"}));
  SetPlayerName(3, "Wojo");
  SetPlayerName(4, "Ola");
  Item[1].Name = "Miecz";
  HandleData(inbound("maxinfo", maxInfoFields()));
  EXPECT_EQ(GetPlayerName(3), "");
  EXPECT_EQ(GetPlayerName(4), "");
  EXPECT_EQ(platform::trim(Item[1].Name), "");
  EXPECT_EQ(Player[3].Gender, 1);  // the logged-in slot gets the default look again
  EXPECT_EQ(Player[0].Gender, 0);
}

TEST_F(GameLimits, AMalformedMaxInfoChangesNoLimitOrTable) {
  // Most rows break a single limit: too low, one above its cap, or not a fitting number. The last
  // two cut the list short. Each must be refused before a table is touched.
  struct Case {
    const char* what;
    Strings fields;
  } cases[] = {
      {"no players", maxInfoFields(0)},
      {"no items", maxInfoFields(10, 0)},
      {"negative emoticons", maxInfoFields(10, 20, -1)},
      {"negative elements", maxInfoFields(10, 20, 0, -1)},
      {"players above the cap", maxInfoFields(5001)},
      {"items above the cap", maxInfoFields(10, 65536)},
      {"party above the cap", maxInfoFields(10, 20, 3, 4, 5001)},
      {"a limit beyond 32 bits", maxInfoFields(10, 20, 3, 4, 5)},
      {"field 18 missing", dispatchtest::take(maxInfoFields(), 17)},
      {"fields 9 to 18 missing", dispatchtest::take(maxInfoFields(), 8)},
  };
  // Spoils the row "a limit beyond 32 bits", which was built valid. The index follows the order of
  // the table above, so a row inserted before it must move this too. 3e10 is 30000000000, far
  // above what 32 bits hold.
  cases[7].fields[3] = "3e10";
  maxInfo();
  for (const auto& c : cases) {
    // Both are reset for each row, so the flag and the 40 skill slots seen below come from this
    // packet and not from an earlier one.
    MaxInfoReceived = false;
    MaxPlayerSkills = 0;
    HandleData(inbound("maxinfo", c.fields));
    EXPECT_EQ(MaxPlayers, 10) << c.what;
    EXPECT_EQ(Player.size(), 11u) << c.what;
    EXPECT_EQ(Npc.size(), 31u) << c.what;
    EXPECT_FALSE(MaxInfoReceived) << c.what;
    // The skill slots are sized before any field is read.
    EXPECT_EQ(MaxPlayerSkills, 40) << c.what;
  }
}

TEST_F(GameLimits, MaxInfoFillsTheSkillTableAndPlacesTheQuickBarFromTheWindowsOrigin) {
  // An origin other than zero makes it visible whether positions are taken from it. The first
  // quick bar slot at 168, 715 lies 55 to the right of 113 and 621 below 94.
  gui::testing::screenPosition().GuiX = 113;
  gui::testing::screenPosition().GuiY = 94;
  // Set before the packet because filling the skill table rewrites the definitions around this
  // value, and it must not be lost in that.
  SkillDef(8).CooldownEnd = 5000;  // a cooldown already running outlives it
  HandleData(inbound("maxinfo", maxInfoFields()));
  EXPECT_EQ(SkillDef(8).Name, platform::cp("Podwójny Strzał"));
  EXPECT_EQ(SkillDef(8).Range, 14);
  EXPECT_TRUE(SkillDef(8).FaceTarget);
  EXPECT_FALSE(SkillDef(8).NoTargetNeeded);
  EXPECT_TRUE(SkillDef(1).NoTargetNeeded);
  EXPECT_EQ(SkillDef(8).CooldownEnd, 5000);
  EXPECT_EQ(SkillList[7].X, 24);
  EXPECT_EQ(SkillList[7].Y, 84);
  EXPECT_EQ(SkillBar[1].X, 168);
  EXPECT_EQ(SkillBar[1].Y, 715);
}

TEST_F(GameLimits, ARefusedMaxInfoIsToldOnceAndItsFieldLogged) {
  // Static because the message handler is a plain function pointer, so its lambda cannot capture a
  // local. A static also keeps its contents, hence the clear.
  static Strings warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
        if (type == QtWarningMsg) warnings.push_back(m.toStdString());
      });
  const std::string told = platform::cp("Serwer podał nieprawidłowe limity gry.");
  const auto shown = [] { return platform::fromUnicode(frmSendGetData::form().lblStatus.text()); };
  // The player is told in two places, the menu's status text and the label of the waiting form,
  // and both must agree.
  HandleData(inbound("maxinfo", maxInfoFields(5001)));
  EXPECT_EQ(MenuStatusText, told);
  EXPECT_EQ(shown(), told);
  // The second refusal leaves a later status as it stands.
  SetMenuStatus("Czekanie");
  HandleData(inbound("maxinfo", maxInfoFields(10, 20, 3, 4, 5001)));
  // Restored before the third refusal, so that one is not recorded. This is why two warnings are
  // expected at the end although three packets are refused.
  qInstallMessageHandler(previous);
  EXPECT_FALSE(MaxInfoReceived);
  EXPECT_EQ(MenuStatusText, "Czekanie");
  EXPECT_EQ(shown(), "Czekanie");
  // A new run tells it again.
  ResetClientState();
  HandleData(inbound("maxinfo", maxInfoFields(0)));
  EXPECT_EQ(MenuStatusText, told);
  // Both refusals were logged, although only the first changed the status. Each warning names the
  // field and limit at fault.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("field 2 MaxPlayers"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("field 18 MaxPartyMembers"), std::string::npos) << warnings[1];
}

TEST_F(GameLimits, APartyLargerThanThePlayerCountIsAccepted) {
  // The party limit is held against its own cap and not against MaxPlayers, so 11 members with 10
  // players pass.
  HandleData(inbound("maxinfo", maxInfoFields(10, 20, 0, 0, 11)));
  EXPECT_TRUE(MaxInfoReceived);
  EXPECT_EQ(MaxPartyMembers, 11);
}

// Twelve fields per class for "newcharclasses": name, ten numbers, text.
Strings newCharClasses(int maxClasses, int groups, const std::string& firstName = "Wojownik") {
  // The first field is the highest class number, not a count: 1 announces classes 0 and 1 and
  // needs two groups.
  Strings f = {std::to_string(maxClasses), "7"};
  for (int c = 0; c < groups; ++c) {
    f.push_back(c == 0 ? firstName : "Klasa" + std::to_string(c));
    // The values tell class and position apart: class 1 gets 101 to 110.
    for (int k = 1; k <= 10; ++k) f.push_back(std::to_string(100 * c + k));
    f.push_back("opis" + std::to_string(c));
  }
  return f;
}

TEST_F(GameLimits, NewCharClassesFillsTheClassesAndOpensCharacterCreation) {
  maxInfo();
  // Shown first, so that finding it hidden afterwards proves the packet closed it.
  frmSendGetData::Show();
  HandleData(inbound("newcharclasses", newCharClasses(1, 2, std::string(25, 'A'))));
  ASSERT_EQ(Class.size(), 2u);
  EXPECT_EQ(MaxClasses, 1);
  EXPECT_EQ(Class[0].Name, std::string(20, 'A'));
  // The numbers arrive as Value8 to Value10, Value4 to Value7, Value1 to Value3.
  const ClassRec& c = Class[1];
  // Listed in the order of arrival, so the expected numbers simply run from 101 to 110.
  EXPECT_EQ((std::vector<int32_t>{c.Value8, c.Value9, c.Value10, c.Value4, c.Value5, c.Value6, c.Value7, c.Value1,
                                  c.Value2, c.Value3}),
            (std::vector<int32_t>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));
  // Names have a fixed width of 20: six characters are followed by 14 blanks, and the 25 letters
  // of the first class were cut. The text is kept at its own length.
  EXPECT_EQ(c.Name, "Klasa1" + std::string(14, ' '));
  EXPECT_EQ(c.Text, "opis1");
  EXPECT_EQ(dispatchtest::shownScreen(), "Menu_CreateChar");
  EXPECT_FALSE(frmSendGetData::Visible());
  EXPECT_EQ(GuiElement[32].Caption, "");
  EXPECT_EQ(GuiElement[32].Left, 460);
  EXPECT_EQ(GuiElement[32].Top, 380);
  EXPECT_EQ(GuiElement[33].Caption, "Wstecz");
  EXPECT_EQ(GuiElement[33].Right, 565);
  EXPECT_EQ(GuiElement[34].Caption, "Dalej");
  EXPECT_EQ(GuiElement[34].Bottom, 435);
}

// A refused class packet must also leave the menu and the waiting form alone, or the player would
// reach character creation without valid classes.
TEST_F(GameLimits, ClassPacketsWithMissingOrBadFieldsAreDropped) {
  struct Case {
    const char* what;
    std::string name;
    Strings fields;
  } cases[] = {
      {"fewer groups than announced", "newcharclasses", newCharClasses(2, 2)},
      {"field 2 not a strict number", "newcharclasses",
       [] {
         Strings f = newCharClasses(0, 1);
         f[1] = "7x";
         return f;
       }()},
      {"class count above a byte", "newcharclasses", newCharClasses(256, 1)},
      {"classesdata short of six groups", "classesdata", Strings(30, "1")},
  };
  maxInfo();
  // One valid class, then no menu screen and a visible form. Each of the three would look
  // different if a bad packet got through.
  HandleData(inbound("newcharclasses", newCharClasses(0, 1, "Mag")));
  SetMenuScreen("");
  frmSendGetData::Show();
  for (const auto& c : cases) {
    HandleData(inbound(c.name, c.fields));
    ASSERT_EQ(Class.size(), 1u) << c.what;
    EXPECT_EQ(platform::trim(Class[0].Name), "Mag") << c.what;
    EXPECT_EQ(dispatchtest::shownScreen(), "") << c.what;
    EXPECT_TRUE(frmSendGetData::Visible()) << c.what;
  }
}

TEST_F(GameLimits, ClassesDataAlwaysGivesSixClassesAndLeavesTheMenu) {
  maxInfo();
  // The leading 99 has no influence: six classes are read whatever it says, and MaxClasses becomes
  // 5, the highest index.
  Strings f = {"99"};
  for (int c = 0; c < 6; ++c) {
    f.push_back("K" + std::to_string(c));
    // Eight numbers per class here, against ten in the other packet.
    for (int k = 1; k <= 8; ++k) f.push_back(std::to_string(10 * c + k));
    f.push_back("t");
  }
  HandleData(inbound("classesdata", f));
  ASSERT_EQ(Class.size(), 6u);
  EXPECT_EQ(MaxClasses, 5);
  const ClassRec& c = Class[5];
  // The eighth number goes to Value3, where the longer packet puts its eighth into Value1. Value1
  // and Value2 are not sent and end up 0.
  EXPECT_EQ((std::vector<int32_t>{c.Value8, c.Value9, c.Value10, c.Value4, c.Value5, c.Value6, c.Value7, c.Value3,
                                  c.Value1, c.Value2}),
            (std::vector<int32_t>{51, 52, 53, 54, 55, 56, 57, 58, 0, 0}));
  EXPECT_EQ(platform::trim(c.Name), "K5");
  EXPECT_EQ(dispatchtest::shownScreen(), "");  // no screen switch
}

}  // namespace
