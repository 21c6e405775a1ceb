#include "dispatch/screen_text_packets.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "render/screen_texts.h"

namespace dispatch {

void onScreenMessage(PacketReader& f) {
  // Field 1 is sent but means nothing to the client.
  const std::string text = f.text(2);
  const uint8_t colour = f.byte(3);
  if (!f.ok()) return;
  AddScreenMessage(text, colour);
}

void onRisingText(PacketReader& f) {
  // A player index when positive, minus a map NPC slot when negative.
  const int32_t whom = f.int32(1);
  const std::string text = f.text(2);
  if (!f.ok()) return;
  if (whom < 0) {
    if (!f.require(whom >= -MaxMapNpcs)) return;
    AddNpcText(text, -whom);
  } else if (whom > 0) {
    if (!f.require(core::playerSlot(whom) != nullptr)) return;
    AddPlayerHitText(whom, text);
  }
}

}  // namespace dispatch
