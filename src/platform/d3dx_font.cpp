/*
 * Turns Windows-1250 text into textured quads. The text is split into positioned lines, each
 * character is rasterised by Qt on first use into a shared texture page, and the lines are then
 * walked with a pen that emits one quad per visible glyph. Layout and drawing take their advances
 * from the same glyph cache, so a line is drawn exactly as wide as it was measured. Drawing
 * borrows the device's states and puts them back, unless an installed backend takes the whole call
 * instead.
 */
#include "platform/d3dx_font.h"

#include "platform/codepage.h"
#include "platform/font_faces.h"
#include "platform/text.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform::d3d {

// Negative sizes count as 0, which qtFont raises to one pixel. 12 points give 12 * 96 / 72 = 16
// pixels.
void StdFont::setSize(double points) {
  // The object keeps a whole pixel height on the 96 dpi screen.
  pixelHeight_ = static_cast<int>(std::lround(std::max(0.0, points) * ScreenDpi / 72));
}

QString qtFamily(std::string_view face) { return platform::toUnicode(platform::installedFamily(face)); }

QFont qtFont(const FontDescription& d) {
  QFont font(qtFamily(d.face));
  // Qt accepts only pixel sizes above zero, hence the floor of 1.
  font.setPixelSize(std::max(1, d.pixelHeight));
  font.setBold(d.bold);
  font.setItalic(d.italic);
  // Pen positions step by whole character advances, as the old text function did.
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

namespace {

// One backend serves the fonts of every device. As a local static it is built on first use, so it
// can be set even during static initialisation.
TextBackend& backend() {
  static TextBackend b;
  return b;
}

const QString Ellipsis = QStringLiteral("...");

bool isBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// Plain sum of single advances, which is also how the pen moves when drawing; this holds only
// while kerning stays off.
int widthOf(const QString& s, const std::function<int(QChar)>& advance) {
  int w = 0;
  for (QChar c : s) w += advance(c);
  return w;
}

// The longest run of whole words that leaves room for the ellipsis; a first
// word too long on its own is cut by characters.
QString withEllipsis(const QString& line, int room, const std::function<int(QChar)>& advance) {
  int dots = widthOf(Ellipsis, advance);
  int cut = -1;
  // i is a candidate length, taken where a word ends. With 10 pixels per character, dots included,
  // and room 80, "ab cd ef" tries 20 + 30 and 50 + 30, which fit, then 80 + 30, which does not:
  // "ab cd...".
  for (int i = 1; i <= line.size(); ++i) {
    bool wordEnd = i == line.size() || line[i] == u' ';
    if (wordEnd && line[i - 1] != u' ' && widthOf(line.left(i), advance) + dots <= room) cut = i;
  }
  // No whole word fitted. If the dots alone exceed the room, cut stays 0 and the result is just
  // the dots, wider than the room.
  if (cut < 0) {
    cut = 0;
    int w = dots;
    while (cut < line.size() && w + advance(line[cut]) <= room) w += advance(line[cut++]);
  }
  return line.left(cut) + Ellipsis;
}

void wrapInto(const QString& para, int room, const std::function<int(QChar)>& advance, std::vector<QString>& out) {
  QString line;
  int lineW = 0;
  int i = 0;
  const int n = static_cast<int>(para.size());
  // Each pass takes a run of blanks with the word after it. At 10 pixels per character and room
  // 50, "aa bb cc" grows to 20, then exactly 50, which still fits; " cc" would make 80, so the
  // lines are "aa bb" and "cc".
  while (i < n) {
    int j = i;
    while (j < n && para[j] == u' ') ++j;
    int k = j;
    while (k < n && para[k] != u' ') ++k;
    QString spaces = para.mid(i, j - i), word = para.mid(j, k - j);
    int add = widthOf(spaces, advance) + widthOf(word, advance);
    // An empty line takes its first word whatever the width, so an overlong word causes no blank
    // line before it. Trailing blanks have no word and stay on the line even past the room.
    if (!line.isEmpty() && !word.isEmpty() && lineW + add > room) {
      out.push_back(line);  // the blanks at a break go with it
      line = word;
      lineW = widthOf(word, advance);
    } else {
      line += spaces + word;
      lineW += add;
    }
    i = k;
  }
  // Runs for an empty paragraph too, so a blank line in the text keeps its height.
  out.push_back(line);
}

}  // namespace

std::vector<LaidLine> layoutText(const QString& text, const TextRect& rect, uint32_t format, int lineHeight,
                                 const std::function<int(QChar)>& advance) {
  std::vector<QString> lines;
  const int room = rect.right - rect.left;
  int start = 0;
  const int n = static_cast<int>(text.size());
  // Goes one step past the end so that the last paragraph is closed like those that end in a
  // break.
  for (int i = 0; i <= n; ++i) {
    if (i < n && !isBreak(text[i])) continue;
    QString para = text.mid(start, i - start);
    if (format & DtWordBreak)
      wrapInto(para, room, advance, lines);
    else
      lines.push_back(para);
    // CR LF is one break: in "a\r\nb" the CR at 1 closes "a", the LF is skipped and the next
    // paragraph starts at 3.
    if (i + 1 < n && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // A text that ends with a break has no empty line after it.
  if (n > 0 && isBreak(text[n - 1]) && lines.size() > 1 && lines.back().isEmpty()) lines.pop_back();

  std::vector<LaidLine> out;
  int y = rect.top;
  for (QString& line : lines) {
    int w = widthOf(line, advance);
    if ((format & DtWordEllipsis) && w > room) {
      line = withEllipsis(line, room, advance);
      w = widthOf(line, advance);
    }
    int x = rect.left;
    // Centring wins if both flags are set. The floor matters for lines wider than the room: room
    // 10 and width 15 give -3, where integer division would give -2.
    if (format & DtCenter)
      x = rect.left + static_cast<int>(std::floor((room - w) / 2.0));
    else if (format & DtRight)
      x = rect.right - w;
    out.push_back({line, x, y});
    y += lineHeight;
  }
  return out;
}

void setTextBackend(TextBackend b) { backend() = std::move(b); }

// Glyph images of one font, packed into 32-bit textures of white with the
// coverage in alpha: the text colour then comes from modulating with the
// vertex colour, and blending puts it over the frame.
class GlyphCache {
 public:
  struct Glyph {
    int advance = 0;
    int page = -1;  // -1: nothing to draw
    int u = 0, v = 0, w = 0, h = 0;
    int dx = 0, dy = 0;  // from the pen's top-left
  };
  // pixels is the page's own copy of the texture's contents; x and y are the next free spot on the
  // current shelf, rowHeight that shelf's height so far.
  struct Page {
    TexturePtr texture;
    std::vector<uint32_t> pixels;
    int x = 0, y = 0, rowHeight = 0;
  };

  explicit GlyphCache(const FontDescription& d) : font_(qtFont(d)), metrics_(font_) {
    ascent_ = metrics_.ascent();
    lineHeight_ = std::max(1, metrics_.height());
  }

  int lineHeight() const { return lineHeight_; }
  const std::vector<Page>& pages() const { return pages_; }

  // The returned reference stays valid while more glyphs are added, since the map does not move
  // its elements. Pages sit in a vector and can move when one is added.
  const Glyph& glyph(char16_t c) {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return it->second;
    return glyphs_.emplace(c, make(c)).first->second;
  }

 private:
  static constexpr int PageSize = 256;

  Glyph make(char16_t c) {
    Glyph g;
    // The default glyph has advance 0 and no page, so a tab, for one, has no width.
    if (c < 32) return g;  // controls take no room
    QString s(QChar{c});
    g.advance = metrics_.horizontalAdvance(s);
    // Room around the pen for overhangs (italics, accents above capitals).
    const int pad = lineHeight_;
    QImage img(g.advance + 2 * pad, lineHeight_ + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
      // The painter must be gone before the pixels are read, hence its own block.
      QPainter p(&img);
      p.setFont(font_);
      p.setPen(Qt::white);
      // Qt takes the baseline here; adding the ascent puts the top of the text line at row pad.
      p.drawText(pad, pad + ascent_, s);
    }
    // The box starts inside out and closes around pixels with any coverage. If none is found, as
    // for a space, x1 stays -1 and the glyph keeps only its advance.
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
      for (int x = 0; x < img.width(); ++x)
        if (row[x] >> 24) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return g;
    g.w = x1 - x0 + 1;
    g.h = y1 - y0 + 1;
    // Negative when ink lies before the pen: with pad 16 and ink from column 14, dx is -2.
    g.dx = x0 - pad;
    g.dy = y0 - pad;
    // This may add a page, so the reference to the page is taken only afterwards.
    place(g);
    Page& page = pages_[g.page];
    const int pw = page.texture->width();
    for (int y = 0; y < g.h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y0 + y));
      uint32_t* dst = page.pixels.data() + static_cast<size_t>(g.v + y) * pw + g.u;
      // The image is premultiplied, so partly covered pixels are grey: 0x80808080 becomes
      // 0x80FFFFFF. Left grey, they would darken the text colour when modulated.
      for (int x = 0; x < g.w; ++x) dst[x] = (row[x0 + x] & 0xFF000000u) | 0x00FFFFFFu;
      page.texture->setRow(g.v + y, page.pixels.data() + static_cast<size_t>(g.v + y) * pw);
    }
    return g;
  }

  // Shelf packing; a page only ever gains glyphs, so draws already kept by
  // the device still find theirs.
  void place(Glyph& g) {
    // Only the newest page is tried. Glyphs 100 wide on a page of 256 go to x 0 and 101; the third
    // would start at 202 and pass the edge, so it opens a new shelf below. The extra pixel keeps
    // neighbours apart.
    if (!pages_.empty()) {
      Page& p = pages_.back();
      const int pw = p.texture->width(), ph = p.texture->height();
      if (p.x + g.w > pw) {
        p.x = 0;
        p.y += p.rowHeight;
        p.rowHeight = 0;
      }
      if (p.x + g.w <= pw && p.y + g.h <= ph) {
        g.page = static_cast<int>(pages_.size()) - 1;
        g.u = p.x;
        g.v = p.y;
        p.x += g.w + 1;
        p.rowHeight = std::max(p.rowHeight, g.h + 1);
        return;
      }
    }
    Page p;
    // An oversized glyph gets a page large enough for it, so the repeated call below succeeds at
    // once and the recursion ends.
    int w = std::max(PageSize, g.w + 1), h = std::max(PageSize, g.h + 1);
    p.pixels.assign(static_cast<size_t>(w) * h, 0x00FFFFFFu);
    p.texture = std::make_shared<DeviceTexture>(w, h, FormatA8R8G8B8, p.pixels.data());
    pages_.push_back(std::move(p));
    place(g);
  }

  // Must stay declared before metrics_, which is built from it.
  QFont font_;
  QFontMetrics metrics_;
  int ascent_ = 0;
  int lineHeight_ = 1;
  std::unordered_map<char16_t, Glyph> glyphs_;
  std::vector<Page> pages_;
};

// The cache reads the member, not the parameter, which has been moved from by then; description_
// must therefore stay declared before glyphs_. The device is not owned and must outlive the font.
D3DXFont::D3DXFont(Device& device, FontDescription description)
    : device_(&device), description_(std::move(description)), glyphs_(std::make_unique<GlyphCache>(description_)) {}

// Defined here because the unique_ptr needs the complete GlyphCache to delete it.
D3DXFont::~D3DXFont() = default;

// Counts back from the last byte: with advances of 10 and room 35 the result is 3.
size_t D3DXFont::EndThatFits(std::string_view text, int32_t room) {
  int32_t used = 0;
  size_t n = 0;
  while (n < text.size()) {
    const auto byte = static_cast<unsigned char>(text[text.size() - 1 - n]);
    const int advance = glyphs_->glyph(static_cast<char16_t>(platform::cp1250ToCodePoint(byte))).advance;
    if (used + advance > room) break;
    used += advance;
    ++n;
  }
  return n;
}

int32_t D3DXFont::DrawTextA(std::string_view text, const TextRect& rect, uint32_t format, uint32_t color,
                            bool clipBottom) {
  // The backend also gets empty text, is not told about clipBottom, and the caller receives height
  // 0.
  if (const TextBackend& b = backend()) {
    b(*device_, description_, text, rect, format, color);
    return 0;
  }
  if (text.empty()) return 0;
  GlyphCache& gc = *glyphs_;
  // Measuring puts every character of the final lines in the cache, so no page is added while the
  // quads are built.
  const std::vector<LaidLine> lines = layoutText(platform::toUnicode(text), rect, format, gc.lineHeight(),
                                                 [&gc](QChar c) { return gc.glyph(c.unicode()).advance; });

  Device& d = *device_;
  // Our own states for the glyphs; the caller's come back afterwards.
  const uint32_t fvf = d.vertexShader();
  const uint32_t blendOn = d.renderState(RsAlphaBlendEnable), src = d.renderState(RsSrcBlend),
                 dst = d.renderState(RsDestBlend), cull = d.renderState(RsCullMode);
  const uint32_t colorOp = d.textureStageState(TssColorOp), alphaOp = d.textureStageState(TssAlphaOp);
  const TexturePtr texture = d.texture();
  d.SetVertexShader(FvfTransformedTextured);
  d.SetRenderState(RsAlphaBlendEnable, 1);
  d.SetRenderState(RsSrcBlend, BlendSrcAlpha);
  d.SetRenderState(RsDestBlend, BlendInvSrcAlpha);
  d.SetRenderState(RsCullMode, CullNone);
  d.SetTextureStageState(0, TssColorOp, OpModulate);
  d.SetTextureStageState(0, TssAlphaOp, OpModulate);

  // Glyphs of one page go to the device as one run.
  struct GlyphVertex {
    float x, y, z, rhw;
    uint32_t diffuse, specular;
    float u, v;
  };
  static_assert(sizeof(GlyphVertex) == VertexStride);
  std::vector<GlyphVertex> run;
  int bound = -1;
  // Uses bound as it stands, so it must run before bound changes. The first call, with bound still
  // -1, finds the run empty and returns before indexing.
  auto drawRun = [&] {
    if (run.empty()) return;
    d.SetTexture(0, gc.pages()[bound].texture);
    d.DrawQuads(static_cast<uint32_t>(run.size() / 4), run.data(), VertexStride);
    run.clear();
  };
  for (const LaidLine& line : lines) {
    int pen = line.x;
    for (QChar c : line.text) {
      const GlyphCache::Glyph& g = gc.glyph(c.unicode());
      if (g.page >= 0) {
        if (g.page != bound) {
          drawRun();
          bound = g.page;
        }
        const DeviceTexture& page = *gc.pages()[g.page].texture;
        const float x0 = float(pen + g.dx), y0 = float(line.y + g.dy), x1 = x0 + float(g.w);
        // Cut at the bottom: the glyph's rows below it are left out, whole pixel rows.
        const int rows = clipBottom ? std::min(g.h, rect.bottom - (line.y + g.dy)) : g.h;
        if (rows <= 0) {
          pen += g.advance;
          continue;
        }
        const float y1 = y0 + float(rows);
        const float pw = float(page.width()), ph = float(page.height());
        const float u0 = float(g.u) / pw, v0 = float(g.v) / ph, u1 = float(g.u + g.w) / pw, v1 = float(g.v + rows) / ph;
        run.push_back({x0, y0, 0, 1, color, 0, u0, v0});
        run.push_back({x1, y0, 0, 1, color, 0, u1, v0});
        run.push_back({x0, y1, 0, 1, color, 0, u0, v1});
        run.push_back({x1, y1, 0, 1, color, 0, u1, v1});
      }
      pen += g.advance;
    }
  }
  // The last page's quads are still waiting and need the glyph states, so this comes before the
  // restore.
  drawRun();

  d.SetTexture(0, texture);
  d.SetTextureStageState(0, TssAlphaOp, alphaOp);
  d.SetTextureStageState(0, TssColorOp, colorOp);
  d.SetRenderState(RsCullMode, cull);
  d.SetRenderState(RsDestBlend, dst);
  d.SetRenderState(RsSrcBlend, src);
  d.SetRenderState(RsAlphaBlendEnable, blendOn);
  d.SetVertexShader(fvf);
  // Counts every laid-out line, including those clipped away.
  return static_cast<int32_t>(lines.size()) * gc.lineHeight();
}

}  // namespace platform::d3d
