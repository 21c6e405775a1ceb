// The four request dialogs the server forwards: a party invitation, a trade
// request, an arena tournament and a guild's war challenge. Each shows while
// its countdown is above 0; the game loop lowers the countdowns by 100 every
// 100 ms, and an answer sets its countdown to 0. All four stand at one place.
#pragma once

#include <cstdint>
#include <string>

#include "gui/window_table.h"

struct RequestDialogsState {
  // Remaining display time of each dialog, in ms (also called
  // PartyInviteCountdown, TradeRequestCountdown, GuildWarCountdown and
  // ArenaInviteCountdown).
  int32_t PartyInviteTime = 0;
  int32_t TradeInviteTime = 0;
  int32_t GuildWarInviteTime = 0;
  int32_t ArenaInviteTime = 0;
  // The inviting player, the player asking to trade and the challenging
  // guild (also called PartyInviteName, TradeInviteName and GuildWarInviteName).
  std::string PartyInviterName;
  std::string TradeRequesterName;
  std::string GuildWarChallenger;
  bool operator==(const RequestDialogsState&) const = default;
};

namespace gui {
// Read-only: only request_dialogs.cpp writes it.
const RequestDialogsState& requestDialogs();

// The request kinds in the order the server numbers them.
enum class RequestKind { Party = 1, Trade = 2, GuildWar = 3, Arena = 4 };
// Shows the dialog of `kind` (1 to 4) for ten seconds with `name`, replacing
// a dialog of that kind already shown; the arena takes no name; another kind
// changes nothing.
void openRequestDialog(int32_t kind, const std::string& name);
// One step of the four countdowns: each lower by `ms`, held at 0.
void countDownInvitations(int32_t ms);
// The shown dialog drawn last, which a press on the buttons answers alone.
// 0 when none is shown.
int32_t topmostRequestDialog();
// "Tak" or "Nie" of the topmost shown dialog; the press goes on.
AfterPress pressRequestDialogs(const Press& p);
}  // namespace gui

inline const int32_t& PartyInviteTime = gui::requestDialogs().PartyInviteTime;
inline const int32_t& TradeInviteTime = gui::requestDialogs().TradeInviteTime;
inline const int32_t& GuildWarInviteTime = gui::requestDialogs().GuildWarInviteTime;
inline const int32_t& ArenaInviteTime = gui::requestDialogs().ArenaInviteTime;
inline const int32_t& PartyInviteCountdown = gui::requestDialogs().PartyInviteTime;
inline const int32_t& TradeRequestCountdown = gui::requestDialogs().TradeInviteTime;
inline const int32_t& GuildWarCountdown = gui::requestDialogs().GuildWarInviteTime;
inline const int32_t& ArenaInviteCountdown = gui::requestDialogs().ArenaInviteTime;
inline const std::string& PartyInviterName = gui::requestDialogs().PartyInviterName;
inline const std::string& TradeRequesterName = gui::requestDialogs().TradeRequesterName;
inline const std::string& GuildWarChallenger = gui::requestDialogs().GuildWarChallenger;
inline const std::string& PartyInviteName = gui::requestDialogs().PartyInviterName;
inline const std::string& TradeInviteName = gui::requestDialogs().TradeRequesterName;
inline const std::string& GuildWarInviteName = gui::requestDialogs().GuildWarChallenger;

void DrawPartyInvite();
void DrawTradeInvite();
void DrawArenaInvite();
void DrawGuildWarInvite();
void ClearRequestDialogs();
