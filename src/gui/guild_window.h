// The guild window's state: shown by the server's "pokazgildie", typed into
// by the key handler.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// A row of the guild's member list: its corner and whether the pointer is over it.
struct GuildMemberRowRec {
  int32_t X = 0;
  int32_t Y = 0;
  bool Hover = false;
};

struct GuildWindowState {
  bool GuildWindow = false;
  // The edit field ("Edycja:") that the guild commands send.
  std::string GuildEditText;
  bool GuildEditFocus = false;
  // The guild notes as edited.
  std::string GuildNotes;
  bool GuildNotesFocus = false;
  std::array<GuildMemberRowRec, 31> GuildMemberRow{};  // 1 to 30
};

namespace gui {
extern GuildWindowState guildWindow;

void typeIntoGuildWindow(char c);
void backspaceGuildWindow();
}  // namespace gui

inline bool& GuildWindow = gui::guildWindow.GuildWindow;
inline std::string& GuildEditText = gui::guildWindow.GuildEditText;
inline bool& GuildEditFocus = gui::guildWindow.GuildEditFocus;
inline std::string& GuildNotes = gui::guildWindow.GuildNotes;
inline bool& GuildNotesFocus = gui::guildWindow.GuildNotesFocus;
inline std::array<GuildMemberRowRec, 31>& GuildMemberRow = gui::guildWindow.GuildMemberRow;

void ClearGuildWindow();

// Draws the guild window while it is open.
void DrawGuildWindow();
