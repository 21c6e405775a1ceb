// What a window and its controls show and hold, as one text, so that a test
// can hold a window put back as made against a new one line by line.
#pragma once

#include <string>

class QWidget;

namespace testsupport {

// One line per property of the window and of every object in it, in the
// order they were made: each Qt property's value, whether the control would
// show with the window, the lines of lists and combo boxes, the pixels of
// pictures and icons, and which control the window would give the focus.
std::string windowState(const QWidget& window);

// The lines of `after` that differ from `before`, as "- line" and "+ line";
// empty when the two are the same.
std::string stateDifference(const std::string& before, const std::string& after);

}  // namespace testsupport
