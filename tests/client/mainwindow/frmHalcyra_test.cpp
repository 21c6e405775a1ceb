/*
 * Drives the main window and its timer routines, often against a loopback server and with a clock
 * moved by hand, and reads the outcome from the global client state. That state outlives a test,
 * so every fixture resets it both before and after. The timer routines are first called directly,
 * to check their rules, and then through the window's own timers, to check intervals and
 * connections. Input and closing go in as Qt events or calls on the window, which is created on
 * first use and destroyed again in TearDown.
 */
#include "mainwindow/frmHalcyra.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

#include "actions/key_actions.h"
#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "core/mouse_hold.h"
#include "dispatch/modHandleData.h"
#include "game/game_utilities.h"
#include "game/menu_layout.h"
#include "game/modDeviceUpkeep.h"
#include "gui/exit_routine.h"
#include "gui/player_menu.h"
#include "gui/screen_position.h"
#include "mainwindow/client_state.h"
#include "net/modClientTCP.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/d3d8_qt.h"
#include "platform/keyboard_state.h"
#include "platform/process_exit.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "support/loopback.h"
#include "testserver/test_server.h"

using testserver::TestServer;

namespace {

// The game connection aimed at a port with nobody listening; false when no port was found.
bool aimAtAPortNobodyListensOn() {
  uint16_t port = 0;
  {
    // The probe is given a free port by listen and releases it at the end of this block. The
    // number is copied out before that, and a later connection to it is refused.
    TestServer probe;
    if (!probe.listen()) return false;
    port = probe.port();
  }
  Socket().RemotePort = port;
  return true;
}

using testsupport::waitFor;

// All network hooks are emptied except the packet handler, which is put back so that packets from
// the test server still reach the client's state.
void resetWindowState() {
  ResetClientState();
  net::clientHooks() = {};
  net::clientHooks().HandlePacket = &HandleData;
}

// ---- Connection keeper ---------------------------------------------------

TEST(ConnectionKeeper, StartsANewAttemptOnlyWhenNoneIsUnderWayOrItsTimeIsUp) {
  // The limit is read from the keeper, not written down here, so the rows one millisecond below it
  // and exactly at it stay on the boundary when it changes.
  const uint32_t limit = frmHalcyra::keeper::attemptTimeoutMs();
  ASSERT_GE(limit, 2000u);  // a few seconds, not the half second of one tick
  struct Row {
    int state;
    bool started;
    uint32_t startedAt, now;
    bool expected;
  };
  // A closed or failed socket starts again at once, although only 500 ms have passed, and so does
  // a connecting one with no attempt on record. Otherwise the elapsed time decides, and the limit
  // itself already counts as up. In the last row the unsigned difference 0x100 - 0xFFFFFF00 is
  // 0x200, or 512 ms, below the limit; a signed or direct comparison of the two times would go
  // wrong there.
  const Row rows[] = {
      {platform::SckClosed, true, 1000, 1500, true},
      {platform::SckError, true, 1000, 1500, true},
      {platform::SckConnecting, false, 0, 1500, true},
      {platform::SckConnecting, true, 1000, 1500, false},
      {platform::SckResolvingHost, true, 1000, 1000 + limit - 1, false},
      {platform::SckConnecting, true, 1000, 1000 + limit, true},
      {platform::SckConnecting, true, 0xFFFFFF00u, 0x100u, false},  // across the tick wrap
  };
  for (const Row& r : rows)
    EXPECT_EQ(frmHalcyra::keeper::startsNewAttempt(r.state, r.started, r.startedAt, r.now), r.expected)
        << r.state << " " << r.now - r.startedAt;
}

class Keeper : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWindowState();
    InitGameConnection();
  }
  void TearDown() override {
    Socket().close();
    resetWindowState();
  }
  // A member is constructed before SetUp runs, so the connection is already set up under the fake
  // clock.
  platform::FakeClock clock;
};

