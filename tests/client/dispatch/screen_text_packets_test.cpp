// The server's screen messages and rising texts.
#include "dispatch/screen_text_packets.h"

#include "dispatch_fixture.h"
#include "platform/clock.h"
#include "render/screen_texts.h"

namespace {

using dispatchtest::inbound;

// Runs on a fake clock starting at tick 50000, with slot 1 as the local player. The maxinfo packet
// comes first because the message list is empty until it has been sized.
class ScreenTextPackets : public dispatchtest::DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    clock.set(50000);
    maxInfo();
    LocalPlayerIndex = 1;
  }
  static void message(const std::string& text, const std::string& colour = "12") {
    HandleData(inbound("7", {"0", text, colour}));
  }
  // The slot holding the text, 0 when none does.
  static int slotOf(const std::string& text) {
    for (int i = 1; i <= MaxScreenTexts; ++i)
      if (ScreenMessage[static_cast<size_t>(i)].Text == text) return i;
    return 0;
  }
  platform::FakeClock clock;
};

TEST_F(ScreenTextPackets, AfterMaxinfoEachLineTakesTheSlotOfTheOldest) {
  // The slot expected for each line: the first takes slot 1, the next nine go from 10 down to 2,
  // and the eleventh comes back to slot 1, which by then holds the oldest line.
  const int expected[] = {1, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  for (int k = 0; k < 11; ++k) {
    // Moves the clock on by one for each line, so the tick stored in a slot tells which line was
    // written there.
    clock.set(50000 + static_cast<uint32_t>(k));
    const std::string text = "wiersz " + std::to_string(k);
    message(text, std::to_string(k % 16));
    const ScreenTextRec& m = ScreenMessage[static_cast<size_t>(expected[k])];
    ASSERT_EQ(m.Text, text) << "line " << k;
    EXPECT_EQ(m.Offset, 0);
    EXPECT_EQ(m.Used, 1);
    EXPECT_EQ(m.Shown, 1);
    EXPECT_EQ(m.Colour, k % 16);
    EXPECT_EQ(m.Tick, 50000 + k);
  }
  // The newest line at the bottom, each older one 15 pixels higher.
  EXPECT_EQ(ScreenMessage[1].Offset, 0);
  EXPECT_EQ(ScreenMessage[2].Offset, -15);
  EXPECT_EQ(ScreenMessage[3].Offset, -30);
  // Slot 10 holds the second line, which nine newer ones have pushed up: 9 times 15 is 135.
  EXPECT_EQ(ScreenMessage[10].Offset, -135);
  EXPECT_EQ(slotOf("wiersz 0"), 0);  // overwritten by the eleventh
}

TEST_F(ScreenTextPackets, AFreeSlotTakesTheLineAndOnlyTheSlotsBeforeItMove) {
  // Frees slots 2 to 10 and leaves slot 1 as maxinfo set it, which is in use. The new line
  // therefore goes to slot 2 and pushes up slot 1 alone; the -7 in slot 3 shows that later slots
  // are not moved.
  for (int i = 2; i <= MaxScreenTexts; ++i) ScreenMessage[static_cast<size_t>(i)] = ScreenTextRec{};
  ScreenMessage[1].Text = "stary";
  ScreenMessage[3].Offset = -7;
  message("nowy");
  EXPECT_EQ(slotOf("nowy"), 2);
  EXPECT_EQ(ScreenMessage[1].Offset, -15);
  EXPECT_EQ(ScreenMessage[2].Offset, 0);
  EXPECT_EQ(ScreenMessage[3].Offset, -7);
  EXPECT_EQ(ScreenMessage[3].Used, 0);
}

TEST_F(ScreenTextPackets, AMessageThatDoesNotFitChangesNothing) {
  // Offsets are compared as well as texts, because adding a line moves the older ones. A handler
  // that made room before checking the colour would be caught by this.
  const auto before = ScreenMessage;
  message("zły kolor", "300");
  message("ujemny", "-1");
  HandleData(inbound("7", {"0", "bez koloru"}));
  for (int i = 1; i <= MaxScreenTexts; ++i) {
    EXPECT_EQ(ScreenMessage[static_cast<size_t>(i)].Offset, before[static_cast<size_t>(i)].Offset) << i;
    EXPECT_EQ(ScreenMessage[static_cast<size_t>(i)].Text, before[static_cast<size_t>(i)].Text) << i;
  }
}

// Uses plain TEST, since the fixture would send maxinfo and size the list. The two Add functions
// are called directly too, as they must also cope with empty tables, and no hurt flash may start.
TEST(ScreenTextsBeforeMaxinfo, AMessageBeforeTheListIsSizedIsDropped) {
  ResetClientState();
  ASSERT_TRUE(ScreenMessage.empty());
  HandleData(inbound("7", {"0", "za wcześnie", "12"}));
  AddNpcText("5", 1);
  AddPlayerHitText(1, "5");
  EXPECT_TRUE(ScreenMessage.empty());
  EXPECT_EQ(HurtFlashAlpha, 0);
}

// One target field and the ring entries it should reach. At most one of the two numbers is set,
// and both are 0 when the text is dropped.
struct RisingCase {
  const char* what;
  std::string whom;
  int npcEntry;     // the NPC slot written into the local ring's entry 1, 0 none
  int playerEntry;  // the player whose hit ring got entry 1, 0 none
};

// The sign of the target chooses its kind: below 0 is an NPC slot, above 0 a player, and 0 nobody.
// The most negative 32-bit number is tried because its positive counterpart does not fit in 32
// bits.
TEST_F(ScreenTextPackets, ARisingTextGoesOverTheNpcOrThePlayerItNames) {
  const RisingCase cases[] = {
      {"NPC slot 3", "-3", 3, 0},
      {"NPC slot 100", "-100", 100, 0},
      {"player 2", "2", 0, 2},
      {"the local player", "1", 0, 1},
      {"nobody", "0", 0, 0},
      {"NPC slot 101", "-101", 0, 0},
      {"player beyond the table", "11", 0, 0},
      {"most negative", "-2147483648", 0, 0},
      {"too large", "99999999999", 0, 0},
  };
  for (const RisingCase& c : cases) {
    for (PlayerRec& p : Player) {
      p.NpcText = {};
      p.HitText = {};
      // Setting the ring positions back to 0 makes the next text land in entry 1, where the checks
      // look.
      p.NpcTextIndex = p.HitTextIndex = 0;
    }
    HandleData(inbound("40", {c.whom, "+12"}));
    // A text over an NPC is kept in the local player's own ring, with the NPC slot stored beside
    // it, not with the NPC.
    const FloatTextRec& own = Player[1].NpcText[1];
    EXPECT_EQ(own.Npc, c.npcEntry) << c.what;
    EXPECT_EQ(own.Text, c.npcEntry ? "+12" : "") << c.what;
    if (c.npcEntry) {
      EXPECT_EQ(own.Rise, 10) << c.what;
      EXPECT_EQ(own.Alpha, 255) << c.what;
    }
    // Goes through each player, so a text written to the wrong one is noticed too.
    for (int p = 1; p <= MaxPlayers; ++p) {
      const FloatTextRec& hit = Player[static_cast<size_t>(p)].HitText[1];
      const bool written = p == c.playerEntry;
      EXPECT_EQ(hit.Text, written ? "+12" : "") << c.what << " player " << p;
      EXPECT_EQ(hit.Rise, written ? 10 : 0) << c.what << " player " << p;
      EXPECT_EQ(hit.Alpha, written ? 255 : 0) << c.what << " player " << p;
    }
  }
}

// Ten texts go into each ring and the tenth wraps round to entry 1, replacing the first. Entry 10
// exists but stays empty, and the index ends at 1, the entry written last.
TEST_F(ScreenTextPackets, TheRingsUseEntriesOneToNineOnly) {
  for (int k = 1; k <= 10; ++k) {
    HandleData(inbound("40", {"2", std::to_string(k)}));
    HandleData(inbound("40", {"-4", std::to_string(k)}));
  }
  const PlayerRec& two = Player[2];
  const PlayerRec& own = Player[1];
  EXPECT_EQ(two.HitText[1].Text, "10");
  EXPECT_EQ(own.NpcText[1].Text, "10");
  for (size_t k = 2; k <= 9; ++k) {
    EXPECT_EQ(two.HitText[k].Text, std::to_string(k));
    EXPECT_EQ(own.NpcText[k].Text, std::to_string(k));
  }
  EXPECT_EQ(two.HitText[10].Text, "");
  EXPECT_EQ(own.NpcText[10].Text, "");
  EXPECT_EQ(two.HitTextIndex, 1);
  EXPECT_EQ(own.NpcTextIndex, 1);
  // A hit text leaves the entry's NPC slot alone.
  EXPECT_EQ(two.HitText[1].Npc, 0);
}

// The share of health decides, not the text: 15 of 100 gives no flash and 14 of 100 does. With
// small numbers, 1 of 6 is about 16.7 percent and gives none, while 1 of 7 is about 14.3 percent
// and does. A maximum of 0 gives no flash.
TEST_F(ScreenTextPackets, TheHurtFlashStartsBelowFifteenPercentForTheLocalPlayerOnly) {
  struct Case {
    int player, hp, maxHp;
    const char* text;
    int flash;
  } cases[] = {
      {1, 15, 100, "5", 0}, {1, 14, 100, "5", 100}, {1, 14, 100, "Unik!", 100}, {1, 0, 0, "5", 0},
      {2, 1, 100, "5", 0},  {1, 1, 6, "+3", 0},     {1, 1, 7, "+3", 100},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or a flash from the case before would pass for a new one.
    HurtFlashAlpha = 0;
    Player[static_cast<size_t>(c.player)].HP = c.hp;
    Player[static_cast<size_t>(c.player)].MaxHP = c.maxHp;
    AddPlayerHitText(c.player, c.text);
    EXPECT_EQ(HurtFlashAlpha, c.flash) << c.player << " " << c.hp << "/" << c.maxHp;
  }
  // A flash already fading is set back to full by the next text.
  HurtFlashAlpha = 30;
  AddPlayerHitText(1, "1");
  EXPECT_EQ(HurtFlashAlpha, 100);
}

}  // namespace
