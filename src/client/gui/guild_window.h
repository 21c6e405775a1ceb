// The guild window: the player's own guild with its information, members and
// notes, and the commands on the member named in the edit field. The
// server's "pokazgildie" fills and opens it; the HUD's guild button closes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/window_table.h"

inline constexpr int32_t GuildMemberRows = 30;

// One row of the member list.
struct GuildMemberRec {
  bool Highlighted = false;  // pointer over it, or clicked (also called Selected)
  // The row's hit area on the design screen: left edge and top.
  int32_t RowX = 0;
  int32_t RowY = 0;
  std::string Name;
  std::string ClassName;
  int32_t Rank = 0;
  int32_t Level = 0;  // 0: an empty row, not drawn
  bool operator==(const GuildMemberRec&) const = default;
};

// What "pokazgildie" brings, read whole before the window changes.
struct GuildInfoRec {
  std::string Name;
  std::string Founder;
  int32_t Ranking = 0;
  int32_t Wins = 0;
  int32_t Losses = 0;
  int32_t MemberCount = 0;  // 1 to 30
  int32_t Treasury = 0;
  std::string Notes;
  std::array<GuildMemberRec, GuildMemberRows + 1> Members{};  // 1 to MemberCount
  bool operator==(const GuildInfoRec&) const = default;
};

struct GuildWindowState {
  bool GuildWindow = false;
  // Origins of the window and of its management and notes panel, set each drawn frame.
  int32_t GuildX = 0;
  int32_t GuildY = 0;
  int32_t GuildPanelX = 0;
  int32_t GuildPanelY = 0;
  std::string GuildName;
  std::string GuildFounder;
  int32_t GuildRanking = 0;
  int32_t GuildWins = 0;
  int32_t GuildLosses = 0;
  int32_t GuildMemberCount = 0;
  int32_t GuildTreasury = 0;
  // The listed members' average level (also called GuildAverageLevel).
  int32_t GuildAvgLevel = 0;
  // The notes as the server sent them, and as shown and edited.
  std::string GuildNotesReceived;
  std::string GuildNotes;
  // The edit field ("Edycja:"): the member the commands act on.
  std::string GuildEditText;
  bool GuildEditFocus = false;
  bool GuildNotesFocus = false;
  std::array<GuildMemberRec, GuildMemberRows + 1> GuildMember{};  // 1 to 30
  bool operator==(const GuildWindowState&) const = default;
};

namespace gui {
// Read-only: only guild_window.cpp writes it.
const GuildWindowState& guildWindow();
// The HUD's guild button closes an open window (the server opens it).
void closeGuildWindow();

void typeIntoGuildWindow(char c);
void backspaceGuildWindow();
// Its row of the press cascade: the commands, the edit field, the notes and the member rows.
AfterPress pressGuildWindow(const Press& press);
// Move step 15: the member row under the pointer.
void moveOverGuildMembers(const Press& at);
}  // namespace gui

inline const bool& GuildWindow = gui::guildWindow().GuildWindow;
inline const int32_t& GuildX = gui::guildWindow().GuildX;
inline const int32_t& GuildY = gui::guildWindow().GuildY;
inline const int32_t& GuildPanelX = gui::guildWindow().GuildPanelX;
inline const int32_t& GuildPanelY = gui::guildWindow().GuildPanelY;
inline const std::string& GuildName = gui::guildWindow().GuildName;
inline const std::string& GuildFounder = gui::guildWindow().GuildFounder;
inline const int32_t& GuildRanking = gui::guildWindow().GuildRanking;
inline const int32_t& GuildWins = gui::guildWindow().GuildWins;
inline const int32_t& GuildLosses = gui::guildWindow().GuildLosses;
inline const int32_t& GuildMemberCount = gui::guildWindow().GuildMemberCount;
inline const int32_t& GuildTreasury = gui::guildWindow().GuildTreasury;
inline const int32_t& GuildAvgLevel = gui::guildWindow().GuildAvgLevel;
inline const std::string& GuildNotesReceived = gui::guildWindow().GuildNotesReceived;
inline const std::string& GuildNotes = gui::guildWindow().GuildNotes;
inline const std::string& GuildEditText = gui::guildWindow().GuildEditText;
inline const bool& GuildEditFocus = gui::guildWindow().GuildEditFocus;
inline const bool& GuildNotesFocus = gui::guildWindow().GuildNotesFocus;
inline const std::array<GuildMemberRec, GuildMemberRows + 1>& GuildMember = gui::guildWindow().GuildMember;

void ClearGuildWindow();

// Replaces the guild data and the member list (rows past the count emptied),
// computes the average level, lays the rows out and opens the window. Unsent
// edits of the notes give way to the notes received.
void OpenGuildWindow(const GuildInfoRec& guild);

// The average of the members' levels, rounded half to even.
int32_t GuildAverageLevelOf(const GuildInfoRec& guild);

// Whether the member is online: a player in the game whose name begins with
// the member's, in any letter case (FindPlayerByPrefix).
bool IsGuildMemberOnline(const std::string& name);

// Draws the guild window while it is open.
void DrawGuildWindow();
