/*
 * Sends typed characters and backspaces to each field that has focus, both if both flags are set,
 * and ignores them while the window is closed.
 */
#include "gui/guild_window.h"

namespace gui {

GuildWindowState guildWindow;

void typeIntoGuildWindow(char c) {
  if (!GuildWindow) return;
  if (GuildEditFocus) GuildEditText += c;
  if (GuildNotesFocus) GuildNotes += c;
}

void backspaceGuildWindow() {
  if (!GuildWindow) return;
  if (GuildEditFocus && !GuildEditText.empty()) GuildEditText.pop_back();
  if (GuildNotesFocus && !GuildNotes.empty()) GuildNotes.pop_back();
}

}  // namespace gui

void ClearGuildWindow() { gui::guildWindow = {}; }

// stand-in: nothing is drawn
void DrawGuildWindow() {}
