/*
 * Checks how incoming packets are routed: the table of names, the lookup in it, and what
 * HandleData leaves behind for known, ignored and unknown names. The fixture sets up a client that
 * already has its limits and diverts the dispatcher's log category into a list. Tests that expect
 * no effect compare a text snapshot of client globals before and after, and read PacketSeed to
 * prove that the packet was taken in at all. The seed tests at the end need no fixture and pass
 * raw strings straight to HandleData.
 */
#include "dispatch/modHandleData.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <functional>
#include <set>
#include <sstream>

#include "core/modSound.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "dispatch_fixture.h"
#include "game/game_utilities.h"
#include "game/menu_requests.h"
#include "net/modClientTCP.h"
#include "platform/text.h"

namespace {

using dispatchtest::inbound;

// The name follows the seed with no separator, and NUL bytes stand only between fields:
// packet("9876", {"togo", "a", "b"}) is 9876togo, NUL, a, NUL, b.
std::string packet(const std::string& seed, std::initializer_list<std::string> fields) {
  std::string out = seed;
  bool first = true;
  for (const auto& f : fields) {
    if (!first) out += '\0';
    out += f;
    first = false;
  }
  return out;
}

TEST(PacketTable, EveryNameIsThereOnceAndAsTheDispatcherLooksItUp) {
  std::set<std::string> names;
  for (const auto& e : dispatch::packetTable()) {
    const std::string name = e.name;
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
    // The dispatcher lowers a packet's name before the lookup: a name with a
    // capital could never be reached.
    EXPECT_EQ(platform::lcase(name), name);
    // Comparing addresses needs e to be a reference into the table itself, not a copy.
    EXPECT_EQ(dispatch::findPacket(name), &e) << name;
  }
  // The lookup takes the name exactly as given: it neither lowers nor trims, and answers null for
  // a miss.
  EXPECT_EQ(dispatch::findPacket("LOGINOK"), nullptr);
  EXPECT_EQ(dispatch::findPacket(" loginok"), nullptr);
  EXPECT_EQ(dispatch::findPacket("nosuchname"), nullptr);
}

// Dispatching in a client that has its limits: what a packet changed, and
// what the dispatcher wrote to its log.
class Dispatching : public dispatchtest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    Map.assign(MaxMapStore + 1, MapRec{});
    maxInfo();
    // Emptied after maxInfo, so that a test counts only what its own packets cause.
    boxes.clear();
    logged().clear();
    QLoggingCategory::setFilterRules("tarvolis.dispatch.debug=true");
    // Qt takes a plain function pointer here, so the lambda can capture nothing and reaches its
    // list through the static logged(). Messages of other categories are swallowed while it is
    // installed.
    previousHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& m) {
      if (context.category && std::string(context.category) == "tarvolis.dispatch") logged().push_back(m.toStdString());
    });
  }
  void TearDown() override {
    // Handler and filter rules are process-wide and would otherwise carry over into the tests that
    // follow.
    qInstallMessageHandler(previousHandler);
    QLoggingCategory::setFilterRules("");
    DispatchTest::TearDown();
  }
  static std::vector<std::string>& logged() {
    static std::vector<std::string> lines;
    return lines;
  }
  // What a packet that reached some handler would show: the client's
  // limits, where it stands, the menu, the chat, the clock and the weather,
  // the boxes shown and the process ends asked for.
  std::string state() const {
    // The no-change tests see only what is listed here; a handler that touches some other global
    // goes unnoticed until that global is added.
    std::ostringstream out;
    out << GameName << '|' << MaxPlayers << '|' << MaxItems << '|' << MaxInfoReceived << '|' << GameRunning << '|'
        << AwaitingMap << '|' << LocalPlayerIndex << '|' << MenuStatusText << '|' << dispatchtest::shownScreen() << '|'
        << ChatLog[1].Text << '|' << ClockHour << ':' << ClockMinute << ':' << ClockSecond << '|' << TimeOfDay << '|'
        << ServerWeather << '|' << boxes.size() << '|' << ended.size();
    return out.str();
  }
  // Some fields of every kind a handler reads.
  static std::vector<std::string> someFields() { return {"1", "2", "3", "True", "name", "4", "5", "6"}; }
  QtMessageHandler previousHandler = nullptr;
};

