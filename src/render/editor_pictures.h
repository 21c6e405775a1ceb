// The staff editors' sheet pictures, loaded as plain images for their picture
// boxes (not through the device). Paths are under the program folder in the
// system's form ("\GFX\Items1.png"); the content editors read the unpacked
// copies in "\GFXDecrypt\".
#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace render {

// Error 999 of the strip loader, for its caller to catch.
class PictureLoadError : public std::runtime_error {
 public:
  explicit PictureLoadError(const std::string& path);
  static constexpr int32_t Number = 999;
  static constexpr const char* Source = "GDI+ Module";
};

// What a picture box holds where no picture covers it: the bitmap is made
// without clearing, so it is given one plain colour.
inline constexpr QRgb UncoveredPixel = 0xFF000000;

// Every "\GFX\" (exact case) becomes "\GFXDecrypt\", in the caller's text too;
// the image drawn at (x, y) into a picture of its own size, and its size into
// width and height. A file that cannot be loaded gives nothing and leaves the
// sizes alone.
std::optional<QImage> LoadImageRedirected(std::string& path, int32_t x, int32_t y, int32_t& width, int32_t& height);
// The path as given, drawn at (x, y) into a picture of the image's width and
// stripHeight rows; throws PictureLoadError when the file cannot be loaded.
QImage LoadImageStrip(const std::string& path, int32_t x, int32_t y, int32_t& width, int32_t& height,
                      int32_t stripHeight);

// Into the picture box: the redirected load, or no picture when it fails.
void LoadEditorPicture(std::string path, std::optional<QImage>& pictureBox, int32_t x, int32_t y, int32_t& width,
                       int32_t& height);
// Into the picture box: the strip load; PictureLoadError passes to the caller.
void LoadEditorPictureRaw(const std::string& path, std::optional<QImage>& pictureBox, int32_t x, int32_t y,
                          int32_t& width, int32_t& height, int32_t stripHeight);

}  // namespace render
