/*
 * Checks XP_ProgressBar by drawing it off screen and reading single pixels back from its surface.
 * makeBar sets up a bar, a table of StyleCase rows lists what each style must paint, and the later
 * tests cover gradients, colour arithmetic, stored values, captions, saved settings and the
 * drawing buffer. Expected shades come from the control's own LightenColor and BlendColors, whose
 * results are checked against worked numbers in a separate test. Caption tests look for ink of a
 * given colour instead of glyph shapes, so they do not depend on the font.
 */
#include "updater/XP_ProgressBar.h"

#include <gtest/gtest.h>

#include <QFont>
#include <functional>
#include <memory>
#include <vector>

using platform::ColorRef;
using platform::pixelAt;
using platform::rgb;

namespace {

// Three different channel values, so a mix-up of red, green and blue changes the result.
constexpr ColorRef kColour = rgb(40, 120, 200);
constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kBlack = 0x000000;

// Lifts each channel into the range floor to 255. For kColour, L(140) is 140 + 40 * 115 / 255 =
// 158 for red, and 194 and 230 for green and blue.
ColorRef L(int floor) { return XP_ProgressBar::LightenColor(kColour, floor); }
// weight is the share of kColour out of 255; the rest is black, so a smaller weight gives a darker
// shade.
ColorRef Blend(int weight) { return XP_ProgressBar::BlendColors(kColour, kBlack, weight); }

std::unique_ptr<XP_ProgressBar> makeBar(int style, int w, int h, int percent, int orientation = 0) {
  auto bar = std::make_unique<XP_ProgressBar>(QSize(w, h));
  bar->setColor(kColour);
  bar->setOrientation(orientation);
  bar->setScrolling(style);
  // Passed on as a plain value, which equals the percentage only while the bar's range is 0 to
  // 100.
  bar->setValue(percent);
  return bar;
}

// notWhite: the pixel is painted, whatever shade the band gives it there.
struct Probe {
  // Counted from the top left corner of the surface, starting at 0.
  int x, y;
  ColorRef expected;
  bool notWhite = false;
};

// The 0 for the expected colour is a filler; the test does not look at it when notWhite is set.
Probe painted(int x, int y) { return {x, y, 0, true}; }

struct StyleCase {
  const char* name;
  int style, w, h, percent, orientation;
  std::vector<Probe> probes;
};

constexpr ColorRef kSilver = 0xC0C0C0;

// GoogleTest finds this through the namespace of StyleCase, so it must stay beside the struct;
// otherwise a failing case would be printed as raw bytes.
void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

// Pixels taken from the drawing rules; captions stay off so no glyph is read.
const std::vector<StyleCase>& styleCases() {
  // Each row gives name, style, width, height, percent, orientation and probes. Probes are set in
  // pairs on both sides of an edge where possible: flat_half is 100 wide at 50 per cent, so column
  // 49 is the last one filled and column 50 must be white. The table is built on the first call
  // and shared afterwards.
  static const std::vector<StyleCase> cases = {
      // 0 per cent still shows an 8-pixel stub, x = 4 to 11; style 0 has a gap at 10 and 11.
      {"segmented_empty_stub",
       0,
       361,
       17,
       0,
       0,
       {painted(4, 10), painted(9, 10), {10, 10, kWhite}, {11, 10, kWhite}, {12, 10, kWhite}, {10, 3, kWhite}}},
      {"continuous_empty_stub", 1, 361, 17, 0, 0, {painted(4, 10), painted(11, 10), {12, 10, kWhite}}},
      // Rows 3 to 6 keep the upper band, rows 7 to 13 show the lower one.
      {"continuous_bands_on_a_low_bar",
       1,
       361,
       17,
       50,
       0,
       {{20, 3, L(150)}, {20, 7, kColour}, {20, 13, L(150)}, {20, 14, kWhite}}},
      // Full: the body runs up to column 358, the frame's inner line is at 359.
      {"segmented_full_reaches_frame",
       0,
       361,
       17,
       100,
       0,
       {{358, 13, L(150)}, {359, 10, 0xEFEFEF}, {354, 10, kWhite}, {355, 10, kWhite}, painted(353, 10)}},
      {"continuous_full_reaches_frame", 1, 361, 17, 100, 0, {{358, 13, L(150)}, painted(354, 10), {359, 10, 0xEFEFEF}}},
      {"xp_frame_corners",
       1,
       361,
       17,
       50,
       0,
       {{0, 0, kWhite},
        {1, 1, 0x777777},
        {359, 1, 0x686868},
        {0, 16, kWhite},
        {358, 16, 0x7D7E7F},
        {100, 0, 0x686868},
        {100, 1, 0xBEBEBE},
        {100, 15, 0xEFEFEF}}},
      // Searching at 50 per cent: blocks at 162, 174 and 186, ten columns each, paler to darker.
      {"searching_blocks_at_half",
       2,
       361,
       17,
       50,
       0,
       {{161, 8, kWhite},
        {162, 8, L(220)},
        {171, 8, L(200)},
        {172, 8, kWhite},
        {174, 8, L(180)},
        {186, 8, L(140)},
        {195, 8, L(120)},
        {196, 8, kWhite},
        {162, 3, L(220)},
        {162, 14, L(220)}}},
      {"searching_blocks_gone_when_empty", 2, 361, 17, 0, 0, {{4, 8, kWhite}, {12, 8, kWhite}}},
      {"searching_blocks_gone_when_full", 2, 361, 17, 100, 0, {{350, 8, kWhite}, {358, 8, kWhite}}},
      // Vertical searching: fill top 50, blocks stack downwards 12 rows apart across the bar.
      {"searching_vertical_blocks",
       2,
       17,
       100,
       50,
       1,
       {{3, 50, L(220)}, {14, 59, L(200)}, {8, 60, kWhite}, {8, 62, L(180)}, {8, 74, L(140)}, {8, 49, kWhite}}},
      {"continuous_vertical_half",
       1,
       17,
       100,
       50,
       1,
       {{8, 49, kWhite}, painted(8, 50), painted(8, 95), {4, 50, L(150)}}},
      {"flat_half", 3, 100, 17, 50, 0, {{0, 0, L(100)}, {1, 1, L(180)}, {49, 15, L(180)}, {50, 5, kWhite}}},
      // Etched: 0 per cent is one column at x = 2, rows 2 to H - 4.
      {"etched_empty_single_column",
       4,
       361,
       17,
       0,
       0,
       {{2, 2, L(140)}, {2, 13, L(140)}, {2, 14, kWhite}, {3, 5, kWhite}}},
      {"etched_below_zero_draws_no_fill", 4, 361, 17, -1, 0, {{2, 5, kWhite}, {3, 5, kWhite}}},
      {"etched_full_to_w_minus_2",
       4,
       361,
       17,
       100,
       0,
       {{2, 5, L(140)},
        {358, 5, L(200)},
        {359, 13, L(200)},
        {359, 14, platform::sysColor(platform::ColorBtnShadow)},
        {0, 0, platform::sysColor(platform::ColorBtnShadow)},
        {1, 1, platform::sysColor(platform::ColorBtnHighlight)}}},
      {"etched_out_of_range_draws_full", 4, 361, 17, 250, 0, {{359, 5, L(200)}}},
      {"shaded_full", 5, 101, 17, 100, 0, {{0, 0, L(10)}, {50, 3, L(250)}, {50, 14, kColour}, {100, 5, L(25)}}},
      {"dark_full",
       6,
       105,
       17,
       100,
       0,
       {{0, 0, Blend(200)}, {2, 5, kBlack}, {102, 5, XP_ProgressBar::LightenColor(Blend(100), 10)}, {103, 5, kBlack}}},
      {"dark_empty_stays_black", 6, 105, 17, 0, 0, {{50, 5, kBlack}}},
      // Horizontal hatch lines fall on rows 3, 11, ... of the image.
      {"hatched_horizontal_full",
       7,
       101,
       17,
       100,
       0,
       {{10, 3, kColour},
        {10, 4, L(140)},
        {10, 11, kColour},
        {99, 4, L(140)},
        {100, 4, platform::sysColor(platform::Color3DDkShadow)},
        {0, 0, platform::sysColor(platform::Color3DLight)}}},
      {"hatched_half", 7, 101, 17, 50, 0, {{49, 4, L(140)}, {50, 4, kWhite}}},
      {"picture_without_image_draws_border_only",
       8,
       101,
       17,
       100,
       0,
       {{0, 0, platform::sysColor(platform::ColorBtnShadow)}, {50, 5, kWhite}}},
      {"glossy_empty_shows_track", 9, 104, 17, 0, 0, {{10, 2, 0xEFEFEF}, {10, 9, kSilver}, {10, 14, kSilver}}},
      {"glossy_full",
       9,
       104,
       17,
       100,
       0,
       {painted(50, 3), {50, 14, kColour}, {0, 0, kWhite}, {100, 14, kSilver}, {101, 14, kWhite}, {102, 14, 0xEFEFEF}}},
  };
  return cases;
}

class ProgressBarStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(ProgressBarStyles, DrawsTheExpectedPixels) {
  const StyleCase& c = GetParam();
  const auto bar = makeBar(c.style, c.w, c.h, c.percent, c.orientation);
  // A wrong pixel does not end the loop, so one run shows all deviating probes of a style.
  for (const Probe& p : c.probes) {
    const ColorRef got = pixelAt(bar->surface(), p.x, p.y);
    if (p.notWhite)
      EXPECT_NE(got, kWhite) << c.name << " at (" << p.x << ", " << p.y << ")";
    else
      EXPECT_EQ(got, p.expected) << c.name << " at (" << p.x << ", " << p.y << ")";
  }
}

// The row's name becomes part of the test name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Styles, ProgressBarStyles, ::testing::ValuesIn(styleCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(ProgressBarStyles, SameLookForEquivalentSettings) {
  struct Row {
    int styleA, orientationA, styleB, orientationB;
  } rows[] = {{12, 0, 1, 0}, {-3, 0, 1, 0}, {4, 1, 4, 0}, {9, 1, 9, 0}};
  for (const Row& r : rows) {
    for (int percent : {0, 37, 100}) {
      const auto a = makeBar(r.styleA, 200, 17, percent, r.orientationA);
      const auto b = makeBar(r.styleB, 200, 17, percent, r.orientationB);
      // Compares whole images, so a single differing pixel is enough to fail.
      EXPECT_EQ(a->surface(), b->surface()) << r.styleA << "/" << r.orientationA << " at " << percent;
    }
  }
}