TEST_F(Keeper, AsksForTheLimitsTwiceASecondUntilMaxinfoComesThenSaysOnline) {
  TestServer server;
  ASSERT_TRUE(server.listen());
  Socket().RemotePort = server.port();
  frmHalcyra::Timer2_Timer();  // starts the attempt
  // 500 ms is below the limit of at least 2000, so the second tick must not restart the attempt.
  // Both ticks still count as offline, which gives the 2 checked further down.
  clock.advance(500);
  frmHalcyra::Timer2_Timer();  // still under way: left alone
  ASSERT_TRUE(waitFor([] { return IsConnected(); }));
  ASSERT_TRUE(server.waitForClient());
  // Connected but without maxinfo, each tick sends one request, so three ticks make three packets.
  // The offline count and the text stay untouched until the answer comes.
  for (int tick = 0; tick < 3; ++tick) {
    clock.advance(500);
    frmHalcyra::Timer2_Timer();
  }
  ASSERT_TRUE(server.waitForPackets(3));
  EXPECT_EQ(server.receivedNames(), (std::vector<std::string>{"givemethemax", "givemethemax", "givemethemax"}));
  EXPECT_TRUE(server.received()[0].prefixOk);
  EXPECT_EQ(OnlineText, "");
  EXPECT_EQ(OfflineTicks, 2);  // the two ticks before the connection, kept while asking

  server.send("maxinfo",
              {"Tarvolis", "10", "20", "30", "5", "40", "45", "50", "0", "0", "3", "4", "1", "0", "0", "0", "0", "5"});
  ASSERT_TRUE(waitFor([] { return MaxInfoReceived; }));
  // The three requests are cleared first, so anything in the list afterwards was sent by the next
  // tick.
  server.clearReceived();
  frmHalcyra::Timer2_Timer();
  // The pump gives an unwanted packet time to arrive; without it the empty list would prove
  // nothing.
  TestServer::pump(50);
  EXPECT_TRUE(server.received().empty());
  EXPECT_EQ(OnlineText, "Online");
  EXPECT_EQ(OfflineTicks, 0);
}

TEST_F(Keeper, SaysOfflineOnEveryFifthFailedTickAndOnlineWhenTheServerIsBack) {
  ASSERT_TRUE(aimAtAPortNobodyListensOn());
  // Set by hand, these two make the client look as if it had been online and then lost the server.
  MaxInfoReceived = true;
  OnlineText = "Online";
  // Each pair is a running total of ticks and the text expected then: the fourth failure changes
  // nothing and the fifth writes Offline. The count then starts over, so ten failures leave
  // OfflineTicks at 0.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "Online"}, {4, "Online"}, {5, "Offline"}, {9, "Offline"}, {10, "Offline"}};
  int ticks = 0;
  for (const auto& [upTo, text] : expected) {
    while (ticks < upTo) {
      clock.advance(500);
      frmHalcyra::Timer2_Timer();
      TestServer::pump(20);  // the refused attempt ends
      ++ticks;
    }
    EXPECT_EQ(OnlineText, text) << "after " << ticks << " ticks";
  }
  EXPECT_EQ(OfflineTicks, 0);

  TestServer server;
  // The server takes the very port the socket is still aimed at. One tick then starts the attempt,
  // and a second one, after the connection is made, writes Online.
  ASSERT_TRUE(server.listen(Socket().RemotePort));
  frmHalcyra::Timer2_Timer();
  ASSERT_TRUE(waitFor([] { return IsConnected(); }));
  frmHalcyra::Timer2_Timer();
  EXPECT_EQ(OnlineText, "Online");
}

// ---- One-second upkeep and the browser count -----------------------------

class Upkeep : public ::testing::Test {
 protected:
  void SetUp() override { resetWindowState(); }
  void TearDown() override { resetWindowState(); }
  platform::FakeClock clock;
};

