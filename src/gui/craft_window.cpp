/*
 * Draws the crafting grid from CraftSlot, whose entries hold bag slot numbers and not item
 * numbers. StepDragGlow fades a separate brightness value up or down, and the cells take their
 * blue tint from it, so they light up while something is dragged. Each call is one step, which
 * ties the fade's speed to how often it runs.
 */
#include "gui/craft_window.h"

#include <algorithm>

#include "core/modGameLogic.h"
#include "core/modTypes.h"
#include "gui/ingame_windows.h"
#include "gui/input_box.h"
#include "gui/item_icon.h"
#include "gui/screen_position.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {

constexpr int32_t CraftSheet = 37;  // 1024 x 1024
constexpr int CraftCells = 18;

}  // namespace

void StepDragGlow() {
  // The sum is worked out as int, so it cannot wrap before the limits apply: 145 goes to 155 and
  // is held at 150, 5 goes to -5 and is held at 0.
  DragGlow = static_cast<uint8_t>(DragId != 0 ? std::min(DragGlow + 10, 150) : std::max(DragGlow - 10, 0));
}

void DrawCraftWindow() {
  if (!CraftWindow) return;
  // Must be set before the two lambdas below are called, as they read the panel's corner at each
  // call.
  PanelX = GuiX + 210;
  PanelY = GuiY + 250;
  const auto fx = [](int32_t dx) { return static_cast<float>(PanelX + dx); };
  const auto fy = [](int32_t dy) { return static_cast<float>(PanelY + dy); };
  BindTexture(CraftSheet);
  DrawTexturedQuad(fx(0), fy(0), 257, 281, 369, 0, 257, 281, 255, 255, 255, 255, 1024, 1024, 0);
  // Scales 0 to 150 down to a blue value of 0 to 100; a glow of 10 gives 7.
  const auto glow = static_cast<uint8_t>(platform::roundHalfEven(DragGlow / 1.5));
  for (int i = 1; i <= CraftCells; ++i) {
    const SkillSlotRec& c = CraftSlot[static_cast<size_t>(i)];
    // Bound again for every cell, because the previous cell may have drawn an icon.
    BindTexture(0);
    DrawColorRect(fx(c.X), fy(c.Y), 32, 32, 160, 0, 0, glow);
    if (c.Id <= 0) continue;
    int32_t rotation = 0;
    DrawItemIcon(PanelX + c.X, PanelY + c.Y, GetPlayerInvItemNum(LocalPlayerIndex, c.Id), 255, 255, 255, 255,
                 rotation);
  }
  BindTexture(0);
  DrawColorRect(fx(24), fy(160), 202, 20, 160, 0, 0, 0);
  DrawD3DText({.X = PanelX + 24,
               .Y = PanelY + 162,
               .Text = CraftResultText,
               .Face = "Arial",
               .Colour = PackArgb(255, 255, 255, 255),
               .Size = 8,
               .Bold = true,
               .Width = 200,
               .Height = 20,
               .Format = static_cast<int32_t>(platform::d3d::DtCenter)});
  DrawButtonFace(PanelX + 70, PanelY + 220, platform::cp("Utwórz!"), !CraftCreatePressed);
  DrawButtonFace(PanelX + 70, PanelY + 190, platform::cp("Wyczyść"), !CraftClearPressed);
}
