// The slot icon, the slot bar and the skill window as the recording renderer
// sees them.
#include "gui/slot_bar.h"

#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "core/world_state.h"
#include "dispatch/dispatch_fixture.h"  // tests/dispatch
#include "dispatch/modHandleData.h"
#include "game/world_fixture.h"  // tests/game
#include "gui/screen_position.h"
#include "gui/skill_window.h"
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using worldtest::argb;

// Checks the drawing of skill and item icons in the slot bar, the active effects, the event
// banner, the dragged icon and the skill window. The fixture lays the slots out from a fixed GUI
// origin; a test then fills SkillBar, SkillList, ActiveEffect or the bag, draws, and compares the
// recorded quads and texts exactly, draw order included where whole lists are compared. Positive
// ids are skills and negative ids point at bag slots, so -4 means slot 4. A test that draws more
// than once calls clear() in between, so that it looks at the latest draw alone.
constexpr int32_t Icons = 155;
constexpr int32_t ItemIcons = 291;

// Fixture with a known origin, so expected positions can be written as offsets from GuiX and GuiY.
// Its helpers reduce the recorded drawing to what the tests compare.
class SlotBar : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    // The origin has to be in place before LayoutSkillSlots, which receives GuiX and GuiY as
    // arguments; a later change would not move slots already laid out from the old values.
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
    InitSkillTable();
    LayoutSkillSlots(GuiX, GuiY);
  }
  // Source corner and colour of each quad on the icon sheet.
  std::vector<std::tuple<float, float, float, float, uint32_t>> iconQuads() const {
    // Keeps the order in which quads were drawn, so a comparison with a list also proves that the
    // frame lies under the icon and any shade on top.
    std::vector<std::tuple<float, float, float, float, uint32_t>> out;
    for (const DrawnQuad& q : on(Icons)) out.emplace_back(q.x, q.y, q.srcX, q.srcY, static_cast<uint32_t>(q.argb));
    return out;
  }
  // Matches the whole text, and returns each outline or shadow copy as an entry of its own. That
  // is why one visible label gives two or three results.
  std::vector<DrawnText> textsOf(const std::string& t) const {
    std::vector<DrawnText> out;
    for (const DrawnText& d : texts)
      if (d.text == t) out.push_back(d);
    return out;
  }
};

// A slot icon is built from a frame, cut from (0, 32) and coloured by the tint, and then the
// skill's own picture. Tint 0 stops after the frame. Tints 7, 9 and 255 give a fully transparent
// frame, but its quad is still recorded and the picture still follows.
TEST_F(SlotBar, TheFrameTakesTheTintAndTheIconFollowsUnlessTheTintIsZero) {
  const SkillDefRec& fire = SkillDef(46);  // icon at (0, 160)
  ASSERT_EQ(std::tuple(fire.IconX, fire.IconY), std::tuple(0, 160));
  const struct {
    uint8_t tint;
    uint32_t frame;
    bool icon;
  } rows[] = {
      {0, argb(150, 0, 0, 0), false},      {1, argb(255, 255, 255, 255), true}, {2, argb(255, 100, 150, 255), true},
      {3, argb(255, 255, 110, 110), true}, {4, argb(255, 100, 255, 255), true}, {5, argb(255, 180, 255, 255), true},
      {6, argb(255, 255, 200, 150), true}, {7, argb(0, 0, 0, 0), true},         {8, argb(255, 190, 0, 0), true},
      {9, argb(0, 0, 0, 0), true},         {255, argb(0, 0, 0, 0), true}};
  for (const auto& r : rows) {
    clear();
    DrawSlotIcon(40, 50, 46, r.tint, 200, true, 0);
    auto expected = std::vector<std::tuple<float, float, float, float, uint32_t>>{{40, 50, 0, 32, r.frame}};
    // The alpha argument of 200 reaches only the picture; the frame keeps the alpha that its tint
    // prescribes.
    if (r.icon) expected.emplace_back(40, 50, 0, 160, argb(200, 255, 255, 255));
    EXPECT_EQ(iconQuads(), expected) << int(r.tint);
    EXPECT_TRUE(texts.empty());
  }
}

