/*
 * Checks the colour packing and the quads, first as vertex values and then as drawn pixels. The
 * build routines only fill the shared QuadVertices array, in the order top left, top right, bottom
 * left, bottom right, which a triangle strip draws as two triangles. DrawTexturedQuad and
 * DrawBevelBox also draw through D3DDevice. Each new quad overwrites the array, so it has to be
 * checked or drawn before the next is built.
 */
#include "render/modQuads.h"

#include "render/modDirect3D.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using namespace platform::d3d;

namespace {

// A 64 x 64 device with the game's blending, as the quad routines see it.
class QuadScene : public ::testing::Test {
 protected:
  void SetUp() override {
    PresentParameters p;
    p.backBufferWidth = 64;
    p.backBufferHeight = 64;
    p.backBufferFormat = FormatX8R8G8B8;
    D3DDevice = Direct3D().CreateDevice(0, 1, 0, 64, p);
    D3DDevice->SetVertexShader(FvfTransformedTextured);
    D3DDevice->SetRenderState(RsSrcBlend, BlendSrcAlpha);
    D3DDevice->SetRenderState(RsDestBlend, BlendInvSrcAlpha);
    D3DDevice->SetRenderState(RsAlphaBlendEnable, 1);
    // Mirroring a quad reverses the winding of its triangles, so with culling on some of the
    // mirrored quads would vanish.
    D3DDevice->SetRenderState(RsCullMode, CullNone);
    // Multiplies the texture's alpha by the vertex's: an opaque texel under vertex alpha 128
    // blends at 128.
    D3DDevice->SetTextureStageState(0, TssAlphaOp, OpModulate);
    D3DDevice->Clear(Clear);
  }
  // D3DDevice is global, so it is dropped here to keep one test's device and render states out of
  // the next.
  void TearDown() override { D3DDevice.reset(); }
  static uint32_t at(int x, int y) { return D3DDevice->pixel(x, y); }
  // A texture whose texel (x, y) is opaque with red x and green y.
  static TexturePtr coordinateTexture(int w, int h) {
    std::vector<uint32_t> px(w * h);
    // Rows follow one another, so texel (3, 2) is 0xFF030200 and a drawn pixel's colour names the
    // texel it came from.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[y * w + x] = 0xFF000000u | uint32_t(x) << 16 | uint32_t(y) << 8;
    return std::make_shared<DeviceTexture>(w, h, FormatA8R8G8B8, px.data());
  }
  static constexpr uint32_t Clear = 0xFF000000u;
};

}  // namespace

TEST(PackArgb, PacksBytesAsASignedValue) {
  struct Case {
    int a, r, g, b;
    int32_t want;
  } cases[] = {{0, 0, 0, 0, 0},
               {255, 255, 255, 255, -1},
               {128, 0, 0, 0, static_cast<int32_t>(0x80000000u)},
               {127, 1, 2, 3, 0x7F010203},
               {100, 255, 0, 16, 0x64FF0010}};
  // An alpha of 128 or more sets the top bit, so the signed result is negative: four times 255 is
  // 0xFFFFFFFF, or -1.
  for (const Case& c : cases) EXPECT_EQ(PackArgb(c.a, c.r, c.g, c.b), c.want);
}

TEST(D3DColorRGBA, TakesRedGreenBlueAlphaAndGivesAlphaFirst) {
  struct Case {
    int r, g, b, a;
    int32_t want;
  } cases[] = {{255, 0, 0, 255, static_cast<int32_t>(0xFFFF0000u)},
               {1, 2, 3, 4, 0x04010203},
               {0, 0, 0, 128, static_cast<int32_t>(0x80000000u)},
               {0, 255, 16, 0, 0x0000FF10}};
  // Four different values, as in 1, 2, 3, 4 giving 0x04010203, show up any swapped channels.
  for (const Case& c : cases) EXPECT_EQ(D3DColorRGBA(c.r, c.g, c.b, c.a), c.want);
}

TEST(ColorIndexToARGB, GivesTheSixteenChatColoursOpaqueAndNothingElse) {
  const struct {
    int32_t index;
    uint32_t want;
  } cases[] = {{0, 0xFF000000u},  {1, 0xFF0000FFu},  {4, 0xFFBE0000u}, {7, 0xFF646464u}, {8, 0xFF323232u},
               {13, 0xFFFF0064u}, {15, 0xFFFFFFFFu}, {-1, 0},          {16, 0},          {INT32_MIN, 0}};
  // An index outside 0 to 15 gives 0, which is fully transparent and so differs from the opaque
  // black of index 0. The cast is needed because opaque colours are negative as int32_t.
  for (const auto& c : cases) EXPECT_EQ(static_cast<uint32_t>(ColorIndexToARGB(c.index)), c.want) << c.index;
  // Two numbers share yellow.
  EXPECT_EQ(ColorIndexToARGB(3), ColorIndexToARGB(14));
}