TEST(ProgressBarStyles, PictureStyleTilesTheImageFromTheOrigin) {
  // Four different colours in a 2 by 2 tile, so the colour tells which column and row of the tile
  // was drawn.
  auto image = std::make_shared<QImage>(2, 2, QImage::Format_RGB32);
  image->setPixel(0, 0, platform::toQRgb(rgb(255, 0, 0)));
  image->setPixel(1, 0, platform::toQRgb(rgb(0, 255, 0)));
  image->setPixel(0, 1, platform::toQRgb(rgb(0, 0, 255)));
  image->setPixel(1, 1, platform::toQRgb(rgb(1, 2, 3)));
  const auto bar = makeBar(8, 101, 17, 50);
  // The surface is read straight after this call, so setting the image has to redraw the bar by
  // itself.
  bar->setImage(image);
  // Width nearest(101 * 50 / 101) = 50 from x = 2: columns 2 to 51.
  EXPECT_EQ(pixelAt(bar->surface(), 2, 2), rgb(255, 0, 0));
  EXPECT_EQ(pixelAt(bar->surface(), 3, 2), rgb(0, 255, 0));
  EXPECT_EQ(pixelAt(bar->surface(), 2, 3), rgb(0, 0, 255));
  // 51 and 3 are both odd, which selects tile pixel (1, 1). This is also the last filled column;
  // the next one must be white.
  EXPECT_EQ(pixelAt(bar->surface(), 51, 3), rgb(1, 2, 3));
  EXPECT_EQ(pixelAt(bar->surface(), 52, 3), kWhite);
  EXPECT_EQ(pixelAt(bar->surface(), 10, 15), platform::sysColor(platform::ColorBtnHighlight));
}

