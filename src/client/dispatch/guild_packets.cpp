/*
 * Passes guild, party and city-war news to their windows and keeps the local player's list of
 * party members. The handlers check what they need before they act, so a packet that does not read
 * well opens no window and changes no list.
 */
#include "dispatch/guild_packets.h"

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/city_war_window.h"
#include "gui/guild_window.h"
#include "gui/party_window.h"

namespace dispatch {

void onShowGuild(PacketReader& f) {
  GuildInfoRec g;
  g.Name = f.text(1);
  g.Founder = f.text(2);
  g.Ranking = f.int32(3);
  g.Wins = f.strictInt32(4);
  g.Losses = f.int32(5);
  g.MemberCount = f.int32(6);
  g.Treasury = f.int32(7);
  g.Notes = f.text(8);
  // The average divides by the count and the window has 30 rows.
  if (!f.require(g.MemberCount >= 1 && g.MemberCount <= GuildMemberRows)) return;
  for (int32_t i = 1; i <= g.MemberCount; ++i) {
    // Member i takes fields 4 * i + 5 to 4 * i + 8: member 1 has fields 9 to 12, member 30 ends at
    // field 128.
    const size_t k = 4 * static_cast<size_t>(i);
    GuildMemberRec& m = g.Members[static_cast<size_t>(i)];
    m.Name = f.text(k + 5);
    m.Level = f.strictInt32(k + 6);
    m.ClassName = f.text(k + 7);
    m.Rank = f.strictInt32(k + 8);
  }
  if (!f.ok()) return;
  OpenGuildWindow(g);
}

void onSendParty(PacketReader& f) {
  PartyListRec party;
  // The packet sends column after column, not row after row: row 2 takes its texts from fields 2,
  // 7 and 12.
  for (size_t i = 1; i <= PartyRows; ++i) {
    party.Names[i] = f.text(i);
    party.Red[i] = f.text(i + 5);
    party.Blue[i] = f.text(i + 10);
  }
  f.text(16);  // present and not used
  party.Shown = f.number(17) > 0;
  if (!f.ok()) return;
  SetPartyWindow(party);
}

void onUpdateMembers(PacketReader& f) {
  const int32_t place = f.int32In(1, 1, MaxPartyMembers);
  const uint8_t slot = f.byte(2);
  if (!f.ok() || LocalPlayerIndex <= 0) return;
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  // The place was checked against the server's limit, but the list has a size of its own, so that
  // is checked too.
  if (!f.require(me != nullptr && static_cast<size_t>(place) < me->Party.Members.size())) return;
  me->Party.Members[static_cast<size_t>(place)] = slot;
}

void onRemoveMembers(PacketReader& f) {
  PlayerRec* me = core::playerSlot(LocalPlayerIndex);
  if (!f.require(me != nullptr)) return;
  for (uint8_t& m : me->Party.Members) m = 0;
}

void onCityWar(PacketReader& f) {
  const double state = f.strictNumber(1);
  const double bonus = f.strictNumber(2);
  if (!f.ok()) return;
  // Only a bonus of exactly 1 counts as true.
  gui::showCityWar(state, bonus == 1);
}

}  // namespace dispatch