TEST(BuildTexturedQuad, GivesTheVertexValuesOfTheRoutines) {
  // Without a device the call must still fill QuadVertices.
  D3DDevice.reset();
  DrawTexturedQuad(QuadArgs{.X = 10,
                            .Y = 20,
                            .W = 32,
                            .H = 32,
                            .SrcW = 32,
                            .SrcH = 32,
                            .Red = 1,
                            .Green = 2,
                            .Blue = 3,
                            .TexW = 256,
                            .TexH = 256});
  // The far texture coordinate stops one texel short, at (32 - 1) / 256, while the position runs
  // the full 32 to 42 and 52.
  const float edge = 31.0f / 256;
  const TLVertex want[4] = {{10, 20, 0, 1, 0xFF010203u, 0, 0, 0},
                            {42, 20, 0, 1, 0xFF010203u, 0, edge, 0},
                            {10, 52, 0, 1, 0xFF010203u, 0, 0, edge},
                            {42, 52, 0, 1, 0xFF010203u, 0, edge, edge}};
  for (int i = 0; i < 4; ++i) {
    const TLVertex &g = QuadVertices[i], &w = want[i];
    EXPECT_EQ(g.X, w.X) << i;
    EXPECT_EQ(g.Y, w.Y) << i;
    EXPECT_EQ(g.Z, 0.0f);
    EXPECT_EQ(g.Rhw, 1.0f);
    EXPECT_EQ(g.Color, w.Color) << i;
    EXPECT_EQ(g.Specular, 0u);
    EXPECT_EQ(g.TU, w.TU) << i;
    EXPECT_EQ(g.TV, w.TV) << i;
  }

  // A negative size mirrors: the vertex order stays as given.
  BuildColorQuad(10, 10, -4, 6, 9, 8, 7, 6);
  // The right-hand vertices stand at 10 - 4 = 6, left of the first one. The last four arguments go
  // into the colour alpha first.
  EXPECT_EQ(QuadVertices[1].X, 6.0f);
  EXPECT_EQ(QuadVertices[2].Y, 16.0f);
  EXPECT_EQ(QuadVertices[3].Color, 0x09080706u);
  EXPECT_EQ(QuadVertices[0].TU, 0.0f);
}

TEST(BuildTexturedQuad, TurnsAboutTheCentreOfTheSquare) {
  struct Case {
    float x, y;
    int16_t size;
    int angle;
    // Half the size is rounded to a whole number, with ties going to the even one: size 5 gives
    // 2.5 and pivot 2, size 7 gives 3.5 and pivot 20 + 4 = 24.
    float pivotX, pivotY;
  } cases[] = {{100, 100, 10, 90, 105, 105}, {0, 0, 5, 90, 2, 2}, {20, 30, 7, 45, 24, 34}, {50, 50, 16, -30, 58, 58}};
  for (const Case& c : cases) {
    BuildTexturedQuad(c.x, c.y, c.size, c.size, 0, 0, 1, 1, 255, 255, 255, 255, 1, 1, c.angle);
    double rad = c.angle * 0.017453292;
    const float corners[4][2] = {{c.x, c.y}, {c.x + c.size, c.y}, {c.x, c.y + c.size}, {c.x + c.size, c.y + c.size}};
    for (int i = 0; i < 4; ++i) {
      // Y grows downwards, so this usual rotation formula turns clockwise on the screen for a
      // positive angle.
      double dx = corners[i][0] - c.pivotX, dy = corners[i][1] - c.pivotY;
      EXPECT_NEAR(QuadVertices[i].X, dx * std::cos(rad) - dy * std::sin(rad) + c.pivotX, 1e-4) << c.angle << " " << i;
      EXPECT_NEAR(QuadVertices[i].Y, dx * std::sin(rad) + dy * std::cos(rad) + c.pivotY, 1e-4) << c.angle << " " << i;
    }
  }
  // Turned 90 degrees clockwise, the top-left corner goes to the top right.
  BuildTexturedQuad(100, 100, 10, 10, 0, 0, 1, 1, 255, 255, 255, 255, 1, 1, 90);
  // The corner lies (-5, -5) from the centre (105, 105); the turn makes that (5, -5), hence (110,
  // 100).
  EXPECT_NEAR(QuadVertices[0].X, 110, 1e-4);
  EXPECT_NEAR(QuadVertices[0].Y, 100, 1e-4);
}

