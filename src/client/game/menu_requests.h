// Between the menus and the rest of the client: the status line, the
// account windows' request, and the switch from the menu to the game.
#pragma once

#include <cstdint>
#include <string>

struct MenuRequestsState {
  // The drawn menu's status line and its alpha (the menu drawing lowers it by 1 per frame).
  std::string MenuStatusText;
  uint8_t MenuStatusAlpha = 0;
  bool operator==(const MenuRequestsState&) const = default;
};

namespace game {
extern MenuRequestsState menuRequests;
}

inline std::string& MenuStatusText = game::menuRequests.MenuStatusText;
inline uint8_t& MenuStatusAlpha = game::menuRequests.MenuStatusAlpha;

// Shows the text in the loading window and in the drawn menu at once.
void SetMenuStatus(const std::string& text);
// 0 creates the account typed in frmNewAccount, 1 deletes the one typed in
// frmDeleteAccount; the answer comes later as a server packet.
void DoMenuAction(int32_t action);
// From the menu to the game, when the server says the character is in it.
void EnterGame();
// The in-game interface's starting state; once before the first game frame.
void InitGameGui();

// Back to the state at program start.
void ClearMenuRequests();
