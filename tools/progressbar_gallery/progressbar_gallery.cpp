// Writes one PNG with every progress-bar style at a row of percentages, the
// vertical looks, captions, the wait spinner's nine frames and the separator.
// Usage: progressbar_gallery [out.png]
#include <QApplication>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "updater/XP_ProgressBar.h"
#include "updater/ucHorizontal3DLine.h"
#include "updater/ucWaitSpinner.h"

namespace {

constexpr int kBarW = 160, kBarH = 17, kLabelW = 110, kGap = 6;
// The first and last values lie outside 0 to 100, so the sheet also shows how a bar treats those.
constexpr int kPercents[] = {-1, 0, 25, 50, 98, 100, 150};

std::shared_ptr<QImage> checkerPicture() {
  auto image = std::make_shared<QImage>(8, 8, QImage::Format_RGB32);
  // x / 4 + y / 4 changes parity every four pixels, which makes four squares on the 8 x 8 picture.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) image->setPixel(x, y, ((x / 4 + y / 4) % 2) ? qRgb(230, 170, 60) : qRgb(120, 60, 20));
  return image;
}

// Each call builds a fresh bar, so no setting leaks from one sample into the next. The deep copy
// keeps the pixels after the local bar is destroyed.
QImage bar(int style, int percent, bool caption, int orientation = 0, QSize size = QSize(kBarW, kBarH)) {
  XP_ProgressBar b(size);
  b.setBrushStyle(4);
  if (style == 8) b.setImage(checkerPicture());
  b.setOrientation(orientation);
  b.setScrolling(style);
  b.setShowText(caption);
  b.setValue(percent);
  return b.surface().copy();
}

}  // namespace

int main(int argc, char** argv) {
  // Has to precede QApplication, which picks its platform plugin while it is constructed. A value
  // set by the caller is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("progressbar_gallery.png");

  const int columns = static_cast<int>(std::size(kPercents));
  const int rowH = kBarH + kGap;
  const int width = kLabelW + columns * (kBarW + kGap) + kGap;
  // The sum must follow the steps of y below. The 24 rows are the percentages, two pass titles,
  // twenty bars and the vertical title, 23 pixels each; the rest is the vertical bars, the spinner
  // and the separator.
  const int height = rowH * (1 + 2 + 20 + 1) + 100 + kGap + 48 + kGap + rowH + 2 * kGap;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(qRgb(236, 236, 236));
  QPainter p(&sheet);
  p.setPen(Qt::black);

  int y = kGap;
  for (int c = 0; c < columns; ++c) p.drawText(kLabelW + c * (kBarW + kGap), y + 12, QString("%1 %").arg(kPercents[c]));
  y += rowH;
  for (int pass = 0; pass < 2; ++pass) {
    p.drawText(kGap, y + 12, pass == 0 ? "no caption" : "with caption");
    y += rowH;
    for (int style = 0; style <= 9; ++style) {
      p.drawText(kGap, y + 13, QString("Scrolling %1").arg(style));
      for (int c = 0; c < columns; ++c)
        p.drawImage(kLabelW + c * (kBarW + kGap), y, bar(style, kPercents[c], pass == 1));
      y += rowH;
    }
  }

  p.drawText(kGap, y + 12, "vertical: Scrolling 0, 1, 2 at 0, 50, 100 %");
  y += rowH;
  int x = kLabelW;
  for (int style = 0; style <= 2; ++style) {
    for (int percent : {0, 50, 100}) {
      // The vertical samples swap the sides: the bar's thickness becomes the width and 100 pixels
      // the height.
      p.drawImage(x, y, bar(style, percent, false, 1, QSize(kBarH, 100)));
      x += kBarH + kGap;
    }
    x += 2 * kGap;
  }
  y += 100 + kGap;

  p.drawText(kGap, y + 12, "spinner 0-8");
  ucWaitSpinner spinner;
  spinner.setBackColor(0xFFFFFF);
  for (int frame = 0; frame < 9; ++frame) {
    // The strip holds its frames side by side, 16 pixels each; they are drawn at three times their
    // size.
    const QImage f = spinner.workingStrip().copy(16 * frame, 0, 16, 16);
    p.drawImage(QRect(kLabelW + frame * 56, y, 48, 48), f);
  }
  y += 48 + kGap;
  p.drawText(kGap, y + 12, "separator");
  ucHorizontal3DLine line;
  line.resize(400, 2);
  line.UserControl_Resize();
  p.drawImage(kLabelW, y + 6, line.picture());
  // The painter must let go of the sheet before it is saved.
  p.end();

  if (!sheet.save(out)) {
    std::fprintf(stderr, "cannot write %s\n", out.toLocal8Bit().constData());
    return 1;
  }
  std::printf("%s\n", out.toLocal8Bit().constData());
  return 0;
}
