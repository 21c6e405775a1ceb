/*
 * Ties each worn position to the getter that reads its bag slot and to its cell, in one table that
 * the lookups and both drawing passes share. Positions count from 1 and the table from 0, so each
 * lookup checks the range first and then subtracts one. A position shows a placeholder while its
 * slot is 0 and the item's icon while it is above 0. The slots are read anew on every call, so a
 * change of equipment shows at the next draw.
 */
#include "gui/equipment_panel.h"

#include <array>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/item_icon.h"
#include "gui/screen_position.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

namespace {

constexpr int32_t WindowSheet = 37;
constexpr int32_t PlaceholderRow = 480;

using Getter = int32_t (*)(int32_t);
struct Position {
  Getter get;
  EquipCell cell;
};
// Positions 1 to 14 in the record's order. Three columns (129, not 130) and
// five rows, the last gap 39; 6, 8, 9, 10 and 7, 11 share their pictures.
const std::array<Position, EquipPositions> Positions = {{
    {&GetPlayerEquipSlot1, {82, 94, 64}},
    {&GetPlayerWeaponSlot, {34, 131, 0}},
    {&GetPlayerEquipSlot3, {82, 57, 128}},
    {&GetPlayerEquipSlot4, {129, 131, 32}},
    {&GetPlayerEquipSlot5, {82, 131, 96}},
    {&GetPlayerEquipSlot6, {34, 168, 192}},
    {&GetPlayerEquipSlot7, {129, 57, 224}},
    {&GetPlayerEquipSlot8, {34, 207, 192}},
    {&GetPlayerEquipSlot9, {129, 168, 192}},
    {&GetPlayerEquipSlot10, {129, 207, 192}},
    {&GetPlayerEquipSlot11, {129, 94, 224}},
    {&GetPlayerEquipSlot12, {82, 207, 288}},
    {&GetPlayerEquipSlot13, {34, 94, 256}},
    {&GetPlayerEquipSlot14, {82, 168, 160}},
}};

// The corner that cells are relative to when icons are drawn: position 2, at (34, 131), lands on
// GuiX + 480, GuiY + 376. The placeholders get their corner from the caller instead, and both must
// agree for the two to share a cell.
int32_t originX() { return GuiX + 446; }
int32_t originY() { return GuiY + 245; }

}  // namespace

int32_t equippedSlot(int position) {
  if (position < 1 || position > EquipPositions) return 0;
  return Positions[static_cast<size_t>(position - 1)].get(LocalPlayerIndex);
}

// An empty position reports 0, so asking about slot 0 gives true while anything is unworn.
bool slotIsWorn(int32_t slot) {
  for (int p = 1; p <= EquipPositions; ++p)
    if (equippedSlot(p) == slot) return true;
  return false;
}

EquipCell equipCell(int position) {
  if (position < 1 || position > EquipPositions) return {0, 0, 0};
  return Positions[static_cast<size_t>(position - 1)].cell;
}

void DrawEquipmentPlaceholders(int32_t x, int32_t y) {
  for (int p = 1; p <= EquipPositions; ++p) {
    if (equippedSlot(p) != 0) continue;
    const EquipCell c = equipCell(p);
    BindTexture(WindowSheet);
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x + c.x),
                              .Y = static_cast<float>(y + c.y),
                              .W = 32,
                              .H = 32,
                              .SrcX = static_cast<float>(c.placeholderX),
                              .SrcY = PlaceholderRow,
                              .SrcW = 32,
                              .SrcH = 32,
                              .Alpha = 130});
  }
}

void DrawEquipmentPanel() {
  for (int p = 1; p <= EquipPositions; ++p) {
    const int32_t slot = equippedSlot(p);
    if (slot <= 0) continue;
    const EquipCell c = equipCell(p);
    int32_t rotation = 0;
    DrawItemIcon(originX() + c.x, originY() + c.y, GetPlayerInvItemNum(LocalPlayerIndex, slot), 255, 255, 255, 255,
                 rotation);
  }
}
