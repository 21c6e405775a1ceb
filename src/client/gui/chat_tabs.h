// Presses on the chat line's channel tabs and whisper-name field, on the
// top-100 list's areas and on the HUD's emoticon button. The top-100 list is not drawn; its areas take presses
// while it is open.
#pragma once

#include <cstdint>

#include "gui/window_table.h"

struct Top100ListState {
  // The list is open. Nothing opens it (the server's list packet is
  // ignored); its close area closes it.
  bool Top100Window = false;
  int32_t Top100Page = 1;  // 1 to 10
  // List kind sent with the ranking requests.
  int32_t Top100ListKind = 0;
  bool operator==(const Top100ListState&) const = default;
};

namespace gui {
// Read-only: only chat_tabs.cpp writes it.
const Top100ListState& top100List();
// A key pressed in the game closes the list.
void closeTop100List();
// The list kind as the game interface starts.
void startTop100List();

AfterPress pressChatTabs(const Press& p);        // the tabs and the whisper name; goes on
AfterPress pressTop100List(const Press& p);      // pages, close and the two lists; goes on
// The HUD's emoticon button, left button only: the window's toggle; ends.
AfterPress pressEmoticonButton(const Press& p);
}  // namespace gui

inline const bool& Top100Window = gui::top100List().Top100Window;
inline const int32_t& Top100Page = gui::top100List().Top100Page;
inline const int32_t& Top100ListKind = gui::top100List().Top100ListKind;

void ClearTop100List();
