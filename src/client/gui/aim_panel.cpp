/*
 * Holds the aiming panel's one state object and does the sliding, pressing and drawing that work
 * on it. The code writes through state and reads through the header's const references, which look
 * at the same fields. A press on an aim leads from pressAimPanel to ChooseAim, which stores new
 * bar targets and tells the server; stepAimPanel then moves the drawn lengths toward them, and
 * DrawAimPanel paints the result without moving anything. startAimPanel gives the panel its
 * parking place, since a cleared state is all zeros.
 */
#include "gui/aim_panel.h"

#include <algorithm>
#include <array>
#include <string>

#include "net/item_packets.h"
#include "platform/codepage.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The aiming panel's state: only this file writes it.
AimPanelState state;
}  // namespace

namespace gui {

const AimPanelState& aimPanel() { return state; }
namespace testing {
AimPanelState& aimPanel() { return state; }
}  // namespace testing

namespace {
// The second test sees the value the first has just changed, so a bar that can't meet its target
// exactly rests up to 7 short of it instead of swinging. With target 65 and drawn 64, the first
// line gives 72 and the second takes it back to 64.
void moveMarker(int32_t& drawn, int32_t target) {
  if (target > drawn) drawn += 8;
  if (target < drawn) drawn -= 8;
}
}  // namespace

void stepAimPanel() {
  moveMarker(state.AimMarkerDrawX, AimMarkerX);
  moveMarker(state.AimMarkerDrawY, AimMarkerY);
  // A folded panel jumps straight to x -135, where its right-hand column, 138 to 150 from the left
  // edge, still shows at 3 to 15 on the screen.
  if (AttackChoice && AimPanelPinned)
    state.AimPanelX = -135;
  else if (AttackChoice)
    state.AimPanelX = std::min(AimPanelX + 15, 10);
  else
    state.AimPanelX = std::max(AimPanelX - 15, -200);
}

void startAimPanel() {
  state.AimPanelX = -200;
  state.AimPanelY = 310;
  // Target 2 with both bars at 65 matches the second row of Aims. It is set directly, so nothing
  // is sent to the server.
  state.AimTarget = 2;
  state.AimMarkerX = 65;
  state.AimMarkerY = 65;
}

void followChatPanel(bool expanded) {
  // The limit is tested before the step, so the panel can pass it by up to 7: from 310 it sinks to
  // 345 or climbs to 219.
  if (!expanded && AimPanelY <= 340) state.AimPanelY += 7;
  if (expanded && AimPanelY >= 220) state.AimPanelY -= 7;
}

namespace {

struct AimRow {
  const char* name;
  int32_t power;
  int32_t chance;
  int32_t buttonY;  // the button's top in the panel
};
// Choices 1 to 4.
constexpr std::array<AimRow, 4> Aims{
    {{"Głowa", 115, 32, 10}, {"Korpus", 65, 65, 30}, {"Ręce", 39, 91, 60}, {"Nogi", 19, 110, 80}}};

using gui::inside;

}  // namespace

// The panel's hit areas are its drawn marks: the "X" and the arrow in the
// right-hand column, and each aim's button down to the next one.
AfterPress pressAimPanel(const Press& p) {
  if (!AttackChoice || p.Button != 1) return AfterPress::GoesOn;
  const int32_t x = AimPanelX, y = AimPanelY;
  if (inside(p.X, x + 138, x + 150) && inside(p.Y, y, y + 14)) {
    state.AttackChoice = false;
    return AfterPress::GoesOn;
  }
  if (inside(p.X, x + 138, x + 150) && inside(p.Y, y + 14, y + 28)) {
    state.AimPanelPinned = !state.AimPanelPinned;
    return AfterPress::GoesOn;
  }
  if (AimPanelPinned || !inside(p.X, x + 95, x + 127)) return AfterPress::GoesOn;
  for (size_t k = 0; k < Aims.size(); ++k) {
    const int32_t top = y + Aims[k].buttonY;
    // The button pictures are 32 high and overlap, so an area ends where the next button begins;
    // the last has no successor and gets the full 32. With y at 310, the second aim covers 340 to
    // 370.
    const int32_t bottom = k + 1 < Aims.size() ? y + Aims[k + 1].buttonY : top + 32;
    if (inside(p.Y, top, bottom)) {
      ChooseAim(static_cast<int32_t>(k) + 1);
      break;
    }
  }
  return AfterPress::GoesOn;
}

}  // namespace gui

