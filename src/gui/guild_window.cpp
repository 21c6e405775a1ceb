#include "gui/guild_window.h"

bool GuildWindow = false;
std::string GuildEditText;
bool GuildEditFocus = false;
std::string GuildNotes;
bool GuildNotesFocus = false;

void ClearGuildWindow() {
  GuildWindow = GuildEditFocus = GuildNotesFocus = false;
  GuildEditText.clear();
  GuildNotes.clear();
}

// stand-in: nothing is drawn
void DrawGuildWindow() {}
