/*
 * Checks how the text primitives turn a position, a size, a face and flags into a font and a
 * rectangle, and what then lands in the back buffer. The first test puts a recorder in place of
 * the text backend and compares the arguments of each call; the others leave the backend alone and
 * look at pixels, the current font or the device states afterwards. The device, the backend and
 * TextFont are globals, so the fixture makes a device from a temporary config before a test and
 * lets go of it afterwards. Tests that compare pictures clear the buffer to black before drawing,
 * because ink is judged against that background.
 */
#include "render/modText.h"

#include "core/modConfig.h"
#include "platform/codepage.h"
#include "platform/d3dx.h"
#include "render/modDirect3D.h"
#include "render/modTextures.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform::d3d;

namespace {

// One call as it reaches the backend: the font height is already in pixels and the rectangle holds
// left, top, right and bottom edges, not a position with a size. The text is an owned copy because
// the backend is handed a view, which need not outlive the call.
struct Drawn {
  FontDescription font;
  std::string text;
  TextRect rect;
  uint32_t format;
  uint32_t color;
  bool operator==(const Drawn&) const = default;
};

class TextDrawing : public ::testing::Test {
 protected:
  // The config must be on disk before InitDirect3D, because the format of the device's textures
  // follows StaryKomputer.
  void SetUp() override {
    folder.write("config.ini", "[CONFIG]\nStaryKomputer=0\n");
    InitDirect3D(64);
    D3DDevice->Clear(0xFF000000u);
  }
  // The recorder captures this fixture, so it is taken out first; left in place, a later test's
  // drawing would call into a destroyed object.
  void TearDown() override {
    setTextBackend({});
    D3DDevice.reset();
    D3DX.reset();
  }
  // Diverts drawing into the drawn list, in call order, so nothing reaches the back buffer. Call
  // it before the first draw; tests that read pixels must leave it out.
  void record() {
    setTextBackend([this](Device&, const FontDescription& f, std::string_view text, const TextRect& r, uint32_t format,
                          uint32_t color) {
      drawn.push_back({f, std::string(text), r, format, color});
    });
  }
  testsupport::TempProgramFolder folder;
  std::vector<Drawn> drawn;
};

// Signed because the primitives take their colour as a signed number. The backend receives the
// same bits unsigned, which is why the first test converts it to y.
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFFF00u);
constexpr uint32_t Black = 0xFF000000u;

}  // namespace