TEST_F(SlotBar, CooldownShadeAndCount) {
  // With 500 still to run, a third quad covers the icon: the frame's source again, in black at
  // alpha 150.
  SkillDef(46).CooldownEnd = 100500;  // the clock stands at 100 000
  DrawSlotIcon(40, 50, 46, 1, 255, false, 0);
  ASSERT_EQ(iconQuads().size(), 3u);
  EXPECT_EQ(iconQuads()[2], std::tuple(40.0f, 50.0f, 0.0f, 32.0f, argb(150, 0, 0, 0)));
  clear();
  DrawSlotIcon(40, 50, 46, 1, 255, true, 0);  // a dragged skill is never shaded
  EXPECT_EQ(iconQuads().size(), 2u);
  clear();
  // The end is exclusive: at exactly 100500 the skill is ready, leaving just frame and picture.
  // The last argument, 7, is the count to print, and 0 prints none.
  clock.set(100500);
  DrawSlotIcon(40, 50, 46, 1, 255, false, 7);
  EXPECT_EQ(iconQuads().size(), 2u) << "the cooldown is over at its end";
  std::vector<std::tuple<int32_t, int32_t, uint32_t>> count;
  // The count is drawn three times, black at one pixel up-left and down-right, then white in the
  // middle at (40 + 23, 50 + 17) = (63, 67). The recorded top is one larger than the position
  // meant, hence the subtraction here and in later tests.
  for (const DrawnText& t : textsOf("7")) count.emplace_back(t.left, t.top - 1, static_cast<uint32_t>(t.colour));
  EXPECT_EQ(count,
            (std::vector<std::tuple<int32_t, int32_t, uint32_t>>{
                {62, 66, argb(255, 0, 0, 0)}, {64, 68, argb(255, 0, 0, 0)}, {63, 67, argb(255, 255, 255, 255)}}));
}

// Numbers outside the table must not be looked up at all. The scratch entry gets a cooldown far in
// the future, so that using it by mistake would add a shade, and a count of 4 is passed to show
// that it is dropped as well.
TEST_F(SlotBar, ANumberOutsideTheSkillTableDrawsTheFrameOnly) {
  SkillDef(101).CooldownEnd = 900000;  // the scratch entry
  for (int32_t skill : {101, -49, 5000, -70000}) {
    clear();
    DrawSlotIcon(10, 20, skill, 3, 255, false, 4);
    EXPECT_EQ(
        iconQuads(),
        (std::vector<std::tuple<float, float, float, float, uint32_t>>{{10, 20, 0, 32, argb(255, 255, 110, 110)}}))
        << skill;
    EXPECT_TRUE(texts.empty()) << skill;
  }
}

// The result counts positive ids among the nine drawn slots, so only slot 2 counts here. Slots are
// 60 apart starting at GuiX + 55, which puts slot 2 at GuiX + 115. Its Kind serves as the frame's
// tint, and HoverAlpha becomes the alpha of a third, white quad.
TEST_F(SlotBar, TheSkillBarCountsItsSkillsAndHighlightsTheHoveredOne) {
  SkillBar[2].Id = 46;
  SkillBar[2].Kind = 2;
  SkillBar[2].HoverAlpha = 150;
  SkillBar[5].Id = -3;   // an item shortcut is not a skill
  SkillBar[10].Id = 46;  // past the drawn nine
  EXPECT_EQ(DrawSkillBar(), 1);
  const float x = GuiX + 115, y = GuiY + 621;
  EXPECT_EQ(iconQuads(),
            (std::vector<std::tuple<float, float, float, float, uint32_t>>{{x, y, 0, 32, argb(255, 100, 150, 255)},
                                                                           {x, y, 0, 160, argb(255, 255, 255, 255)},
                                                                           {x, y, 0, 96, argb(150, 255, 255, 255)}}));
}

