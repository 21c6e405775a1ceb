// The table of what the client sends, held against the builders that send
// it and against the places in the client that call them.
#include "net/outbound_packets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "core/modDatabase.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "mainwindow/client_state.h"
#include "net/combat_packets.h"
#include "net/dialog_packets.h"
#include "net/editor_packets.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"
#include "net/quest_packets.h"
#include "net/staff_packets.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
namespace fs = std::filesystem;

// A set hides a builder listed twice, so duplicates need the separate test below.
std::set<std::string> tableBuilders() {
  std::set<std::string> out;
  for (const net::OutboundPacket& p : net::outboundPackets()) out.insert(p.builder);
  return out;
}

// Reads in binary so that the text is the file's exact bytes. A file that cannot be opened gives
// an empty text and no error, so a caller has to notice by itself when too little was found.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every source file under the folders, by its path.
std::map<fs::path, std::string> sources(std::initializer_list<const char*> folders) {
  std::map<fs::path, std::string> out;
  // The folders are taken relative to the source directory, so "../programs" reaches a neighbour
  // of it. A folder that does not exist makes the iterator throw, which fails the test instead of
  // quietly searching nothing.
  for (const char* folder : folders)
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TARVOLIS_SOURCE_DIR) / folder)) {
      const auto ext = entry.path().extension();
      if (ext == ".h" || ext == ".cpp") out.emplace(entry.path(), fileText(entry.path()));
    }
  return out;
}

// The routines of src/net's headers that send and build nothing of their own:
// the one sender, the file-transfer connection's two, and the own guild's
// leave, which goes through SendGuildRemove.
const std::set<std::string> NotBuilders = {"SendData", "SendFile", "SendFileData", "SendGuildLeave"};

TEST(OutboundPacketTable, ListsEachNameAndEachBuilderOnce) {
  std::set<std::string> names, builders;
  for (const net::OutboundPacket& p : net::outboundPackets()) {
    // The insert reports false when the name is already in the set, which is how a duplicate is
    // found.
    EXPECT_TRUE(names.insert(p.name).second) << p.name << " is listed twice";
    EXPECT_TRUE(builders.insert(p.builder).second) << p.builder << " is listed twice";
  }
  // Guards against an empty or cut-down table, on which the loop above would pass without checking
  // anything.
  EXPECT_GE(names.size(), 100u);
}

TEST(OutboundPacketTable, NamesEveryBuilderTheNetHeadersDeclareAndNoOther) {
  // Matches a declaration only at the very start of a line, with return type void or bool and one
  // blank before the name. A builder declared indented or with another return type would not be
  // found here, and its row would then be reported as declared nowhere.
  const std::regex declared(R"((?:^|\n)(?:void|bool) (Send\w+)\()");
  std::set<std::string> found;
  for (const auto& [path, text] : sources({"net"})) {
    // The folder's .cpp files are skipped, so a builder counts only when a header offers it.
    if (path.extension() != ".h") continue;
    for (std::sregex_iterator m(text.begin(), text.end(), declared), end; m != end; ++m)
      if (!NotBuilders.count((*m)[1])) found.insert((*m)[1]);
  }
  EXPECT_GE(found.size(), 100u) << "the headers were not read";
  const std::set<std::string> listed = tableBuilders();
  // The two loops compare both ways: the first finds a declared builder without a row, the second
  // a row whose builder has been renamed or removed.
  for (const std::string& builder : found) EXPECT_TRUE(listed.count(builder)) << builder << " is on no row";
  for (const std::string& builder : listed) EXPECT_TRUE(found.count(builder)) << builder << " is declared nowhere";
}

// The builders no part of the client calls: kept as the system has them.
const std::set<std::string> Uncalled = {"SendGetStats", "SendPlayerChat", "SendHotScript1", "SendHotScript5",
                                        "SendHotScript7"};

// Every word starting "Send" in the texts.
std::set<std::string> sendWords(const std::map<fs::path, std::string>& texts) {
  // The cast is needed because isalnum is undefined for negative values, and bytes above 127 can
  // be negative in a plain char.
  const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::set<std::string> out;
  // Works on plain text, so a name in a comment or a string counts just like a call. From "if (ok)
  // SendMap();" it takes "SendMap".
  for (const auto& [path, text] : texts)
    for (size_t at = text.find("Send"); at != std::string::npos; at = text.find("Send", at + 1)) {
      // Skips a "Send" that sits inside a longer word, so "ReSendAll" adds nothing to the set.
      if (at > 0 && word(text[at - 1])) continue;
      size_t end = at;
      while (end < text.size() && word(text[end])) ++end;
      out.insert(text.substr(at, end - at));
    }
  return out;
}