TEST_F(Upkeep, MarksAndRemainsFadeByFivePerSecondOnceTheGameHasRun) {
  struct Row {
    bool gameStarted;
    int ticks;
    uint8_t stain, corpse20, corpse21;
  };
  // Fading needs GameLoopStarted, so ten ticks without it leave 255. With it, 50 ticks take 250
  // and leave 5, the 51st reaches 0, and later ones stay there. Stains fade at both 1 and 100, but
  // corpse 20 fades while corpse 21 keeps its 255.
  const Row rows[] = {
      {false, 10, 255, 255, 255}, {true, 1, 250, 250, 255}, {true, 50, 5, 5, 255},
      {true, 51, 0, 0, 255},      {true, 60, 0, 0, 255},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.gameStarted) + "/" + std::to_string(r.ticks));
    // Each row starts from a fresh state, so the ticks of one row don't add to those of the next.
    core::resetGameState();
    GameLoopStarted = r.gameStarted;
    BloodStain[1].Alpha = BloodStain[100].Alpha = 255;
    Corpse[20].Alpha = Corpse[21].Alpha = 255;
    for (int t = 0; t < r.ticks; ++t) frmHalcyra::CheckSH_Timer();
    EXPECT_EQ(BloodStain[1].Alpha, r.stain);
    EXPECT_EQ(BloodStain[100].Alpha, r.stain);
    EXPECT_EQ(Corpse[20].Alpha, r.corpse20);
    EXPECT_EQ(Corpse[21].Alpha, r.corpse21);
  }
  // A mark between steps ends at 0 instead of wrapping.
  GameLoopStarted = true;
  // In an unsigned byte 3 - 5 would become 254, and a nearly gone mark would be back at almost
  // full strength.
  BloodStain[2].Alpha = 3;
  frmHalcyra::CheckSH_Timer();
  EXPECT_EQ(BloodStain[2].Alpha, 0);
}

TEST_F(Upkeep, PassedEffectsAreClearedAlsoOutsideTheGame) {
  clock.set(50000);
  // The first three values are ExpiresAt, EffectId and Level. An entry is cleared only when its
  // time lies before the clock's 50000, so 49999 goes and 50000 stays for now.
  ActiveEffect[1] = {49999, 64, 3, 1};  // passed
  ActiveEffect[2] = {50000, 6, 2, 1};   // due now: kept
  ActiveEffect[3] = {60000, 13, 1, 1};
  // Its time of 10 has long passed, yet Level keeps its 7: a passed time alone doesn't clear an
  // entry.
  ActiveEffect[20] = {10, 0, 7, 0};  // a free entry is left alone
  frmHalcyra::CheckSH_Timer();
  EXPECT_EQ(ActiveEffect[1].EffectId, 0);
  EXPECT_EQ(ActiveEffect[1].ExpiresAt, 0);
  EXPECT_EQ(ActiveEffect[1].Level, 0);
  EXPECT_EQ(ActiveEffect[2].EffectId, 6);
  EXPECT_EQ(ActiveEffect[3].EffectId, 13);
  EXPECT_EQ(ActiveEffect[20].Level, 7);
}

// ---- The window's own timers ---------------------------------------------

// The window's timers ticked by the test, each tick through the timer's own
// timeout, so that the ticks reach whatever the window connected to it.
class WindowTimers : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWindowState();
    InitGameConnection();
  }
  void TearDown() override {
    Socket().close();
    frmHalcyra::destroy();
    resetWindowState();
  }
  // QTimer's timeout is a private signal that other code can't emit, so it is invoked by name. A
  // failed ASSERT leaves only this function, not the test that called it.
  static void fire(QTimer& timer, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(QMetaObject::invokeMethod(&timer, "timeout"));
  }
  // How often the timer fires in the given time.
  static int ticksIn(const QTimer& timer, int ms) {
    // EXPECT_GT records a failure and goes on, so the interval is tested again before the
    // division. An interval of 500 gives 5 ticks in 2500 ms; a remainder is dropped.
    EXPECT_GT(timer.interval(), 0);
    return timer.interval() > 0 ? ms / timer.interval() : 0;
  }
  platform::FakeClock clock;
};

TEST_F(WindowTimers, WithoutAServerTheWindowSaysOfflineAfterTwoAndAHalfSeconds) {
  ASSERT_TRUE(aimAtAPortNobodyListensOn());
  QTimer& keeper = frmHalcyra::window().Timer2;
  EXPECT_TRUE(keeper.isActive());
  const int ticks = ticksIn(keeper, 2500);
  ASSERT_GT(ticks, 1);
  // The number of ticks comes from the timer's real interval, so a change to either the interval
  // or the count of failures moves the message and fails here. The text must stay empty up to the
  // last tick.
  for (int t = 1; t <= ticks; ++t) {
    fire(keeper);
    EXPECT_EQ(OnlineText, t < ticks ? "" : "Offline") << "after " << t << " ticks";
    clock.advance(static_cast<uint32_t>(keeper.interval()));
  }
}