TEST(ProgressBarStyles, HatchedStyleFollowsEveryHatchPattern) {
  // Runs through all six hatch styles and checks the inside of the bar, leaving the border rows
  // and columns out.
  for (int style = 0; style <= 5; ++style) {
    const auto bar = makeBar(7, 101, 20, 100);
    bar->setBrushStyle(style);
    // The brush style was changed after the bar was drawn, so the drawing is asked for here before
    // pixels are read.
    bar->DrawProgressBar();
    for (int y = 2; y < 18; ++y)
      for (int x = 2; x < 100; ++x)
        ASSERT_EQ(pixelAt(bar->surface(), x, y), platform::hatchBit(style, x, y) ? kColour : L(140))
            << "style " << style << " at " << x << "," << y;
  }
  // No such hatch: no brush, no fill.
  const auto bar = makeBar(7, 101, 20, 100);
  bar->setBrushStyle(6);
  bar->DrawProgressBar();
  EXPECT_EQ(pixelAt(bar->surface(), 50, 10), kWhite);
}

TEST(ProgressBarGradient, RunsFromStartToEndColourInclusive) {
  XP_ProgressBar bar(QSize(10, 10));
  QImage dc(20, 20, QImage::Format_RGB32);
  dc.fill(Qt::white);
  ColorRef start = XP_ProgressBar::SystemHighlight, end = rgb(200, 100, 0);
  // Starts at column 2 with a length of 10 and paints 11 columns, 2 to 12, in rows 3 to 7. The
  // colours are passed as variables because the call writes the resolved values back. The target
  // is the test's own image, not the bar's surface.
  bar.DrawGradient(start, end, 2, 3, 10, 8, &dc, true);
  // The colours come back resolved.
  EXPECT_EQ(start, platform::sysColor(platform::ColorHighlight));
  EXPECT_EQ(end, rgb(200, 100, 0));
  EXPECT_EQ(pixelAt(dc, 2, 3), start);
  EXPECT_EQ(pixelAt(dc, 12, 7), end);
  EXPECT_EQ(pixelAt(dc, 12, 8), kWhite);  // b is the bottom, left out
  EXPECT_EQ(pixelAt(dc, 13, 5), kWhite);  // n + 1 columns
  // Zero length: one line in the start colour.
  ColorRef a = rgb(1, 2, 3), b = rgb(250, 250, 250);
  // With false the gradient runs downwards and the two sizes change roles: 5 is the right edge,
  // left out, and 0 is the length. That leaves row 15, columns 0 to 4.
  bar.DrawGradient(a, b, 0, 15, 5, 0, &dc, false);
  EXPECT_EQ(pixelAt(dc, 0, 15), rgb(1, 2, 3));
  EXPECT_EQ(pixelAt(dc, 4, 15), rgb(1, 2, 3));
  EXPECT_EQ(pixelAt(dc, 5, 15), kWhite);
  EXPECT_EQ(pixelAt(dc, 0, 16), kWhite);
}

