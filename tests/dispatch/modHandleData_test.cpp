/*
 * Checks the two halves of packet dispatch: the table that maps each name to a handler, and
 * HandleData, which takes the seed off the front of a packet before the name is looked up. The
 * table tests guard its size, order and routing; the last test guards PacketSeed, which must be
 * updated whatever becomes of the rest.
 */
#include "dispatch/modHandleData.h"

#include <gtest/gtest.h>

#include <set>

#include "net/modClientTCP.h"

namespace {

// Joins the fields with NUL bytes but puts none between the seed and the name: seed "9876" with
// togo, a and b gives 9876togo, NUL, a, NUL, b.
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

TEST(PacketTable, HoldsTheNamesOnceInDispatchOrder) {
  const auto table = dispatch::packetTable();
  // Must stop the test on failure, as the fixed index 38 below relies on the size.
  ASSERT_EQ(table.size(), 186u);
  EXPECT_STREQ(table.front().name, "otworzzamknijplik");
  EXPECT_STREQ(table[38].name, "maxinfo");
  EXPECT_STREQ(table.back().name, "returncustomboxmsg");
  std::set<std::string> names;
  for (const auto& e : table) {
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    // Comparing addresses shows that the lookup returns the table's own entry, not a copy or an
    // earlier duplicate.
    EXPECT_EQ(dispatch::findPacket(e.name), &e);
  }
  // Names match exactly: neither letter case nor a leading blank is forgiven.
  EXPECT_EQ(dispatch::findPacket("LOGINOK"), nullptr);
  EXPECT_EQ(dispatch::findPacket(" loginok"), nullptr);
}

TEST(PacketTable, AcceptsAndIgnoresExactlyTheListedNames) {
  const std::set<std::string> ignored = {
      "otworzzamknijplik", "kliknietyzywiol", "gildia",       "mapapobrana", "togo",
      "opentop100",        "cussprite",       "scriptbubble", "38",          "aktywnyquest",
      "sendquests",        "mouse",           "fog",          "13",          "blitnpcdmg",
      "npcgetdamage",      "flashevent",      "hookshot",     "levelup",     "itembreak",
      "setspeed"};
  // Compares two truth values, so it fails both for a listed name with a real handler and for an
  // unlisted one that is ignored.
  for (const auto& e : dispatch::packetTable())
    EXPECT_EQ(e.handler == &dispatch::ignorePacket, ignored.count(e.name) == 1) << e.name;
}

TEST(PacketTable, RoutesTheBuiltFamiliesToTheirHandlers) {
  for (const char* name : {"checknameok", "acccreated", "alertmsg", "plainmsg", "allchars", "loginok", "news", "ingame",
                           "maxinfo", "newcharclasses", "classesdata"}) {
    const dispatch::PacketEntry* e = dispatch::findPacket(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_NE(e->handler, nullptr) << name;
    EXPECT_NE(e->handler, &dispatch::ignorePacket) << name;
  }
}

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
    // Reset for each case, so a seed left by the previous packet can't pass for a new one.
    PacketSeed = "start";
    HandleData(c.packet);
    EXPECT_EQ(PacketSeed, c.seed) << c.packet;
  }
}

}  // namespace
