// Where a program's own windows first appear.
#pragma once

class QWidget;

namespace platform {

// In the middle of the primary screen (left where it is without one).
void centreOnScreen(QWidget& window);

}  // namespace platform