TEST_F(WindowTimers, MarksAndRemainsAreGoneFiftyOneSecondsAfterTheyWerePlaced) {
  QTimer& upkeep = frmHalcyra::window().CheckSH;
  EXPECT_TRUE(upkeep.isActive());
  GameLoopStarted = true;
  BloodStain[1].Alpha = 255;
  Corpse[20].Alpha = 255;
  const int fiftySeconds = ticksIn(upkeep, 50000);
  fire(upkeep, fiftySeconds);
  EXPECT_GT(BloodStain[1].Alpha, 0);
  EXPECT_GT(Corpse[20].Alpha, 0);
  // Only the difference is fired, since the ticks add up: 255 less 50 steps of 5 leaves 5, and the
  // fifty-first second takes that last 5.
  fire(upkeep, ticksIn(upkeep, 51000) - fiftySeconds);
  EXPECT_EQ(BloodStain[1].Alpha, 0);
  EXPECT_EQ(Corpse[20].Alpha, 0);
}

TEST_F(WindowTimers, TheHiddenBrowsersCountStartsOverEveryThirteenMinutes) {
  QTimer& browsers = frmHalcyra::window().Timer1;
  EXPECT_TRUE(browsers.isActive());
  const int perLoad = ticksIn(browsers, 13 * 60 * 1000);
  ASSERT_GT(perLoad, 1);
  // The count must be 0 on the last tick of a round and on no earlier one. The second round shows
  // that it starts over each time, not just once.
  for (int round = 0; round < 2; ++round)
    for (int t = 1; t <= perLoad; ++t) {
      fire(browsers);
      EXPECT_EQ(BrowserTimerTicks == 0, t == perLoad) << "round " << round << ", tick " << t;
    }
}

TEST_F(WindowTimers, TheGameClockGoesWithTheSecondsOnlyOnceTheServerStartsIt) {
  QTimer& gameClock = frmHalcyra::window().tmrGameClock;
  EXPECT_FALSE(gameClock.isActive());
  ClockHour = 7;
  ClockMinute = 0;
  ClockSecond = 0;
  // With a step of 1, a minute of ticks from 7:00:00 carries the seconds into the minute exactly
  // once and leaves them at 0.
  ClockStep = 1;
  frmHalcyra::setGameClockEnabled(true);
  EXPECT_TRUE(gameClock.isActive());
  fire(gameClock, ticksIn(gameClock, 60000));
  EXPECT_EQ(ClockMinute, 1);
  EXPECT_EQ(ClockSecond, 0);
  EXPECT_EQ(ClockText, "7:01:00 AM");
  frmHalcyra::setGameClockEnabled(false);
  EXPECT_FALSE(gameClock.isActive());
}

// ---- Input through the window --------------------------------------------

// The window's events reach the main window's own handlers, on the login
// screen unless a test leaves it: what they leave shows what reached them (the
// key timing, the typed name, the field a press focuses, the pointer and the
// held buttons).
class WindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWindowState();
    // The held keys are kept for the whole process, so a key left down by an earlier test would
    // still count as held here.
    platform::releaseAllKeys();
    FullScreen = false;
    clock.set(5000);
    InitMenuLayout();
    MenuRunning = true;
    SetMenuScreen("Menu_Begin");
    game::updateMenuElementRange();
    // Typed characters go to the focused field, so the tests can read them back from
    // name().Caption.
    name().Focused = true;
  }
  void TearDown() override {
    frmHalcyra::destroy();
    FullScreen = false;
    resetWindowState();
  }
  static GuiElementRec& name() { return GuiElement[menu::LoginName]; }
  // The name field laid over the design-screen box from (left, top) to (right, bottom), its bounds outside it.
  static void nameFieldAt(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    name().Left = left;
    name().Top = top;
    name().Right = right;
    name().Bottom = bottom;
    // The focus is taken away, so that finding it there later proves the press hit the field.
    name().Focused = false;
  }
  // sendEvent delivers before it returns, so a test can check the effect on the next line without
  // running the event loop.
  void key(QEvent::Type type, int qtKey, const QString& text = {}, bool autoRepeat = false,
           Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(type, qtKey, mods, text, autoRepeat);
    QApplication::sendEvent(&frmHalcyra::window(), &e);
  }
  // The button is the one that changed and held is the set still down afterwards, as Qt reports
  // them; a release of the last button therefore passes NoButton.
  void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, at, at, button, held, mods);
    QApplication::sendEvent(&frmHalcyra::window(), &e);
  }
  platform::FakeClock clock;
};

