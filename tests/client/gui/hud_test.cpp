// The HUD as the recording renderer sees it: the chat log's lines and colours,
// the chat line's tabs, the bars at their lengths, the action bar's slide,
// the notifications, the frame counter and the fade overlay.
#include "gui/hud.h"

#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/ui_flags.h"
#include "game/world_fixture.h"  // tests/game
#include "gui/aim_panel.h"
#include "gui/chat_panel.h"
#include "gui/face.h"
#include "gui/frame_counter.h"
#include "gui/notifications.h"
#include "gui/screen_position.h"
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using worldtest::argb;

class Hud : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
    gui::testing::aimPanel().AimPanelY = 310;
    gui::testing::chatPanel().ChatChannelNormal = true;
  }
  // The texts drawn with their left edge at x.
  std::vector<DrawnText> textsAt(int32_t left) const {
    std::vector<DrawnText> out;
    for (const DrawnText& t : texts)
      if (t.left == left) out.push_back(t);
    return out;
  }
  bool drewText(const std::string& text) const {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
  }
  // The plain rectangle drawn at (x, y) of height h, if any.
  const DrawnQuad* rectAt(float x, float y, int h) const {
    for (const DrawnQuad& q : quads)
      if (q.slot == 0 && q.x == x && q.y == y && q.h == h) return &q;
    return nullptr;
  }
  void draw() {
    clear();
    DrawHud();
  }
};

TEST_F(Hud, LogLinesStandFromTheBottomAndTheShortPanelShowsTwo) {
  draw();
  EXPECT_TRUE(textsAt(123).empty()) << "an empty log draws no lines";
  AddText("pierwsza", 10, true);
  draw();
  // A text's rectangle starts one pixel below the point it is drawn at.
  ASSERT_EQ(textsAt(123).size(), 1u);
  EXPECT_EQ(textsAt(123)[0].top - 1, GuiY + 585);
  EXPECT_EQ(textsAt(124)[0].top - 1, GuiY + 586);  // the shadow, black, one pixel right and down
  EXPECT_EQ(static_cast<uint32_t>(textsAt(124)[0].colour), argb(255, 0, 0, 0));
  for (int i = 2; i <= 9; ++i) AddText("linia " + std::to_string(i), 10, true);
  struct Row {
    int32_t expanded;
    std::vector<int32_t> tops;
  } rows[] = {{0, {GuiY + 585, GuiY + 570}},
              {1, {GuiY + 585, GuiY + 570, GuiY + 555, GuiY + 540, GuiY + 525, GuiY + 510, GuiY + 495}}};
  for (const Row& r : rows) {
    gui::testing::chatPanel().ChatPanelExpanded = r.expanded;
    draw();
    std::vector<int32_t> tops;
    for (const DrawnText& t : textsAt(123)) tops.push_back(t.top - 1);
    EXPECT_EQ(tops, r.tops) << r.expanded;
    EXPECT_EQ(textsAt(123)[0].text, "linia 9");
  }
}

TEST_F(Hud, ALineOfColourZeroTakesTheColourOfTheLineBelowAndIsInvisibleAtTheBottom) {
  gui::testing::chatPanel().ChatPanelExpanded = 1;
  AddText("szara", 7, true);
  AddText("bez koloru", 0, true);
  AddText("czerwona", 12, true);
  AddText("na dole", 0, true);
  draw();
  std::vector<uint32_t> colours;
  for (const DrawnText& t : textsAt(123)) colours.push_back(static_cast<uint32_t>(t.colour));
  EXPECT_EQ(colours, (std::vector<uint32_t>{0, argb(255, 255, 0, 0), argb(255, 255, 0, 0), argb(255, 200, 200, 200)}));
}

