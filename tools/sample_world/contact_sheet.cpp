// Loads the sample graphics of a program folder through the client's texture
// table and draws them, to look at what the client will show:
//   contact_sheet <program folder> sheets.png scene.png
// sheets.png: every catalogued picture, shrunk into a grid. scene.png: a patch
// of ground tiles with figures in the four directions and their walk frames.
#include "core/modConfig.h"
#include "game/modDeviceUpkeep.h"
#include "platform/paths.h"
#include "render/modDirect3D.h"
#include "render/modQuads.h"
#include "render/modTextures.h"
#include "sample_world/sample_graphics.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>

namespace {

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
    const int x = (i % 10) * cellW + 1, y = (i / 10) * cellH + 1;
    const float scale = std::min(100.0f / pic.width, 100.0f / pic.height);
    DrawColorRect(x, y, 100, 100, 255, 90, 90, 110);  // shows where a picture is clear
    BindTexture(pic.slot);
    DrawTexturedQuad(x, y, static_cast<int16_t>(pic.width * scale), static_cast<int16_t>(pic.height * scale), 0, 0,
                     pic.width + 1, pic.height + 1, 255, 255, 255, 255, pic.width, pic.height, 0);
    ++i;
  }
}

void tile(int sx, int sy, int t, int sheet = 11) {
  BindTexture(sheet + 90);
  DrawTexturedQuad(sx, sy, 32, 32, (t % 16) * 32, (t / 16) * 32, 33, 33, 255, 255, 255, 255, 512, 2048, 0);
}

// A figure the way the paperdoll stacks it: shadow, body, head, eyes, hair, then a worn sword.
void figure(int x, int y, int cell, int gender, uint8_t skin, uint8_t hairR, uint8_t hairG, uint8_t hairB) {
  const int sx = (cell % 32) * 64, sy = (cell / 32) * 64;
  BindTexture(113);
  DrawTexturedQuad(x, y + 28, 64, 64, 0, 768, 65, 65, 80, 255, 255, 255, 2048, 2048, 0);
  DrawTexturedQuad(x, y, 64, 64, sx, sy + (gender ? 0 : 192), 65, 65, 255, skin, skin, skin - 30, 2048, 2048, 0);
  DrawTexturedQuad(x, y + 1, 64, 64, sx, sy + 576, 65, 65, 255, skin, skin, skin - 30, 2048, 2048, 0);
  DrawTexturedQuad(x, y, 64, 64, sx, sy + 384, 65, 65, 255, skin, skin, skin - 30, 2048, 2048, 0);
  BindTexture(gender ? 115 : 121);
  DrawTexturedQuad(x, y + 1, 64, 64, sx, sy + 192 * (cell % 4), 65, 65, 255, hairR, hairG, hairB, 2048, 2048, 0);
}

void drawScene() {
  D3DDevice->Clear(0xFF000000u);
  for (int ty = 0; ty < 24; ++ty)
    for (int tx = 0; tx < 32; ++tx) {
      int t = (tx + ty) % 7 ? 1 : 2;
      if (ty == 12) t = 3;
      if (tx >= 24 && ty >= 16) t = 784;
      if (ty == 2 && tx < 12) t = 4;
      tile(tx * 32, ty * 32, t);
      if (t == 784) {
        BindTexture(101);
        DrawTexturedQuad(tx * 32, ty * 32, 32, 32, (tx % 6) * 32, 1600, 33, 33, 255, 255, 255, 255, 512, 2048, 0);
      }
    }
  for (int tx = 2; tx < 10; tx += 3) {
    tile(tx * 32, 5 * 32, 6);
    tile(tx * 32, 4 * 32, 7);
  }
  tile(14 * 32, 6 * 32, 5);
  tile(15 * 32, 6 * 32, 11);
  // Each direction's walk frames 0, 2, 4, 6 in a row; the last column shows an action cell.
  for (int d = 0; d < 4; ++d) {
    for (int f = 0; f < 4; ++f) figure(64 + f * 80, 240 + d * 80, d * 8 + f * 2, d % 2, 220, 160, 90, 40);
    figure(64 + 4 * 80, 240 + d * 80, 32 + d * 4 + 1, 1, 190, 40, 40, 40);
  }
  BindTexture(126);
  DrawTexturedQuad(560, 260, 64, 64, 1 * 64, 0, 65, 65, 255, 255, 255, 255, 2048, 2048, 0);
  DrawTexturedQuad(640, 260, 64, 64, 24 * 64, 0, 65, 65, 255, 255, 255, 255, 2048, 2048, 0);
  BindTexture(400);
  DrawTexturedQuad(720, 260, 64, 64, 8 * 64, 0, 65, 65, 255, 255, 255, 255, 2048, 512, 0);
  BindTexture(4);
  DrawTexturedQuad(800, 260, 64, 64, 1, 160, 64, 64, 120, 255, 255, 255, 256, 256, 0);
  BindTexture(120);
  for (int n = 0; n < 7; ++n) {
    static const int rows[] = {0, 288, 145, 193, 241, 337, 49};
    DrawTexturedQuad(560, 360, 48, 48, 48 * 2 + 1, rows[n], 48, 48, 255, 230, 200, 170, 1024, 512, 0);
  }
  BindTexture(291);
  for (int p = 0; p < 12; ++p)
    DrawTexturedQuad(560 + (p % 6) * 36, 430 + (p / 6) * 36, 32, 32, (p % 6) * 32, (p / 6) * 32, 33, 33, 255, 255, 255,
                     255, 512, 2048, 0);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: contact_sheet <program folder> sheets.png scene.png\n");
    return 2;
  }
  platform::setProgramFolder(argv[1]);
  FullScreen = false;
  InitDirect3D(64);
  SetRenderStates();
  ClearTextureStates();
  drawSheets();
  if (!save(argv[2])) return 1;
  drawScene();
  return save(argv[3]) ? 0 : 1;
}
