/*
 * Draws the open skill window in two passes, a grid of empty frames and then the icons of the
 * learned skills, both through DrawSlotIcon. The panel corner kept here is the origin of both
 * passes, and placeSkillPanel derives it from the gui's own origin.
 */
#include "gui/skill_window.h"

#include <algorithm>

#include "core/modTypes.h"
#include "gui/screen_position.h"
#include "gui/slot_bar.h"
#include "render/modQuads.h"
#include "render/modTextures.h"

namespace {
// The skill window's state: only this file writes it.
SkillWindowState state;
}  // namespace

namespace gui {
const SkillWindowState& skillWindow() { return state; }
namespace testing {
SkillWindowState& skillWindow() { return state; }
}  // namespace testing

void openSkillWindow() { state.SkillWindow = true; }
void closeSkillWindow() { state.SkillWindow = false; }

void placeSkillPanel() {
  state.PanelX = GuiX + 210;
  state.PanelY = GuiY + 250;
}
}  // namespace gui

namespace {
constexpr int32_t WindowSheet = 37;
// Entries past the sixth full row get no frame of their own.
constexpr int FramedEntries = 36;
}  // namespace

// Assigned in place, so the references the header binds to the fields stay valid.
void ClearSkillWindow() { state = {}; }

void DrawCraftSlots() {
  if (!SkillWindow) return;
  gui::placeSkillPanel();
  BindTexture(WindowSheet);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(PanelX - 15),
                            .Y = static_cast<float>(PanelY - 10),
                            .W = 285,
                            .H = 310,
                            .SrcX = 382,
                            .SrcW = 285,
                            .SrcH = 310});
  const int entries = std::min<int>(MaxPlayerSkills, MaxSkillSlots);
  // Tint 0 leaves the picture out, so the number 1 passed here shows no skill icon.
  for (int i = 1; i <= std::min(entries - 4, FramedEntries); ++i) {
    const SkillSlotRec& e = SkillList[static_cast<size_t>(i)];
    DrawSlotIcon(PanelX + e.X, PanelY + e.Y, 1, 0, 255, false, e.Level);
  }
  // An icon stands where its skill's definition puts it, not where its list entry lies; an Id of 0
  // or less is an empty entry.
  for (int i = 1; i <= entries; ++i) {
    const int32_t s = SkillList[static_cast<size_t>(i)].Id;
    if (s <= 0) continue;
    const SkillDefRec& d = SkillDef(s);
    DrawSlotIcon(PanelX + d.SlotX, PanelY + d.SlotY, s, d.Kind, 255, false, d.Level);
  }
}
