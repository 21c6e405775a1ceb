#!/bin/sh
# Installs every Debian package the project needs and builds it into build/.
# clang with its sanitizer and libFuzzer runtimes (libclang-rt-14-dev) builds
# the fuzz targets (scripts/fuzz.sh); llvm's symbolizer names the lines in
# their reports. The forms' stand-in faces come from the Liberation and DejaVu
# fonts (the condensed cut is in fonts-dejavu-extra); Qt's Polish texts from
# qt6-translations-l10n. A test reads what the X server has of a window through
# xcb (libxcb1-dev).
set -e
cd "$(dirname "$0")/.."
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends \
  build-essential cmake ninja-build pkg-config python3 \
  qt6-base-dev qt6-multimedia-dev qt6-webengine-dev libxcb1-dev \
  zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev libsodium-dev nettle-dev \
  fonts-liberation fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n \
  clang libclang-rt-14-dev llvm \
  ca-certificates
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
