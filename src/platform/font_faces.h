// The faces the program's windows and its drawn text are designed in, and the
// installed faces that stand in for them: one table, read by the forms (as
// Qt's font substitutions) and by the drawn text alike.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

struct FaceStandIn {
  const char* face;    // the face the window names
  const char* family;  // the installed face of close width and height
  const char* narrow;  // a narrower installed face, for a caption that must fit a fixed control
};

std::span<const FaceStandIn> faceStandIns();
// The installed family for a face (letter case and blanks around ignored);
// a face the table does not hold is its own family.
std::string installedFamily(std::string_view face);
// The narrower family for a face or for an installed family of the table;
// empty when the table holds none.
std::string narrowerFamily(std::string_view faceOrFamily);

}  // namespace platform