TEST(ProgressBarColours, LightenAndBlendChannelByChannel) {
  EXPECT_EQ(XP_ProgressBar::LightenColor(0x000000, 140), rgb(140, 140, 140));
  // White cannot get lighter: 140 + 255 * 115 / 255 = 255.
  EXPECT_EQ(XP_ProgressBar::LightenColor(0xFFFFFF, 140), 0xFFFFFFu);
  // 100 + 40 * 155 / 255 = 124 (integer division), 100 + 200 * 155 / 255 = 221.
  EXPECT_EQ(XP_ProgressBar::LightenColor(rgb(40, 0, 200), 100), rgb(124, 100, 221));
  // Weight 128 against black: 100 * 128 / 255 = 50 and 10 * 128 / 255 = 5 after dropping the
  // fraction.
  EXPECT_EQ(XP_ProgressBar::BlendColors(rgb(255, 100, 10), kBlack, 128), rgb(128, 50, 5));
  // At weight 0 nothing of the first colour remains.
  EXPECT_EQ(XP_ProgressBar::BlendColors(rgb(0, 0, 0), kWhite, 0), kWhite);
  // The high bit marks a system colour and the low part is its index; a value without that bit
  // comes back unchanged.
  EXPECT_EQ(XP_ProgressBar::ResolveColor(0x8000000F), platform::sysColor(platform::ColorBtnFace));
  EXPECT_EQ(XP_ProgressBar::ResolveColor(0x123456), 0x123456u);
}

