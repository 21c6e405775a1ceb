// Loads the sample graphics of a program folder through the client's texture
// table and draws them, to look at what the client will show:
//   contact_sheet <program folder> sheets.png scene.png
// sheets.png: every catalogued picture, shrunk into a grid. scene.png: the
// sample server's meadow with its players and a figure walking each way.
#include "core/modConfig.h"
#include "core/modTypes.h"
#include "game/appearance.h"
#include "game/modDeviceUpkeep.h"
#include "platform/paths.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modTextures.h"
#include "sample_world/sample_graphics.h"
#include "sample_world/sample_tiles.h"
#include "testserver/test_server.h"
#include "testserver/world_server.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

// The image wraps the back buffer without copying it, so it shows whatever was drawn last. With no
// line length given, QImage takes the rows as lying directly behind one another at four bytes a
// pixel.
bool save(const char* file) {
  QImage img(reinterpret_cast<const uchar*>(D3DDevice->backBuffer()), D3DDevice->width(), D3DDevice->height(),
             QImage::Format_RGB32);
  if (img.save(QString::fromLocal8Bit(file))) return true;
  std::fprintf(stderr, "contact_sheet: cannot write %s\n", file);
  return false;
}

void drawSheets() {
  D3DDevice->Clear(0xFF303030u);
  const int cellW = 102, cellH = 109;
  int i = 0;
  for (const samples::SamplePicture& pic : samples::samplePictures()) {
    // Ten pictures make a row: number 23 lands in column 3 of row 2, at (307, 219).
    const int x = (i % 10) * cellW + 1, y = (i / 10) * cellH + 1;
    // The longer side becomes 100 pixels and the proportions stay. A 2048 x 512 sheet is drawn 100
    // x 25, while a picture smaller than 100 both ways is enlarged.
    const float scale = std::min(100.0f / pic.width, 100.0f / pic.height);
    DrawColorRect(x, y, 100, 100, 255, 90, 90, 110);  // shows where a picture is clear
    BindTexture(pic.slot);
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                              .Y = static_cast<float>(y),
                              .W = static_cast<int16_t>(pic.width * scale),
                              .H = static_cast<int16_t>(pic.height * scale),
                              .SrcW = static_cast<float>(pic.width + 1),
                              .SrcH = static_cast<float>(pic.height + 1),
                              .TexW = pic.width,
                              .TexH = pic.height});
    ++i;
  }
}

// A sheet's texture slot is its number plus 90, so sheet 11 is slot 101. Sheets have 16 tiles to a
// row: tile 35 is column 3 of row 2 and is taken from (96, 64).
void tile(int sx, int sy, int t, int sheet = 11) {
  BindTexture(sheet + 90);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(sx),
                            .Y = static_cast<float>(sy),
                            .W = 32,
                            .H = 32,
                            .SrcX = static_cast<float>((t % 16) * 32),
                            .SrcY = static_cast<float>((t / 16) * 32),
                            .SrcW = 33,
                            .SrcH = 33,
                            .TexW = 512,
                            .TexH = 2048});
}