TEST(OutboundPacketTable, EveryBuilderIsCalledFromTheClientButTheFewNothingSends) {
  // The net folder is left out on purpose: the declarations and definitions there would make every
  // builder look called.
  const std::set<std::string> named = sendWords(sources({"client", "../programs"}));
  for (const std::string& builder : tableBuilders()) {
    const bool called = named.count(builder) == 1;
    // Fails in both directions. A builder that loses its last mention has to be called again or
    // added to Uncalled, and one from Uncalled that gains a mention has to leave that list.
    EXPECT_EQ(called, !Uncalled.count(builder))
        << builder << (called ? " is called, not one of the few nothing sends" : " is called nowhere in the client");
  }
}

// Prepares enough of a game for every builder to have something to send: a local player with a
// name and a guild, a map, and small tables with records for the editors' save packets.
class OutboundPackets : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClientState();
    MaxPlayers = 2;
    Player.assign(3, PlayerRec{});
    LocalPlayerIndex = 1;
    SetPlayerName(1, "Gracz");
    SetPlayerGuild(1, "Smoki");
    // The limits are set before the tables are created, since the tables are made to fit them.
    MaxItems = 3;
    MaxNpcs = 2;
    MaxShops = 2;
    MaxSpells = 2;
    MaxElements = 2;
    MaxEmoticons = 2;
    core::createLimitTables();
    core::createMapStore();
    Player[1].Map = 1;
    // With a last column and row of 10, the step to 2,3 in the cases lies on the map. A step
    // outside it would be held back and the case would see no packet.
    Map[1].MaxX = 10;
    Map[1].MaxY = 10;
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(testsupport::connectToTestServer(server));
  }
  void TearDown() override {
    Socket().close();
    // The players, maps and limits are global, so they are reset here for whatever test runs next.
    ResetClientState();
  }
  TestServer server;
};

