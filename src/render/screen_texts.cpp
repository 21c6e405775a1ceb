/*
 * Turns events of play into records for short-lived effects: screen lines, rising texts, the hurt
 * flash and blood stains. Rising texts take ring entries in turn and overwrite what an entry held,
 * while screen lines and stains look for a free slot first. A text or stain whose target is out of
 * range is logged and dropped before any record changes. The lists are filled from index 1.
 */
#include "render/screen_texts.h"

#include <QLoggingCategory>
#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "platform/clock.h"

Q_LOGGING_CATEGORY(lcScreenTexts, "tarvolis.screentexts", QtWarningMsg)

namespace {

// Each newer line sits this many pixels below the one before it.
constexpr int32_t LineStep = 15;
// Only entries 1 to 9 of a ring are written; entry 10 stays empty.
constexpr uint8_t RingEntries = 9;
// The flash shows below this share of the maximum hit points.
constexpr double HurtShare = 0.15;

void writeEntry(FloatTextRec& e, const std::string& text) {
  e.Text = text;
  e.Reserved = 0;
  e.Rise = 10;
  e.Alpha = 255;
}

// The next entry of a ring, its index moved on.
FloatTextRec& nextEntry(std::array<FloatTextRec, MaxFloatTexts + 1>& ring, uint8_t& index) {
  // The stored index is the entry written last, or 0 after entry 9: from 8 this returns entry 9
  // and stores 0, so the next text takes entry 1.
  if (index >= RingEntries) index = 0;
  index = static_cast<uint8_t>(index + 1);
  FloatTextRec& e = ring[index];
  if (index >= RingEntries) index = 0;
  return e;
}

bool npcSlotValid(int32_t npc) { return npc >= 1 && npc <= MaxMapNpcs; }

}  // namespace

void AddScreenMessage(const std::string& text, uint8_t colour) {
  // The size is cast before 1 is taken off, so an empty list gives -1 and is dropped below instead
  // of wrapping to a huge unsigned number.
  const int32_t last = std::min<int32_t>(MaxScreenTexts, static_cast<int32_t>(ScreenMessage.size()) - 1);
  if (last < 1) {
    qCWarning(lcScreenTexts) << "screen message before the list is sized, dropped";
    return;
  }
  int32_t chosen = 0;
  for (int32_t i = 1; i <= last; ++i) {
    ScreenTextRec& m = ScreenMessage[static_cast<size_t>(i)];
    if (m.Used == 0) {
      chosen = i;
      break;
    }
    // With slots 1 and 2 at -15 and 0 and slot 3 free, they go to -30 and -15, and slot 3 gets the
    // new line at 0.
    m.Offset -= LineStep;
  }
  if (chosen == 0) {
    // Every line moved up: the slot whose line lies highest, that of the oldest.
    chosen = 1;
    for (int32_t j = 1; j <= last; ++j) {
      const int32_t next = j == last ? 1 : j + 1;
      if (ScreenMessage[static_cast<size_t>(j)].Offset < ScreenMessage[static_cast<size_t>(next)].Offset) chosen = j;
    }
  }
  ScreenTextRec& m = ScreenMessage[static_cast<size_t>(chosen)];
  m.Used = 1;
  m.Text = text;
  m.Colour = colour;
  m.Tick = platform::signedTickCount();
  m.Shown = 1;
  m.Offset = 0;
}

void AddNpcText(const std::string& text, int32_t npc) {
  PlayerRec* self = core::playerSlot(LocalPlayerIndex);
  if (!self) {
    qCWarning(lcScreenTexts) << "text over an NPC before the own player is known, dropped";
    return;
  }
  if (!npcSlotValid(npc)) {
    qCWarning(lcScreenTexts) << "text over NPC slot" << npc << "outside the table, dropped";
    return;
  }
  FloatTextRec& e = nextEntry(self->NpcText, self->NpcTextIndex);
  writeEntry(e, text);
  // Set here because writeEntry leaves Npc as the entry's last use had it.
  e.Npc = npc;
}

void AddPlayerHitText(int32_t player, const std::string& text) {
  PlayerRec* rec = player >= 1 ? core::playerSlot(player) : nullptr;
  if (!rec) {
    qCWarning(lcScreenTexts) << "text over player" << player << "outside the table, dropped";
    return;
  }
  writeEntry(nextEntry(rec->HitText, rec->HitTextIndex), text);
  // The comparison is strict: with a maximum of 200 the limit is 30, so 29 points set the flash
  // and 30 do not. A further hit starts the fade again from 100.
  if (player == LocalPlayerIndex &&
      HurtShare * static_cast<double>(GetPlayerMaxHP(player)) > static_cast<double>(GetPlayerHP(player)))
    HurtFlashAlpha = 100;
}

void AddBloodStain(int32_t target) {
  int32_t x = 0, y = 0;
  if (target > 0) {
    if (!core::playerSlot(target)) {
      qCWarning(lcScreenTexts) << "blood stain for player" << target << "outside the table, dropped";
      return;
    }
    // A roll of 1 gives the tile before the target's, 2 its own and 3 the one after; x and y roll
    // separately.
    x = GetPlayerX(target) - 2 + RandomInt(1, 4);
    y = GetPlayerY(target) - 2 + RandomInt(1, 4);
  } else if (target < 0) {
    if (target < -MaxMapNpcs) {
      // Widened before negating, since the lowest int32_t has no positive counterpart.
      qCWarning(lcScreenTexts) << "blood stain for NPC slot" << -int64_t{target} << "outside the table, dropped";
      return;
    }
    const MapNpcRec& n = MapNpc[static_cast<size_t>(-target)];
    x = n.X - 2 + RandomInt(1, 4);
    y = n.Y - 2 + RandomInt(1, 4);
  }
  for (size_t i = 1; i <= MaxBloodStains; ++i) {
    BloodStainRec& s = BloodStain[i];
    // Alpha 0 marks a free slot. A stain met on the same tile before one is found ends the call
    // unrenewed; with no slot free the new stain is dropped.
    if (s.Alpha != 0) {
      if (s.X == x && s.Y == y) return;
      continue;
    }
    s.Alpha = 255;
    s.Variant = static_cast<uint8_t>(RandomInt(1, 9));
    s.X = x;
    s.Y = y;
    return;
  }
}