// A figure the way the paperdoll stacks it: shadow, body, head, eyes, hair, then a worn sword.
void figure(int x, int y, int cell, int gender, uint8_t skin, uint8_t hairR, uint8_t hairG, uint8_t hairB) {
  // The cell number counts through rows of 32, as cellOrigin() lays them out in the sample sheets:
  // cell 35 starts at (192, 64) within its band. Each layer adds the top of its own band to sy,
  // which keeps all layers in the same pose.
  const int sx = (cell % 32) * 64, sy = (cell / 32) * 64;
  // Slot 113 holds the shadow, the bodies, the eyes and the head, so this one binding serves the
  // next four quads. The shadow's ellipse lies 32 pixels down its cell; drawn 28 lower it sits at
  // y + 60, where the legs end.
  BindTexture(113);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y + 28),
                            .W = 64,
                            .H = 64,
                            .SrcY = 768,
                            .SrcW = 65,
                            .SrcH = 65,
                            .Alpha = 80,
                            .TexW = 2048,
                            .TexH = 2048});
  // Gender 0 takes the band at 192, which bodySheet() fills with skirted bodies, and any other
  // value the band at 0. skin must be at least 30, or the blue part wraps round in the cast to
  // eight bits.
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = 64,
                            .H = 64,
                            .SrcX = static_cast<float>(sx),
                            .SrcY = static_cast<float>(sy + (gender ? 0 : 192)),
                            .SrcW = 65,
                            .SrcH = 65,
                            .Red = skin,
                            .Green = skin,
                            .Blue = static_cast<uint8_t>(skin - 30),
                            .TexW = 2048,
                            .TexH = 2048});
  // The head band starts at 576 and is drawn one pixel lower than the body. It has to come before
  // the eyes, which would otherwise be covered.
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y + 1),
                            .W = 64,
                            .H = 64,
                            .SrcX = static_cast<float>(sx),
                            .SrcY = static_cast<float>(sy + 576),
                            .SrcW = 65,
                            .SrcH = 65,
                            .Red = skin,
                            .Green = skin,
                            .Blue = static_cast<uint8_t>(skin - 30),
                            .TexW = 2048,
                            .TexH = 2048});
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = 64,
                            .H = 64,
                            .SrcX = static_cast<float>(sx),
                            .SrcY = static_cast<float>(sy + 384),
                            .SrcW = 65,
                            .SrcH = 65,
                            .Red = skin,
                            .Green = skin,
                            .Blue = static_cast<uint8_t>(skin - 30),
                            .TexW = 2048,
                            .TexH = 2048});
  // Hair has its own sheet for each gender. The style follows from the pose rather than from a
  // parameter: cell 8 gives style 0, while the walking figures' cells 3, 11, 19 and 27 all give
  // style 3.
  BindTexture(gender ? 115 : 121);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y + 1),
                            .W = 64,
                            .H = 64,
                            .SrcX = static_cast<float>(sx),
                            .SrcY = static_cast<float>(sy + 192 * (cell % 4)),
                            .SrcW = 65,
                            .SrcH = 65,
                            .Red = hairR,
                            .Green = hairG,
                            .Blue = hairB,
                            .TexW = 2048,
                            .TexH = 2048});
}

