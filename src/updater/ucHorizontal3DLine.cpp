/*
 * Recomputes two lines from the widget's width on each resize and renders them into an image that
 * paintEvent copies to the widget.
 */
#include "updater/ucHorizontal3DLine.h"

#include <QPainter>

ucHorizontal3DLine::ucHorizontal3DLine(QWidget* parent) : QWidget(parent) {
  setFixedHeight(2);
  UserControl_Resize();
}

void ucHorizontal3DLine::UserControl_Resize() {
  // resize() comes back here through resizeEvent; the test ends that loop.
  if (height() != 2) resize(width(), 2);
  LineA_.X1 = 0;
  LineA_.X2 = width();
  LineA_.Y1 = LineA_.Y2 = 0;
  LineB_.X1 = 0;
  LineB_.X2 = width();
  LineB_.Y1 = LineB_.Y2 = 1;
  update();
}

QImage ucHorizontal3DLine::picture() const {
  QImage image(size(), QImage::Format_RGB32);
  // A width of 0 gives a null image with no pixels to draw on.
  if (image.isNull()) return image;
  image.fill(Qt::transparent);
  for (const Line* l : {&LineA_, &LineB_}) platform::drawLine(image, l->X1, l->Y1, l->X2, l->Y2, l->BorderColor);
  return image;
}

void ucHorizontal3DLine::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, picture()); }

void ucHorizontal3DLine::resizeEvent(QResizeEvent*) { UserControl_Resize(); }