TEST(ProgressBarValue, StoresAWholePercentage) {
  struct Row {
    // stored is the whole percentage kept by the bar, readBack the value worked out from it again.
    // With a maximum of 200, value 3 is stored as 2 and reads back as 4. Halves go to the even
    // neighbour, -1 is kept as it is, values above the maximum become 100, and a maximum of 0
    // gives 0.
    int max, value, stored, readBack;
  } rows[] = {
      {100, 45, 45, 45}, {100, 150, 100, 100}, {100, -1, -1, -1}, {200, 50, 25, 50}, {200, 1, 0, 0},  // 0.5 -> 0
      {200, 3, 2, 4},                                                                                 // 1.5 -> 2
      {0, 7, 0, 0},
  };
  for (const Row& r : rows) {
    XP_ProgressBar bar(QSize(100, 17));
    // The maximum comes first, because setValue turns the value into a percentage of the range
    // then in force.
    bar.setMax(r.max);
    bar.setValue(r.value);
    EXPECT_EQ(bar.percentage(), r.stored) << r.max << "/" << r.value;
    EXPECT_EQ(bar.Value(), r.readBack) << r.max << "/" << r.value;
  }
}

TEST(ProgressBarValue, NonZeroMinimumMapsTheRangeOntoPercent) {
  XP_ProgressBar bar(QSize(100, 17));
  bar.setMin(50);
  bar.setMax(150);
  bar.setValue(75);
  // (75 - 50) * 100 / (150 - 50) = 25, and reading back gives 50 + 25 = 75.
  EXPECT_EQ(bar.percentage(), 25);
  EXPECT_EQ(bar.Value(), 75);
}

// Where the caption's dark pixels lie, whatever the font's glyphs look like.
struct Ink {
  int count = 0;
  // With no ink found, minX stays above maxX, so callers check count before they use the edges.
  int minX = 1 << 30, maxX = -1;
};

// Counts pixels of exactly this colour, so blended glyph edges are not included. toX itself is
// left out and is limited to the image width.
Ink inkOf(const QImage& image, ColorRef colour, int fromX = 0, int toX = 1 << 30) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = fromX; x < std::min(toX, image.width()); ++x)
      if (pixelAt(image, x, y) == colour) {
        ++ink.count;
        ink.minX = std::min(ink.minX, x);
        ink.maxX = std::max(ink.maxX, x);
      }
  return ink;
}

