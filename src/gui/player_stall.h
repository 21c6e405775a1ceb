// The player stall: the own stall's title and emoticon, and the stall window.
#pragma once

#include <cstdint>
#include <string>

struct PlayerStallState {
  // The own stall's title, at most 25 characters typed.
  std::string StallTitle;  // also called OwnStallTitle and StallName
  // The title field takes typed characters; set by the stall clicks, cleared by Enter.
  bool StallTitleFocus = false;  // also called StallNameFocus
  int32_t StallEmoticon = 0;     // also called OwnStallEmoticon
};

namespace gui {
extern PlayerStallState playerStall;

void typeIntoStallTitle(char c);
void backspaceStallTitle();
}  // namespace gui

inline std::string& StallTitle = gui::playerStall.StallTitle;
inline bool& StallTitleFocus = gui::playerStall.StallTitleFocus;
inline int32_t& StallEmoticon = gui::playerStall.StallEmoticon;

void ClearPlayerStall();

// Draws the stall window while it is open.
void DrawStallWindow();