// Assigns into the existing object, because the header's references stay bound to it.
void ClearAimPanel() { state = {}; }

void ChooseAim(int32_t choice) {
  if (choice < 1 || choice > 4) return;
  const auto& row = gui::Aims[static_cast<size_t>(choice - 1)];
  state.AimTarget = choice;
  state.AimMarkerX = row.power;
  state.AimMarkerY = row.chance;
  SendAttackChoice(choice);
}

void DrawAimPanel() {
  if (AimPanelX == 0) return;
  const int32_t x = AimPanelX, y = AimPanelY;
  const int32_t red = PackArgb(255, 255, 0, 0), white = PackArgb(255, 255, 255, 255);
  BindTexture(0);
  DrawColorRect(static_cast<float>(x), static_cast<float>(y), 150, AimPanelPinned ? 33 : 170, 100, 1, 1, 1);
  DrawD3DTextAutoWidth(x + 140, y, "X", "Georgia", red, 8, true, false, 0);
  DrawD3DTextAutoWidth(x + 140, y + 14, AimPanelPinned ? ">" : "<", "Georgia", red, 8, true, false, 0);
  if (AimPanelPinned) return;
  BindTexture(0);
  DrawColorRect(static_cast<float>(x), static_cast<float>(y + 106), 150, 12, 100, 1, 1, 1);
  DrawColorRect(static_cast<float>(x + 10), static_cast<float>(y + 140), 130, 5, 100, 0, 1, 1);
  DrawColorRect(static_cast<float>(x + 10), static_cast<float>(y + 160), 130, 5, 100, 0, 1, 1);
  DrawColorRect(static_cast<float>(x + 10), static_cast<float>(y + 140), static_cast<int16_t>(AimMarkerDrawX), 5, 180,
                255, 1, 1);
  DrawColorRect(static_cast<float>(x + 10), static_cast<float>(y + 160), static_cast<int16_t>(AimMarkerDrawY), 5, 180,
                1, 255, 1);
  BindTexture(4);
  for (const auto& aim : gui::Aims)
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x + 95),
                              .Y = static_cast<float>(y + aim.buttonY),
                              .W = 32,
                              .H = 32,
                              .SrcX = 65,
                              .SrcY = 160,
                              .SrcW = 32,
                              .SrcH = 32,
                              .TexW = 256,
                              .TexH = 256});
  // A cleared state has target 0, which would index before the first row. The chosen aim is
  // painted over its plain button, 3 higher.
  if (AimTarget >= 1 && AimTarget <= 4) {
    const auto& aim = gui::Aims[static_cast<size_t>(AimTarget - 1)];
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x + 95),
                              .Y = static_cast<float>(y + aim.buttonY - 3),
                              .W = 32,
                              .H = 32,
                              .SrcX = 65,
                              .SrcY = 192,
                              .SrcW = 32,
                              .SrcH = 32,
                              .TexW = 256,
                              .TexH = 256});
    DrawD3DTextAutoWidth(x + 10, y + 105, platform::cp(aim.name), "Georgia", white, 8, true, false, 0);
  }
  static const std::string power = platform::cp("Moc uderzenia:"), chance = platform::cp("Szansa trafienia:");
  DrawD3DTextAutoWidth(x + 10, y + 125, power, "Georgia", white, 8, false, false, 0);
  DrawD3DTextAutoWidth(x + 10, y + 145, chance, "Georgia", white, 8, false, false, 0);
}

void gui::closeAimPanel() { state.AttackChoice = false; }
