// The menu requests against the test server, the loading and account windows,
// and the switch into the game.
#include "game/menu_requests.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTcpServer>
#include <functional>

#include "actions/action_timers.h"
#include "core/main_window_state.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "game/frmDeleteAccount.h"
#include "game/frmNewAccount.h"
#include "game/frmSendGetData.h"
#include "game/menu_layout.h"
#include "gui/aim_panel.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/player_stall.h"
#include "gui/screen_flash.h"
#include "gui/tutorial_hints.h"
#include "mainwindow/client_state.h"
#include "mainwindow/frmHalcyra.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/process_exit.h"
#include "render/modTextures.h"
#include "support/loopback.h"
#include "support/temp_folder.h"
#include "testserver/test_server.h"

namespace {

using testserver::TestServer;
using Strings = std::vector<std::string>;

using testsupport::waitFor;

// Widget texts are compared as QString, while status and packet texts are compared as the bytes
// platform::cp makes, so Polish literals pass through one or the other.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Message boxes answered by the test; the texts and answers are kept.
class MenuRequests : public ::testing::Test {
 protected:
  // Client state is reset before the handlers and the connection are set up, so each test starts
  // from the same globals. Both handlers capture this fixture, which is why TearDown replaces them
  // with empty ones.
  void SetUp() override {
    ResetClientState();
    // A box is kept as its UTF-8 text, a bar and its caption, so one string comparison checks
    // both. The answer is read when the box comes up, so a test must set it before the click.
    platform::setMessageBoxHandler([this](const platform::MessageBoxRequest& r) {
      boxes.push_back(platform::toUtf8(r.text) + "|" + r.caption);
      return answer;
    });
    // Only the exit code is noted and the process runs on, so a test can look at the state after
    // the program would have ended.
    platform::setEndProcessHandler([this](int code) { endedWith = code; });
    InitGameConnection();
    PacketSeed.clear();
  }
  // The socket closes before the windows go. The main window is destroyed only if a test made one.
  void TearDown() override {
    Socket().close();
    frmSendGetData::Unload();
    frmNewAccount::Unload();
    frmDeleteAccount::Unload();
    if (frmHalcyra::exists()) frmHalcyra::destroy();
    platform::setMessageBoxHandler({});
    platform::setEndProcessHandler({});
  }
  // The server must listen first, because its port is known only then. Both ends are awaited: the
  // client may count as connected before the server has accepted it.
  void connect() {
    ASSERT_TRUE(server.listen());
    Socket().RemotePort = server.port();
    ConnectGameServer();
    ASSERT_TRUE(waitFor([] { return IsConnected(); }));
    ASSERT_TRUE(server.waitForClient());
  }
  // A port on which nothing listens.
  static uint16_t closedPort() {
    // With no port given, listen() takes a free one from the system. The probe closes when it goes
    // out of scope, so the returned number belongs to a port that was just released.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
  }
  // The packet exactly as the server cut it: prefix for the default seed, name, fields.
  static std::string wire(const std::string& name, const Strings& fields) {
    // A zero byte stands before each field and none after the last: savechar with the field 1 is
    // the prefix, savechar, a zero byte, then 1. The byte is built by count because a "\0" literal
    // would append nothing.
    std::string out = TestServer::expectedPrefix(0) + name;
    for (const auto& f : fields) out += std::string(1, '\0') + f;
    return out;
  }