// The pulse needs two things at once: at least one learned skill in SkillList and no skill on the
// bar. The three draws go through nothing learned, learned but not placed, and placed.
TEST_F(SlotBar, TheButtonPulsesRedWhileLearnedSkillsAreNotOnTheBar) {
  gui::testing::slotBar().HintBlinkAlpha = 90;
  const float bx = GuiX + 575, by = GuiY + 622;
  // The alpha is part of the comparison, so a pulse drawn with anything but the 90 set above would
  // count as absent.
  const auto pulse = std::tuple(bx, by, 0.0f, 64.0f, argb(90, 255, 0, 0));
  const auto has = [&](const auto& q) {
    const auto all = iconQuads();
    return std::find(all.begin(), all.end(), q) != all.end();
  };
  DrawSlotBar();
  EXPECT_EQ(iconQuads().at(0), std::tuple(bx, by, 0.0f, 65.0f, argb(255, 255, 255, 255)));
  EXPECT_FALSE(has(pulse)) << "no skill learned";
  SkillList[1].Id = 46;
  clear();
  DrawSlotBar();
  EXPECT_TRUE(has(pulse));
  SkillBar[1].Id = 46;
  clear();
  DrawSlotBar();
  EXPECT_FALSE(has(pulse)) << "a skill is on the bar";
}

TEST_F(SlotBar, ItemShortcutsShowTheirIconDarkenedWhileHoveredAndTheirAmount) {
  Item[1].Pic = 1;
  Item[2].Pic = 2;
  // The bag slot comes second and the item or amount third. Slot 4 holds twelve of item 2, slot 5
  // holds item 1, slot 6 a single item 2, and slot 7 is left empty.
  SetPlayerInvItemNum(1, 4, 2);
  SetPlayerInvItemValue(1, 4, 12);
  SetPlayerInvItemNum(1, 5, 1);  // item 1 never shows its amount
  SetPlayerInvItemValue(1, 5, 500);
  SetPlayerInvItemNum(1, 6, 2);
  SetPlayerInvItemValue(1, 6, 1);
  SkillBar[1].Id = -4;
  SkillBar[1].HoverAlpha = 150;
  SkillBar[2].Id = -5;
  SkillBar[3].Id = -6;
  SkillBar[4].Id = -7;  // an empty bag slot
  DrawSlotBar();
  std::vector<std::tuple<float, uint32_t>> icons;
  for (const DrawnQuad& q : on(ItemIcons)) icons.emplace_back(q.x, static_cast<uint32_t>(q.argb));
  const float x1 = GuiX + 55, x2 = GuiX + 115, x3 = GuiX + 175;
  // Every filled shortcut gives two quads, the icon and a black copy whose alpha is HoverAlpha.
  // The copy is recorded even at alpha 0, so three filled slots make six quads, and the empty bag
  // slot adds none.
  EXPECT_EQ(icons, (std::vector<std::tuple<float, uint32_t>>{{x1, argb(255, 255, 255, 255)},
                                                             {x1, argb(150, 0, 0, 0)},
                                                             {x2, argb(255, 255, 255, 255)},
                                                             {x2, argb(0, 0, 0, 0)},
                                                             {x3, argb(255, 255, 255, 255)},
                                                             {x3, argb(0, 0, 0, 0)}}));
  const auto amount = textsOf("12");
  // The amount is drawn as two copies, and the second one is measured. A single item shows no
  // number, which is why "1" must not appear.
  ASSERT_EQ(amount.size(), 2u);
  EXPECT_EQ(std::tuple(amount[1].left, amount[1].top - 1, amount[1].format, amount[1].right - amount[1].left),
            std::tuple(int32_t(x1) + 4, GuiY + 621 + 20, 2, 32));
  EXPECT_TRUE(textsOf("500").empty());
  EXPECT_TRUE(textsOf("1").empty());
}

