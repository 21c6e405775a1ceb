/*
 * Writes what the server reports about a player into that player's record. The handlers read all
 * their fields into locals first and store them only when the packet held and the slot exists, so
 * a malformed packet leaves the record as it was. Most find the record through slotOf(); the name
 * colour goes to the local player.
 */
#include "dispatch/player_packets.h"

#include <array>

#include "actions/key_actions.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "platform/text.h"

namespace dispatch {
namespace {

// "True" or "False" in any case, or a strict number (anything but 0 is true).
bool strictTruth(PacketReader& f, size_t n) {
  // A missing field gives an empty word, matches neither name and ends in the strict reading, with
  // the packet marked malformed.
  const std::string word = platform::lcase(f.text(n));
  if (word == "true") return true;
  if (word == "false") return false;
  return f.strictNumber(n) != 0;
}

}  // namespace

// The result is also null when an earlier read failed, even if this slot is good, so a caller must
// not take null to mean a bad slot. On a failed reading p is 0, which is itself within the
// accepted range.
PlayerRec* slotOf(PacketReader& f, size_t n, int32_t& p) {
  p = f.int32In(n, 0, MaxPlayers);
  if (!f.ok()) return nullptr;
  PlayerRec* rec = core::playerSlot(p);
  f.require(rec != nullptr);
  return rec;
}

// Field 55 is read, so the packet needs at least 56 fields counting field 0. Fields 13 to 16, 19,
// 21, 22 and 26 are passed over without any check.
void onPlayerData(PacketReader& f) {
  int32_t p = 0;
  PlayerRec* rec = slotOf(f, 1, p);
  const std::string name = f.text(2);
  const int32_t sprite = f.int32(3);
  const int32_t map = f.int32(4);
  const int32_t x = f.int32(5);
  const int32_t y = f.int32(6);
  const uint8_t dir = f.byte(7);
  const uint8_t access = f.byte(8);
  const uint8_t status = f.byte(9);
  const std::string guild = f.text(10);
  const uint8_t guildAccess = f.byte(11);
  const int32_t klass = f.int32(12);
  const int32_t level = f.int32(17);
  const uint8_t gender = f.byte(18);
  const int32_t coins = f.int32(20);
  const int32_t hidden = f.int32(23);
  // Only exactly 1 opens the stall; another number means closed, while text that is no number
  // fails the packet.
  const bool stall = f.strictNumber(24) == 1;
  const std::string stallName = f.text(25);
  const uint8_t concealed = f.strictByte(27);
  // Counted from 1 like PlayerAppearanceByte(), so entry 0 stays unused and field 28 fills entry
  // 1.
  std::array<uint8_t, AppearanceBytes + 1> looks{};
  for (int k = 1; k <= AppearanceBytes; ++k) looks[static_cast<size_t>(k)] = f.byte(27 + static_cast<size_t>(k));
  const uint8_t alchemy = f.byte(50);
  const int32_t rank = f.int32(52);
  const int32_t wins = f.int32(53);
  const int32_t losses = f.int32(54);
  const int32_t kills = f.int32(55);
  if (!f.ok() || !rec) return;

  SetPlayerName(p, name);
  SetPlayerSprite(p, sprite);
  SetPlayerMap(p, map);
  SetPlayerX(p, x);
  SetPlayerY(p, y);
  SetPlayerDir(p, dir);
  SetPlayerAccess(p, access);
  SetPlayerStatusFlag(p, status);
  SetPlayerGuild(p, guild);
  SetPlayerGuildAccess(p, guildAccess);
  SetPlayerClass(p, klass);
  SetPlayerLevel(p, level);
  PlayerRec& pl = Player[static_cast<size_t>(p)];
  pl.Gender = gender;
  pl.AncientCoins = coins;
  pl.FigureHidden = hidden;
  pl.StallSign = stall;
  pl.StallSignText = stallName;
  pl.Hidden = concealed;
  for (int k = 1; k <= AppearanceBytes; ++k) PlayerAppearanceByte(pl, k) = looks[static_cast<size_t>(k)];
  pl.AlchemyLevel = alchemy;
  pl.PvpRanking = rank;
  pl.PvpWins = wins;
  pl.PvpLosses = losses;
  pl.PvpKills = kills;
  // The character stands still on its tile; the local player walks on only
  // when a key is pressed again.
  pl.MoveState = 0;
  // An offset left from an unfinished step would keep the figure beside the tile just set.
  pl.XOffset = pl.YOffset = 0;
  if (p == LocalPlayerIndex) actions::releaseWalkKeys();
}

// The slot is read without a range, so playerSlot() alone decides whether it exists before
// ClearPlayer() gets it.
void onLeft(PacketReader& f) {
  const int32_t p = f.strictInt32(1);
  if (!f.ok() || !f.require(core::playerSlot(p) != nullptr)) return;
  ClearPlayer(p);
}

void onSprite(PacketReader& f) {
  int32_t p = 0;
  PlayerRec* rec = slotOf(f, 1, p);
  const int32_t sprite = f.int32(2);
  if (!f.ok() || !rec) return;
  rec->Sprite = sprite;
}

// The packet names no slot. It is refused while LocalPlayerIndex has no record.
void onNameColor(PacketReader& f) {
  const int32_t colour = f.int32(1);
  PlayerRec* self = core::playerSlot(LocalPlayerIndex);
  if (!f.ok() || !f.require(self != nullptr)) return;
  self->NameColor = colour;
}

// Sets the same Hidden that field 27 of the full record sets, so whichever packet comes later
// wins.
void onConcealed(PacketReader& f) {
  int32_t p = 0;
  PlayerRec* rec = slotOf(f, 1, p);
  const uint8_t mark = f.strictByte(2);
  if (!f.ok() || !rec) return;
  rec->Hidden = mark;
}

void onPvpBlock(PacketReader& f) {
  int32_t p = 0;
  PlayerRec* rec = slotOf(f, 1, p);
  const uint8_t mark = f.strictByte(2);
  if (!f.ok() || !rec) return;
  rec->PvpBlock = mark;
}

// Any number but 0 opens the stall here, whereas the full record accepts only 1: a "2" opens it
// here and closes it there.
void onStallInfo(PacketReader& f) {
  int32_t p = 0;
  PlayerRec* rec = slotOf(f, 1, p);
  const bool open = strictTruth(f, 2);
  const std::string name = f.text(3);
  if (!f.ok() || !rec) return;
  rec->StallSign = open;
  rec->StallSignText = name;
}

}  // namespace dispatch
