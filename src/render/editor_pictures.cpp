/*
 * Loads picture files from the program folder as plain QImages for the editors' picture boxes.
 * Both loaders decode through readImage and paint at the caller's offset through drawInto. One
 * rewrites the folder in the path and answers a failed load with an empty result, the other takes
 * the path as it is and throws. The picture box functions pick a loader and store its result.
 */
#include "render/editor_pictures.h"

#include <QPainter>

#include "platform/codepage.h"
#include "platform/paths.h"

namespace render {
namespace {

std::optional<QImage> readImage(std::string_view path) {
  // The callers name files under the program folder with a leading "\".
  while (!path.empty() && (path.front() == '\\' || path.front() == '/')) path.remove_prefix(1);
  const auto file = platform::resolveInProgramFolder(path);
  if (!file) return std::nullopt;
  QImage image;
  if (!image.load(QString::fromStdString(file->string()))) return std::nullopt;
  return image;
}

// The image drawn unscaled at (x, y) into a picture of the given size.
QImage drawInto(const QImage& image, int32_t x, int32_t y, int32_t width, int32_t height) {
  // A size of zero or less gives a null image instead of a failed allocation.
  QImage picture(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32);
  // QImage leaves new pixels uninitialised, and SourceOver blends translucent ones with what lies
  // beneath, so the fill has to come first.
  picture.fill(UncoveredPixel);
  QPainter painter(&picture);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawImage(x, y, image);
  return picture;
}

}  // namespace

PictureLoadError::PictureLoadError(const std::string& path) : std::runtime_error("Error loading picture " + path) {}

std::optional<QImage> LoadImageRedirected(std::string& path, int32_t x, int32_t y, int32_t& width, int32_t& height) {
  static const std::string from = "\\GFX\\";
  static const std::string to = "\\GFXDecrypt\\";
  for (size_t at = path.find(from); at != std::string::npos; at = path.find(from, at + to.size()))
    path.replace(at, from.size(), to);
  const auto image = readImage(path);
  if (!image) return std::nullopt;
  width = image->width();
  height = image->height();
  return drawInto(*image, x, y, width, height);
}

QImage LoadImageStrip(const std::string& path, int32_t x, int32_t y, int32_t& width, int32_t& height,
                      int32_t stripHeight) {
  const auto image = readImage(path);
  if (!image) throw PictureLoadError(path);
  width = image->width();
  height = image->height();
  // Only the picture is cut to stripHeight; height still reports the whole image. With y = -64 and
  // stripHeight 32 the picture shows image rows 64 to 95.
  return drawInto(*image, x, y, width, stripHeight);
}

void LoadEditorPicture(std::string path, std::optional<QImage>& pictureBox, int32_t x, int32_t y, int32_t& width,
                       int32_t& height) {
  pictureBox = LoadImageRedirected(path, x, y, width, height);
}

void LoadEditorPictureRaw(const std::string& path, std::optional<QImage>& pictureBox, int32_t x, int32_t y,
                          int32_t& width, int32_t& height, int32_t stripHeight) {
  // When the load throws, the assignment is not reached and the box keeps its earlier picture.
  pictureBox = LoadImageStrip(path, x, y, width, height, stripHeight);
}

}  // namespace render
