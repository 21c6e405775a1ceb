// The programs' own icons: a rounded tile of one colour with a dark rim, and
// the program's emblem painted on it.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <functional>

namespace platform {

// The picture is 64 x 64, transparent outside the tile; the emblem gets a
// smoothing painter on it.
QIcon tileIcon(const QColor& tile, const std::function<void(QPainter&)>& emblem);

}  // namespace platform