TEST_F(WindowInput, AHeldKeyRepeatsItsDownAndIsReleasedOnce) {
  // D walks right, the way the player faces: its release is kept as the walk key's.
  MaxPlayers = 1;
  // The tables are made from MaxPlayers, so it is set first, and both come before player 1 is
  // given a direction.
  core::createLimitTables();
  LocalPlayerIndex = 1;
  MoveKeyRight = 68;
  SetPlayerDir(1, 3);

  key(QEvent::KeyPress, Qt::Key_D, "d");
  EXPECT_TRUE(platform::keyIsDown(68));
  EXPECT_EQ(LastKeyDown, 68);
  EXPECT_EQ(name().Caption, "d");
  clock.advance(30);
  // Qt reports a held key as pairs of release and press, both marked as repeats. Only the press
  // may get through: at tick 5030 it types a second d, while the walk key's release time stays 0
  // until the real release at 5060.
  key(QEvent::KeyRelease, Qt::Key_D, "d", true);
  key(QEvent::KeyPress, Qt::Key_D, "d", true);
  EXPECT_TRUE(platform::keyIsDown(68));
  EXPECT_EQ(WalkKeyUpTick, 0);       // the repeat's release never came
  EXPECT_EQ(LastKeyDownTick, 5030);  // the repeated down did
  EXPECT_EQ(name().Caption, "dd");
  clock.advance(30);
  key(QEvent::KeyRelease, Qt::Key_D, "d");
  EXPECT_FALSE(platform::keyIsDown(68));
  EXPECT_EQ(WalkKeyUpTick, 5060);
  key(QEvent::KeyPress, Qt::Key_Tab, "\t");  // a key down and a typed Tab: the next field
  EXPECT_EQ(LastKeyDown, 9);
  EXPECT_TRUE(GuiElement[menu::LoginPassword].Focused);
  key(QEvent::KeyPress, Qt::Key_F5, "", false, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(LastKeyDown, 116);
  EXPECT_EQ(name().Caption, "dd");
}

TEST_F(WindowInput, LosingTheFocusLetsGoOfEveryHeldKey) {
  key(QEvent::KeyPress, Qt::Key_W, "w");
  key(QEvent::KeyPress, Qt::Key_Shift, "", false, Qt::ShiftModifier);
  // A key let go while another window has the focus sends no release here, so without this step it
  // would stay held. 87 and 16 are the codes of W and Shift.
  QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(&frmHalcyra::window(), &out);
  EXPECT_FALSE(platform::keyIsDown(87));
  EXPECT_FALSE(platform::keyIsDown(16));
}

TEST_F(WindowInput, MousePositionsReachTheHandlersOnTheDesignScreen) {
  // In the game, a staff player: a right press on the map lays the player
  // menu out at the press, and Shift alone warps there.
  TestServer server;
  ASSERT_TRUE(server.listen());
  ASSERT_TRUE(testsupport::connectToTestServer(server));
  MaxPlayers = 1;
  core::createLimitTables();
  LocalPlayerIndex = 1;
  SetPlayerAccess(1, 2);
  MenuRunning = false;
  frmHalcyra::window().resize(504, 383);  // half the design screen
  ASSERT_EQ(frmHalcyra::window().size(), QSize(504, 383));
  // The window is half of 1008 by 766, so both coordinates double: 250 becomes 500 and 175.75
  // becomes 351.5. The fraction has to last until the rounding; a position cut to 175 would end at
  // 350.
  mouse(QEvent::MouseButtonPress, {250, 175.75}, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier);
  EXPECT_EQ(PlayerMenuRow[0].Left - GuiX, 500);
  EXPECT_EQ(PlayerMenuRow[0].Top - GuiY, 352);  // 351.5, to even
  EXPECT_TRUE(RightMouseHeld);
  EXPECT_TRUE(waitFor([&] {
    const auto& got = server.received();
    return std::any_of(got.begin(), got.end(), [](const auto& p) { return p.name == "localwarp"; });
  }));
  mouse(QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(MouseX, 10);
  EXPECT_EQ(MouseY, 10);
  // The released button is the middle one, yet the right button's flag must go as well, since no
  // button is held any more.
  mouse(QEvent::MouseButtonRelease, {5, 5}, Qt::MiddleButton, Qt::NoButton, Qt::AltModifier);
  EXPECT_FALSE(RightMouseHeld);
  EXPECT_FALSE(MouseHeld);
  Socket().close();

  // On the login screen in full screen, a left press focuses the field under it.
  MenuRunning = true;
  FullScreen = true;
  frmHalcyra::window().resize(512, 384);
  // Full screen scales to 1024 by 768, so the press at (511.75, 383.75) lands on (1023.5, 767.5).
  // With the windowed size of 1008 by 766 it would land near (1007.5, 765.5) and miss the field.
  nameFieldAt(1022, 767, 1024, 768);  // round (1023.5, 767.5)
  mouse(QEvent::MouseButtonPress, {511.75, 383.75}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_TRUE(name().Focused);
  EXPECT_TRUE(MouseHeld);
  EXPECT_FALSE(RightMouseHeld);
}

TEST_F(WindowInput, AWindowedClickHitsWhatIsDrawnThereUpToTheFramesEdges) {
  frmHalcyra::Window& w = frmHalcyra::window();
  platform::d3d::installQtPresenter();
  render::setMainWindowHandle(platform::d3d::windowHandle(&w));
  // D3DPresent is global, so it starts fresh here, before InitDirect3D uses it.
  D3DPresent = platform::d3d::PresentParameters{};
  InitDirect3D(64);
  // With equal sizes a drawn pixel and a window pixel are the same. The lower element ends at 996
  // + 12 = 1008 and 752 + 12 = 764, exactly in the corner of the window.
  ASSERT_EQ(QSize(D3DDevice->width(), D3DDevice->height()), w.size());

  // Two elements at the right edge, the lower one in the bottom-right corner.
  const QRect elements[] = {{990, 400, 12, 12}, {996, 752, 12, 12}};
  SetRenderStates();
  D3DDevice->Clear(0xFF000000u);
  D3DDevice->BeginScene();
  for (const QRect& e : elements)
    DrawColorRect(static_cast<float>(e.x()), static_cast<float>(e.y()), static_cast<int16_t>(e.width()),
                  static_cast<int16_t>(e.height()), 255, 255, 0, 0);
  D3DDevice->EndScene();
  D3DDevice->Present();
  const QImage shown = w.grab().toImage();

  for (const QRect& e : elements) {
    // For the lower element the centre is (1001, 757) and the press goes to (1004, 760): still
    // inside, but close enough to the edges that a scaling error of a few pixels would miss.
    const QPoint at = e.center() + QPoint(3, 3);
    SCOPED_TRACE(e.y());
    EXPECT_EQ(shown.pixel(at), qRgb(255, 0, 0));
    // The name field where the element is drawn takes the press.
    nameFieldAt(e.left(), e.top(), e.left() + e.width(), e.top() + e.height());
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(name().Focused);
  }
  // The presenter and the size source are cleared before TearDown destroys the window they were
  // set up for.
  platform::d3d::setPresenter({});
  platform::d3d::setClientSizeSource({});
  D3DDevice.reset();
}

TEST_F(WindowInput, AFullScreenFrameStretchedToTheScreenKeepsOnePixelStrokes) {
  frmHalcyra::Window& w = frmHalcyra::window();
  platform::d3d::installQtPresenter();
  render::setMainWindowHandle(platform::d3d::windowHandle(&w));
  D3DPresent = platform::d3d::PresentParameters{};
  // This has to be set before InitDirect3D, which then makes a 1024 by 768 back buffer instead of
  // one of the window's size.
  FullScreen = true;
  InitDirect3D(64);
  ASSERT_EQ(QSize(D3DDevice->width(), D3DDevice->height()), QSize(1024, 768));

  // One-pixel white columns, as the stems of small glyphs are, four apart in
  // each of the four phases, so that every column is tried once.
  SetRenderStates();
  for (int phase = 0; phase < 4; ++phase) {
    D3DDevice->Clear(0xFF000000u);
    D3DDevice->BeginScene();
    for (int x = phase; x < 1024; x += 4) DrawColorRect(static_cast<float>(x), 300, 1, 40, 255, 255, 255, 255);
    D3DDevice->EndScene();
    D3DDevice->Present();
    // Going from 1024 to 1008 columns loses 16, so a scaler that just picks the nearest source
    // column would drop one in every 64, and a thin stem with it.
    w.resize(1008, 764);  // a screen that is not the design size
    const QImage shown = w.grab().toImage();
    ASSERT_EQ(shown.width(), 1008);
    const int y = 320 * shown.height() / 768;
    for (int x = phase; x < 1024; x += 4) {
      const int at = x * shown.width() / 1024;
      int brightest = 0;
      // Smoothing may move a stroke's light into a neighbouring column, so one on each side is
      // looked at too. The strokes lie almost four columns apart, so the next one can't be
      // mistaken for it. The clamp keeps the first and last columns inside the image.
      for (int dx = -1; dx <= 1; ++dx)
        brightest = std::max(brightest, qGray(shown.pixel(std::clamp(at + dx, 0, shown.width() - 1), y)));
      EXPECT_GT(brightest, 64) << "column " << x;
    }
  }
  platform::d3d::setPresenter({});
  platform::d3d::setClientSizeSource({});
  D3DDevice.reset();
  FullScreen = false;
}

TEST_F(WindowInput, TheWindowIsCentredInTahoma825WithAnIcon) {
  const frmHalcyra::Window& w = frmHalcyra::window();
  EXPECT_EQ(w.size(), QSize(1008, 764));
  ASSERT_TRUE(w.screen());
  const QPoint offset = w.geometry().center() - w.screen()->availableGeometry().center();
  // Both centres are rounded to whole pixels, so a difference of about one pixel each way is
  // allowed.
  EXPECT_LE(offset.manhattanLength(), 2);
  EXPECT_EQ(w.font().family(), QString("Tahoma"));
  EXPECT_DOUBLE_EQ(w.font().pointSizeF(), 8.25);
  EXPECT_FALSE(w.windowIcon().isNull());
}

TEST_F(WindowInput, TheLostDeviceStepLeavesFullScreenForASizableWindow) {
  frmHalcyra::Window& w = frmHalcyra::window();
  w.setWindowTitle("Tarvolis");
  w.setFrame(true);
  ASSERT_TRUE(w.isFullScreen());
  frmHalcyra::makeSizable();
  EXPECT_FALSE(w.isFullScreen());
  EXPECT_FALSE(w.windowFlags() & Qt::FramelessWindowHint);
  // Qt hides a widget when its window flags change, so makeSizable has to show the window again.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), QString("Tarvolis"));
  // Again in every lost frame: the window stays as it is.
  frmHalcyra::makeSizable();
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.isFullScreen());
}

// ---- The window follows its record ----------------------------------------

class FollowingTheRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWindowState();
    core::mainWindowHooks().Apply = &frmHalcyra::applyShownState;
  }
  void TearDown() override {
    // The hook goes first, so that nothing done below can reach the window through it.
    core::mainWindowHooks() = {};
    frmHalcyra::destroy();
    QApplication::setApplicationName(appName);
    resetWindowState();
  }
  // Read when the fixture is constructed, before a test changes it; the name belongs to the whole
  // process and is put back in TearDown.
  const QString appName = QApplication::applicationName();
};