// The sample server's meadow, its three lower layers, the figures, then the fringe over them.
void drawScene() {
  D3DDevice->Clear(0xFF000000u);
  // Map 1 must exist, as the pointer is dereferenced without a test.
  const testserver::WorldMap& m = *testserver::WorldServer::map(1);
  for (int y = 0; y <= m.maxY; ++y)
    for (int x = 0; x <= m.maxX; ++x) {
      const testserver::WorldTile& t = m.at(x, y);
      tile(x * 32, y * 32, t.ground, m.sheet);
      // The overlay comes from row 50 of the sheet (1600 / 32). Taking the frame from x % 6 puts
      // different frames on neighbouring tiles, so a still picture shows all six where the water
      // is wide enough.
      if (t.ground == samples::Water) {
        BindTexture(m.sheet + 90);
        DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x * 32),
                                  .Y = static_cast<float>(y * 32),
                                  .W = 32,
                                  .H = 32,
                                  .SrcX = static_cast<float>((x % 6) * 32),
                                  .SrcY = 1600,
                                  .SrcW = 33,
                                  .SrcH = 33,
                                  .TexW = 512,
                                  .TexH = 2048});
      }
      // Number 0 marks an empty layer here and for the fringe, so it is not drawn.
      if (t.mask > 0) tile(x * 32, y * 32, t.mask, m.sheet);
    }
  // The meadow's players where the server starts them, facing down, and one walking in each direction.
  testserver::TestServer server;
  const testserver::WorldServer world(server);
  // Subtracting 16 centres the 64-pixel cell across its 32-pixel tile, and subtracting 32 makes
  // both end at the same bottom edge. Cell 8 is the first walk frame facing down.
  for (const auto& b : world.bots())
    if (b.look.map == 1)
      figure(b.look.x * 32 - 16, b.look.y * 32 - 32, 8, b.look.gender, 220, b.look.appearance[9], 90, 40);
  // d * 8 + 3 is walk frame 3 of direction d, so the four figures face up, down, left and right
  // from tile column 13 onwards.
  for (int d = 0; d < 4; ++d) figure((13 + d) * 32 - 16, 11 * 32 - 32, d * 8 + 3, 1, 200, 40, 40, 40);
  // A second pass over the map is needed because the fringe has to cover figures that may stand on
  // any tile.
  for (int y = 0; y <= m.maxY; ++y)
    for (int x = 0; x <= m.maxX; ++x)
      if (m.at(x, y).fringe > 0) tile(x * 32, y * 32, m.at(x, y).fringe, m.sheet);
  // Beside the map: a mount, a worn sword, the target marker, a face and item icons.
  BindTexture(126);
  DrawTexturedQuad(QuadArgs{
      .X = 820, .Y = 20, .W = 64, .H = 64, .SrcX = 1 * 64, .SrcW = 65, .SrcH = 65, .TexW = 2048, .TexH = 2048});
  // Cell 24 of the mount strip is the first walk frame facing right; the quad before it shows cell
  // 1, which faces up.
  DrawTexturedQuad(QuadArgs{
      .X = 900, .Y = 20, .W = 64, .H = 64, .SrcX = 24 * 64, .SrcW = 65, .SrcH = 65, .TexW = 2048, .TexH = 2048});
  // Slot 400 is the first worn-item sheet, which wornItemSheet() fills with the weapon. Cell 8
  // shows it facing down.
  BindTexture(400);
  DrawTexturedQuad(QuadArgs{
      .X = 820, .Y = 100, .W = 64, .H = 64, .SrcX = 8 * 64, .SrcW = 65, .SrcH = 65, .TexW = 2048, .TexH = 512});
  BindTexture(4);
  // The region from (1, 160) has its middle at (33, 192), the centre of the ring that
  // effectsSheet() draws.
  DrawTexturedQuad(QuadArgs{.X = 900,
                            .Y = 100,
                            .W = 64,
                            .H = 64,
                            .SrcX = 1,
                            .SrcY = 160,
                            .SrcW = 64,
                            .SrcH = 64,
                            .Alpha = 120,
                            .TexW = 256,
                            .TexH = 256});
  // Portraits through the client's own face drawing, a few looks side by side.
  if (Player.size() < 2) Player.resize(2);
  MaxPlayers = std::max(MaxPlayers, 1);
  // Index 1 needs a vector of at least two records. The reference is taken after the resize, since
  // growing the vector may move its elements.
  PlayerRec& look = Player[1];
  // One record is overwritten and drawn four times. The skin darkens by 30 a step, from 230 to
  // 140, and the extra style runs 0, 3, 6, 9, all within the 19 columns of faceSheet().
  for (int n = 0; n < 4; ++n) {
    look.Gender = n % 2;
    look.FaceShape = look.EyeStyle = look.HairStyle = look.MouthStyle = look.BrowStyle = look.NoseStyle = n;
    look.ExtraStyle = n * 3;
    look.SkinR = look.SkinG = 230 - n * 30;
    look.SkinB = 200 - n * 30;
    look.EyeR = 40, look.EyeG = 90, look.EyeB = 160;
    look.HairR = 200 - n * 50, look.HairG = 120 - n * 20, look.HairB = 40;
    look.MouthR = 200, look.MouthG = 90, look.MouthB = 90;
    look.ExtraR = 250, look.ExtraG = 220, look.ExtraB = 60;
    DrawFace(1, 820 + n * 50, 180, 0);
  }
  BindTexture(291);
  // Twelve icons are taken from a sheet with six to a row and laid out four to a row: icon 7 comes
  // from (32, 32) and goes to (928, 286).
  for (int p = 0; p < 12; ++p)
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(820 + (p % 4) * 36),
                              .Y = static_cast<float>(250 + (p / 4) * 36),
                              .W = 32,
                              .H = 32,
                              .SrcX = static_cast<float>((p % 6) * 32),
                              .SrcY = static_cast<float>((p / 6) * 32),
                              .SrcW = 33,
                              .SrcH = 33,
                              .TexW = 512,
                              .TexH = 2048});
}

}  // namespace

int main(int argc, char** argv) {
  // Set before the application object, which reads it while choosing its platform plugin. Unlike a
  // default, this replaces a value the caller may have set.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: contact_sheet <program folder> sheets.png scene.png\n");
    return 2;
  }
  // The program folder is named before the device is set up and before the first texture is bound,
  // so that pictures come from the folder given on the command line.
  platform::setProgramFolder(argv[1]);
  FullScreen = false;
  InitDirect3D(64);
  SetRenderStates();
  ClearTextureStates();
  drawSheets();
  // Both pictures come from the same back buffer, so the first must be saved before drawScene()
  // clears it.
  if (!save(argv[2])) return 1;
  drawScene();
  return save(argv[3]) ? 0 : 1;
}