TEST_F(Hud, TheScrollStaysWithinTheLog) {
  gui::testing::chatPanel().ChatPanelExpanded = 1;
  for (int i = 1; i <= ChatLogLines; ++i) AddText("linia " + std::to_string(i), 15, true);
  struct Row {
    int32_t scroll, kept;
    std::string bottom;
  } rows[] = {
      {5, 0, "linia 256"},  // a positive scroll goes back to 0 first
      {-3, -3, "linia 253"},
      {-249, -249, "linia 7"},     // the oldest seven lines
      {-100000, -249, "linia 7"},  // no further than the log goes
  };
  for (const Row& r : rows) {
    gui::testing::chatPanel().ChatScroll = r.scroll;
    draw();
    EXPECT_EQ(ChatScroll, r.kept) << r.scroll;
    ASSERT_EQ(textsAt(123).size(), 7u) << r.scroll;
    EXPECT_EQ(textsAt(123)[0].text, r.bottom) << r.scroll;
  }
}

TEST_F(Hud, BarsAreEmptyAtZeroHalfAtHalfFullAtTheMaximumAndStartAgainAboveIt) {
  const int32_t me = LocalPlayerIndex;
  Player[1].MaxHP = 100;
  SetPlayerHP(me, 80);
  struct Row {
    const char* what;
    int32_t shown, maximum, length, shownAfter;
  } rows[] = {
      {"empty", 0, 100, 0, 0},        {"half, rounded half to even", 50, 100, 76, 50},
      {"full", 100, 100, 153, 100},   {"above a lowered maximum: from nearly empty", 150, 100, 2, 1},
      {"no maximum yet", 0, 0, 0, 0}, {"a maximum below 0", 0, -5, 0, 1},
  };
  for (const Row& r : rows) {
    Player[1].MaxHP = r.maximum;
    gui::testing::hud().ShownHP = r.shown;
    draw();
    const DrawnQuad* bar = rectAt(65, 39, 7);
    ASSERT_NE(bar, nullptr) << r.what;
    EXPECT_EQ(bar->w, r.length) << r.what;
    EXPECT_EQ(static_cast<uint32_t>(bar->argb), argb(220, 180, 0, 0)) << r.what;
    EXPECT_EQ(ShownHP, r.shownAfter) << r.what;
    // The numbers are the real values at once.
    EXPECT_TRUE(drewText("80 / " + std::to_string(r.maximum))) << r.what;
  }
  // Experience measures against the next level, which the stats packet sends.
  gui::testing::hud().ExpToNextLevel = 200;
  gui::testing::hud().ShownExp = 100;
  HudExp = 150;
  draw();
  EXPECT_EQ(rectAt(65, 69, 7)->w, 76);
  EXPECT_TRUE(drewText("150 / 200"));
}

TEST_F(Hud, ThePortraitIsAWhiteSquareThenTheFaceAndTheStatusFrameOverBoth) {
  draw();
  int square = -1, frame = -1;
  std::vector<int> face;
  for (int i = 0; i < static_cast<int>(quads.size()); ++i) {
    const DrawnQuad& q = quads[static_cast<size_t>(i)];
    if (!q.textured && q.x == 15 && q.y == 28 && q.w == 48 && q.h == 48 &&
        static_cast<uint32_t>(q.argb) == argb(255, 255, 255, 255))
      square = i;
    if (q.textured && q.slot == FaceSheetSlot && q.x == 15 && q.y == 28 && q.w == 48 && q.h == 48) face.push_back(i);
    if (q.textured && q.slot == 37 && q.x == 0 && q.y == 10 && q.w == 276 && q.h == 82) frame = i;
  }
  ASSERT_EQ(face.size(), 7u) << "the face's seven layers";
  EXPECT_NE(square, -1);
  EXPECT_LT(square, face.front());
  EXPECT_LT(face.back(), frame);
}

