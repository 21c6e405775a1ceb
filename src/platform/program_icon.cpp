/*
 * Paints the tile and then the caller's emblem into one transparent pixmap; the painter's block
 * ends before the pixmap becomes an icon.
 */
#include "platform/program_icon.h"

#include <QPixmap>

namespace platform {

QIcon tileIcon(const QColor& tile, const std::function<void(QPainter&)>& emblem) {
  QPixmap picture(64, 64);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 20, 10), 3));
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    if (emblem) emblem(painter);
  }
  return QIcon(picture);
}

}  // namespace platform
