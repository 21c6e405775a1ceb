/*
 * Turns a message colour index into a packed, fully opaque ARGB value by looking up one of sixteen
 * red, green, blue rows. It keeps no state, so the same index gives the same colour on every call.
 */
#include "dispatch/chat_packets.h"

#include <array>
#include <cstddef>

#include "render/modQuads.h"

int32_t ColorIndexToARGB(int32_t index) {
  // The row position is the colour index, so reordering rows recolours every message using them.
  // Rows 3 and 14 hold the same yellow, so a colour can't be turned back into one index.
  static constexpr std::array<std::array<uint8_t, 3>, 16> Table{{{0, 0, 0},
                                                                 {0, 0, 255},
                                                                 {0, 255, 0},
                                                                 {255, 255, 0},
                                                                 {190, 0, 0},
                                                                 {0, 255, 255},
                                                                 {255, 0, 255},
                                                                 {100, 100, 100},
                                                                 {50, 50, 50},
                                                                 {100, 100, 255},
                                                                 {100, 255, 100},
                                                                 {255, 100, 255},
                                                                 {255, 0, 0},
                                                                 {255, 0, 100},
                                                                 {255, 255, 0},
                                                                 {255, 255, 255}}};
  // The bound must match the table's last row. It is tested while the index is still signed,
  // because a negative value cast to size_t would become a huge subscript.
  if (index < 0 || index > 15) return 0;
  const auto& c = Table[static_cast<size_t>(index)];
  // Index 4, for example, picks the row 190, 0, 0 and gives an opaque dark red.
  return PackArgb(255, c[0], c[1], c[2]);
}
