// Names, the information panel, the cast bar and the stall sign.
#include "game/player_names.h"

#include "game/world_drawing.h"
#include "world_fixture.h"

namespace {

using worldtest::argb;

class PlayerNames : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    // The second player stands two tiles to the right of the local one, near enough to be in view.
    place(2, "Ty", 52, 50);
    game::placeCamera();
  }
  std::vector<std::string> drawnTexts() const {
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(t.text);
    return out;
  }
};

TEST_F(PlayerNames, NameColoursFollowColourRankAndClass) {
  struct Case {
    // The fields are tried from left to right: a name colour beats the status flag, the flag beats
    // the access rank, and the class matters for ranks 0 and 1. So {0, 1, 4, 0} is grey although
    // rank 4 has a colour of its own.
    int nameColor, status, access, klass;
    uint32_t colour;
  } cases[] = {
      {5, 1, 3, 0, argb(255, 128, 0, 0)},  // colour 5: palette 4, before everything else
      {16, 0, 0, 0, argb(255, 255, 255, 255)}, {0, 1, 4, 0, argb(255, 100, 100, 100)},
      {0, 0, 0, 4, argb(255, 255, 255, 255)},  {0, 0, 0, 5, argb(255, 255, 50, 50)},
      {0, 0, 1, 3, argb(255, 200, 255, 200)},  {0, 0, 1, 5, argb(255, 200, 50, 0)},
      {0, 0, 2, 0, argb(255, 0, 128, 128)},    {0, 0, 3, 0, argb(255, 0, 0, 128)},
      {0, 0, 4, 0, argb(255, 255, 0, 255)},    {0, 0, 5, 0, argb(255, 100, 100, 255)},  // pulse 1
      {0, 0, 9, 0, argb(255, 255, 255, 0)},
  };
  for (const Case& c : cases) {
    PlayerRec& p = Player[2];
    p.NameColor = c.nameColor;
    p.StatusFlag = static_cast<uint8_t>(c.status);
    p.Access = static_cast<uint8_t>(c.access);
    p.Class = c.klass;
    // The colour is optional, so this has to hold before the next line reads it.
    ASSERT_TRUE(PlayerNameColour(2).has_value());
    EXPECT_EQ(static_cast<uint32_t>(*PlayerNameColour(2)), c.colour) << c.nameColor << "/" << c.access;
  }
  // The palette has 16 colours, chosen by NameColor - 1. 17 is the first number past it and gives
  // no colour at all, not a default one.
  Player[2].NameColor = 17;
  EXPECT_FALSE(PlayerNameColour(2).has_value());
}

TEST_F(PlayerNames, TheAccessFivePulseRunsByTensEveryFiftyMilliseconds) {
  std::vector<int32_t> pulse;
  for (int i = 0; i < 17; ++i) {
    // 51 ms is just past the 50 ms step, so each call moves the pulse once: from 1 to 11, up to
    // 151 on the fifteenth call, then back to 1 on the sixteenth.
    clock.advance(51);
    DrawPlayerName(2);
    pulse.push_back(NamePulse);
  }
  EXPECT_EQ(pulse.front(), 11);
  EXPECT_EQ(pulse[14], 151);
  EXPECT_EQ(pulse[15], 1);
  // Calls within the same 50 ms leave it.
  DrawPlayerName(2);
  EXPECT_EQ(NamePulse, pulse.back());
}

TEST_F(PlayerNames, OnlyOtherPlayersUnderTheMouseGetThePanel) {
  Player[2].Hovered = true;
  Player[2].Level = 7;
  Player[2].Guild = "Kruki";
  Player[2].GuildAccess = 1;
  Player[2].PvpBlock = 1;
  DrawPlayerName(2);
  DrawPlayerInfo(2);
  ASSERT_EQ(on(37).size(), 1u);
  EXPECT_EQ(on(155).size(), 1u);
  const auto t = drawnTexts();
  ASSERT_EQ(t.size(), 15u);  // three lines, each after four black copies
  // Each line's coloured text follows its four black copies, so the readable ones are at 4, 9 and
  // 14.
  EXPECT_EQ(t[4], "Ty");
  EXPECT_EQ(t[9], "Kruki");
  EXPECT_EQ(t[14], "Poziom: 7");
  // The panel's name line sits at the tile's centre less 20, 48 above the tile.
  const int sx = 52 * 32 + 16 - ViewLeft * 32 - ViewOffsetX, sy = 50 * 32 - 48 - ViewTop * 32 - ViewOffsetY;
  EXPECT_EQ(texts[4].left, sx - 20);
  // sy is already 48 above the tile, so the name line starts 48 + 48 - 1 = 95 pixels above the
  // tile's top.
  EXPECT_EQ(texts[4].top, sy - 48 + 1);

  clear();
  Player[1].Hovered = true;
  DrawPlayerName(1);
  DrawPlayerInfo(1);
  EXPECT_TRUE(texts.empty());
  EXPECT_TRUE(quads.empty());

  // A name colour beyond the palette: no panel, neither its plate nor any of its lines.
  clear();
  Player[2].NameColor = 17;
  DrawPlayerName(2);
  DrawPlayerInfo(2);
  EXPECT_TRUE(on(37).empty());
  EXPECT_TRUE(on(155).empty());
  EXPECT_EQ(drawnTexts(), std::vector<std::string>{});
}

