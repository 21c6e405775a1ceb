// The description box of an item as the recording renderer sees it.
#include "gui/item_tooltip.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/modTypes.h"
#include "game/world_fixture.h"  // tests/game
#include "platform/codepage.h"

namespace {

using render::DrawnQuad;
using render::DrawnText;
using worldtest::argb;

// Draws item tooltips into a recording renderer and compares the recorded quads and texts with
// exact places, colours and strings. SetUp fills item 4 as a weapon, which the tests then draw as
// it is or alter first. The draw helper empties the recording and makes one tooltip, so what at
// and darkPanels read afterwards belongs to that call alone. The places given to at count from the
// box's corner at anchor (0, 0), so a test that moves the anchor has to work out its own
// coordinates.
class Tooltip : public worldtest::World {
 protected:
  static constexpr int32_t X0 = 281, Y0 = 175;  // the box at anchor (0, 0)
  void SetUp() override {
    World::SetUp();
    ItemRec& r = Item[4];
    r.Type = 1;
    // Data1 comes back as the durability in the description, Data2 as the attack before the
    // upgrade.
    r.Data1 = 50;
    r.Data2 = 20;
    r.Name = "Miecz";
    r.Weight = 2;
    r.LevelReq = 7;
    r.Price = 40;
    r.Pic = 3;
  }
  // The rarity stays 0, so the upgrade alone scales the attack. The first attribute is filled and
  // the second empty in every call.
  void draw(int32_t n, int32_t upgrade = 0, int32_t amount = 0, const std::string& desc = "", int32_t premium = 0,
            int32_t gold = 0, int32_t ax = 0, int32_t ay = 0) {
    clear();
    DrawItemTooltip(n, "Miecz", upgrade, 0, amount, platform::cp("5 Siły"), "", desc, ax, ay, premium, gold);
  }
  // The coloured texts (not the shadows) at a point of the box.
  std::vector<DrawnText> at(int32_t x, int32_t y) const {
    std::vector<DrawnText> out;
    // The recorded top lies one pixel below the y that was asked for, hence the + 1. Shadows are
    // told from texts only by their opaque black, so a text drawn in that colour would be left out
    // too. More than one match is possible, and they keep their drawing order.
    for (const DrawnText& t : texts)
      if (t.left == X0 + x && t.top == Y0 + y + 1 && static_cast<uint32_t>(t.colour) != argb(255, 0, 0, 0))
        out.push_back(t);
    return out;
  }
  // Counts the untextured quads in black at alpha 100, which tells whether the description has its
  // panel: three with it, two without.
  size_t darkPanels() const {
    return static_cast<size_t>(std::count_if(quads.begin(), quads.end(), [](const DrawnQuad& q) {
      return !q.textured && static_cast<uint32_t>(q.argb) == argb(100, 0, 0, 0);
    }));
  }
};

TEST_F(Tooltip, NothingAtAllForAnItemOutsideTheTable) {
  for (int32_t n : {0, -1, 11}) {
    draw(n);
    EXPECT_TRUE(quads.empty()) << n;
    EXPECT_TRUE(texts.empty()) << n;
  }
  // Item 4 is still filled in the table, so only the lowered limit can keep the tooltip away.
  MaxItems = 3;  // item 4 lies past the server's limit
  draw(4);
  EXPECT_TRUE(quads.empty());
}

TEST_F(Tooltip, TheBoxStandsAtItsAnchorsOffsetWithTheIconAndPanels) {
  // The anchor is added to the box's corner: 281 + 166 = 447 and 175 - 30 = 145. The negative y
  // shows that the box may also move up.
  draw(4, 0, 0, "", 0, 0, 166, -30);
  ASSERT_FALSE(quads.empty());
  const DrawnQuad& bg = quads.front();
  EXPECT_EQ(std::tuple(bg.slot, bg.x, bg.y, bg.w, bg.h, bg.srcX, bg.srcY, bg.srcW, bg.srcH),
            std::tuple(37, 447.0f, 145.0f, 180, 350, 1.0f, 1.0f, 180.0f, 350.0f));
  EXPECT_EQ(static_cast<uint32_t>(bg.argb), argb(255, 255, 255, 255));
  // The icon is the last quad drawn, so it lies over the box and its panels. Picture 3 is in
  // column 3 of the sheet, which gives the source x 3 * 32 = 96.
  const DrawnQuad& icon = quads.back();
  EXPECT_EQ(std::tuple(icon.x, icon.y, icon.srcX), std::tuple(447.0f + 79, 145.0f + 298, 96.0f));
  EXPECT_EQ(darkPanels(), 3u);  // the weight line makes a description
  // The first text at the box's corner plus (23, 15), its shadow one pixel off.
  ASSERT_GE(texts.size(), 2u);
  // The shadow is recorded before its text, so that the text covers it.
  EXPECT_EQ(std::tuple(texts[0].left, texts[0].top - 1), std::tuple(447 + 24, 145 + 16));
  EXPECT_EQ(std::tuple(texts[1].left, texts[1].top - 1), std::tuple(447 + 23, 145 + 15));
  EXPECT_EQ(std::tuple(texts[1].face, texts[1].format, texts[1].right - texts[1].left), std::tuple("Georgia", 17, 140));
}

TEST_F(Tooltip, TheNameCarriesTheUpgradeLevelInALargerSize) {
  const struct {
    int32_t upgrade;
    const char* text;
    double size;
  } rows[] = {{0, "Miecz", 9}, {-2, "Miecz", 9}, {3, "Miecz +3", 11}};
  // A level of zero or less leaves the name bare and small; only a positive one adds the suffix
  // and the larger size.
  for (const auto& r : rows) {
    draw(4, r.upgrade);
    const auto name = at(23, 15);
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(std::tuple(name[0].text, static_cast<uint32_t>(name[0].colour)),
              std::tuple(std::string(r.text), argb(255, 255, 0, 0)));
    EXPECT_NEAR(name[0].size, r.size, 0.5) << r.upgrade;  // the size as the font reports it
  }
}

TEST_F(Tooltip, TheLinesOfAWeapon) {
  // Ten levels at five percent each turn the attack of 20 into 20 * 1.5 = 30. In the description
  // the given text follows the weight line, and the durability joins it with no break between,
  // since the text brings none of its own.
  draw(4, 10, 3, "Ostry.");
  const struct {
    int32_t x, y;
    const char* text;
    uint32_t colour;
  } rows[] = {
      {23, 55, "Ilość: 3", argb(255, 255, 255, 255)},
      {23, 70, "Atak: 30", argb(255, 255, 255, 0)},
      {23, 90, "Wymagania:", argb(255, 255, 255, 255)},
      {23, 110, "Poziom: 7", argb(255, 200, 255, 255)},
      {23, 135, "Dodatkowe atrybuty:", argb(255, 255, 255, 255)},
      {23, 160, "5 Siły", argb(255, 0, 255, 0)},
      {23, 177, "", argb(255, 255, 255, 0)},
      {23, 200, "Opis przedmiotu:", argb(255, 255, 255, 255)},
      {23, 220, "Waga: ciężki\r\nOstry.Wytrzymałość: 50\r\n", argb(255, 255, 255, 255)},
      {23, 330, "Wartość: 40 zł.", argb(255, 200, 255, 255)},
  };
  for (const auto& r : rows) {
    const auto found = at(r.x, r.y);
    // Exactly one match also rules out a second text drawn over the same place.
    ASSERT_EQ(found.size(), 1u) << r.text;
    EXPECT_EQ(found[0].text, platform::cp(r.text));
    EXPECT_EQ(static_cast<uint32_t>(found[0].colour), r.colour) << r.text;
  }
  const DrawnText desc = at(23, 220)[0];
  EXPECT_EQ(std::tuple(desc.bold, desc.bottom - desc.top), std::tuple(false, 69));
  EXPECT_NEAR(desc.size, 7, 0.5);
  // "Wymagania:" casts its shadow two pixels to the right.
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const DrawnText& t) {
    return t.text == "Wymagania:" && t.left == X0 + 25 && static_cast<uint32_t>(t.colour) == argb(255, 0, 0, 0);
  }));
}

