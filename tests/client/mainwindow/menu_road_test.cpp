// The first road of a player, through the real window offscreen against the
// test server: a login typed and sent, the character list, a character
// created in five steps, the character picked, and the menu loop ended.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cstdlib>

#include "game/frame_driver.h"
#include "mainwindow/frmHalcyra.h"
#include "mainwindow/menu_fixture.h"
#include "platform/paths.h"
#include "render/modDirect3D.h"

namespace {

using namespace menutest;
using testserver::ReceivedPacket;
using testserver::TestServer;

Strings charList(const std::string& second) {
  Strings f = {"Wojo", "Wojownik", "12", second, second.empty() ? "" : platform::cp("Łowca"), "1"};
  while (f.size() < 30) f.insert(f.end(), {"", "", "0"});
  return f;
}

Strings maxInfo() {
  return {"Tarvolis", "10", "20", "30", "5", "40", "45", "50", "0", "0", "3", "4", "1", "0", "0", "0", "0", "5"};
}

Strings classes() {
  Strings f = {"5", "7"};
  for (int c = 0; c <= 5; ++c) {
    f.push_back("Klasa" + std::to_string(c));
    for (int k = 1; k <= 10; ++k) f.push_back(std::to_string(k));
    f.push_back("opis");
  }
  return f;
}

class MenuRoad : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    InitDirect3D(64);
    InitMenuLayout();
  }
  void TearDown() override {
    game::frameDriver().stop();
    frmHalcyra::destroy();
    D3DDevice.reset();
    MenuTest::TearDown();
  }
  // A left click in the middle of element n, through the window's own events.
  void click(int n) {
    QWidget& w = frmHalcyra::window();
    const auto [x, y] = middleOf(n);
    const QPoint at(qRound(x * w.width() / 1008.0), qRound(y * w.height() / 766.0));
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, at);
    settle();
  }
  void typeText(const char* text) {
    QTest::keyClicks(&frmHalcyra::window(), QString::fromUtf8(text));
    settle();
  }
  void key(Qt::Key k) {
    QTest::keyClick(&frmHalcyra::window(), k);
    settle();
  }
  // With TARVOLIS_MENU_SHOTS naming a program folder with the menu's
  // pictures, the frames are drawn from them and kept as PNG files there.
  void shot(const char* name) {
    const char* folder = std::getenv("TARVOLIS_MENU_SHOTS");
    if (!folder || !D3DDevice) return;
    settle();
    QImage(reinterpret_cast<const uchar*>(D3DDevice->backBuffer()), D3DDevice->width(), D3DDevice->height(),
           QImage::Format_RGB32)
        .save(QString::fromLocal8Bit(folder) + "/" + name);
  }
  // Lets frames run and the server's answers come in.
  void settle() { TestServer::pump(120); }
};

TEST_F(MenuRoad, ALoginACharacterInFiveStepsAndThePickEndTheMenu) {
  connect();
  MaxInfoReceived = false;
  server.send("maxinfo", maxInfo());
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  server.onPacket("acclogin", [](const ReceivedPacket&, TestServer& s) {
    s.send("loginok", {"3"});
    s.send("allchars", charList(""));
  });
  server.onPacket("getclasses", [](const ReceivedPacket&, TestServer& s) { s.send("newcharclasses", classes()); });
  server.onPacket("checkname", [](const ReceivedPacket&, TestServer& s) { s.send("checknameok"); });
  server.onPacket("addchar", [](const ReceivedPacket&, TestServer& s) { s.send("allchars", charList("Ala7")); });

  if (const char* folder = std::getenv("TARVOLIS_MENU_SHOTS")) platform::setProgramFolder(folder);
  MenuLoop();
  settle();
  ASSERT_TRUE(OnMenuBegin);
  click(1);
  typeText("Gracz");
  key(Qt::Key_Tab);
  typeText("tajne");
  for (int i = 0; i < 20; ++i) shot("login.png");  // after the fade from black
  EXPECT_EQ(GuiElement[2].Caption, "\x95\x95\x95\x95\x95");
  key(Qt::Key_Return);  // Enter in the password field logs in
  ASSERT_TRUE(waitFor([] { return OnMenuSelectChar; }));
  settle();
  for (int i = 0; i < 10; ++i) shot("characters.png");  // once the layout and the panel have settled

  click(12);  // "Pusty slot"
  ASSERT_TRUE(waitFor([] { return OnMenuCreateChar; }));
  settle();
  click(32);
  typeText("Ala7");
  click(34);  // "Dalej"
  ASSERT_TRUE(waitFor([] { return OnMenuCreateChar2; }));
  settle();
  click(38);  // "Wybieram Endurion"
  ASSERT_TRUE(OnMenuCreateChar4);
  click(44);  // "Wybieram Łowcę"
  ASSERT_TRUE(OnMenuCreateChar5);
  click(47);  // "Mężczyzna"
  const uint8_t face = Player[3].FaceShape;
  click(51);  // ">" of the face
  EXPECT_EQ(Player[3].FaceShape, face + 1);
  const PlayerRec look = Player[3];
  click(129);  // "Gotowe"
  ASSERT_TRUE(waitFor([] { return OnMenuSelectChar; }));
  settle();
  EXPECT_EQ(GuiElement[12].Caption, platform::cp("Ala7 (poziom: 1) - Łowca"));

  click(12);
  EXPECT_FALSE(MenuRunning);
  // The frame driver marks the start of every menu frame.
  const int32_t lastMenuFrame = LastFrameTick;
  settle();
  EXPECT_EQ(LastFrameTick, lastMenuFrame) << "no menu frame after the pick";

  ASSERT_TRUE(waitFor([this] {
    const auto& r = server.received();
    return !r.empty() && r.back().name == "usechar";
  }));
  std::vector<ReceivedPacket> got;
  for (const auto& p : server.received())
    if (p.name != "givemethemax" && p.name != "checkemoticons") got.push_back(p);
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].name, "acclogin");
  EXPECT_EQ(got[0].fields, (Strings{"Gracz", "tajne", "1", "0", "0", "343", ""}));
  EXPECT_EQ(got[1].name, "getclasses");
  EXPECT_TRUE(got[1].fields.empty());
  EXPECT_EQ(got[2].name, "checkname");
  EXPECT_EQ(got[2].fields, Strings{"Ala7"});
  EXPECT_EQ(got[3].name, "addchar");
  Strings look25 = {"Ala7", "1", "4", "2"};
  for (int k = 1; k <= AppearanceBytes; ++k) {
    PlayerRec copy = look;
    look25.push_back(std::to_string(PlayerAppearanceByte(copy, k)));
  }
  EXPECT_EQ(got[3].fields, look25);
  EXPECT_EQ(got[3].fields[4], std::to_string(face + 1));
  EXPECT_EQ(got[4].name, "usechar");
  EXPECT_EQ(got[4].fields, Strings{"2"});
  for (const auto& p : got) EXPECT_TRUE(p.prefixOk) << p.name;
}

}  // namespace