TEST_F(Hud, TheChatLineShowsItsTabsTheWhisperFieldOnlyForPrivateAndTheClockOnlyWhileClosed) {
  static const std::string nameLabel = "Nazwa gracza:";
  gui::testing::hud().ClockText = "7:01:00 AM";
  gui::testing::chatPanel().ChatPanelExpanded = 1;
  draw();
  EXPECT_TRUE(drewText("7:01:00 AM"));
  EXPECT_FALSE(drewText("Globalny"));

  ChatLineOpen = 1;
  gui::testing::chatPanel().ChatPanelExpanded = 0;
  gui::testing::chatPanel().MyText = "hej";
  draw();
  EXPECT_EQ(ChatPanelExpanded, 1);
  EXPECT_FALSE(drewText("7:01:00 AM"));
  EXPECT_TRUE(drewText("hej"));
  EXPECT_FALSE(drewText("Gildii")) << "no guild, no guild tab";
  EXPECT_FALSE(drewText(nameLabel));
  EXPECT_NE(rectAt(GuiX + 8, GuiY + 450, 15), nullptr) << "the normal tab's mark";

  SetPlayerGuild(1, "Smoki");
  struct Row {
    const char* channel;
    bool normal, guild, global, whisper, edit, nameField;
  } rows[] = {
      {"normal", true, false, false, false, false, false},          {"guild", false, true, false, false, false, false},
      {"global", false, false, true, false, false, false},          {"private", false, false, false, true, false, true},
      {"editing the name", false, false, false, false, true, true},
  };
  for (const Row& r : rows) {
    gui::testing::chatPanel().ChatChannelNormal = r.normal;
    gui::testing::chatPanel().ChatModeGuild = r.guild;
    gui::testing::chatPanel().ChatModeGlobal = r.global;
    gui::testing::chatPanel().ChatModePrivate = r.whisper;
    gui::testing::chatPanel().WhisperNameEdit = r.edit;
    gui::testing::chatPanel().WhisperName = "Ola";
    draw();
    EXPECT_TRUE(drewText("Gildii")) << r.channel;
    EXPECT_EQ(drewText(nameLabel), r.nameField) << r.channel;
    EXPECT_EQ(drewText("Ola"), r.nameField) << r.channel;
    const DrawnQuad* field = rectAt(GuiX + 223, GuiY + 450, 15);
    EXPECT_EQ(field != nullptr, r.nameField) << r.channel;
  }
}

TEST_F(Hud, TheOptionsLabelIsYellowOnlyUnderThePointer) {
  for (const bool hover : {false, true}) {
    gui::testing::hud().HoverOptionsButton = hover;
    draw();
    const std::vector<DrawnText> label = textsAt(GuiX + 630);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(static_cast<uint32_t>(label[0].colour), hover ? argb(255, 255, 250, 0) : argb(255, 255, 255, 255));
  }
}

TEST_F(Hud, TheAimingPanelAndTheEmoticonWindowSlideOneStepPerDraw) {
  draw();
  EXPECT_EQ(AimPanelY, 317);
  for (int i = 0; i < 10; ++i) draw();
  EXPECT_EQ(AimPanelY, 345);  // rises while at most 340
  gui::testing::chatPanel().ChatPanelExpanded = 1;
  for (int i = 0; i < 30; ++i) draw();
  EXPECT_EQ(AimPanelY, 219);  // falls while at least 220

  gui::testing::hud().EmoticonWindow = true;
  draw();
  EXPECT_EQ(EmoticonSlide, 30);
  const DrawnQuad* background = rectAt(GuiX + 504, GuiY + 502, 100);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->w, 2);
  EXPECT_EQ(static_cast<uint32_t>(background->argb) >> 24, 12u);
  for (int i = 0; i < 20; ++i) draw();
  EXPECT_EQ(EmoticonSlide, 360);
  gui::testing::hud().EmoticonWindow = false;
  for (int i = 0; i < 20; ++i) draw();
  EXPECT_EQ(EmoticonSlide, 0);
}