TEST_F(QuadScene, BevelBoxHasDarkInnerAndLightOuterEdges) {
  DrawBevelBox(10, 10, 20, 10, 255, 0, 0, 200);
  const uint32_t fill = 0xFF0000C8u;
  // Black at 100 over the fill: blue 200 * 155 / 255 = 121.6; alpha (100 * 100 + 255 * 155) / 255 = 194.2.
  const uint32_t dark = 0xC200007Au;
  // Both dark edges: blue 122 * 155 / 255 = 74.2; alpha (100 * 100 + 194 * 155) / 255 = 157.1.
  const uint32_t corner = 0x9D00004Au;
  // White at 100 over the clear colour: 255 * 100 / 255 = 100.
  const uint32_t light = 0xC2646464u;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Later cases override earlier ones: the dark edges lie on the fill's own first row and
      // column, and their shared corner is blended twice. The light edges lie just outside the
      // fill, in column 30 and row 20.
      uint32_t want = Clear;
      if (x >= 10 && x <= 29 && y >= 10 && y <= 19) want = (x == 10 || y == 10) ? dark : fill;
      if (x == 10 && y == 10) want = corner;
      if ((x == 30 && y >= 10 && y <= 19) || (y == 20 && x >= 10 && x <= 29)) want = light;
      ASSERT_EQ(at(x, y), want) << x << "," << y;
    }
  // Neither light edge reaches the point where the two would meet.
  EXPECT_EQ(at(30, 20), Clear);
}

TEST_F(QuadScene, TexturedQuadReachesOneTexelShortOfTheSourceEdge) {
  D3DDevice->SetTexture(0, coordinateTexture(64, 64));
  DrawTexturedQuad(QuadArgs{.W = 32, .H = 32, .SrcW = 32, .SrcH = 32, .TexW = 64, .TexH = 64});
  // The coordinate runs from 0 to 31 / 64 across 32 pixels, so pixel x reads texel x * 31 / 32.
  // Pixel 31 gives 961 / 32, which is texel 30, and row 5 gives texel row 4.
  for (int x = 0; x < 32; ++x) {
    int texel = x * 31 / 32;  // texel 0 twice, texel 31 never
    ASSERT_EQ(at(x, 5), 0xFF000000u | texel << 16 | (5 * 31 / 32) << 8) << x;
  }
  EXPECT_EQ(at(32, 5), Clear);
}

TEST_F(QuadScene, VertexAlphaOverAnOpaqueTextureDrawsHalfTransparent) {
  std::vector<uint32_t> px(4, 0xFFC86432u);
  D3DDevice->SetTexture(0, std::make_shared<DeviceTexture>(2, 2, FormatA8R8G8B8, px.data()));
  D3DDevice->Clear(0xFF102030u);
  DrawTexturedQuad(QuadArgs{.X = 4, .Y = 4, .W = 8, .H = 8, .SrcW = 2, .SrcH = 2, .Alpha = 128, .TexW = 2, .TexH = 2});
  // (200 * 128 + 16 * 127) / 255 = 108.4, (100 * 128 + 32 * 127) / 255 = 66.1, (50 * 128 + 48 * 127) / 255 = 49.0
  EXPECT_EQ(at(4, 4) & 0xFFFFFF, 0x6C4231u);
  // The quad covers pixels 4 to 11, so 12 keeps the background. The mask leaves alpha out because
  // blending lowers that too.
  EXPECT_EQ(at(11, 11) & 0xFFFFFF, 0x6C4231u);
  EXPECT_EQ(at(12, 12), 0xFF102030u);
}

