// The trade window as the recording renderer sees it: the offer boxes by the
// trade's state, the line texts, the selection bar and the "Wymiana" button.
#include "gui/trade_window.h"

#include <algorithm>

#include "core/modTypes.h"
#include "game/world_fixture.h"  // tests/game
#include "gui/screen_position.h"
#include "support/gui_state.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using worldtest::argb;

class TradeWindowDrawing : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
    Item[3].Name = "Miecz";
    Item[4].Name = "Tarcza";
    gui::beginTrade("Ola");
  }
  void draw() {
    clear();
    DrawTradeWindow();
  }
  // The untextured rectangles at a corner of the window.
  std::vector<DrawnQuad> rectsAt(int32_t dx, int32_t dy) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : quads)
      if (!q.textured && q.x == static_cast<float>(GuiX + dx) && q.y == static_cast<float>(GuiY + dy)) out.push_back(q);
    return out;
  }
  // The white texts at a place of the window (a text's recorded top is one below its place).
  std::vector<std::string> whiteAt(int32_t dx, int32_t dy) const {
    std::vector<std::string> out;
    for (const DrawnText& t : texts)
      if (t.left == GuiX + dx && t.top - 1 == GuiY + dy && static_cast<uint32_t>(t.colour) == argb(255, 255, 255, 255))
        out.push_back(t.text);
    return out;
  }
};

TEST_F(TradeWindowDrawing, OfferBoxesFollowTheTradesState) {
  const struct {
    uint8_t state;
    size_t boxes;
    uint32_t colour;
  } rows[] = {{0, 1, argb(100, 0, 0, 0)}, {1, 1, argb(100, 0, 100, 0)}, {2, 0, 0}};
  for (const auto& r : rows) {
    gui::testing::tradeWindow().TradeState = r.state;
    draw();
    for (int32_t dx : {30, 235}) {
      const auto boxes = rectsAt(dx, 313);
      ASSERT_EQ(boxes.size(), r.boxes) << int(r.state) << " " << dx;
      if (r.boxes) {
        EXPECT_EQ(static_cast<uint32_t>(boxes[0].argb), r.colour) << int(r.state);
        EXPECT_EQ(std::pair(boxes[0].w, boxes[0].h), std::pair(200, 150));
      }
    }
  }
}

TEST_F(TradeWindowDrawing, LinesShowTheAmountAboveOneAndTheSelectionBar) {
  gui::testing::tradeWindow().TradeOffer[1] = {5, 3, 1, 0, 0, 0, 0};
  gui::testing::tradeWindow().TradeOffer[8] = {6, 4, 5, 0, 0, 0, 0};
  gui::testing::tradeWindow().PartnerOffer[2] = {9, 4, 12, 0, 0, 0, 0};
  gui::testing::tradeWindow().SelectedOwnOffer = 8;
  draw();
  EXPECT_EQ(whiteAt(40, 315), std::vector<std::string>{"Miecz"});
  EXPECT_EQ(whiteAt(40, 420), std::vector<std::string>{"Tarcza (5)"});
  EXPECT_EQ(whiteAt(245, 330), std::vector<std::string>{"Tarcza (12)"});
  EXPECT_EQ(whiteAt(250, 292), std::vector<std::string>{"Ola"});
  const auto bar = rectsAt(30, 421);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(static_cast<uint32_t>(bar[0].argb), argb(100, 0, 50, 200));
  // Nothing at all once the trade is over.
  gui::testing::tradeWindow().TradeWindow = false;
  draw();
  EXPECT_TRUE(quads.empty());
  EXPECT_TRUE(texts.empty());
}

TEST_F(TradeWindowDrawing, WymianaIsDimmedWhileTheConfirmationStands) {
  for (const bool confirmed : {false, true}) {
    gui::testing::tradeWindow().TradeSwapSent = confirmed;
    draw();
    // The button face of "Wymiana" at (170, 470): drawn 2 lower on the window sheet.
    const auto it = std::find_if(quads.begin(), quads.end(), [&](const DrawnQuad& q) {
      return q.slot == 37 && q.x == static_cast<float>(GuiX + 170) && q.y == static_cast<float>(GuiY + 472);
    });
    ASSERT_NE(it, quads.end()) << confirmed;
    const uint32_t shade = confirmed ? 100 : 255;
    EXPECT_EQ(static_cast<uint32_t>(it->argb),
              argb(255, static_cast<int>(shade), static_cast<int>(shade), static_cast<int>(shade)))
        << confirmed;
  }
}

}  // namespace