TEST_F(Hud, TheActionBarSlidesInForAnotherPlayerOnlyAndBackFromWhereItIs) {
  gui::testing::hud().ActionBarOffset = 40;
  const auto heights = [this](int frames) {
    std::vector<int32_t> out;
    for (int i = 0; i < frames; ++i) {
      draw();
      out.push_back(ActionBarOffset);
    }
    return out;
  };
  for (const int32_t target : {0, 3, -1}) {  // nothing, an NPC, oneself
    MyTarget = target;
    EXPECT_EQ(heights(3), (std::vector<int32_t>{40, 40, 40})) << target;
    EXPECT_FALSE(drewText("Handel")) << target;
  }
  MyTarget = -2;
  EXPECT_EQ(heights(3), (std::vector<int32_t>{45, 50, 55}));
  EXPECT_TRUE(drewText("Handel"));
  EXPECT_TRUE(drewText(platform::cp("Drużyna")));
  MyTarget = 0;
  EXPECT_EQ(heights(3), (std::vector<int32_t>{50, 45, 40}));
  EXPECT_FALSE(drewText("Handel")) << "never drawn at 40";
  MyTarget = -2;
  EXPECT_EQ(heights(8), (std::vector<int32_t>{45, 50, 55, 60, 65, 70, 70, 70}));
  gui::testing::hud().ActionBarHover = 2;
  draw();
  for (const DrawnText& t : texts)
    if (t.left == ActionBarX + 75) EXPECT_EQ(static_cast<uint32_t>(t.colour), argb(255, 200, 200, 255));
}

TEST_F(Hud, NotificationsDrawTheirBoxIconAndTextByColourType) {
  AddNotification("zielony", 0, 1);
  AddNotification("bez tekstu", 0, 4);
  clear();
  DrawNotifications();
  const std::vector<DrawnQuad> boxes = on(37);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].y, 110) << "the first box top, before it slides into place";
  EXPECT_EQ(boxes[1].y, 174);
  EXPECT_TRUE(drewText("zielony"));
  EXPECT_FALSE(drewText("bez tekstu"));
  for (const DrawnText& t : texts)
    if (t.left == 50) EXPECT_EQ(static_cast<uint32_t>(t.colour), argb(255, 0, 255, 0));
}

TEST_F(Hud, ANotificationShowsItsItemIconAtItsAlphaAndAnUnknownItemNone) {
  MaxItems = 10;
  core::createLimitTables();
  Item[3].Pic = 8;  // column 2, row 1 of the icon sheet
  AddNotification("z przedmiotem", 3, 1);
  AddNotification("bez przedmiotu", 42, 1);
  Notification[1].Alpha = 120;
  clear();
  DrawNotifications();
  const std::vector<DrawnQuad> icons = on(291);
  ASSERT_EQ(icons.size(), 1u) << "item 42 lies outside the item table";
  EXPECT_EQ(icons[0].x, Notification[1].X + 18);
  EXPECT_EQ(icons[0].y, 64 + 10 + 49);
  EXPECT_EQ(icons[0].srcX, 64);
  EXPECT_EQ(icons[0].srcY, 32);
  EXPECT_EQ(static_cast<uint32_t>(icons[0].argb) >> 24, 120u);
}

TEST_F(Hud, TheFrameCounterShowsTheFramesOfTheLastFullSecondLessTheOneThatClosedIt) {
  clock.set(10000);
  UpdateFps();
  EXPECT_EQ(FrameRate, 0) << "the first frame closes a window at once";
  for (int i = 1; i <= 9; ++i) {
    clock.advance(100);
    UpdateFps();
  }
  EXPECT_EQ(FrameRate, 0);
  clock.advance(100);
  UpdateFps();
  EXPECT_EQ(FrameRate, 9);
}

TEST_F(Hud, TheFadeOverlayDarkensSixteenFramesFromItsStartAndThenNothing) {
  gui::testing::frameCounter().FadeAlpha = 130;
  std::vector<int> alphas;
  for (int frame = 0; frame < 24; ++frame) {
    clear();
    DrawFadeOverlay();
    if (frame == 5) gui::testing::frameCounter().FadeAlpha = 130;  // a new activation restarts it
    for (const DrawnQuad& q : quads) alphas.push_back(static_cast<int>(static_cast<uint32_t>(q.argb) >> 24));
  }
  std::vector<int> expected{122, 114, 106, 98, 90, 82};
  for (int a = 122; a > 0; a -= 8) expected.push_back(a);  // 122 down to 2: sixteen frames
  EXPECT_EQ(alphas, expected);
  EXPECT_EQ(FadeAlpha, 0);
  clear();
  gui::testing::frameCounter().FadeAlpha = 0;
  DrawFadeOverlay();
  EXPECT_TRUE(quads.empty());
  EXPECT_EQ(FadeAlpha, 0);
}

}  // namespace