// Font heights are the size times 4/3, rounded: 12 gives 16, 10 gives 13 and 7 gives 9. The text
// primitive moves the top down by one but leaves the bottom at y + height, so 20 with height 30
// becomes 21 to 50. With y = 0.5 the edges are 1.5 and 30.5, and rounding to even gives 2 and 30.
TEST_F(TextDrawing, EachPrimitiveBuildsItsRectangleAndFont) {
  record();
  const uint32_t y = static_cast<uint32_t>(Yellow);
  // For automatic width the right edge is x + characters x reported size + 100, and the bottom is
  // y + reported size. The reported size is the pixel height turned back: size 8 becomes 11
  // pixels, and 11 x 3/4 is 8.25. Ten characters from x = 0 thus end at 82.5 + 100 = 182.5,
  // rounded to 182; from x = 1 the sum is 183.5, rounded to 184.
  struct Case {
    const char* what;
    std::function<void()> call;
    // In drawing order, so a shadow's copies stand before the text that must cover them.
    // DrawD3DTextRect passes its last two measures through as edges: 100 is the bottom and 220 the
    // right, with nothing added to x or y.
    std::vector<Drawn> expected;
  } cases[] = {
      {"text: one pixel lower, face as given",
       [] { DrawD3DText(10, 20, "abc", "Georgia", Yellow, 12, true, false, 300, 30, 1); },
       {{{"Georgia", 16, true, false}, "abc", {10, 21, 310, 50}, 1, y}}},
      {"text: y sums rounded half to even",
       [] { DrawD3DText(0, 0.5, "a", "Tahoma", Yellow, 8, false, true, 50, 30, 0); },
       {{{"Tahoma", 11, false, true}, "a", {0, 2, 50, 30}, 0, y}}},
      {"arial: the face is not read",
       [] { DrawD3DTextArial(10, 20, "abc", "Georgia", Yellow, 10, false, false, 300, 30, 2); },
       {{{"Arial", 13, false, false}, "abc", {10, 20, 310, 50}, 2, y}}},
      {"rect: bottom comes before right",
       [] { DrawD3DTextRect(65, 37, "10 / 20", "Georgia", Yellow, 7, true, false, 100, 220, 1); },
       {{{"Arial", 9, true, false}, "10 / 20", {65, 37, 220, 100}, 1, y}}},
      {"auto width: reported size 8.25, 10 characters, 182.5 to even",
       [] { DrawD3DTextAutoWidth(0, 0, "0123456789", "Georgia", Yellow, 8, false, false, 0); },
       {{{"Arial", 11, false, false}, "0123456789", {0, 0, 182, 8}, 0, y}}},
      {"auto width: 183.5 to even",
       [] { DrawD3DTextAutoWidth(1, 4, "0123456789", "", Yellow, 8, false, false, 0); },
       {{{"Arial", 11, false, false}, "0123456789", {1, 4, 184, 12}, 0, y}}},
      {"auto width: size 9 reports 9",
       [] { DrawD3DTextAutoWidth(5, 5, "0123456789", "", Yellow, 9, true, false, 0); },
       {{{"Arial", 12, true, false}, "0123456789", {5, 5, 195, 14}, 0, y}}},
      {"shadow off: drawn once, like the text primitive",
       [] { DrawD3DTextShadow(30, 40, "Login:", "Arial", Yellow, 12, false, false, false, 170, 30, 0); },
       {{{"Arial", 16, false, false}, "Login:", {30, 41, 200, 70}, 0, y}}},
      {"shadow on: black copy first, one pixel down and right",
       [] { DrawD3DTextShadow(30, 40, "Login:", "Georgia", Yellow, 12, true, true, false, 170, 30, 262145); },
       {{{"Georgia", 16, true, false}, "Login:", {31, 42, 201, 71}, 262145, Black},
        {{"Georgia", 16, true, false}, "Login:", {30, 41, 200, 70}, 262145, y}}},
      {"shadow by name: one black copy down and right unless told otherwise",
       [] {
         // Neither offsets nor a shadow colour are given, so the defaults apply: offset 1, 1 in
         // black. The copy's rectangle is the text's own, 30, 41, 200, 70, moved as a whole to 31,
         // 42, 201, 71.
         DrawD3DTextShadow(TextArgs{.X = 30,
                                    .Y = 40,
                                    .Text = "Login:",
                                    .Face = "Arial",
                                    .Colour = Yellow,
                                    .Size = 12,
                                    .Width = 170,
                                    .Height = 30});
       },
       {{{"Arial", 16, false, false}, "Login:", {31, 42, 201, 71}, 0, Black},
        {{"Arial", 16, false, false}, "Login:", {30, 41, 200, 70}, 0, y}}},
      {"shadow by name: each copy at its offset in the given colour, in order, then the text",
       [] {
         // Offsets are added after the usual one-pixel drop: -1, -1 turns 30, 41 into 29, 40, and
         // 2, 0 turns it into 32, 41. Both edges of each axis move, so the copies keep the size of
         // the text's rectangle.
         DrawD3DTextShadow(TextArgs{.X = 30,
                                    .Y = 40,
                                    .Text = "7",
                                    .Face = "Tahoma",
                                    .Colour = Yellow,
                                    .Size = 8,
                                    .Bold = true,
                                    .Width = 170,
                                    .Height = 30,
                                    .Format = 1},
                           {{-1, -1}, {2, 0}}, static_cast<int32_t>(0x80000000u));
       },
       {{{"Tahoma", 11, true, false}, "7", {29, 40, 199, 69}, 1, 0x80000000u},
        {{"Tahoma", 11, true, false}, "7", {32, 41, 202, 70}, 1, 0x80000000u},
        {{"Tahoma", 11, true, false}, "7", {30, 41, 200, 70}, 1, y}}},
      {"text by name: what is left out is not bold, upright and at the left",
       [] {
         // Bold, Italic and Format are left out on purpose; the expected row holds false, false
         // and 0 for them.
         DrawD3DText(TextArgs{.X = 10,
                              .Y = 20,
                              .Text = "abc",
                              .Face = "Georgia",
                              .Colour = Yellow,
                              .Size = 12,
                              .Width = 300,
                              .Height = 30});
       },
       {{{"Georgia", 16, false, false}, "abc", {10, 21, 310, 50}, 0, y}}},
      {"text by name: each member reaches its place",
       [] {
         // Bold and Italic are both set and Height differs from the other cases, so a member that
         // was dropped would show in the expected row: 20 + 40 gives the bottom 60.
         DrawD3DText(TextArgs{.X = 10,
                              .Y = 20,
                              .Text = "abc",
                              .Face = "Tahoma",
                              .Colour = Yellow,
                              .Size = 8,
                              .Bold = true,
                              .Italic = true,
                              .Width = 300,
                              .Height = 40,
                              .Format = 17});
       },
       {{{"Tahoma", 11, true, true}, "abc", {10, 21, 310, 60}, 17, y}}},
      {"empty text still goes to the font",
       [] { DrawD3DText(1, 1, "", "Arial", Yellow, 8, false, false, 10, 10, 0); },
       {{{"Arial", 11, false, false}, "", {1, 2, 11, 11}, 0, y}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The list is shared by all cases, so it is emptied before each call; otherwise the indices
    // would no longer match the expected rows.
    drawn.clear();
    c.call();
    // Has to be an ASSERT: the loop below indexes both lists with one counter, so a wrong number
    // of calls must end the test before it starts.
    ASSERT_EQ(drawn.size(), c.expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].font, c.expected[i].font) << i;
      EXPECT_EQ(drawn[i].text, c.expected[i].text) << i;
      EXPECT_EQ(drawn[i].rect, c.expected[i].rect) << i << ": " << drawn[i].rect.left << "," << drawn[i].rect.top << ","
                                                   << drawn[i].rect.right << "," << drawn[i].rect.bottom;
      EXPECT_EQ(drawn[i].format, c.expected[i].format) << i;
      EXPECT_EQ(drawn[i].color, c.expected[i].color) << i;
    }
  }
  // Besides drawing, the primitives leave the text colour in this global. The cases all pass
  // Yellow as the text's colour, black shadow copies included, so the shadow's own colour must not
  // be what remains.
  EXPECT_EQ(TextColour, Yellow);
}