// Place n sits at 978 - 32 * (n - 1), counted from the right: place 5 is at 978 - 128 = 850 and
// place 20 at 978 - 608 = 370. Unused places stay as gaps instead of closing up. During an event
// the row moves down by 16, the height of the banner's strip.
TEST_F(SlotBar, EffectsKeepTheirPlacesAndMoveDownDuringAnEvent) {
  ActiveEffect[1].EffectId = 64;
  ActiveEffect[5].EffectId = 60;
  ActiveEffect[5].Level = 3;
  ActiveEffect[20].EffectId = 61;
  ActiveEffect[7].EffectId = 500;  // not in the skill table: the frame only
  for (uint8_t event : {0, 2}) {
    CurrentEvent = event;
    clear();
    DrawSlotBar();
    const float y = event ? 16 : 0;
    std::vector<std::tuple<float, float, float, float, uint32_t>> frames;
    // The row's height tells effects apart from the other icons on this sheet, such as the button
    // at GuiY + 622.
    for (const auto& q : iconQuads())
      if (std::get<1>(q) == y) frames.push_back(q);
    EXPECT_EQ(frames, (std::vector<std::tuple<float, float, float, float, uint32_t>>{
                          {978, y, 0, 32, argb(255, 255, 110, 110)},
                          {978, y, 128, 224, argb(255, 255, 255, 255)},
                          {850, y, 0, 32, argb(255, 255, 110, 110)},
                          {850, y, 0, 224, argb(255, 255, 255, 255)},
                          {786, y, 0, 32, argb(255, 255, 110, 110)},
                          {370, y, 0, 32, argb(255, 255, 110, 110)},
                          {370, y, 32, 224, argb(255, 255, 255, 255)}}))
        << int(event);
    ASSERT_EQ(textsOf("3").size(), 3u);
    EXPECT_EQ(textsOf("3")[2].left, 850 + 23);
  }
}

// The bonus line sits 15 pixels lower while an event runs, at GuiY - 40 instead of GuiY - 55. A
// null banner in a row means that neither strip nor banner text is looked for.
TEST_F(SlotBar, TheCityWarLineAndTheEventBanner) {
  const std::string line = platform::cp("Zwycięskie miasto +10% Dośw.");
  gui::testing::slotBar().CityWarBonus = true;
  const struct {
    uint8_t event;
    int32_t lineY;
    const char* banner;
  } rows[] = {{0, GuiY - 55, nullptr},
              {1, GuiY - 40, "Wydarzenie: Podwójne doświadczenie!"},
              {4, GuiY - 40, "Wydarzenie: Atak Demonów Chaosu!"},
              {5, GuiY - 40, "Wydarzenie: Turniej na Arenie!"},
              {6, GuiY - 40, ""}};
  for (const auto& r : rows) {
    CurrentEvent = r.event;
    clear();
    DrawSlotBar();
    const auto drawn = textsOf(line);
    ASSERT_EQ(drawn.size(), 2u) << int(r.event);
    EXPECT_EQ(std::tuple(drawn[0].left, drawn[0].top - 1, drawn[0].bold, static_cast<uint32_t>(drawn[1].colour)),
              std::tuple(GuiX + 785, r.lineY, true, argb(255, 255, 255, 255)));
    EXPECT_NEAR(drawn[0].size, 5, 0.5);
    const bool strip = std::any_of(quads.begin(), quads.end(), [](const DrawnQuad& q) {
      return q.slot == 0 && q.x == 770 && q.y == 0 && q.w == 260 && q.h == 16 &&
             static_cast<uint32_t>(q.argb) == argb(130, 0, 0, 0);
    });
    EXPECT_EQ(strip, r.banner != nullptr) << int(r.event);
    if (!r.banner) continue;
    // The banner is found by its left edge, 780, rather than by its words, so a wrong text fails
    // the comparison instead of just not being found.
    const auto banner = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.left == 780; });
    ASSERT_NE(banner, texts.end());
    EXPECT_EQ(std::tuple(banner->text, banner->format, banner->right - banner->left),
              std::tuple(platform::cp(r.banner), 1, 220));
  }
  // The loop ends with an event still set, so both the bonus and the event are put back before
  // checking that the line is gone.
  gui::testing::slotBar().CityWarBonus = false;
  CurrentEvent = 0;
  clear();
  DrawSlotBar();
  EXPECT_TRUE(textsOf(line).empty());
}

// Goes through the packet instead of setting CurrentEvent, tying the number sent by the server to
// the banner. Event 0 takes it away again.
TEST_F(SlotBar, TheServersEventShowsItsBanner) {
  HandleData(dispatchtest::inbound("event", {"3"}));
  DrawSlotBar();
  EXPECT_FALSE(textsOf(platform::cp("Wydarzenie: Więcej złota!")).empty());
  HandleData(dispatchtest::inbound("event", {"0"}));
  clear();
  DrawSlotBar();
  EXPECT_TRUE(texts.empty());
}