TEST_F(FollowingTheRecord, RoutinesThatShowTheWindowMakeItTheOthersWaitForIt) {
  // Without a window these change only the record.
  HideMainWindow();
  ShowMainWindow();
  SetMainWindowCaption("Nic");
  SetMainWindowPointerNormal();
  MakeMainWindowSizable();
  SetGameClockShown(true);
  // This asks exists(), because window() would itself create the window.
  EXPECT_FALSE(frmHalcyra::exists());
  EXPECT_EQ(core::mainWindow.Caption, "Nic");
  EXPECT_EQ(core::mainWindow.MousePointer, PointerArrow);
  EXPECT_TRUE(core::mainWindow.Shown && core::mainWindow.Sizable && core::mainWindow.GameClockRunning);

  ActivateMainWindow();
  ASSERT_TRUE(frmHalcyra::exists());
  frmHalcyra::Window& w = frmHalcyra::window();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), QString("Nic"));  // a new window takes the record's caption
}

TEST_F(FollowingTheRecord, TheWindowShowsWhatTheRecordSays) {
  frmHalcyra::Window& w = frmHalcyra::window();
  // Here false gives a visible window with its border, while true, as in the lost-device test,
  // gives full screen.
  SetMainWindowFrame(false);
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.windowFlags() & Qt::FramelessWindowHint);

  SetMainWindowCaption(platform::cp("Zamek Ślęży"));
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Zamek Ślęży"));
  SetApplicationTitle("Tarvolis");
  EXPECT_EQ(QApplication::applicationName(), QString("Tarvolis"));

  HideMainWindow();
  EXPECT_FALSE(w.isVisible());
  ShowMainWindow();
  EXPECT_TRUE(w.isVisible());

  // The arrow is the default shape, so another cursor is set first to give the call something to
  // change.
  w.setCursor(Qt::WaitCursor);
  SetMainWindowPointerNormal();
  EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);

  SetGameClockShown(true);
  EXPECT_TRUE(w.tmrGameClock.isActive());
  ShowGameTimeLabel();
  EXPECT_TRUE(w.tmrGameClock.isActive());
  SetGameClockShown(false);
  EXPECT_FALSE(w.tmrGameClock.isActive());

  // The window already has its border from the start of this test, so the hint is put back by hand
  // for MakeMainWindowSizable to remove.
  w.setWindowFlag(Qt::FramelessWindowHint, true);
  MakeMainWindowSizable();
  EXPECT_FALSE(w.windowFlags() & Qt::FramelessWindowHint);
}

