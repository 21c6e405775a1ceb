// The texts and plates over the players of the current map: the stall sign,
// the name and information panel of the player under the mouse, the cast bar
// and the rising name of the skill being cast, and the staff sparkle.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct PlayerNamesState {
  // Tick of the last 50 ms step of the names, and the pulse (1 to 151) of the
  // access-5 name colour.
  int32_t NameTick = 0;
  int32_t NamePulse = 1;
  // Tick of the last one-second staff sparkle.
  int32_t PulseTimer = 0;
  bool operator==(const PlayerNamesState&) const = default;
};

namespace game {
extern PlayerNamesState playerNames;
}  // namespace game

inline int32_t& NameTick = game::playerNames.NameTick;
inline int32_t& NamePulse = game::playerNames.NamePulse;
inline int32_t& PulseTimer = game::playerNames.PulseTimer;

// The 16 colours that name colours 1 to 16 choose from (red, green, blue).
extern const std::array<std::array<uint8_t, 3>, 16> NamePalette;

// Player p's name colour as packed ARGB, or nothing when its NameColor hides
// the panel (above 16).
std::optional<int32_t> PlayerNameColour(int32_t p);

void DrawStallSign(int32_t p);
// The panel's face and name and, for the local player, the cast bar
// (DrawPlayerNames in the camera's description).
void DrawPlayerName(int32_t p);
// The cast bar along the local player's tile and the skill's rising label.
void DrawCastBar(int32_t p, int32_t x, int32_t y, int32_t labelY, bool isLocal);
// The panel's level and guild lines (DrawPlayerGuildName in the camera's
// description).
void DrawPlayerInfo(int32_t p);

namespace game {
void resetPlayerNames();
}  // namespace game