TEST_F(QuadScene, TurnedAndMirroredQuadsShowThePictureTurned) {
  // Four texels, each drawn as a 10 x 10 block of a 20 x 20 quad.
  const uint32_t tl = 0xFFFF0000u, tr = 0xFF00FF00u, bl = 0xFF0000FFu, br = 0xFFFFFF00u;
  uint32_t px[4] = {tl, tr, bl, br};
  D3DDevice->SetTexture(0, std::make_shared<DeviceTexture>(2, 2, FormatA8R8G8B8, px));
  struct Case {
    const char* name;
    float x, y;
    int16_t w, h;
    int angle;
    // For 90 degrees the top-left texel moves to the top right and the bottom-left one takes its
    // place. A mirrored quad starts at 40 and runs back to 20, so every case fills the same
    // square.
    uint32_t topLeft, topRight, bottomLeft, bottomRight;  // what lands in each quarter of (20..40)
  } cases[] = {
      {"plain", 20, 20, 20, 20, 0, tl, tr, bl, br},
      {"turned 90 clockwise", 20, 20, 20, 20, 90, bl, tl, br, tr},
      {"turned 180", 20, 20, 20, 20, 180, br, bl, tr, tl},
      {"mirrored across", 40, 20, -20, 20, 0, tr, tl, br, bl},
      {"mirrored both", 40, 40, -20, -20, 0, br, bl, tr, tl},
  };
  for (const Case& c : cases) {
    D3DDevice->Clear(Clear);
    BuildTexturedQuad(c.x, c.y, c.w, c.h, 0, 0, 2, 2, 255, 255, 255, 255, 2, 2, c.angle);
    D3DDevice->DrawPrimitiveUP(PrimitiveTriangleStrip, 2, QuadVertices.data(), sizeof(TLVertex));
    // The samples at 25 and 34 lie well inside the quarters, away from the border at 30.
    EXPECT_EQ(at(25, 25), c.topLeft) << c.name;
    EXPECT_EQ(at(34, 25), c.topRight) << c.name;
    EXPECT_EQ(at(25, 34), c.bottomLeft) << c.name;
    EXPECT_EQ(at(34, 34), c.bottomRight) << c.name;
    int covered = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) covered += at(x, y) != Clear;
    // Exactly 20 x 20 pixels: a turned or mirrored quad must not gain or lose a row or column at
    // its edges.
    EXPECT_EQ(covered, 400) << c.name;
    EXPECT_NE(at(20, 20), Clear) << c.name;
    EXPECT_NE(at(39, 39), Clear) << c.name;
  }
}

TEST_F(QuadScene, QuadTurnedThirtyDegreesCoversThePixelCentresInsideIt) {
  D3DDevice->SetTexture(0, coordinateTexture(4, 4));
  // The centre is (32, 32) and the turned corners reach about 27.3 from it along each axis, so the
  // quad fits in the 64 x 64 target. Here the whole source is mapped, 4 / 4 = 1, with no texel
  // left off as DrawTexturedQuad does.
  BuildTexturedQuad(12, 12, 40, 40, 0, 0, 4, 4, 255, 255, 255, 255, 4, 4, 30);
  D3DDevice->DrawPrimitiveUP(PrimitiveTriangleStrip, 2, QuadVertices.data(), sizeof(TLVertex));
  // Reference: map each pixel centre back into the unturned square.
  const double rad = 30 * 0.017453292, c = std::cos(rad), s = std::sin(rad);
  int checked = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Pixel centres stand on whole coordinates, so no half is added.
      double dx = x - 32.0, dy = y - 32.0;
      // Turns the offset back by 30 degrees and adds 20, half the side; pixel (32, 32) maps to
      // (20, 20).
      double lx = dx * c + dy * s + 20, ly = -dx * s + dy * c + 20;  // inside the square: 0..40
      double nearEdge = std::min({std::fabs(lx), std::fabs(ly), std::fabs(lx - 40), std::fabs(ly - 40)});
      double tx = lx / 10, ty = ly / 10;
      double nearTexel = std::min(std::fabs(tx - std::round(tx)), std::fabs(ty - std::round(ty)));
      // Within 0.01 of an edge or a texel border, rounding could decide either way, so such pixels
      // are not compared.
      if (nearEdge < 0.01 || nearTexel < 0.01) continue;
      bool inside = lx > 0 && lx < 40 && ly > 0 && ly < 40;
      // The texel casts run only for pixels inside, where tx and ty lie between 0 and 4;
      // converting a negative value to unsigned would be undefined.
      uint32_t want = inside ? 0xFF000000u | uint32_t(tx) << 16 | uint32_t(ty) << 8 : Clear;
      ASSERT_EQ(at(x, y), want) << x << "," << y;
      ++checked;
    }
  // Shows that the skipping above left most of the 4096 pixels compared, so the test cannot pass
  // by checking next to nothing.
  EXPECT_GT(checked, 3000);
}