// ---- Closing the window --------------------------------------------------

class Closing : public ::testing::Test {
 protected:
  void SetUp() override {
    resetWindowState();
    InitGameConnection();
    // The handler only counts, so the test goes on after the point where the program would end.
    platform::setEndProcessHandler([this](int) { ++ended; });
  }
  void TearDown() override {
    // The counting handler holds a pointer to this fixture, so it is replaced before the fixture
    // goes away.
    platform::setEndProcessHandler([](int) {});
    Socket().close();
    frmHalcyra::destroy();
    resetWindowState();
  }
  int ended = 0;
};

TEST_F(Closing, ClosingTheWindowSendsOneSavecharThatTheServerReceivesThenEnds) {
  TestServer server;
  ASSERT_TRUE(server.listen());
  Socket().RemotePort = server.port();
  ConnectGameServer();
  ASSERT_TRUE(waitFor([] { return IsConnected(); }));
  ASSERT_TRUE(server.waitForClient());
  frmHalcyra::window().show();
  frmHalcyra::window().close();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(IsConnected());
  EXPECT_TRUE(frmHalcyra::window().isVisible());  // never merely hidden
  // The client has already disconnected here, so the packet must have been sent out before the
  // socket closed. The pump afterwards leaves time for a second one to show up.
  ASSERT_TRUE(server.waitForPackets(1));
  TestServer::pump(50);
  ASSERT_EQ(server.received().size(), 1u);
  EXPECT_EQ(server.received()[0].name, "savechar");
  EXPECT_EQ(server.received()[0].fields, (std::vector<std::string>{"1"}));
  EXPECT_TRUE(server.received()[0].prefixOk);
}

TEST_F(Closing, ClosingWhileDisconnectedSendsNothingAndStillEnds) {
  TestServer server;
  ASSERT_TRUE(server.listen());
  // The socket is aimed at a listening server, so a connection made on closing would be seen as a
  // client.
  Socket().RemotePort = server.port();
  frmHalcyra::window().close();
  EXPECT_EQ(ended, 1);
  TestServer::pump(50);
  EXPECT_FALSE(server.hasClient());
  EXPECT_TRUE(server.received().empty());
}

}  // namespace
