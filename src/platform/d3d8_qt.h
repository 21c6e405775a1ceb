// Shows the device's back buffer in a Qt window: the window is known to the
// device by a 32-bit handle, and each Present paints the frame scaled to it
// (pixel for pixel while the window keeps the size the device was made at).
#pragma once

#include <cstdint>

class QWidget;

namespace platform::d3d {

// The handle under which the device knows `window` (the same one each time).
uint32_t windowHandle(QWidget* window);
QWidget* windowFromHandle(uint32_t handle);

// Sends every presented frame to the window of its handle, gives a windowed
// device the size of its window's client area, and takes the desktop mode
// from the primary screen.
void installQtPresenter();

}  // namespace platform::d3d
