// Packs a picture file into the game's packed graphics form (.kvx) and back.
//   kvxpack pack picture.png out.kvx
//   kvxpack unpack in.kvx picture.png
// Both directions are the same block swap.
#include "render/modTextures.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "pack") != 0 && std::strcmp(argv[1], "unpack") != 0)) {
    std::fprintf(stderr, "usage: kvxpack pack|unpack <in> <out>\n");
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "kvxpack: cannot read %s\n", argv[2]);
    return 1;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  render::swapKvxBlocks(bytes);
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::fprintf(stderr, "kvxpack: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
