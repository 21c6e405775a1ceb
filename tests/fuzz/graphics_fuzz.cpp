// Arbitrary bytes as a packed graphics file and as a picture file, through
// the block swap and the picture decoding into textures of the sizes the
// catalogue asks for, and as an editor's packed picture through the bitmap
// utility.
#include <QCoreApplication>
#include <QThreadPool>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/d3d8.h"
#include "platform/d3dx.h"
#include "platform/process_exit.h"
#include "render/BitmapUtils.h"
#include "render/modTextures.h"

using namespace platform::d3d;

namespace {

DevicePtr device;
std::unique_ptr<D3DX8> d3dx;

void decode(const std::string& bytes, int width, int height, uint32_t format, uint32_t filter) {
  const TexturePtr t = d3dx->CreateTextureFromFileInMemoryEx(*device, bytes.data(), bytes.size(), width, height,
                                                             D3dxDefault, 0, format, PoolManaged, filter, filter, 0);
  if (t && ((width > 0 && t->width() != width) || (height > 0 && t->height() != height))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QCoreApplication app(*argc, *argv);
  // The decoders warn about every broken file; printing that is most of a run.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  PresentParameters present;
  present.windowed = 1;
  present.backBufferFormat = FormatX8R8G8B8;
  device = Direct3D().CreateDevice(0, 1, 1, 64, present);
  d3dx = std::make_unique<D3DX8>();
  // Large pictures are converted in pieces on Qt's thread pool. Made now, the
  // pool outlives the handler below, which joins its threads before the leak
  // check at exit looks at them.
  (void)QThreadPool::globalInstance();
  std::atexit([] { platform::endApplication(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // Packing and unpacking are one step.
  std::string packed = bytes;
  render::swapKvxBlocks(packed);
  std::string again = packed;
  render::swapKvxBlocks(again);
  if (again != bytes) std::abort();

  decode(packed, 0, 0, FormatA8R8G8B8, FilterPoint);
  decode(bytes, 0, 0, FormatA4R4G4B4, FilterPoint);
  decode(bytes, 32, 32, FormatA8R8G8B8, D3dxDefault);

  // The editors' packed pictures: unpacked as the emoticon editor does, and drawn as they stand.
  if (size > 0 && size <= INT32_MAX) {
    BitmapUtils sheet;
    sheet.SetByteData(data, static_cast<int32_t>(size));
    BitmapUtils drawn = sheet;
    QImage box(16, 16, QImage::Format_ARGB32);
    drawn.Blt(box);
    sheet.DecryptByteData("8605");
    sheet.DecompressByteData_ZLib();
    sheet.Blt(box);
  }
  return 0;
}
