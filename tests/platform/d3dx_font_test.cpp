/*
 * Checks three steps of drawing text: the pixel height a font size becomes, the installed family
 * that answers for a named face, and where each line of a laid-out text lands. Each test walks a
 * table of cases, and the streamed value or label names the row that fails. The layout test passes
 * its own width function and line height, so its positions follow from arithmetic and not from an
 * installed font.
 */
#include "platform/d3dx_font.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <vector>

using namespace platform::d3d;

TEST(StdFontSize, ReadsBackTheWholePixelHeightAtNinetySixDpi) {
  // Rule: pixels = points * 96 / 72 rounded; the size reads back as pixels * 72 / 96.
  struct Case {
    double points;
    int pixels;
    double reported;
  } cases[] = {{7, 9, 6.75}, {8, 11, 8.25}, {9, 12, 9}, {10, 13, 9.75}, {12, 16, 12}, {14, 19, 14.25}, {0, 0, 0}};
  for (const Case& c : cases) {
    StdFont f;
    // The height is kept as whole pixels, so a size can come back changed: 10 points are 13.33
    // pixels, kept as 13, and 13 * 72 / 96 reads back as 9.75.
    f.setSize(c.points);
    EXPECT_EQ(f.hFont().pixelHeight, c.pixels) << c.points;
    EXPECT_DOUBLE_EQ(f.size(), c.reported) << c.points;
  }
}

TEST(FontFamilies, TheGamesFacesGetMetricCompatibleStandIns) {
  struct Case {
    const char* face;
    const char* family;
  } cases[] = {{"Arial", "Liberation Sans"},
               {"arial", "Liberation Sans"},
               {"MS Sans Serif", "Liberation Sans"},
               {"Tahoma", "DejaVu Sans Condensed"},
               {"Georgia", "DejaVu Serif"}};
  for (const Case& c : cases) {
    EXPECT_EQ(qtFamily(c.face).toStdString(), c.family) << c.face;
    // Installed by the set-up, so Qt takes it as it is.
    EXPECT_EQ(QFontInfo(qtFont({c.face, 16, false, false})).family().toStdString(), c.family) << c.face;
  }
}

TEST(TextLayout, PlacesLinesAsTheFormatFlagsSay) {
  // Ten pixels a character makes "abc" 30 wide: centred in 100 it starts at (100 - 30) / 2 = 35,
  // right-aligned at 70. "aaaa bbbb cccc" needs 140, so it breaks after "aaaa bbbb" (90), and the
  // blank at the break is dropped.
  auto tenEach = [](QChar) { return 10; };
  const TextRect box{0, 0, 100, 50};
  // Format values add up: 17 is word break 16 plus centring 1, and 262145 is the ellipsis bit
  // 262144 plus 1. With the ellipsis "aaaa bbbb..." would take 120, so the text falls back to
  // "aaaa...", 70 wide at x 15. Reversed edges 100 and 50 still have their middle at 75, which
  // puts "abc" at 60.
  struct Case {
    const char* what;
    const char* text;
    TextRect rect;
    uint32_t format;
    std::vector<LaidLine> lines;
  } cases[] = {
      {"left", "abc", box, 0, {{"abc", 0, 0}}},
      {"centred", "abc", box, 1, {{"abc", 35, 0}}},
      {"right", "abc", box, 2, {{"abc", 70, 0}}},
      {"CR LF breaks", "ab\r\ncd\nef", box, 0, {{"ab", 0, 0}, {"cd", 0, 12}, {"ef", 0, 24}}},
      {"a closing break adds no line", "ab\r\n", box, 0, {{"ab", 0, 0}}},
      {"empty lines keep their room", "a\r\n\r\nb", box, 0, {{"a", 0, 0}, {"", 0, 12}, {"b", 0, 24}}},
      {"no word break: one long line", "aaaa bbbb cccc", box, 0, {{"aaaa bbbb cccc", 0, 0}}},
      {"word break", "aaaa bbbb cccc", box, 16, {{"aaaa bbbb", 0, 0}, {"cccc", 0, 12}}},
      {"word break, centred", "aaaa bbbb cccc", box, 17, {{"aaaa bbbb", 5, 0}, {"cccc", 30, 12}}},
      {"a word longer than the line stays whole", "aaaaaaaaaaaa b", box, 16, {{"aaaaaaaaaaaa", 0, 0}, {"b", 0, 12}}},
      {"word break with CR LF", "aa\r\nbbbb cccc dddd", box, 16, {{"aa", 0, 0}, {"bbbb cccc", 0, 12}, {"dddd", 0, 24}}},
      {"ellipsis after the last whole word", "aaaa bbbb cccc", box, 262145, {{"aaaa...", 15, 0}}},
      {"ellipsis not needed", "aaaa bbbb", box, 262145, {{"aaaa bbbb", 5, 0}}},
      {"ellipsis inside a first word too long", "aaaaaaaaaaaaaa", box, 262145, {{"aaaaaaa...", 0, 0}}},
      {"centred between reversed edges", "abc", {100, 7, 50, 0}, 1, {{"abc", 60, 7}}},
  };
  for (const Case& c : cases) {
    // The 12 is the line height, so the second line stands at y 12 and the third at 24.
    auto got = layoutText(QString::fromUtf8(c.text), c.rect, c.format, 12, tenEach);
    // A wrong line count has to stop the test here, because the loop below indexes both lists with
    // the same i.
    ASSERT_EQ(got.size(), c.lines.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text.toStdString(), c.lines[i].text.toStdString()) << c.what;
      EXPECT_EQ(got[i].x, c.lines[i].x) << c.what;
      EXPECT_EQ(got[i].y, c.lines[i].y) << c.what;
    }
  }
}