TEST_F(PlayerNames, ConcealedPlayersAreNamedForStaffOnly) {
  Player[2].Hovered = true;
  Player[2].Hidden = 1;
  DrawPlayerName(2);
  DrawPlayerInfo(2);
  EXPECT_TRUE(texts.empty());
  // What counts is the rank of the local player who is looking, and rank 1 is enough.
  Player[1].Access = 1;
  DrawPlayerName(2);
  DrawPlayerInfo(2);
  EXPECT_FALSE(texts.empty());
}

TEST_F(PlayerNames, TheCastBarShowsTheShareDoneAndTheLabelRisesAndFades) {
  Player[1].CastTime = 2000;
  Player[1].CastElapsed = 1000;
  Player[1].CastBarTime = 1500;
  Player[1].CastBarFade = 0;
  Player[1].CastText = "Ogien!";
  DrawPlayerName(1);
  const auto bar = on(0);
  ASSERT_EQ(bar.size(), 3u);
  EXPECT_EQ(bar[0].w, 34);
  // Half of the cast is done, 1000 of 2000 ms, so the fill is 16 of 32 pixels; the frame behind it
  // is 34, one more on each side.
  EXPECT_EQ(bar[2].w, 16);
  EXPECT_EQ(static_cast<uint32_t>(bar[2].argb), argb(255, 200, 0, 255));
  EXPECT_EQ(bar[2].y, OwnScreenY + 32);
  ASSERT_EQ(texts.size(), 2u);
  // The fade is raised before the label is drawn, so the first frame already has alpha 15 and not
  // 0.
  EXPECT_EQ(static_cast<uint32_t>(texts[1].colour) >> 24, 15u);

  int32_t peak = 0;
  // The rise from 15 to 225 and the way back to 0 both fit into these 29 draws, each 51 ms after
  // the last. CastBarTime has then run out too, and the label is gone.
  for (int i = 1; i < 30; ++i) {
    clock.advance(51);
    DrawPlayerName(1);
    peak = std::max(peak, Player[1].CastBarFade);
  }
  EXPECT_EQ(peak, 225);
  EXPECT_EQ(Player[1].CastBarFade, 0);
  EXPECT_EQ(Player[1].CastBarTime, 0);
  clear();
  DrawPlayerName(1);
  EXPECT_TRUE(texts.empty());

  // NameColor above 16 hides the local player's bar and label too.
  Player[1].CastBarTime = 1500;
  Player[1].NameColor = 17;
  clear();
  DrawPlayerName(1);
  // The cast is still half done here, so the bar is missing because of the name colour and not for
  // want of progress.
  EXPECT_TRUE(quads.empty());
  EXPECT_TRUE(texts.empty());
}

TEST_F(PlayerNames, StaffOnTheMapSparkleOncePerSecond) {
  Player[2].Access = 2;
  place(3, "On", 53, 50);
  Player[3].Access = 3;
  // Player 3 has a higher rank but is concealed, and the count of 1 below shows that no sparkle is
  // started for them.
  Player[3].Hidden = 1;
  const auto active = [] {
    int n = 0;
    for (const AnimationRec& a : Animation) n += a.Active;
    return n;
  };
  clock.advance(1001);
  DrawPlayerName(2);
  EXPECT_EQ(active(), 1);
  // The target of a player's animation is the slot itself, positive, while an NPC's is negative.
  EXPECT_EQ(Animation[1].Target, 2);
  clock.advance(100);
  DrawPlayerName(2);
  EXPECT_EQ(active(), 1);
  clock.advance(1000);
  DrawPlayerName(2);
  // 1100 ms have passed since the first sparkle, so a second one starts while the first is still
  // active.
  EXPECT_EQ(active(), 2);
}

TEST_F(PlayerNames, AnOpenStallShowsItsSignAndName) {
  Player[2].StallSign = true;
  Player[2].StallSignText = "Miecze";
  DrawStallSign(2);
  const auto sign = on(103);
  ASSERT_EQ(sign.size(), 3u);
  const float x = 52 * 32.0f - ViewLeft * 32 - ViewOffsetX;
  // The middle piece comes first, then the right and the left one, each a tile of 32 pixels away.
  EXPECT_EQ(sign[0].x, x);
  EXPECT_EQ(sign[1].x, x + 32);
  EXPECT_EQ(sign[2].x, x - 32);
  EXPECT_EQ(drawnTexts(), (std::vector<std::string>{"Miecze", "Miecze"}));
  EXPECT_EQ(texts[1].format, 17);
  clear();
  // The text stays set, so the flag alone decides whether the sign is shown.
  Player[2].StallSign = false;
  DrawStallSign(2);
  EXPECT_TRUE(quads.empty());
}

}  // namespace
