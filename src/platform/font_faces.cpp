#include "platform/font_faces.h"

#include "platform/text.h"

namespace platform {
namespace {

// Widths measured on the faces' captions at 8.25 points: DejaVu Sans is a
// tenth wider than the old Tahoma, its condensed cut within a few pixels;
// Liberation Sans keeps Arial's widths and is close to the old bitmap sans.
// Verdana's design is the one DejaVu Sans grew from.
constexpr FaceStandIn Table[] = {
    {"Tahoma", "DejaVu Sans Condensed", "Liberation Sans Narrow"},
    {"MS Sans Serif", "Liberation Sans", "Liberation Sans Narrow"},
    {"Arial", "Liberation Sans", "Liberation Sans Narrow"},
    {"Verdana", "DejaVu Sans", "DejaVu Sans Condensed"},
    {"Georgia", "DejaVu Serif", "DejaVu Serif Condensed"},
};

}  // namespace

std::span<const FaceStandIn> faceStandIns() { return Table; }

std::string installedFamily(std::string_view face) {
  const std::string name = trim(std::string(face));
  for (const auto& s : Table)
    if (equalsNoCase(name, s.face)) return s.family;
  return name;
}

std::string narrowerFamily(std::string_view faceOrFamily) {
  const std::string name = trim(std::string(faceOrFamily));
  for (const auto& s : Table)
    if (equalsNoCase(name, s.face) || equalsNoCase(name, s.family)) return s.narrow;
  return {};
}

}  // namespace platform