  TestServer server;
  std::vector<std::string> boxes;
  int answer = platform::MbOk;
  // The value -1 means the program was not ended, since an ordinary exit reports 0.
  int endedWith = -1;
};

// The text after the bar is the caption, in the form the box handler records.
const char* const Offline =
    "Serwer jest aktualnie w trybie offline. Prosimy spróbować ponownie za kilka minut, lub odwiedzić |Tarvolis";

TEST_F(MenuRequests, TheStatusGoesToTheLoadingWindowAndTheMenuLine) {
  // The empty text comes second, so it has to replace the one already shown.
  for (const char* text : {"Łączenie z serwerem ..", ""}) {
    // Any value other than 255 would do here; it makes the return to full alpha visible.
    MenuStatusAlpha = 3;
    SetMenuStatus(platform::cp(text));
    EXPECT_EQ(MenuStatusText, platform::cp(text));
    EXPECT_EQ(MenuStatusAlpha, 255);
    EXPECT_EQ(frmSendGetData::form().lblStatus.text(), u(text));
  }
  // Setting the status loads the window without showing it.
  EXPECT_FALSE(frmSendGetData::form().isVisible());
}

TEST_F(MenuRequests, NewAccountSendsNameAndPasswordWithNoMailWhileTheBoxIsHidden) {
  connect();
  frmNewAccount::Window& w = frmNewAccount::form();
  w.txtName.setText("nowy1");
  w.txtPassword.setText(u("hasło"));
  w.txtEmail.setText("a@b.pl");
  frmNewAccount::Show();
  // Action 0 asks for a new account and action 1 deletes one. The fields are read from the
  // windows, so they are filled in beforehand.
  DoMenuAction(0);
  ASSERT_TRUE(server.waitForPackets(1));
  EXPECT_EQ(server.received()[0].raw, wire("newaccount", {"nowy1", platform::cp("hasło"), "NOMAIL"}));
  EXPECT_EQ(MenuStatusText, platform::cp("Połączony! Tworzenie konta..."));
  EXPECT_TRUE(frmSendGetData::form().isVisible());
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(boxes.empty());

  // With the e-mail box shown, its text goes instead.
  server.clearReceived();
  // The first request has hidden the account window, so the box's own hidden flag decides here,
  // not whether it can be seen on screen.
  w.txtEmail.show();
  DoMenuAction(0);
  ASSERT_TRUE(server.waitForPackets(1));
  EXPECT_EQ(server.received()[0].fields, (Strings{"nowy1", platform::cp("hasło"), "a@b.pl"}));
}

// Calling the action directly asks no question; the confirmation belongs to the window's connect
// button, tested further down.
TEST_F(MenuRequests, DeleteAccountSendsNameAndPassword) {
  connect();
  frmDeleteAccount::Window& w = frmDeleteAccount::form();
  w.txtName.setText("stary");
  w.txtPassword.setText("tajne");
  DoMenuAction(1);
  ASSERT_TRUE(server.waitForPackets(1));
  EXPECT_EQ(server.received()[0].raw, wire("delaccount", {"stary", "tajne"}));
  EXPECT_EQ(MenuStatusText, platform::cp("Połączony! Usuwanie konta..."));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MenuRequests, WithTheServerUnreachableNothingIsSentAndTheOfflineBoxShows) {
  Socket().RemotePort = closedPort();
  // The boxes are emptied on each pass, so each action has to bring up exactly one offline box of
  // its own.
  for (int action : {0, 1}) {
    boxes.clear();
    DoMenuAction(action);
    EXPECT_EQ(MenuStatusText, platform::cp("Łączenie z serwerem ..")) << action;
    EXPECT_EQ(boxes, Strings{Offline}) << action;
  }
  EXPECT_TRUE(frmSendGetData::form().isVisible());
}

TEST_F(MenuRequests, TheNewAccountWindowChecksInItsOrder) {
  connect();
  // The rows fix the order of the checks. The first breaks three rules but gets only the login
  // message; the next two have a short password that also differs from its repeat, and the length
  // is reported first. The underscore in ab_c is noticed only once the lengths and the repeat are
  // right.
  struct Case {
    const char* name;
    const char* password;
    const char* password2;
    const char* message;  // nullptr: the request goes out
  } cases[] = {
      {"ab", "x", "y", "Twój login musi mieć co najmniej trzy znaki!"},
      {"abc", "abc", "ab", "Twoje hasło musi mieć co najmniej trzy znaki."},
      {"abc", "ab", "abc", "Twoje hasło musi mieć co najmniej trzy znaki."},
      {"abc", "abcd", "abce", "Wpisane hasła nie są identyczne!"},
      {"ab_c", "abcd", "abcd", "Twój login musi zawierać tylko znaki alfanumeryczne!"},
      {"Jan99", "abcd", "abcd", nullptr},
  };
  for (const auto& c : cases) {
    boxes.clear();
    server.clearReceived();
    frmNewAccount::Window& w = frmNewAccount::form();
    w.txtName.setText(c.name);
    w.txtPassword.setText(c.password);
    w.txtPassword2.setText(c.password2);
    frmNewAccount::picConnect_Click();
    if (c.message) {
      EXPECT_EQ(boxes, Strings{std::string(c.message) + "|Tarvolis"}) << c.name;
      // There is no packet to wait for, so events run for a while to give an unwanted one the
      // chance to arrive.
      TestServer::pump(20);
      EXPECT_TRUE(server.received().empty()) << c.name;
    } else {
      EXPECT_TRUE(boxes.empty());
      ASSERT_TRUE(server.waitForPackets(1));
      EXPECT_EQ(server.received()[0].fields, (Strings{"Jan99", "abcd", "NOMAIL"}));
    }
  }
  // The text boxes take at most 20 characters, the hidden e-mail box 160.
  EXPECT_EQ(frmNewAccount::form().txtName.maxLength(), 20);
  EXPECT_EQ(frmNewAccount::form().txtEmail.maxLength(), 160);
}

TEST_F(MenuRequests, TheDeleteAccountWindowAsksBeforeSending) {
  connect();
  // The two short rows answer yes, so it is the length check and not the answer that stops them.
  // The last two rows differ in the answer alone, which decides whether the packet goes out.
  struct Case {
    const char* name;
    const char* password;
    int answer;
    Strings boxes;
    bool sent;
  } cases[] = {
      {"ab", "abc", platform::MbYes, {"Twój login musi mieć co najmniej trzy znaki!.|Tarvolis"}, false},
      {"abc", "ab", platform::MbYes, {"Twoje hasło musi mieć co najmniej trzy znaki!|Tarvolis"}, false},
      {"abc", "abc", platform::MbNo, {"Czy na pewno chcesz usunąć swoje konto?|Tarvolis"}, false},
      {"abc", "abc", platform::MbYes, {"Czy na pewno chcesz usunąć swoje konto?|Tarvolis"}, true},
  };
  for (const auto& c : cases) {
    boxes.clear();
    server.clearReceived();
    answer = c.answer;
    frmDeleteAccount::form().txtName.setText(c.name);
    frmDeleteAccount::form().txtPassword.setText(c.password);
    frmDeleteAccount::picConnect_Click();
    EXPECT_EQ(boxes, c.boxes) << c.name << c.answer;
    if (c.sent) {
      ASSERT_TRUE(server.waitForPackets(1));
      EXPECT_EQ(server.received()[0].name, "delaccount");
    } else {
      TestServer::pump(20);
      EXPECT_TRUE(server.received().empty()) << c.name << c.answer;
    }
  }
}

TEST_F(MenuRequests, TheLoadingWindowEndsTheProgramOnEscAndOnItsX) {
  connect();
  frmSendGetData::Show();
  // Pass 0 presses keys and pass 1 clicks the quit label. The code is set back to -1 each time, so
  // the second pass cannot succeed on the result of the first.
  for (int how = 0; how < 2; ++how) {
    endedWith = -1;
    if (how == 0) {
      // Enter comes first, to show that not every key ends the program.
      int16_t key = 13;
      frmSendGetData::Form_KeyPress(key);
      EXPECT_EQ(endedWith, -1);
      key = 27;
      frmSendGetData::Form_KeyPress(key);
    } else {
      frmSendGetData::lblQuit_Click();
    }
    EXPECT_EQ(endedWith, 0) << how;
  }
  // The exit routine said goodbye to the server first.
  ASSERT_TRUE(server.waitForPackets(1));
  // Both passes run the exit, but only the first packet is compared.
  EXPECT_EQ(server.received()[0].raw, wire("savechar", {"1"}));
}

TEST_F(MenuRequests, TheWindowsLoadTheirLastExistingPicture) {
  testsupport::TempProgramFolder folder;
  // The pictures must be on disk before the first form() call, which loads the window together
  // with its picture.
  auto picture = [&](const std::string& name, QColor colour) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    // An existing folder is no error here, so the helper can be called for each picture.
    std::filesystem::create_directories(folder.file("GUI"));
    // Written as PNG whatever the name says: pictures are told by their bytes.
    ASSERT_TRUE(image.save(QString::fromStdString(folder.file(name).string()), "PNG"));
  };
  picture("GUI/Loading.gif", Qt::red);
  // The loading window has two candidates, red in the .gif and blue in the .BMP; blue has to win.
  picture("GUI/loading.BMP", Qt::blue);
  picture("GUI/NewAccount.jpg", Qt::green);
  const QImage loading = frmSendGetData::form().Picture.toImage();
  // The pixel is read only from an image that loaded, since a null image has none.
  ASSERT_FALSE(loading.isNull());
  EXPECT_EQ(loading.pixelColor(1, 1), QColor(Qt::blue));
  const QImage account = frmNewAccount::form().Picture.toImage();
  ASSERT_FALSE(account.isNull());
  EXPECT_GT(account.pixelColor(1, 1).green(), 200);
  EXPECT_TRUE(frmDeleteAccount::form().Picture.isNull());
  // The layouts as designed.
  EXPECT_EQ(frmSendGetData::form().size(), QSize(299, 29));
  EXPECT_EQ(frmSendGetData::form().lblStatus.geometry(), QRect(16, 7, 263, 16));
  EXPECT_EQ(frmNewAccount::form().txtPassword2.geometry(), QRect(200, 240, 185, 18));
  EXPECT_TRUE(frmNewAccount::form().txtEmail.isHidden());
  EXPECT_EQ(frmDeleteAccount::form().pos(), QPoint(430, 343));
}

