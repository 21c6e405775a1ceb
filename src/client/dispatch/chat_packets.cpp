/*
 * Turns the server's chat packets into chat lines, speech, the online list, emoticons and pop-ups.
 * Handlers read and check their fields before they change any state, so a refused packet leaves
 * what was shown before. Speech and emoticons are stamped with the client's own clock on arrival.
 */
#include "dispatch/chat_packets.h"

#include <algorithm>
#include <vector>

#include "core/main_window_state.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "gui/chat_panel.h"
#include "gui/notifications.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace dispatch {

void onChatLine(PacketReader& f) {
  const std::string text = f.text(1);
  // Any number: one outside the colours is written white.
  const double colour = f.number(2);
  if (!f.ok() || text.empty()) return;
  // The range is tested on the double, so a huge number never reaches the cast; 7.9 becomes 7,
  // while 15.5 becomes 15 through the fallback.
  AddText(text, colour >= 0 && colour <= 15 ? static_cast<int32_t>(colour) : 15, true);
}

void onPrivateChatPartner(PacketReader& f) {
  const std::string name = f.text(1);
  if (!f.ok()) return;
  gui::setWhisperName(name);
}

void onSpeech(PacketReader& f) {
  const std::string text = f.text(1);
  const int32_t p = f.int32In(2, 1, MaxPlayers);
  // The number is in range by now, but the speech table has its own size and is tested separately.
  if (!f.ok() || !f.require(static_cast<size_t>(p) < PlayerChat.size())) return;
  PlayerChat[static_cast<size_t>(p)] = {text, platform::signedTickCount()};
}

void onOnlineList(PacketReader& f) {
  const int32_t n = f.int32(1);
  std::vector<std::string> names;
  // Every name is followed by a field the list does not show.
  for (int32_t k = 1; k <= n && f.ok(); ++k) {
    // Names sit in fields 2, 4, 6 and so on; name k needs field 2k+1 to exist. A count larger than
    // the packet therefore stops at the first missing pair.
    if (!f.require(f.has(static_cast<size_t>(2 * k + 1)))) break;
    names.push_back(f.trimmedText(static_cast<size_t>(2 * k)));
  }
  // The shown list is replaced as a whole or not at all.
  if (!f.ok()) return;
  SetOnlineList(std::move(names));
}

void onEmoticon(PacketReader& f) {
  const int32_t p = f.int32In(1, 0, MaxPlayers);
  const int32_t emoticon = f.int32(2);
  PlayerRec* player = core::playerSlot(p);
  if (!f.ok() || !f.require(player != nullptr)) return;
  player->EmoticonNum = emoticon;
  player->EmoticonTick = platform::signedTickCount();
  // Starting at frame 0 lets a new emoticon replace one that is still playing.
  player->EmoticonFrame = 0;
}

void onNotification(PacketReader& f) {
  const std::string text = f.text(1);
  const uint8_t icon = f.byte(2);
  const int32_t colourType = f.int32(3);
  if (!f.ok()) return;
  AddNotification(text, icon, colourType);
  PlaySound("Item1.wav", false, false, false);
}

}  // namespace dispatch