// Ties three things together for each case: the builder's name as text, the call itself, and the
// packet name that arrives. SendMap, for example, sends "mapdata", so the row for "mapdata" has to
// name SendMap. A new row in the table needs a new case here, or the last loop fails.
TEST_F(OutboundPackets, EveryBuilderSendsOnePacketWhoseRowNamesIt) {
  // The lambdas that use it capture it by reference, so it has to outlive the case list.
  const std::string name = "Ola";
  const struct Case {
    const char* builder;
    // Takes a plain function without arguments as well as a lambda. The lambdas supply arguments
    // and drop the bool that some builders return.
    std::function<void()> send;
  } cases[] = {
      {"SendNewAccount", [&] { SendNewAccount(name, "haslo", "a@b.pl"); }},
      {"SendDelAccount", [&] { SendDelAccount(name, "haslo"); }},
      {"SendLogin", [&] { SendLogin(name, "haslo"); }},
      {"SendGetGameLimits", &SendGetGameLimits},
      {"SendGetClasses", &SendGetClasses},
      {"SendAddChar", [&] { SendAddChar(name, {}); }},
      {"SendDelChar", [] { SendDelChar(2); }},
      {"SendUseChar", [] { SendUseChar(2); }},
      {"SendCheckName", [&] { SendCheckName(name); }},
      {"SendSaveChar", &SendSaveChar},
      {"SendSayMsg", [] { SendSayMsg("hej"); }},
      {"SendGlobalMsg", [] { SendGlobalMsg("hej"); }},
      {"SendBroadcastMsg", [] { SendBroadcastMsg("hej"); }},
      {"SendEmoteMsg", [] { SendEmoteMsg("hej"); }},
      {"SendPlayerMsg", [&] { SendPlayerMsg("hej", name); }},
      {"SendAdminMsg", [] { SendAdminMsg("hej"); }},
      {"SendWhosOnline", &SendWhosOnline},
      {"SendPlayerChat", [&] { SendPlayerChat(name); }},
      {"SendGuildMsg", [] { SendGuildMsg("hej"); }},
      {"SendServerCommand", [] { SendServerCommand("/nic"); }},
      {"SendShowEmoticon", [] { SendShowEmoticon(3); }},
      {"SendPlayerMove", [] { SendPlayerMove(2, 3, 0, 0); }},
      {"SendClickXY", [] { SendClickXY(2, 3); }},
      {"SendRequestNewMap", [] { SendRequestNewMap(1); }},
      {"SendMap", &SendMap},
      {"SendNeedMap", [] { SendNeedMap(true); }},
      {"SendDropItem", [] { SendDropItem(1, 1); }},
      {"SendPickUpItem", &SendPickUpItem},
      {"SendHotScript", [] { SendHotScript(1); }},
      {"SendUseItem", [] { SendUseItem(1); }},
      {"SendAddToStall", [] { SendAddToStall(1, 10, 1); }},
      {"SendBuyItem", [] { SendBuyItem(1, 2); }},
      {"SendSellItem", [] { SendSellItem(1, 2, 3, 4); }},
      {"SendFixItem", [] { SendFixItem(1, 2); }},
      {"SendBankWithdraw", [] { SendBankWithdraw(1, "0"); }},
      {"SendBankDeposit", [] { SendBankDeposit(1, "0"); }},
      {"SendMoveBagItem", [] { SendMoveBagItem(1, 2); }},
      {"SendRemoveFromStall", [] { SendRemoveFromStall(1); }},
      {"SendClearStall", [] { SendClearStall(25); }},
      {"SendOpenStall", [] { SendOpenStall("Tanio", 2); }},
      {"SendCloseStall", [] { SendCloseStall(25); }},
      {"SendBuyFromStall", [] { SendBuyFromStall(1, 2); }},
      {"SendTradeRequest", [&] { SendTradeRequest(name); }},
      {"SendAcceptTrade", &SendAcceptTrade},
      {"SendDeclineTrade", &SendDeclineTrade},
      {"SendConfirmTrade", &SendConfirmTrade},
      {"SendQuitTrade", &SendQuitTrade},
      {"SendTradeOfferLine", [] { SendTradeOfferLine(1, 2, 3); }},
      {"SendPartyInvite", [&] { SendPartyInvite(name); }},
      {"SendJoinParty", &SendJoinParty},
      {"SendLeaveParty", &SendLeaveParty},
      {"SendAcceptArena", &SendAcceptArena},
      {"SendGuildRemove", [&] { SendGuildRemove(name); }},
      {"SendGuildMember", [&] { SendGuildMember(name); }},
      {"SendGuildRank", [&] { SendGuildRank(2, name); }},
      {"SendGuildTreasury", [] { SendGuildTreasury(1, "100"); }},
      {"SendGuildNotes", [] { SendGuildNotes("notatki"); }},
      {"SendShowGuild", &SendShowGuild},
      {"SendGuildWarInvite", [] { SendGuildWarInvite(2); }},
      {"SendAcceptGuildWar", &SendAcceptGuildWar},
      {"SendAttackChoice", [] { SendAttackChoice(1); }},
      {"SendUseStatPoint", [] { SendUseStatPoint(1); }},
      {"SendGetStats", &SendGetStats},
      {"SendTop100Request", [] { SendTop100Request(1, 1); }},
      {"SendActivateQuest", [] { SendActivateQuest(4); }},
      {"SendCraft", [] { SendCraft("1", 0); }},
      {"SendRelogin", &SendRelogin},
      {"SendGetDailyItem", &SendGetDailyItem},
      {"SendPremiumRequest", [] { SendPremiumRequest(3); }},
      {"SendHotScript1", &SendHotScript1},
      {"SendHotScript5", &SendHotScript5},
      {"SendHotScript6", &SendHotScript6},
      {"SendHotScript7", &SendHotScript7},
      {"SendMeleeAttack", [] { SendMeleeAttack(1, 2, 0); }},
      {"SendRangedAttack", [] { SendRangedAttack(2, 3, 1, 2); }},
      {"SendChooseTarget", [] { SendChooseTarget(2, 3); }},
      {"SendProjectileHit", [] { SendProjectileHit(-4); }},
      {"SendArrowHit", [] { SendArrowHit(1, 2, 3, 4); }},
      {"SendLoadSkill", [] { SendLoadSkill(20); }},
      {"SendUseSkill", [] { SendUseSkill(20); }},
      {"SendSaveSkill", [] { SendSaveSkill(1, 20); }},
      {"SendOpenSkillWindow", &SendOpenSkillWindow},
      {"SendBuySprite", &SendBuySprite},
      {"SendBuyHouse", &SendBuyHouse},
      {"SendPromptAnswer", [] { SendPromptAnswer(6, "3"); }},
      {"SendQueryBoxAnswer", [] { SendQueryBoxAnswer("tak", "3"); }},
      {"SendScriptedBoxAnswer", [] { SendScriptedBoxAnswer("tekst"); }},
      {"SendScriptedWindowClick", [] { SendScriptedWindowClick(0, "Rozmowa", 2, "Ok"); }},
      {"SendAdminPanelCommand", [] { SendAdminPanelCommand("ban", "", "", "", "", "", "", "", ""); }},
      {"SendWarpMeTo", [&] { SendWarpMeTo(name); }},
      {"SendWarpToMe", [&] { SendWarpToMe(name); }},
      {"SendWarpTo", [] { SendWarpTo(1, 2, 3); }},
      {"SendLocalWarp", [] { SendLocalWarp(2, 3); }},
      {"SendSetAccess", [&] { SendSetAccess(name, 1); }},
      {"SendKickPlayer", [&] { SendKickPlayer(name, "spam"); }},
      {"SendBanPlayer", [&] { SendBanPlayer(name); }},
      {"SendSetPlayerSprite", [&] { SendSetPlayerSprite(name, 2); }},
      {"SendSetMotd", [] { SendSetMotd("witaj"); }},
      {"SendScriptTile", [] { SendScriptTile("skrypt"); }},
      {"SendSetWeather", [] { SendSetWeather("1"); }},
      {"SendToggleInvisible", [&] { SendToggleInvisible(name); }},
      {"SendEditItem", [] { SendEditItem(1); }},
      {"SendEditNpc", [] { SendEditNpc(1); }},
      {"SendEditShop", [] { SendEditShop(1); }},
      {"SendEditSpell", [] { SendEditSpell(1); }},
      {"SendEditEmoticon", [] { SendEditEmoticon(1); }},
      {"SendEditElement", [] { SendEditElement(1); }},
      {"SendEditArrow", [] { SendEditArrow(1); }},
      {"SendBanDestroy", &SendBanDestroy},
      {"SendReloadScripts", &SendReloadScripts},
      {"SendMapRespawn", &SendMapRespawn},
      {"SendMapReport", &SendMapReport},
      {"SendReboot", &SendReboot},
      {"SendToggleDayNight", &SendToggleDayNight},
      {"SendRequestEditMap", &SendRequestEditMap},
      {"SendRequestEditItem", &SendRequestEditItem},
      {"SendRequestEditNpc", &SendRequestEditNpc},
      {"SendRequestEditShop", &SendRequestEditShop},
      {"SendRequestEditSpell", &SendRequestEditSpell},
      {"SendRequestEditEmoticon", &SendRequestEditEmoticon},
      {"SendRequestEditElement", &SendRequestEditElement},
      {"SendRequestEditArrow", &SendRequestEditArrow},
      {"SendQuestKey", [] { SendQuestKey("klucz", "wartosc", "1", ""); }},
      {"SendQuestListRequest", [] { SendQuestListRequest("0", "0"); }},
      {"SendQuestDecision", [] { SendQuestDecision("1", "", "1"); }},
      {"SendSaveItem", [] { SendSaveItem(1); }},
      {"SendSaveNpc", [] { SendSaveNpc(1); }},
      {"SendSaveShop", [] { SendSaveShop(1); }},
      {"SendSaveSpell", [] { SendSaveSpell(1); }},
      {"SendSaveEmoticon", [] { SendSaveEmoticon(0); }},
      {"SendSaveElement", [] { SendSaveElement(0); }},
      {"SendSaveArrow", [] { SendSaveArrow(1); }},
  };
  std::map<std::string, std::string> rowOf;
  // Keyed by packet name, because that is what the server sees. A name listed twice would keep
  // only its last builder, which the duplicate test above rules out.
  for (const net::OutboundPacket& p : net::outboundPackets()) rowOf[p.name] = p.builder;
  std::set<std::string> reached;
  for (const Case& c : cases) {
    // Clearing first means that whatever the server holds afterwards came from this case.
    server.clearReceived();
    c.send();
    server.waitForPackets(1, 1000);
    // The wait stops at the first packet. A builder that sends two would pass unnoticed without
    // this short pause for the second.
    TestServer::pump(10);
    const auto& got = server.received();
    // Ends the whole test on a mismatch, because the first packet is read just below and may not
    // exist.
    ASSERT_EQ(got.size(), 1u) << c.builder << " sent " << got.size() << " packets";
    const auto row = rowOf.find(got[0].name);
    // Also has to end the test, since the row is used on the next line.
    ASSERT_NE(row, rowOf.end()) << c.builder << " sent \"" << got[0].name << "\", which the table lacks";
    EXPECT_EQ(row->second, c.builder) << "\"" << got[0].name << "\" is listed with another builder";
    // Two builders that send the same packet name would share one row, so the second of them is
    // reported here.
    EXPECT_TRUE(reached.insert(got[0].name).second) << c.builder << " sent \"" << got[0].name << "\" again";
  }
  // Looks from the table's side: a row that no case has reached is either missing its case above
  // or names a packet that its builder does not send.
  for (const auto& [packet, builder] : rowOf)
    EXPECT_TRUE(reached.count(packet)) << "no case sends \"" << packet << "\" (" << builder << ")";
}

}  // namespace
