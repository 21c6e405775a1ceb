// Draws the menu screens' texts through the text primitives onto a dark
// back buffer and writes it as a PNG, to look at how the fonts come out.
//   text_gallery out.png
#include "core/modConfig.h"
#include "platform/codepage.h"
#include "render/modDirect3D.h"
#include "render/modText.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <string>

namespace {

// Each channel must already be 0 to 255: nothing is masked, so a larger value would spill into its
// neighbour. Alpha is made unsigned before the shift because 255 << 24 does not fit a signed int.
// Opaque colours therefore come out as negative int32_t values; argb(255, 255, 150, 150) has the
// bits 0xFFFF9696.
int32_t argb(int a, int r, int g, int b) { return static_cast<int32_t>(uint32_t(a) << 24 | r << 16 | g << 8 | b); }

// Takes UTF-8 and converts it with platform::cp, so callers pass plain literals. One call here
// replaces the two DrawD3DText calls used elsewhere for a text with its shadow. Face and two of
// the flags are fixed; mind that bold comes before the box size and the colour comes last.
void shadowed(int x, int y, const char* utf8, int size, bool bold, int w, int h, int format, int32_t colour) {
  DrawD3DTextShadow(x, y, platform::cp(utf8), "Arial", colour, size, true, bold, false, w, h, format);
}

}  // namespace