TEST(ProgressBarCaption, SavedMinusOnePercentShowsCentredOnFirstRedraw) {
  XP_ProgressBar bar(QSize(361, 17));
  platform::PropertyBag bag;
  bag.set("Scrolling", 4);
  bag.set("ShowText", true);
  // In this style -1 draws no fill, so the caption is the only thing expected in black.
  bag.set("Value", -1);
  bar.UserControl_ReadProperties(bag);
  EXPECT_EQ(bar.percentage(), -1);
  const auto box = bar.captionBox();
  const QSize size = platform::measureText(QFont(), "-1 %");
  EXPECT_EQ(box.right - box.left, size.width());
  // left + right is twice the centre, and 361 is twice the middle of the bar. A difference of 1 is
  // allowed because an odd remainder cannot be split evenly.
  EXPECT_LE(std::abs((box.left + box.right) - 361), 1);
  const Ink ink = inkOf(bar.surface(), kBlack);
  ASSERT_GT(ink.count, 0);
  EXPECT_GE(ink.minX, box.left);
  // The right edge lies just outside the box, hence less than, while the left edge belongs to it.
  EXPECT_LT(ink.maxX, box.right);
}

TEST(ProgressBarCaption, SearchingStyleHasItsOwnCaption) {
  const auto bar = makeBar(2, 361, 17, 50);
  bar->setShowText(true);
  const QSize size = platform::measureText(QFont(), "Searching..");
  // The width matches the fixed text and not "50 %", although the bar stands at 50.
  EXPECT_EQ(bar->captionBox().right - bar->captionBox().left, size.width());
}

TEST(ProgressBarCaption, TwoToneCaptionSplitsAtTheFillsEnd) {
  struct Row {
    int style;
    ColorRef overFill, overTrack;
  } rows[] = {{9, kWhite, kBlack}, {6, L(80), kSilver}};
  // In style 9 the caption is white over the fill and black over the track; in style 6 it is a
  // light shade of the bar colour, then silver.
  for (const Row& r : rows) {
    const auto bar = makeBar(r.style, 361, 17, 50);
    bar->setShowText(true);
    const auto box = bar->captionBox();
    // The caption has to begin left of the split, or there would be no highlighted part to find.
    ASSERT_LT(box.left, 180);
    // Left of nearest(361 * 50 / 100) = 180 the glyphs are highlighted, from there on they keep the first colour.
    const Ink left = inkOf(bar->surface(), r.overFill, 0, 180);
    const Ink leftFirst = inkOf(bar->surface(), r.overTrack, 0, 180);
    const Ink right = inkOf(bar->surface(), r.overTrack, 180);
    const Ink rightHigh = inkOf(bar->surface(), r.overFill, 180, 361);
    EXPECT_GT(left.count, 0) << r.style;
    EXPECT_EQ(leftFirst.count, 0) << r.style;
    EXPECT_GT(right.count, 0) << r.style;
    // Checked for style 6 only: the highlight of style 9 is white, which also occurs in the frame
    // on the right side.
    if (r.style == 6) {
      EXPECT_EQ(rightHigh.count, 0);
    }
  }
  // At 100 per cent the whole caption is highlighted.
  const auto full = makeBar(9, 361, 17, 100);
  full->setShowText(true);
  EXPECT_EQ(inkOf(full->surface(), kBlack).count, 0);
  // The range 20 to 340 keeps the white pixels at the ends of the frame out of the count.
  EXPECT_GT(inkOf(full->surface(), kWhite, 20, 340).count, 0);
}