TEST_F(MenuRequests, EnteringTheGameClosesTheLoadingWindowAndShowsTheMainWindow) {
  // Setting a status loads the loading window, so there is one for EnterGame to close.
  SetMenuStatus("x");
  ASSERT_TRUE(frmSendGetData::loaded());
  EnterGame();
  EXPECT_TRUE(GameRunning);
  EXPECT_EQ(TutorialArrowBounce, 10);
  EXPECT_FALSE(frmSendGetData::loaded());
  EXPECT_TRUE(core::mainWindow.Shown);
}

TEST_F(MenuRequests, TheGameInterfaceStartsInItsState) {
  // Five records give the indices 0 to 4, enough for the local player 2 and for MaxPlayers 4.
  Player.assign(5, PlayerRec{});
  LocalPlayerIndex = 2;
  MaxPlayers = 4;
  for (const char* name : {"", "Ola"}) {
    // Flags are reset and two values spoiled on each pass, so the zeros expected of ChatLineOpen
    // and Effect66End must come from InitGameGui.
    core::resetUiFlags();
    ChatLineOpen = 1;
    Effect66End = 99;
    SetPlayerName(2, name);
    InitGameGui();
    // With the empty name the title is still "Sklep " with its trailing space.
    EXPECT_EQ(StallTitle, std::string("Sklep ") + name);
    EXPECT_EQ(StallEmoticon, 0);
    EXPECT_TRUE(ChatChannelNormal);
    EXPECT_EQ(Top100ListKind, 1);
    EXPECT_EQ(Effect66End, 0);
    EXPECT_EQ((std::array{AimPanelX, AimPanelY, AimTarget, AimMarkerX, AimMarkerY}),
              (std::array{-200, 310, 2, 65, 65}));
    EXPECT_EQ(ScreenFlashAlpha, 255);
    EXPECT_TRUE(ShowHud);
    EXPECT_TRUE(ShowBlocks);
    EXPECT_EQ(ChatLineOpen, 0);
    for (int slot : {32, 33, 34}) EXPECT_TRUE(TextureState[slot].Loaded) << slot;
  }
}

}  // namespace