// Returns 0 once the image is saved, 1 if saving fails and 2 on wrong usage. Drawing is in
// painter's order: what is drawn later covers what is already in the buffer.
int main(int argc, char** argv) {
  // Has to precede the QGuiApplication constructor, which picks the platform plugin. The offscreen
  // one needs no display, and this call replaces a value set in the environment.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Tested after the QGuiApplication is built, since Qt takes its own options out of argc and
  // argv; only what remains is counted.
  if (argc != 2) {
    std::fprintf(stderr, "usage: text_gallery out.png\n");
    return 2;
  }
  FullScreen = false;
  InitDirect3D(64);
  // Fills the buffer before the first text, as a later clear would wipe the drawing. The colour is
  // a dark blue-grey (32, 40, 56), against which the black shadows still show.
  D3DDevice->Clear(0xFF202838u);
  const int32_t white = argb(255, 255, 255, 255), yellow = argb(255, 255, 255, 0), black = argb(255, 0, 0, 0);
  // Origin of the login texts: oy + 233 gives y = 333. The title below uses ox but a plain y of
  // 180, so changing oy does not move it.
  const int ox = 0, oy = 100;

  // Shadow pass, one pixel right and down of the yellow pass at (260, 180). It must come first, or
  // black would cover the caption. Text, face, size, box and format have to match in both passes
  // so that they are laid out alike.
  DrawD3DText(TextArgs{.X = ox + 261,
                       .Y = 181,
                       .Text = platform::cp("Logowanie"),
                       .Face = "Georgia",
                       .Colour = black,
                       .Size = 12,
                       .Width = 300,
                       .Height = 30,
                       .Format = 1});
  DrawD3DText(TextArgs{.X = ox + 260,
                       .Y = 180,
                       .Text = platform::cp("Logowanie"),
                       .Face = "Georgia",
                       .Colour = yellow,
                       .Size = 12,
                       .Width = 300,
                       .Height = 30,
                       .Format = 1});
  shadowed(ox + 240, oy + 233, "Login:", 12, false, 170, 30, 0, white);
  shadowed(ox + 240, oy + 263, "Hasło:", 12, false, 170, 30, 0, white);
  shadowed(ox + 460, oy + 324, "Zapamiętaj:", 8, false, 170, 30, 0, white);
  shadowed(ox + 300, oy + 324, "Załóż nowe konto", 8, false, 170, 30, 0, white);
  // Plain ASCII, so it goes in without platform::cp. Members left out, here Bold and Format, take
  // their TextArgs defaults.
  DrawD3DText(TextArgs{.X = ox + 529,
                       .Y = oy + 324,
                       .Text = "O",
                       .Face = "Arial",
                       .Colour = white,
                       .Size = 12,
                       .Width = 170,
                       .Height = 30});

  // A menu button caption and the new-account texts.
  DrawD3DText(TextArgs{.X = ox + 404,
                       .Y = oy + 404,
                       .Text = platform::cp("Zaloguj"),
                       .Face = "Arial",
                       .Colour = black,
                       .Size = 12,
                       .Width = 120,
                       .Height = 30,
                       .Format = 1});
  DrawD3DText(TextArgs{.X = ox + 403,
                       .Y = oy + 403,
                       .Text = platform::cp("Zaloguj"),
                       .Face = "Arial",
                       .Colour = white,
                       .Size = 12,
                       .Width = 120,
                       .Height = 30,
                       .Format = 1});
  // Vertical origin of the new-account texts, 335, which puts their first line at y = 530.
  const int ay = 5 + 330;
  shadowed(ox + 230, ay + 195, "Nazwa nowego konta:", 12, false, 170, 30, 2, white);
  shadowed(ox + 230, ay + 225, "Powtórz hasło do konta:", 12, false, 170, 30, 2, white);
  DrawD3DText(TextArgs{
      .X = ox + 231,
      .Y = ay + 256,
      .Text = platform::cp("Uwaga! Wpisanie błędnego adresu e-mail uniemożliwi korzystanie z pomocy technicznej."),
      .Face = "Arial",
      .Colour = black,
      .Size = 10,
      .Width = 360,
      .Height = 100,
      .Format = 17});
  // The box runs from y = 590 to 690, but the next text starts at 630. The wrapped warning stays
  // clear of it only while it is at most 40 pixels high.
  DrawD3DText(TextArgs{
      .X = ox + 230,
      .Y = ay + 255,
      .Text = platform::cp("Uwaga! Wpisanie błędnego adresu e-mail uniemożliwi korzystanie z pomocy technicznej."),
      .Face = "Arial",
      .Colour = argb(255, 255, 150, 150),
      .Size = 10,
      .Width = 360,
      .Height = 100,
      .Format = 17});
  shadowed(ox + 230, ay + 295, "Tworząc konto oświadczasz, że akceptujesz", 10, false, 360, 100, 17,
           argb(255, 255, 255, 100));
  // The two literals join into one string before conversion, with \r\n as the fixed break between
  // the sentences' lines. Its position does not depend on oy or ay.
  shadowed(ox + 600, 150,
           "Poniżej wprowadź nazwę swojej postaci w którą się wcielisz. Postaraj się wymyślić unikalną nazwę.\r\n"
           "Nazwy postaci nie będzie można już zmienić w czasie gry.",
           10, false, 350, 100, 16, white);
  // A caption too long for its box, the HUD values and an auto-width text.
  shadowed(ox + 600, 300, "Gildia Obrońców Zachodniej Twierdzy", 9, true, 162, 30, 262145, white);
  DrawD3DTextRect(65, 37 + 300 + 30, "120 / 150", "Arial", white, 7, true, false, 100 + 330, 220, 1);
  // Unlike the other calls, this one passes a position but no box size.
  DrawD3DTextAutoWidth(600, 400, platform::cp("Ładowanie mapy..."), "Georgia", white, 8, false, false, 0);
  // Server status and the status line.
  DrawD3DText(TextArgs{.X = 11,
                       .Y = 731,
                       .Text = platform::cp("Status serwera:"),
                       .Face = "Arial",
                       .Colour = black,
                       .Size = 8,
                       .Width = 170,
                       .Height = 30});
  DrawD3DText(TextArgs{.X = 10,
                       .Y = 730,
                       .Text = platform::cp("Status serwera:"),
                       .Face = "Arial",
                       .Colour = white,
                       .Size = 8,
                       .Width = 170,
                       .Height = 30});
  DrawD3DText(TextArgs{.X = 96,
                       .Y = 731,
                       .Text = "Online",
                       .Face = "Arial",
                       .Colour = black,
                       .Size = 8,
                       .Bold = true,
                       .Width = 170,
                       .Height = 30});
  // Drawn apart from its label because colour and weight differ. It starts 85 pixels right of the
  // label's x, a fixed distance, so a longer label or a larger font would run into it.
  DrawD3DText(TextArgs{.X = 95,
                       .Y = 730,
                       .Text = "Online",
                       .Face = "Arial",
                       .Colour = argb(255, 0, 255, 0),
                       .Size = 8,
                       .Bold = true,
                       .Width = 170,
                       .Height = 30});
  DrawD3DText(TextArgs{.X = 481,
                       .Y = 731,
                       .Text = platform::cp("Łączenie z serwerem..."),
                       .Face = "Arial",
                       .Colour = black,
                       .Size = 8,
                       .Bold = true,
                       .Width = 500,
                       .Height = 30,
                       .Format = 2});
  DrawD3DText(TextArgs{.X = 480,
                       .Y = 730,
                       .Text = platform::cp("Łączenie z serwerem..."),
                       .Face = "Arial",
                       .Colour = white,
                       .Size = 8,
                       .Bold = true,
                       .Width = 500,
                       .Height = 30,
                       .Format = 2});

  // Wraps the back buffer without copying, so the buffer must stay alive and unchanged until the
  // save is done. No stride is passed, which means rows of exactly width * 4 bytes. Format_RGB32
  // reads the same 32-bit layout that argb builds but ignores alpha, so the picture is opaque
  // whatever alpha the drawing left behind.
  QImage img(reinterpret_cast<const uchar*>(D3DDevice->backBuffer()), D3DDevice->width(), D3DDevice->height(),
             QImage::Format_RGB32);
  // With no format given, Qt chooses it from the file suffix: out.png gives a PNG, while an
  // unknown suffix fails just as an unwritable path does.
  if (!img.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "text_gallery: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
