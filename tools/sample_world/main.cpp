// Writes the sample world's placeholder graphics into a program folder:
//   sample_graphics <program folder>
#include "sample_world/sample_graphics.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
  // Painting text needs the font database, not a screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: sample_graphics <program folder>\n");
    return 2;
  }
  std::string error;
  if (!samples::writeSamplePictures(argv[1], error)) {
    std::fprintf(stderr, "sample_graphics: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