TEST_F(Dispatching, AKnownNameReachesItsHandlerWhateverItsCase) {
  struct Case {
    std::string name;
    std::vector<std::string> fields;
    std::function<bool()> reached;
  } cases[] = {
      {"time", {"1"}, [] { return TimeOfDay == 1; }},
      {"TIME", {"1"}, [] { return TimeOfDay == 1; }},
      {"Weather", {"2", "5"}, [] { return ServerWeather == 2; }},
      {"3", {"5", "6", "7", "2"}, [] { return ClockSecond == 5 && ClockMinute == 6 && ClockHour == 7; }},
      {"MaxInfo", dispatchtest::maxInfoFields(12), [] { return MaxInfoReceived && MaxPlayers == 12; }},
  };
  for (const auto& c : cases) {
    // Without the reset, "TIME" would find TimeOfDay already 1 from "time" and prove nothing.
    ResetClientState();
    EXPECT_FALSE(c.reached()) << c.name;
    HandleData(inbound(c.name, c.fields));
    EXPECT_TRUE(c.reached()) << c.name;
    EXPECT_EQ(PacketSeed, "1234") << c.name;
  }
  EXPECT_TRUE(logged().empty());
}

TEST_F(Dispatching, AnIgnoredNameChangesNothingAndIsNotLogged) {
  const std::string before = state();
  int ignored = 0;
  for (const auto& e : dispatch::packetTable()) {
    // The handler's address marks a name as ignored, so new entries of that kind are covered
    // without touching this test.
    if (e.handler != &dispatch::ignorePacket) continue;
    ++ignored;
    PacketSeed.clear();
    HandleData(inbound(platform::ucase(e.name), someFields()));
    EXPECT_EQ(state(), before) << e.name;
    EXPECT_EQ(PacketSeed, "1234") << e.name;
  }
  // With no ignored entry in the table the loop would pass without having tested anything.
  EXPECT_GT(ignored, 0);
  EXPECT_EQ(logged(), std::vector<std::string>{});
}

TEST_F(Dispatching, EveryNameOfTheTableHasItsHandler) {
  for (const auto& e : dispatch::packetTable()) EXPECT_NE(e.handler, nullptr) << e.name;
}

TEST_F(Dispatching, AnUnknownNameChangesNothingAndIsNotLogged) {
  const std::string before = state();
  // Mostly near misses of "time": padded, cut short, extended, or with a byte outside ASCII.
  // Neither trimming nor prefix matching may let them through.
  for (const std::string name : {"nosuchname", "", " time", "time ", "tim", "timex", "t\xEAme"}) {
    PacketSeed.clear();
    HandleData(inbound(name, {"1", "2"}));
    EXPECT_EQ(state(), before) << name;
    EXPECT_EQ(PacketSeed, "1234") << name;
  }
  EXPECT_TRUE(logged().empty());
}

// The seed is the number at the start of the first four characters, written back as text: "0042"
// becomes 42, "7 x9" stops at the space and gives 7, "ab12" starts with no digit and gives 0.
TEST(HandleData, KeepsTheSeedOfEveryPacketWhateverFollows) {
  struct Case {
    std::string packet;
    std::string seed;
  } cases[] = {
      {"1234", "1234"},                              // exactly four characters: the seed and nothing else
      {"12", "12"},                                  // shorter still
      {packet("0042", {"nosuchname", "x"}), "42"},   // unknown name
      {packet("9876", {"togo", "a", "b"}), "9876"},  // accepted and ignored
      {packet("ab12", {"togo"}), "0"},               // no number at the start
      {packet("7 x9", {"togo"}), "7"},
      {packet("1.5e", {"togo"}), "1.5"},
  };
  for (const auto& c : cases) {
    // No case expects this value, so a packet that left the seed alone is caught.
    PacketSeed = "start";
    HandleData(c.packet);
    EXPECT_EQ(PacketSeed, c.seed) << c.packet;
  }
}

}  // namespace