TEST(ProgressBarSettings, DefaultsAreLeftOutAndReadBack) {
  XP_ProgressBar fresh(QSize(100, 17));
  EXPECT_EQ(fresh.brushStyle(), 0);  // a new control; saved settings default to 4
  platform::PropertyBag empty;
  // Reading an empty bag is not a no-op: it replaces the settings with the saved defaults, which
  // changes the brush style from 0 to 4.
  fresh.UserControl_ReadProperties(empty);
  EXPECT_EQ(fresh.brushStyle(), 4);
  EXPECT_EQ(fresh.Color(), platform::sysColor(platform::ColorHighlight));
  EXPECT_EQ(fresh.Max(), 100);

  XP_ProgressBar bar(QSize(100, 17));
  bar.setColor(kColour);
  bar.setScrolling(4);
  bar.setShowText(true);
  bar.setValue(-1);
  // Set on purpose to the saved default. A new bar has 0, which differs from that default, so the
  // name would otherwise not be left out.
  bar.setBrushStyle(4);
  platform::PropertyBag bag;
  bar.UserControl_WriteProperties(bag);
  EXPECT_FALSE(bag.contains("BrushStyle"));
  EXPECT_FALSE(bag.contains("Max"));
  EXPECT_FALSE(bag.contains("Orientation"));
  EXPECT_FALSE(bag.contains("Image"));
  // Written even though the test did not touch the font, unlike the settings left at their
  // defaults.
  EXPECT_TRUE(bag.contains("Font"));
  EXPECT_EQ(bag.ReadProperty("Value").toInt(), -1);

  XP_ProgressBar copy(QSize(100, 17));
  copy.UserControl_ReadProperties(bag);
  EXPECT_EQ(copy.Color(), kColour);
  EXPECT_EQ(copy.Scrolling(), 4);
  EXPECT_TRUE(copy.ShowText());
  EXPECT_EQ(copy.percentage(), -1);
  // Equal images show that settings absent from the bag are restored as well as the stored ones.
  EXPECT_EQ(copy.surface(), bar.surface());
}

TEST(ProgressBarSettings, SettersNotifyTheHostByName) {
  XP_ProgressBar bar(QSize(100, 17));
  std::vector<QString> names;
  QObject::connect(&bar, &XP_ProgressBar::PropertyChanged, [&](const QString& n) { names.push_back(n); });
  bar.setBrushStyle(2);
  // Repeats the value a new bar already has; the notification is expected all the same.
  bar.setMin(0);
  bar.setMax(50);
  bar.setOrientation(0);
  bar.setScrolling(1);
  bar.setShowText(false);
  bar.setImage(nullptr);
  bar.setColor(kColour);
  bar.setValue(3);
  // The names come in the order of the calls. Color and Value are missing because their setters
  // must not send this signal.
  const std::vector<QString> expected = {"BrushStyle", "Min", "Max", "Orientation", "Scrolling", "ShowText", "Image"};
  EXPECT_EQ(names, expected);
}

TEST(ProgressBarBuffer, GrowsButNeverShrinksAndIsSkippedAtZeroSize) {
  // A width of 0 leaves nothing to buffer, so hdc() must hand out the surface itself instead of a
  // separate image.
  XP_ProgressBar none(QSize(0, 17));
  EXPECT_FALSE(none.bufferInUse());
  EXPECT_EQ(none.hdc(), &none.surface());
  none.DrawProgressBar();  // draws nothing, breaks nothing

  XP_ProgressBar bar(QSize(100, 17));
  EXPECT_TRUE(bar.bufferInUse());
  EXPECT_NE(bar.hdc(), &bar.surface());
  EXPECT_EQ(bar.bufferSize(), QSize(100, 17));
  // Qt holds back resize events for hidden widgets, so the bar must be visible for resize to take
  // effect at once.
  bar.show();
  bar.resize(200, 20);
  EXPECT_EQ(bar.bufferSize(), QSize(200, 20));
  bar.resize(50, 10);
  // The buffer keeps its larger size after shrinking, so it can no longer be used to tell the size
  // of the control.
  EXPECT_EQ(bar.bufferSize(), QSize(200, 20));
  bar.setColor(kColour);
  bar.setScrolling(4);
  bar.setValue(100);
  // The shrunk control shows the buffer's top-left block of its own size.
  EXPECT_EQ(bar.surface().size(), QSize(50, 10));
  // Column 48 is the width of 50 minus 2, where the full fill ends in its last shade. Drawing for
  // the buffer's width of 200 would put an earlier shade here.
  EXPECT_EQ(pixelAt(bar.surface(), 48, 5), L(200));
}

}  // namespace