// The font is looked up by its description, so position and text play no part. The second call
// names Tahoma but goes through the Arial primitive, which ignores the face, and so finds the
// first font again; turning bold on changes the description and gives another font.
TEST_F(TextDrawing, FontsAreKeptByDescription) {
  DrawD3DText(0, 0, "a", "Arial", Yellow, 8, false, false, 10, 10, 0);
  FontPtr first = TextFont;
  DrawD3DTextArial(50, 50, "b", "Tahoma", Yellow, 8, false, false, 10, 10, 0);
  EXPECT_EQ(TextFont, first);
  DrawD3DText(0, 0, "a", "Arial", Yellow, 8, true, false, 10, 10, 0);
  EXPECT_NE(TextFont, first);
  // A new device (and its utility object) makes its own.
  InitDirect3D(64);
  DrawD3DText(0, 0, "a", "Arial", Yellow, 8, false, false, 10, 10, 0);
  EXPECT_NE(TextFont, first);
  // The same description in a different object: the font was built again for the new device, not
  // carried over.
  EXPECT_EQ(TextFont->description(), first->description());
}

TEST_F(TextDrawing, APolishTextIsDrawnInItsColourInsideItsRectangle) {
  const int x = 20, y = 30, w = 300, h = 40;
  DrawD3DText(x, y, platform::cp("Zażółć gęślą jaźń"), "Arial", static_cast<int32_t>(0xFFFF0000u), 12, false, false, w,
              h, 0);
  // The minimums start far above and the maximums below any screen coordinate, so the first inked
  // pixel sets all four.
  int inked = 0, full = 0, minY = 1 << 20, maxY = -1, minX = 1 << 20, maxX = -1;
  for (int py = 0; py < D3DDevice->height(); ++py)
    for (int px = 0; px < D3DDevice->width(); ++px) {
      uint32_t p = D3DDevice->pixel(px, py);
      if (p == Black) continue;
      ++inked;
      // Pure red blended over black can change the red channel alone, so green and blue must stay
      // zero even at half-covered edges of the letters.
      EXPECT_EQ(p & 0x0000FFFFu, 0u) << "only red over black at " << px << "," << py;
      if (p == 0xFFFF0000u) ++full;
      minX = std::min(minX, px), maxX = std::max(maxX, px);
      minY = std::min(minY, py), maxY = std::max(maxY, py);
    }
  EXPECT_GT(inked, 200);
  EXPECT_GT(full, 20) << "covered pixels take the colour exactly";
  EXPECT_GE(minX, x);
  EXPECT_LT(maxX, x + w);
  // The top limit is y + 1, not y, because the text primitive starts one pixel lower.
  EXPECT_GE(minY, y + 1);
  EXPECT_LT(maxY, y + h);

  // The accents are there: the same word without them draws other pixels.
  auto snapshot = [] { return std::vector<uint32_t>(D3DDevice->backBuffer(), D3DDevice->backBuffer() + 1024 * 768); };
  D3DDevice->Clear(Black);
  DrawD3DText(x, y, platform::cp("Łódź"), "Arial", -1, 12, false, false, w, h, 0);
  auto accented = snapshot();
  D3DDevice->Clear(Black);
  DrawD3DText(x, y, "Lodz", "Arial", -1, 12, false, false, w, h, 0);
  EXPECT_NE(snapshot(), accented);
}

