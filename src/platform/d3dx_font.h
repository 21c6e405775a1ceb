// Text on the device: the font object the renderer describes its fonts with,
// the text font made from it, and the text layout of the old text-drawing
// function (left, centred, right, word break, word ellipsis, CR LF breaks).
// Glyphs come from Qt and are drawn as textured quads through the device.
#pragma once

#include "platform/d3d8.h"

#include <QString>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QFont;

namespace platform::d3d {

// Format flags of the text-drawing function that the renderer passes on.
constexpr uint32_t DtLeft = 0;
constexpr uint32_t DtCenter = 1;
constexpr uint32_t DtRight = 2;
constexpr uint32_t DtWordBreak = 16;
constexpr uint32_t DtWordEllipsis = 0x40000;

// What a font handle stands for: face as the caller spells it (Windows-1250),
// character height in pixels, weight and slant.
struct FontDescription {
  std::string face;
  int pixelHeight = 0;
  bool bold = false;
  bool italic = false;
  auto operator<=>(const FontDescription&) const = default;
};

// The screen the fonts are measured for.
constexpr int ScreenDpi = 96;

// The standard font object: the size reads back as the point size of the
// whole pixel height it gives, pt * 96 / 72 rounded (8 -> 8.25, 10 -> 9.75).
class StdFont {
 public:
  std::string Name = "MS Sans Serif";
  bool Bold = false;
  bool Italic = false;

  void setSize(double points);
  double size() const { return static_cast<double>(pixelHeight_) * 72 / ScreenDpi; }
  FontDescription hFont() const { return {Name, pixelHeight_, Bold, Italic}; }

 private:
  int pixelHeight_ = 11;  // 8.25 points
};

struct TextRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const TextRect&) const = default;
};

// The installed family that stands in for a face the game names, from the
// programs' one table of stand-ins (platform/font_faces.h); others passed through.
QString qtFamily(std::string_view face);
QFont qtFont(const FontDescription& description);

// One laid-out line: its characters and the pen position of its top-left.
struct LaidLine {
  QString text;
  int x = 0;
  int y = 0;
  bool operator==(const LaidLine&) const = default;
};
// Lays `text` out in `rect` as the format says. Lines break at CR LF (or a
// lone CR or LF), and with DtWordBreak where the next word would pass the
// right edge; a word longer than a line stays whole. With DtWordEllipsis a
// line too wide ends with "..." after its last whole word that fits.
// Only the left and right edges and the top take part: nothing is clipped.
std::vector<LaidLine> layoutText(const QString& text, const TextRect& rect, uint32_t format, int lineHeight,
                                 const std::function<int(QChar)>& advance);

// Where the text fonts draw. Tests install a recorder; an empty function
// restores glyph drawing on the device.
using TextBackend = std::function<void(Device& device, const FontDescription& font, std::string_view text,
                                       const TextRect& rect, uint32_t format, uint32_t color)>;
void setTextBackend(TextBackend backend);

class GlyphCache;

// A text font on one device, for one description.
class D3DXFont {
 public:
  D3DXFont(Device& device, FontDescription description);
  ~D3DXFont();
  D3DXFont(const D3DXFont&) = delete;
  D3DXFont& operator=(const D3DXFont&) = delete;

  const FontDescription& description() const { return description_; }
  // Draws Windows-1250 text in 0xAARRGGBB; returns the height of the text laid
  // out. With `clipBottom` nothing is drawn below the rectangle's bottom.
  int32_t DrawTextA(std::string_view text, const TextRect& rect, uint32_t format, uint32_t color,
                    bool clipBottom = false);
  // How many bytes at the end of the Windows-1250 text fit in `room` pixels
  // on one line; only those characters are measured, however long the text.
  size_t EndThatFits(std::string_view text, int32_t room);

 private:
  Device* device_;
  FontDescription description_;
  std::unique_ptr<GlyphCache> glyphs_;
};
using FontPtr = std::shared_ptr<D3DXFont>;

}  // namespace platform::d3d
