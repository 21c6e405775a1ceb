// The sample world's guild, party and conversation, played by the client as
// a player does: presses on the drawn windows, typing, and the answers the
// world sends back while its other packets keep coming.
#include "testserver/world_guild.h"

#include <QImage>

#include "core/modText.h"
#include "core/ui_flags.h"
#include "gui/guild_window.h"
#include "gui/party_window.h"
#include "gui/screen_position.h"
#include "gui/scripted_window.h"
#include "mainwindow/mouse_down.h"
#include "mainwindow/text_entry.h"
#include "platform/codepage.h"
#include "platform/query_box.h"
#include "support/gui_state.h"
#include "testserver/world_chat.h"
#include "testserver/world_npcs.h"
#include "tools/staff_world_fixture.h"  // tests/tools

namespace {

class GuildWorld : public testsupport::StaffWorldFixture {
 protected:
  void SetUp() override {
    StaffWorldFixture::SetUp();
    // The conversation's pictures, as every installation has them.
    std::filesystem::create_directories(folder.path() / "GUI");
    for (const auto& [name, w, h] : {std::tuple("GUI/shop.png", 286, 315), std::tuple("GUI/kreski3.png", 256, 32)}) {
      QImage image(w, h, QImage::Format_ARGB32);
      image.fill(Qt::darkYellow);
      ASSERT_TRUE(image.save(QString::fromStdString(folder.file(name).string())));
    }
    world.guild().setLively(true, 0);
    world.guild().setPartyInterval(0);
  }
  void TearDown() override {
    platform::setQueryBoxWindow({});
    StaffWorldFixture::TearDown();
  }
  // Into the game as a player gets there: the character picked ends the menus.
  bool enter() {
    if (!enterAs("gracz")) return false;
    MenuRunning = false;
    return true;
  }
  static void press(float x, float y) { frmHalcyra::Form_MouseDown(1, 0, x, y); }
  static void type(const std::string& text) {
    for (char c : text) HandleKeyPresses(static_cast<int16_t>(static_cast<unsigned char>(c)));
  }
};

TEST_F(GuildWorld, TheGuildWindowOpensOnTheHudButtonAndItsCommandsReachTheWorld) {
  ASSERT_TRUE(enter());
  EXPECT_EQ(GetPlayerGuild(LocalPlayerIndex), platform::cp(testserver::WorldGuild::GuildName));
  press(GuiX + 657.0f, GuiY + 640.0f);
  ASSERT_TRUE(waitFor([] { return GuildWindow; }));
  EXPECT_EQ(GuildName, platform::cp("Strażnicy Doliny"));
  EXPECT_EQ(GuildMemberCount, 5);
  EXPECT_EQ(GuildAvgLevel, 8) << "levels 1, 7, 8, 10 and 13";
  EXPECT_EQ(GuildTreasury, 1250);

  // Typing a name into the edit field and taking the player in.
  press(GuiX + 200.0f, GuiY + 310.0f);
  ASSERT_TRUE(GuildEditFocus);
  type("Ola");
  press(GuiX + 180.0f, GuiY + 337.0f);  // "Przyjmij"
  ASSERT_TRUE(waitFor([] { return GuildMemberCount == 6; }));
  EXPECT_EQ(GuildMember[6].Name, "Ola");

  // The row copies its name; "Zwiększ rangę" raises that member.
  press(static_cast<float>(GuildMember[6].RowX + 10), static_cast<float>(GuildMember[6].RowY + 5));
  EXPECT_EQ(GuildEditText, "Ola");
  press(GuiX + 270.0f, GuiY + 337.0f);
  ASSERT_TRUE(waitFor([] { return GuildMember[6].Rank == 2; }));

  // The founder edits the notes, which go when the press leaves them.
  press(GuiX + 200.0f, GuiY + 450.0f);
  ASSERT_TRUE(GuildNotesFocus);
  type(" Hej!");
  press(GuiX + 200.0f, GuiY + 347.0f);
  ASSERT_TRUE(waitFor([this] { return world.guild().notes().ends_with(" Hej!"); }));

  // The treasury takes what the edit field says.
  gui::testing::guildWindow().GuildEditText = "50";
  press(GuiX + 350.0f, GuiY + 337.0f);  // "Wpłać"
  ASSERT_TRUE(waitFor([] { return GuildTreasury == 1300; }));
  // Online: the founder and Borys, and "Bor", whose name begins Borys's; Mieszko is nowhere.
  EXPECT_TRUE(IsGuildMemberOnline("Wojmir"));
  EXPECT_TRUE(IsGuildMemberOnline("Bor"));
  EXPECT_FALSE(IsGuildMemberOnline("Mieszko"));
}

TEST_F(GuildWorld, ThePartyWindowFollowsTheWorldsPartyAndLeavesIt) {
  ASSERT_TRUE(enter());
  ASSERT_TRUE(waitFor([] { return PartyWindow && PartyNames[2] == "Borys"; }));
  ASSERT_TRUE(waitFor([] { return Player[1].Party.Members.size() > 3 && Player[1].Party.Members[3] == 3; }));
  EXPECT_EQ(Player[1].Party.Members[1], 1);
  const std::string before = PartyBar1[2];
  world.guild().setPartyInterval(20);
  ASSERT_TRUE(waitFor([&] { return PartyBar1[2] != before; })) << "the bars follow each sendparty";
  world.guild().setPartyInterval(0);

  press(GuiX + 800.0f, GuiY + 30.0f);
  EXPECT_TRUE(PartyWindowExpanded);
  press(GuiX + 886.0f, GuiY + 30.0f);  // its "X"
  EXPECT_FALSE(PartyWindow);
  ASSERT_TRUE(waitFor([] { return Player[1].Party.Members[3] == 0; }));
  EXPECT_FALSE(world.guild().inParty());
  EXPECT_FALSE(PartyWindow);
}

TEST_F(GuildWorld, TheConversationIsAnsweredThroughItsLabelsFieldAndQueryBox) {
  platform::QueryBoxAnswer pending;
  std::string question;
  platform::setQueryBoxWindow([&](const platform::QueryBoxRequest& r, platform::QueryBoxAnswer done) {
    question = r.message;
    pending = std::move(done);
  });
  ASSERT_TRUE(enter());
  world.guild().openConversation();
  ASSERT_TRUE(waitFor([] { return CustomWindow && CustomLabel[4].Shown; }));
  EXPECT_EQ(CustomWindowName, "Rozmowa");
  EXPECT_EQ(std::tuple(CustomX, CustomY, CustomWidth, CustomHeight), std::tuple(357, 178, 286, 315));
  EXPECT_TRUE(CustomPicture[0].Shown);
  EXPECT_EQ(CustomPicture[0].Width, 256);

  const auto middleOf = [](int label) {
    const CustomLabelRec& l = CustomLabel[static_cast<size_t>(label)];
    return std::pair(static_cast<float>(CustomX + l.X + l.Width / 2), static_cast<float>(CustomY + l.Y + l.Height / 2));
  };
  const std::string greeting = CustomLabel[1].Text;
  auto [wx, wy] = middleOf(2);  // "Kim jesteś?"
  press(wx, wy);
  ASSERT_TRUE(waitFor([&] { return CustomLabel[1].Text != greeting; }));
  EXPECT_NE(CustomLabel[1].Text.find("Miron"), std::string::npos);

  auto [nx, ny] = middleOf(3);  // "Chcę się przedstawić."
  press(nx, ny);
  ASSERT_TRUE(waitFor([] { return CustomTextBox[0].Shown; }));
  const CustomTextBoxRec& box = CustomTextBox[0];
  press(static_cast<float>(CustomX + box.X + 20), static_cast<float>(CustomY + box.Y + 8));
  ASSERT_TRUE(box.Focused);
  type("Wojmir");
  press(static_cast<float>(CustomX + box.X + box.Width + 5), static_cast<float>(CustomY + box.Y + 8));  // "Ok"
  ASSERT_TRUE(waitFor([&] { return static_cast<bool>(pending); }));
  EXPECT_EQ(question, platform::cp("Ile masz lat, wędrowcze?"));
  ASSERT_TRUE(waitFor([this] { return world.guild().typedName() == "Wojmir"; }))
      << "returncustomboxmsg got the drawn field's text";

  // The box waits while the world goes on: the other players step and talk.
  world.stepBots();
  world.chat().talk();
  const std::string newest = ChatLog[1].Text;
  ASSERT_TRUE(waitFor([&] { return ChatLog[1].Text != newest; }));
  pending(std::string("25"));
  ASSERT_TRUE(waitFor([this] { return world.guild().queryAnswer() == "25"; }));

  auto [bx, by] = middleOf(4);  // "Żegnaj."
  press(bx, by);
  ASSERT_TRUE(waitFor([] { return !CustomWindow; }));
  EXPECT_EQ(CustomWindowName, "CLOSED");
}

TEST_F(GuildWorld, MironTalksOnceAfterEnteringAndAgainOnlyWhenWalkedUpTo) {
  world.npcs().setInterval(0);
  world.guild().setLively(true, 1);
  ASSERT_TRUE(enter());
  ASSERT_TRUE(waitFor([] { return CustomWindow && CustomLabel[4].Shown; })) << "after entering";
  // "Żegnaj." closes it.
  const CustomLabelRec& bye = CustomLabel[4];
  press(static_cast<float>(CustomX + bye.X + bye.Width / 2), static_cast<float>(CustomY + bye.Y + bye.Height / 2));
  ASSERT_TRUE(waitFor([] { return !CustomWindow; }));
  testserver::TestServer::pump(200);
  EXPECT_FALSE(CustomWindow);

  const testserver::WorldNpc& miron = world.npcs().guard();
  ASSERT_TRUE(walk({{miron.x + 1, 9}, {miron.x + 1, 8}}));
  ASSERT_TRUE(waitFor([] { return CustomWindow; })) << "walked up to him";
  CustomWindow = false;
  // Along his side it stays closed; away and back it opens again.
  ASSERT_TRUE(walk({{miron.x, 8}}));
  testserver::TestServer::pump(200);
  EXPECT_FALSE(CustomWindow);
  ASSERT_TRUE(walk({{miron.x, 9}, {miron.x, 8}}));
  ASSERT_TRUE(waitFor([] { return CustomWindow; }));
  // Past him without stopping: it stays closed.
  CustomWindow = false;
  ASSERT_TRUE(walk({{miron.x, 9}, {miron.x, 8}, {miron.x, 9}}));
  testserver::TestServer::pump(1000);
  EXPECT_FALSE(CustomWindow);
}

}  // namespace
