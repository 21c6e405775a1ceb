// The player figure as a layered paper doll: body, head, eyes, accessory and
// hair, the worn items, the weapon, a mount, the shadow and the target marker;
// its pose (walk, attack, cast, hit), the dodge step and the idle head bob.
#pragma once

#include <cstdint>

struct PlayerPaperdollState {
  // The band row (1 to 3) of the last fold of SrcRect.Left.
  int32_t SheetRow = 0;
  // Where the weapon is drawn.
  int32_t WeaponX = 0;
  int32_t WeaponY = 0;
  // Set to the local player whenever a targeted player is drawn; the guild-war
  // question reads it.
  int32_t GuildWarTarget = 0;
  bool operator==(const PlayerPaperdollState&) const = default;
};

namespace game {
extern PlayerPaperdollState playerPaperdoll;
}  // namespace game

inline int32_t& SheetRow = game::playerPaperdoll.SheetRow;
inline int32_t& WeaponX = game::playerPaperdoll.WeaponX;
inline int32_t& WeaponY = game::playerPaperdoll.WeaponY;
inline int32_t& GuildWarTarget = game::playerPaperdoll.GuildWarTarget;

// Draws player p; a mounted player sets upperPass (it is always drawn the
// upper-pass way, without the figure's shadow).
void DrawPlayer(int32_t p, bool& upperPass);
// Shadow, body, head, eyes, accessory and hair from the cell (srcX, srcY);
// drawing the body moves x by -16 and y by -32.
void DrawPlayerBody(int32_t p, int32_t& x, int32_t& y, int32_t srcX, int32_t srcY, uint8_t alpha, int32_t bob,
                    bool bodyless, bool upperPass);
// One worn item's cell; a missing item sheet draws nothing.
void DrawWornItem(int32_t x, int32_t y, int32_t srcX, int32_t srcY, uint8_t alpha, int32_t item, int32_t limitY,
                  bool upperPass);
// Folds SrcRect.Left into the band's second or third row and sets SheetRow.
void FoldSpriteSource();
// Sets WeaponX, WeaponY for the figure's cell from the base position.
void PlaceWeapon(int32_t p, int32_t baseX, int32_t baseY);
// The weapon position holds item 2, the mount: the figure walks and slides at
// double speed (also called HasSpeedWeapon).
bool IsMounted(int32_t p);
// The idle head bob and the end of a finished attack or cast
// (AdvancePlayerAction in the camera's description).
void UpdatePlayerPose(int32_t p);

namespace game {
void resetPlayerPaperdoll();
}  // namespace game