TEST_F(SlotBar, TheDraggedSkillOrItemIsCentredOnThePointer) {
  // The pointer's position is kept in the dragged entry itself, and half of the 32 pixel icon is
  // taken off: 300 - 16 = 284 and 200 - 16 = 184. The running cooldown must add no shade while
  // dragging.
  SkillDef(46).DragX = 300;
  SkillDef(46).DragY = 200;
  SkillDef(46).CooldownEnd = 900000;
  gui::testing::slotBar().DragId = 46;
  DrawDraggedIcon();
  EXPECT_EQ(iconQuads(),
            (std::vector<std::tuple<float, float, float, float, uint32_t>>{
                {284, 184, 0, 32, argb(255, 255, 255, 255)}, {284, 184, 0, 160, argb(255, 255, 255, 255)}}));
  Item[2].Pic = 2;
  SetPlayerInvItemNum(1, 7, 2);
  // An item drag uses the entry of its negative id, here -7 for bag slot 7, and gives 100 - 16 =
  // 84 and 120 - 16 = 104.
  SkillDef(-7).DragX = 100;
  SkillDef(-7).DragY = 120;
  gui::testing::slotBar().DragId = -7;
  clear();
  DrawDraggedIcon();
  ASSERT_EQ(on(ItemIcons).size(), 1u);
  EXPECT_EQ(std::tuple(on(ItemIcons)[0].x, on(ItemIcons)[0].y), std::tuple(84.0f, 104.0f));
  // DragId still names slot 7, but the slot is now empty, so nothing may be drawn.
  SetPlayerInvItemNum(1, 7, 0);
  clear();
  DrawDraggedIcon();
  EXPECT_TRUE(quads.empty());
}

class SkillWindowDraw : public SlotBar {};

// Entries fill rows of six, 34 pixels apart both ways, starting at (24, 50) in the panel. The last
// frame is therefore at 24 + 5 * 34 = 194 and 50 + 5 * 34 = 220. Entry 38 has 37 before it, six
// full rows and one more, which gives x = 24 + 34 = 58 and y = 50 + 6 * 34 = 254.
TEST_F(SkillWindowDraw, ThirtySixFramesAndTheLearnedSkillsAtTheirPlaces) {
  DrawCraftSlots();
  EXPECT_TRUE(quads.empty()) << "closed";
  gui::testing::skillWindow().SkillWindow = true;
  ASSERT_TRUE(AddSkillSlot(46, 1, 0));
  ASSERT_TRUE(AddSkillSlot(60, 38, 4));  // a row without frames still shows its skill
  SkillList[2].Id = 0;
  clear();
  DrawCraftSlots();
  EXPECT_EQ(std::tuple(PanelX, PanelY), std::tuple(GuiX + 210, GuiY + 250));
  const DrawnQuad bg = on(37).at(0);
  EXPECT_EQ(std::tuple(bg.x, bg.y, bg.w, bg.h, bg.srcX, bg.srcY),
            std::tuple(float(PanelX - 15), float(PanelY - 10), 285, 310, 382.0f, 0.0f));
  std::vector<std::tuple<float, float>> frames;
  // Frames are recognised by the colour of tint 0. Entry 38 must not add one, or the count would
  // be 37.
  for (const auto& q : iconQuads())
    if (std::get<4>(q) == argb(150, 0, 0, 0)) frames.emplace_back(std::get<0>(q), std::get<1>(q));
  ASSERT_EQ(frames.size(), 36u);
  EXPECT_EQ(frames.front(), std::tuple(float(PanelX + 24), float(PanelY + 50)));
  EXPECT_EQ(frames.back(), std::tuple(float(PanelX + 194), float(PanelY + 220)));
  const auto icons = iconQuads();
  const auto drew = [&](float x, float y, float sx, float sy) {
    return std::any_of(icons.begin(), icons.end(), [&](const auto& q) {
      return std::get<0>(q) == x && std::get<1>(q) == y && std::get<2>(q) == sx && std::get<3>(q) == sy;
    });
  };
  EXPECT_TRUE(drew(PanelX + 24, PanelY + 50, 0, 160));
  // Entry 38: column 2 of row 6.
  EXPECT_TRUE(drew(PanelX + 58, PanelY + 254, 0, 224));
  ASSERT_EQ(textsOf("4").size(), 3u) << "its label";
}

}  // namespace
