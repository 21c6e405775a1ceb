/*
 * Builds and draws an NPC's name plate and launches the arrow an NPC shoots. DrawNpcName takes its
 * text from NpcNameText and its colour from the level difference, and draws nothing when
 * definition() finds no NPC behind the slot. The level shown and the level compared can differ:
 * shownLevel may give 0 where GetNpcLevelDiff still uses the definition's level.
 */
#include "game/npc_names.h"

#include <algorithm>
#include <cstdint>

#include "core/camera.h"
#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/animations.h"
#include "render/modQuads.h"
#include "render/modText.h"

namespace {

// The definition behind map NPC slot i, or none for an empty slot or a
// number outside the table.
const NpcRec* definition(int32_t i) {
  if (i < 1 || i > MaxMapNpcs) return nullptr;
  const int32_t num = MapNpc[static_cast<size_t>(i)].Num;
  if (num < 1 || num > MaxNpcs || static_cast<size_t>(num) >= Npc.size()) return nullptr;
  return &std::as_const(Npc)[static_cast<size_t>(num)];
}

// Definition 21 never shows a level.
constexpr int32_t LevellessNpc = 21;

// 0 stands for no level to show: the text then leaves out the brackets and the colour is white.
int32_t shownLevel(int32_t i) {
  const NpcRec* def = definition(i);
  if (!def || MapNpc[static_cast<size_t>(i)].Num == LevellessNpc) return 0;
  return def->Level;
}

}  // namespace

int32_t GetNpcLevelDiff(int32_t i) {
  const NpcRec* def = definition(i);
  // Subtracted in 64 bits and clamped, so extreme levels cannot overflow. Without a definition the
  // NPC counts as level 0.
  const int64_t d = int64_t{GetPlayerLevel(LocalPlayerIndex)} - (def ? def->Level : 0);
  return static_cast<int32_t>(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX));
}

// A negative d means the NPC has the higher level. Player 20 against NPC 32 gives -12, in the band
// -15 to -11, so 0xFFFF9632; from -5 to 5 the initial white stays. The level check comes last
// because it overrides every band.
uint32_t NpcNameColour(int32_t d, int32_t level) {
  uint32_t rgb = 0xFFFFFF;
  if (d < -15) rgb = 0xFF3232;
  if (d >= -15 && d < -10) rgb = 0xFF9632;
  if (d >= -10 && d < -5) rgb = 0xFFFF64;
  if (d > 5 && d < 11) rgb = 0x96FFFF;
  if (d > 10 && d < 16) rgb = 0x96C8FF;
  if (d > 15) rgb = 0x9664C8;
  if (level == 0) rgb = 0xFFFFFF;
  return 0xFF000000u | rgb;
}

std::string NpcNameText(int32_t i) {
  const NpcRec* def = definition(i);
  if (!def) return {};
  const MapNpcRec& n = MapNpc[static_cast<size_t>(i)];
  const int32_t level = shownLevel(i);
  // Size 2, Mage 1, level 12 and the name "Wilk" give "Potężny Wilk Mag  (12)", with two spaces
  // before the bracket.
  std::string text = platform::trim(def->Name);
  if (n.Mage == 1) text += " Mag ";
  if (level > 0) text += " (" + std::to_string(level) + ")";
  static const std::string prefixes[] = {"", platform::cp("Mocny "), platform::cp("Potężny "),
                                         platform::cp("Gigantyczny ")};
  if (n.Size >= 1 && n.Size <= 3) text = prefixes[n.Size] + text;
  return text;
}

void DrawNpcName(int32_t i) {
  const NpcRec* def = definition(i);
  if (!def) return;
  const MapNpcRec& n = MapNpc[static_cast<size_t>(i)];
  const int32_t colour = static_cast<int32_t>(NpcNameColour(GetNpcLevelDiff(i), shownLevel(i)));
  const std::string text = NpcNameText(i);
  const int32_t sx = n.X * 32 + n.XOffset + ScreenShake[0] - ViewLeft * 32 - ViewOffsetX;
  const int32_t sy = n.Y * 32 + n.YOffset + ScreenShake[0] - ViewTop * 32 - ViewOffsetY;
  int32_t top = def->Big == 1 || def->TallSprite == 1 ? sy - 44 : sy - 16;
  // Size 3 is drawn at double size, so its plate sits a tile higher.
  if (n.Size == 3) top -= 32;
  // Left and right are centred on the tile's middle (sx + 16); the right and
  // bottom edges are fixed and the one line of text is never cut by them.
  const int32_t left = 2 * (sx + 38) - 95;
  const std::string face = "Arial";
  const int32_t black = static_cast<int32_t>(0xFF000000u);
  const auto plate = [&](int32_t x, int32_t y, int32_t c) {
    DrawD3DTextRect(x, y, text, face, c, 10, true, false, 10, 51, 1);
  };
  // Four black copies, each one pixel off, make the outline; the coloured text comes last to lie
  // on top.
  plate(left - 1, top, black);
  plate(left + 1, top, black);
  plate(left, top - 1, black);
  plate(left, top + 1, black);
  plate(left, top, colour);
}

void SpawnArrowEffect(int32_t slot, int32_t player, int32_t& started) {
  // Set before the slot check, so it is 1 even when no arrow is made.
  started = 1;
  if (slot < 1 || slot > MaxMapNpcs) return;
  const MapNpcRec& n = MapNpc[static_cast<size_t>(slot)];
  const PlayerRec* target = core::playerSlot(player);
  const int32_t offX = target ? target->XOffset : 0;
  const int32_t offY = target ? target->YOffset : 0;
  // Positions are in map pixels: an NPC on tile (10, 8) starts the arrow at (288, 240). The target
  // is worked out once, from the player's tile and offset at launch.
  AddAnimation(AnimationArgs{.Slot = 14,
                             .Anim = 14,
                             .FrameTime = 110,
                             .Cycles = 1,
                             .X = n.X * 32 - 32,
                             .Y = n.Y * 32 - 16,
                             .Size = 1,
                             .Target = 0,
                             .Alpha = 255,
                             .Low = true,
                             .Rotate = 1,
                             .Flying = true,
                             .TargetX = GetPlayerX(player) * 32 + offX - 26,
                             .TargetY = GetPlayerY(player) * 32 + offY - 46,
                             .Speed = 20,
                             .HitValue = player,
                             .NoReport = -1,
                             .EndAtTarget = true,
                             .ReportHit = false});
}
