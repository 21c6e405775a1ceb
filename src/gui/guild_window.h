// The guild window's state: shown by the server's "pokazgildie", typed into
// by the key handler.
#pragma once

#include <string>

extern bool GuildWindow;
// The edit field ("Edycja:") that the guild commands send.
extern std::string GuildEditText;
extern bool GuildEditFocus;
// The guild notes as edited.
extern std::string GuildNotes;
extern bool GuildNotesFocus;

void ClearGuildWindow();

// Draws the guild window while it is open.
void DrawGuildWindow();
