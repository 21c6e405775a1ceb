/*
 * Draws text in two steps that share one state: makeFont writes the font description and takes the
 * font and colour for it, then draw lays the text out with them. The public primitives differ
 * mainly in how they turn position and size into the layout rectangle. draw uses the shared font
 * without testing it, so it may run only after makeFont has returned true. TextEndThatFits
 * measures only and leaves that state alone.
 */
#include "render/modText.h"

#include "platform/d3dx.h"
#include "platform/text.h"
#include "render/modDirect3D.h"

using namespace platform::d3d;

namespace render {

TextDrawState textDraw;

// Assigns into the existing object, so the references FontDesc, TextFont and TextColour stay bound
// to it.
void resetTextDraw() { textDraw = {}; }

}  // namespace render

namespace {

int32_t whole(double v) { return static_cast<int32_t>(platform::roundHalfEven(v)); }

// Steps 1 to 4 of every primitive; false when there is no device to draw on.
bool makeFont(const std::string& face, int32_t colour, int32_t size, bool bold, bool italic) {
  if (!FontDesc) FontDesc = std::make_unique<StdFont>();
  // The object is reused from call to call, so each of these properties is written every time; one
  // left out would carry over from the previous text.
  FontDesc->Name = face;
  FontDesc->setSize(size);
  FontDesc->Bold = bold;
  FontDesc->Italic = italic;
  // Without a device the description has already changed, but TextFont and TextColour keep their
  // earlier values.
  if (!D3DDevice || !D3DX) return false;
  // Fonts are kept by description, so this costs a look-up, not a font.
  TextFont = D3DX->CreateFont(*D3DDevice, FontDesc->hFont());
  TextColour = colour;
  return true;
}

std::vector<render::DrawnText>* recorded = nullptr;

void draw(const std::string& text, const TextRect& rect, int32_t format, bool clipBottom = false) {
  // Records the size read back from the font object, not the one requested. Nothing is recorded
  // without a device, since callers stop before reaching this.
  if (recorded)
    recorded->push_back({text, FontDesc->Name, FontDesc->size(), FontDesc->Bold, TextColour, rect.left, rect.top,
                         rect.right, rect.bottom, format, clipBottom});
  TextFont->DrawTextA(text, rect, static_cast<uint32_t>(format), static_cast<uint32_t>(TextColour), clipBottom);
}

const std::string Arial = "Arial";

}  // namespace

void DrawD3DText(int32_t x, double y, const std::string& text, const std::string& face, int32_t colour, int32_t size,
                 bool bold, bool italic, int32_t width, int32_t height, int32_t format) {
  if (!makeFont(face, colour, size, bold, italic)) return;
  // The top moves down one pixel but the bottom does not: y 10 with height 20 gives 11 to 30.
  draw(text, {x, whole(y + 1), x + width, whole(y + height)}, format);
}

void DrawD3DText(const TextArgs& a) {
  if (!a.ClipBottom) {
    DrawD3DText(a.X, a.Y, a.Text, a.Face, a.Colour, a.Size, a.Bold, a.Italic, a.Width, a.Height, a.Format);
    return;
  }
  if (!makeFont(a.Face, a.Colour, a.Size, a.Bold, a.Italic)) return;
  // The same rectangle as the positional form makes; only the clipping differs, which that form
  // has no parameter for.
  draw(a.Text, {a.X, a.Y + 1, a.X + a.Width, a.Y + a.Height}, a.Format, true);
}

void DrawD3DTextShadow(int32_t x, double y, const std::string& text, const std::string& face, int32_t colour,
                       int32_t size, bool shadow, bool bold, bool italic, int32_t width, int32_t height,
                       int32_t format) {
  if (shadow)
    DrawD3DText(x + 1, y + 1, text, face, static_cast<int32_t>(0xFF000000u), size, bold, italic, width, height, format);
  DrawD3DText(x, y, text, face, colour, size, bold, italic, width, height, format);
}

void DrawD3DTextShadow(const TextArgs& text, std::initializer_list<ShadowOffset> at, int32_t shadowColour) {
  for (const ShadowOffset& o : at) {
    // A fresh copy for each offset keeps the offsets from adding up. The copy still refers to the
    // caller's strings.
    TextArgs copy = text;
    copy.X += o.Dx;
    copy.Y += o.Dy;
    copy.Colour = shadowColour;
    DrawD3DText(copy);
  }
  DrawD3DText(text);
}

void DrawD3DTextArial(int32_t x, double y, const std::string& text, const std::string&, int32_t colour, int32_t size,
                      bool bold, bool italic, int32_t width, int32_t height, int32_t format) {
  if (!makeFont(Arial, colour, size, bold, italic)) return;
  // Starts at y itself, without the extra pixel of DrawD3DText.
  draw(text, {x, whole(y), x + width, whole(y + height)}, format);
}

void DrawD3DTextRect(int32_t x, double y, const std::string& text, const std::string&, int32_t colour, int32_t size,
                     bool bold, bool italic, int32_t bottom, int32_t right, int32_t format) {
  if (!makeFont(Arial, colour, size, bold, italic)) return;
  // Here right and bottom are screen edges, not sizes, so they are not added to x and y.
  draw(text, {x, whole(y), right, bottom}, format);
}

void DrawD3DTextAutoWidth(int32_t x, double y, const std::string& text, const std::string&, int32_t colour,
                          int32_t size, bool bold, bool italic, int32_t format) {
  if (!makeFont(Arial, colour, size, bold, italic)) return;
  // Ten characters at a reported size of 12 from x 50 reach to 50 + 120 + 100 = 270. The length
  // counts bytes, which equals characters in a single-byte code page.
  const double s = FontDesc->size();
  const double length = static_cast<double>(text.size());
  draw(text, {x, whole(y), whole(x + length * s + 100), whole(y + s)}, format);
}

std::string TextEndThatFits(const std::string& text, const std::string& face, int32_t size, bool bold, int32_t width) {
  if (!D3DDevice || !D3DX) return text;
  // A description of its own: the font and colour of the latest draw stay as they were.
  StdFont description;
  description.Name = face;
  description.setSize(size);
  description.Bold = bold;
  const size_t n = D3DX->CreateFont(*D3DDevice, description.hFont())->EndThatFits(text, width);
  // n counts bytes from the end: 2 of "abcdef" leaves "ef", and 0 leaves an empty string. It must
  // not exceed the text's length, or the unsigned subtraction wraps and substr throws.
  return text.substr(text.size() - n);
}

namespace render {
// Null stops the recording; the list belongs to the caller and must live until then.
void recordTexts(std::vector<DrawnText>* into) { recorded = into; }
}  // namespace render
