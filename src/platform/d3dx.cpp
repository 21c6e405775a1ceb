#include "platform/d3dx.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace platform::d3d {

namespace {

// Decoded pictures are large (a sheet of 2048 x 2048 is 16 MB): converted
// in place and handed to the device straight from the decoder's rows, so
// that loading one holds at most the picture and the texture at once.
TexturePtr textureFrom(Device& device, QImage img, int width, int height, uint32_t format, uint32_t filter) {
  if (img.isNull()) return nullptr;
  img.convertTo(QImage::Format_ARGB32);
  int w = width > 0 ? width : img.width();
  int h = height > 0 ? height : img.height();
  if (w != img.width() || h != img.height()) {
    auto mode = filter == static_cast<uint32_t>(D3dxDefault) ? Qt::SmoothTransformation : Qt::FastTransformation;
    img = img.scaled(w, h, Qt::IgnoreAspectRatio, mode);
    img.convertTo(QImage::Format_ARGB32);
  }
  if (img.isNull()) return nullptr;
  // Rows of 32-bit pixels lie back to back, as the texture wants them.
  if (img.bytesPerLine() == static_cast<qsizetype>(w) * 4)
    return device.CreateTexture(w, h, format, reinterpret_cast<const uint32_t*>(img.constBits()));
  std::vector<uint32_t> argb(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
    std::copy(row, row + w, argb.begin() + static_cast<ptrdiff_t>(y) * w);
  }
  return device.CreateTexture(w, h, format, argb.data());
}

// A picture at its own size in 32-bit rows, which most sheets are, is decoded
// straight into the pixels the texture keeps: the largest sheet (2304 x 6912,
// 64 MB) would otherwise stand twice in memory while it loads. Null when the
// decoder will not write into those rows; the caller then decodes as usual.
TexturePtr decodedInPlace(Device& device, const QByteArray& bytes, int width, int height, uint32_t format) {
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return nullptr;
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  const QImage::Format kind = reader.imageFormat();
  if (!size.isValid() || size.isEmpty() || size.width() > 8192 || size.height() > 8192) return nullptr;
  if ((width > 0 && width != size.width()) || (height > 0 && height != size.height())) return nullptr;
  // Opaque 32-bit rows carry alpha 255 in their top byte: the same texels.
  if (kind != QImage::Format_ARGB32 && kind != QImage::Format_RGB32) return nullptr;
  std::vector<uint32_t> argb(static_cast<size_t>(size.width()) * size.height());
  QImage into(reinterpret_cast<uchar*>(argb.data()), size.width(), size.height(), size.width() * 4, kind);
  if (!reader.read(&into) || into.constBits() != reinterpret_cast<const uchar*>(argb.data()) || into.format() != kind ||
      into.size() != size)
    return nullptr;
  into = QImage();
  return device.CreateTexture(size.width(), size.height(), format, std::move(argb));
}

}  // namespace

TexturePtr D3DX8::CreateTextureFromFileEx(Device& device, const std::filesystem::path& file, int width, int height,
                                          int mipLevels, uint32_t usage, uint32_t format, uint32_t pool,
                                          uint32_t filter, uint32_t mipFilter, uint32_t colorKey) {
  QFile f(QString::fromStdString(file.string()));
  if (!f.open(QIODevice::ReadOnly)) return nullptr;
  QByteArray bytes = f.readAll();
  return CreateTextureFromFileInMemoryEx(device, bytes.constData(), static_cast<size_t>(bytes.size()), width, height,
                                         mipLevels, usage, format, pool, filter, mipFilter, colorKey);
}

TexturePtr D3DX8::CreateTextureFromFileInMemoryEx(Device& device, const void* data, size_t length, int width,
                                                  int height, int mipLevels, uint32_t usage, uint32_t format,
                                                  uint32_t pool, uint32_t filter, uint32_t mipFilter,
                                                  uint32_t colorKey) {
  if (!data || length == 0 || length > static_cast<size_t>(INT32_MAX)) return nullptr;
  // Not copied: the bytes are read only while this call runs.
  const QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(data), static_cast<qsizetype>(length));
  if (TexturePtr t = decodedInPlace(device, bytes, width, height, format)) return t;
  QImage img;
  if (!img.loadFromData(bytes)) return nullptr;
  return textureFrom(device, std::move(img), width, height, format, filter);
}

TexturePtr D3DX8::CreateTextureFromFile(Device& device, const std::filesystem::path& file) {
  return CreateTextureFromFileEx(device, file, 0, 0, D3dxDefault, 0, FormatA8R8G8B8, PoolManaged, D3dxDefault,
                                 D3dxDefault, 0);
}

FontPtr D3DX8::CreateFont(Device& device, const FontDescription& description) {
  FontPtr& font = fonts_[{&device, description}];
  if (!font) font = std::make_shared<D3DXFont>(device, description);
  return font;
}

}  // namespace platform::d3d
