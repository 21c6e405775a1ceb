// The five text primitives every text on the game screen is drawn with. Each
// describes its font (face, size, bold, italic), takes the text font for it
// and draws once into a layout rectangle. Texts are Windows-1250.
#pragma once

#include "platform/d3dx_font.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

struct TextDrawState {
  // The font object the descriptions are written into, made on first use.
  std::unique_ptr<platform::d3d::StdFont> FontDesc;
  // The text font and colour of the latest call.
  platform::d3d::FontPtr TextFont;
  int32_t TextColour = 0;
  bool operator==(const TextDrawState&) const = default;
};

namespace render {
extern TextDrawState textDraw;
// No font object, font or colour yet, as at program start.
void resetTextDraw();
}  // namespace render

inline std::unique_ptr<platform::d3d::StdFont>& FontDesc = render::textDraw.FontDesc;
inline platform::d3d::FontPtr& TextFont = render::textDraw.TextFont;
inline int32_t& TextColour = render::textDraw.TextColour;

void DrawD3DText(int32_t x, double y, const std::string& text, const std::string& face, int32_t colour, int32_t size,
                 bool bold, bool italic, int32_t width, int32_t height, int32_t format);
// DrawD3DText's arguments by name, in their order. Text and Face refer to
// the caller's strings; a call that leaves either out does not compile.
struct TextArgs {
  int32_t X = 0;
  int32_t Y = 0;  // the game's texts sit on whole pixels
  const std::string& Text;
  const std::string& Face;
  int32_t Colour = 0;  // ARGB, alpha in the top byte
  int32_t Size = 0;    // points
  bool Bold = false;
  bool Italic = false;  // the game's texts are upright
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t Format = 0;  // left and top
  // The box's bottom edge cuts the text (the texts are not clipped otherwise).
  bool ClipBottom = false;
};
void DrawD3DText(const TextArgs& args);

// With `shadow`, a black copy one pixel down and right goes first.
void DrawD3DTextShadow(int32_t x, double y, const std::string& text, const std::string& face, int32_t colour,
                       int32_t size, bool shadow, bool bold, bool italic, int32_t width, int32_t height,
                       int32_t format);
// Where a shadow copy sits, from the text's own place.
struct ShadowOffset {
  int32_t Dx = 1;
  int32_t Dy = 1;
};
// A copy of the text in `shadowColour` at each offset, in the order given, then the text itself.
void DrawD3DTextShadow(const TextArgs& text, std::initializer_list<ShadowOffset> at = {{1, 1}},
                       int32_t shadowColour = static_cast<int32_t>(0xFF000000u));
// Always Arial; `face` is not read.
void DrawD3DTextArial(int32_t x, double y, const std::string& text, const std::string& face, int32_t colour,
                      int32_t size, bool bold, bool italic, int32_t width, int32_t height, int32_t format);
// Always Arial; note the order: bottom edge, then right edge.
void DrawD3DTextRect(int32_t x, double y, const std::string& text, const std::string& face, int32_t colour,
                     int32_t size, bool bold, bool italic, int32_t bottom, int32_t right, int32_t format);
// Always Arial; the rectangle is the text's length times the reported size plus 100 wide, one size high.
void DrawD3DTextAutoWidth(int32_t x, double y, const std::string& text, const std::string& face, int32_t colour,
                          int32_t size, bool bold, bool italic, int32_t format);

// The end of `text` that fits on one line `width` pixels wide in the font
// described, as a text box shows a text longer than itself: the end, where
// typing goes. The whole text while there is no device to measure with.
std::string TextEndThatFits(const std::string& text, const std::string& face, int32_t size, bool bold, int32_t width);

namespace render {

// One text as it was laid out: the font's face, size and boldness, the colour,
// the layout rectangle and the format.
struct DrawnText {
  std::string text;
  std::string face;
  double size = 0;
  bool bold = false;
  int32_t colour = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t format = 0;
  bool clipBottom = false;
};
// Tests: while a list is set, every text drawn is also added to it.
void recordTexts(std::vector<DrawnText>* into);

}  // namespace render
