// Writes the sample world's placeholder graphics into a program folder:
//   sample_graphics [--missing] <program folder>
// --missing writes only the pictures whose file is not there.
#include "sample_world/sample_graphics.h"

#include <QGuiApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  // Painting text needs the font database, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const bool missingOnly = argc == 3 && std::string(argv[1]) == "--missing";
  if (argc != 2 && !missingOnly) {
    std::fprintf(stderr, "usage: sample_graphics [--missing] <program folder>\n");
    return 2;
  }
  std::string error;
  if (!samples::writeSamplePictures(argv[argc - 1], error, missingOnly)) {
    std::fprintf(stderr, "sample_graphics: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