TEST_F(TextDrawing, ATextThatAsksForItIsCutAtItsBoxsBottomEdgeOthersRunOn) {
  const int x = 20, y = 30, w = 200, h = 40;
  std::string words;
  // Forty repeats make 680 characters, far more than a 200 by 40 box can hold, so the text has to
  // run past the bottom edge unless it is cut.
  for (int i = 0; i < 40; ++i) words += "Wojna miast trwa ";
  const std::string face = "Arial";
  // Looks only at the box's own columns but at all rows of the screen, so ink below the box is
  // found. With no ink at all it returns a first row far above the last, -1, and the checks on the
  // last row fail.
  const auto inkRows = [&] {
    int first = 1 << 20, last = -1;
    for (int py = 0; py < D3DDevice->height(); ++py)
      for (int px = x; px < x + w; ++px)
        if (D3DDevice->pixel(px, py) != Black) first = std::min(first, py), last = std::max(last, py);
    return std::pair(first, last);
  };
  for (const bool clip : {true, false}) {
    SCOPED_TRACE(clip);
    D3DDevice->Clear(Black);
    DrawD3DText({.X = x,
                 .Y = y,
                 .Text = words,
                 .Face = face,
                 .Colour = -1,
                 .Size = 10,
                 .Width = w,
                 .Height = h,
                 .Format = 16,
                 .ClipBottom = clip});
    const auto [first, last] = inkRows();
    EXPECT_GE(first, y + 1);
    if (clip) {
      // The last line that reaches the edge is cut there, not dropped.
      EXPECT_EQ(last, y + h - 1);
    } else {
      // More than 40 rows below the box, a further box height, so the overrun cannot be taken for
      // the tail of one letter.
      EXPECT_GT(last, y + h + 40);
    }
  }
}

// Sets a texture, a stage operation and a disabled blend state that differ from what blended text
// needs. If drawing did not put them back, the last three checks would fail.
TEST_F(TextDrawing, HalfAlphaBlendsAndTheCallersStatesStay) {
  InitTextureTable();
  Texture[5] = D3DDevice->CreateTexture(1, 1, FormatA8R8G8B8, nullptr);
  D3DDevice->SetTexture(0, Texture[5]);
  D3DDevice->SetTextureStageState(0, TssAlphaOp, OpSelectArg1);
  D3DDevice->SetRenderState(RsAlphaBlendEnable, 0);
  DrawD3DText(0, 0, "llll", "Arial", static_cast<int32_t>(0x80FFFFFFu), 14, true, false, 100, 30, 0);
  uint32_t brightest = 0;
  for (int py = 0; py < 30; ++py)
    for (int px = 0; px < 100; ++px) brightest = std::max(brightest, D3DDevice->pixel(px, py) & 0xFFu);
  // White at alpha 0x80 over black gives 255 x 128 / 255 = 128 where a pixel is fully covered. A
  // lower maximum would mean no full coverage, a higher one that alpha was ignored.
  EXPECT_EQ(brightest, 128u);
  EXPECT_EQ(D3DDevice->texture(), Texture[5]);
  EXPECT_EQ(D3DDevice->textureStageState(TssAlphaOp), OpSelectArg1);
  EXPECT_EQ(D3DDevice->renderState(RsAlphaBlendEnable), 0u);
}