TEST_F(Tooltip, BothAttributeShadowsGoBeforeBothAttributes) {
  draw(4);
  std::vector<std::pair<int32_t, bool>> order;  // top, shadow
  // The range takes in both attributes, at 160 and 177, and their shadows one pixel lower. The
  // empty second attribute is recorded as well, so four entries are expected.
  for (const DrawnText& t : texts)
    if (t.top - 1 >= Y0 + 160 && t.top - 1 <= Y0 + 178)
      order.emplace_back(t.top - 1 - Y0, static_cast<uint32_t>(t.colour) == argb(255, 0, 0, 0));
  EXPECT_EQ(order, (std::vector<std::pair<int32_t, bool>>{{161, true}, {178, true}, {160, false}, {177, false}}));
}

TEST_F(Tooltip, NoAmountLineForNothingHeldAndNoDurabilityAtOne) {
  for (int32_t amount : {0, -4}) {
    draw(4, 0, amount);
    EXPECT_TRUE(at(23, 55).empty()) << amount;
  }
  Item[4].Data1 = 1;
  draw(4);
  EXPECT_EQ(at(23, 220)[0].text, platform::cp("Waga: ciężki\r\n"));
  Item[3] = Item[4];
  // Back to 50, so that the missing line comes from the item's number and not from a durability of
  // 1.
  Item[3].Data1 = 50;
  draw(3);  // the arrows never show their durability
  EXPECT_EQ(at(23, 220)[0].text, platform::cp("Waga: ciężki\r\n"));
}

TEST_F(Tooltip, AnUnknownWeightAndNoTextLeaveTheDescriptionOut) {
  // Weight 5 has no word and type 15 shows no durability. With no text given either, the
  // description is empty, and its heading and panel go with it.
  Item[4].Weight = 5;
  Item[4].Type = 15;
  draw(4);
  EXPECT_EQ(darkPanels(), 2u);
  EXPECT_FALSE(hasText("Opis przedmiotu:"));
  EXPECT_TRUE(at(23, 220).empty());
  EXPECT_TRUE(hasText("Dodatkowe atrybuty:"));  // its heading stays with both attributes empty
}

TEST_F(Tooltip, ThePriceLinesShareOnePlace) {
  const struct {
    int32_t premium, gold;
    std::vector<std::string> lines;
  } rows[] = {
      {0, 0, {"Wartość: 40 zł."}},
      {120, 0, {"Cena: 120 AM."}},
      {0, 15, {"Cena: 15 zł."}},
      {120, 15, {"Cena: 120 AM.", "Cena: 15 zł."}},  // the gold line last
      {-5, 0, {}},
      {0, -5, {}},
  };
  // The item's own worth appears only when both prices are zero; a negative price suppresses it
  // without giving a line itself. With both prices positive the two lines are drawn at the same
  // point, so their order decides which lies on top.
  for (const auto& r : rows) {
    draw(4, 0, 0, "", r.premium, r.gold);
    std::vector<std::string> lines;
    for (const DrawnText& t : at(23, 330)) lines.push_back(t.text);
    std::vector<std::string> expected;
    for (const std::string& l : r.lines) expected.push_back(platform::cp(l));
    EXPECT_EQ(lines, expected) << r.premium << " " << r.gold;
  }
}

}  // namespace
