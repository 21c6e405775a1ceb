/*
 * Draws the shortcut bar with the effect row, the city-war line and the event banner, and handles
 * dragging onto the bar. In DragId and in the bar slots the sign tells what a number means: above
 * 0 a skill, below 0 minus a bag slot, 0 nothing. startDrag sets DragId, pointer moves store the
 * position in that number's SkillDef entry, DrawDraggedIcon reads it from there, and
 * dropOnSkillBar copies the number into a SkillBar slot. DrawSkillBar then draws the skills and
 * itemShortcuts the items.
 */
#include "gui/slot_bar.h"

#include <array>

#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "core/world_state.h"
#include "gui/bag_window.h"
#include "gui/item_icon.h"
#include "gui/screen_position.h"
#include "gui/skill_window.h"
#include "gui/window_table.h"
#include "net/combat_packets.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The slot bar's state: only this file writes it.
SlotBarState state;
}  // namespace

namespace gui {
const SlotBarState& slotBar() { return state; }
namespace testing {
SlotBarState& slotBar() { return state; }
}  // namespace testing

void startDrag(int32_t id) { state.DragId = id; }
void endDrag() { state.DragId = 0; }
void setCityWarBonus(bool bonus) { state.CityWarBonus = bonus; }
}  // namespace gui

namespace {

constexpr int32_t IconSheet = 155;
constexpr int32_t SheetSize = 512;
constexpr int32_t FrameCellY = 32;
constexpr int32_t ButtonHintCellY = 64;
constexpr int32_t ButtonCellY = 65;
constexpr int32_t HighlightCellY = 96;
// The one item whose amount a shortcut never shows.
constexpr int32_t UncountedItem = 1;

const std::string Arial = "Arial";
const int32_t Black = PackArgb(255, 0, 0, 0);
const int32_t White = PackArgb(255, 255, 255, 255);

struct Tint {
  uint8_t a, r, g, b;
};
// The frame's colour by tint mode 0 to 8; other modes draw no frame.
constexpr std::array<Tint, 9> Tints = {{{150, 0, 0, 0},
                                        {255, 255, 255, 255},
                                        {255, 100, 150, 255},
                                        {255, 255, 110, 110},
                                        {255, 100, 255, 255},
                                        {255, 180, 255, 255},
                                        {255, 255, 200, 150},
                                        {0, 0, 0, 0},
                                        {255, 190, 0, 0}}};

// Draws one 32 x 32 cell of whatever texture is bound, so the caller binds IconSheet first. The
// source position is in pixels of the 512 x 512 sheet.
void cell(int32_t x, int32_t y, float srcX, float srcY, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y),
                            .W = 32,
                            .H = 32,
                            .SrcX = srcX,
                            .SrcY = srcY,
                            .SrcW = 32,
                            .SrcH = 32,
                            .Alpha = a,
                            .Red = r,
                            .Green = g,
                            .Blue = b,
                            .TexW = SheetSize,
                            .TexH = SheetSize});
}

bool inSkillTable(int32_t skill) { return skill >= SkillDefLow && skill <= SkillDefHigh; }

// Takes only the slots with a negative Id: -3 stands for bag slot 3. The item is looked up on each
// draw, so a shortcut shows what the bag slot holds now, and nothing once it is empty.
void itemShortcuts() {
  for (int i = 1; i <= BarSlots; ++i) {
    const SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
    if (s.Id >= 0) continue;
    const int32_t slot = -s.Id;
    const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, slot);
    if (item <= 0) continue;
    int32_t rotation = 0;
    DrawItemIcon(s.X, s.Y, item, 255, 255, 255, 255, rotation);
    // Darker while hovered.
    DrawItemIcon(s.X, s.Y, item, 0, 0, 0, s.HoverAlpha, rotation);
    const int32_t amount = GetPlayerInvItemValue(LocalPlayerIndex, slot);
    if (item == UncountedItem || amount <= 1) continue;
    const std::string shown = std::to_string(amount);
    DrawD3DTextShadow(TextArgs{.X = s.X + 4,
                               .Y = s.Y + 20,
                               .Text = shown,
                               .Face = Arial,
                               .Colour = White,
                               .Size = 8,
                               .Width = 32,
                               .Height = 50,
                               .Format = platform::d3d::DtRight});
  }
}

void effectRow() {
  // A running event pushes the row down by the banner's 16 pixels. Icons run leftwards, entry 1 at
  // x 978 and entry 2 at 946; an empty entry leaves a gap.
  const int32_t y = CurrentEvent > 0 ? 16 : 0;
  for (int i = 1; i <= MaxActiveEffects; ++i) {
    const ActiveEffectRec& e = ActiveEffect[static_cast<size_t>(i)];
    // Level is the effect's stack count.
    if (e.EffectId > 0) DrawSlotIcon(1010 - 32 * i, y, e.EffectId, 3, 255, true, e.Level);
  }
}

void cityWarLine() {
  static const std::string line = platform::cp("Zwycięskie miasto +10% Dośw.");
  const int32_t y = GuiY - (CurrentEvent > 0 ? 40 : 55);
  for (int32_t colour : {Black, White})
    DrawD3DText(TextArgs{.X = GuiX + 785,
                         .Y = y,
                         .Text = line,
                         .Face = Arial,
                         .Colour = colour,
                         .Size = 5,
                         .Bold = true,
                         .Italic = true,
                         .Width = 110,
                         .Height = 20});
}

void eventBanner() {
  BindTexture(0);
  // The strip runs six pixels past the screen's right edge.
  DrawColorRect(770, 0, 260, 16, 130, 0, 0, 0);
  DrawD3DText(TextArgs{.X = 780,
                       .Y = 0,
                       .Text = GetEventName(CurrentEvent),
                       .Face = Arial,
                       .Colour = White,
                       .Size = 8,
                       .Bold = true,
                       .Width = 220,
                       .Height = 30,
                       .Format = platform::d3d::DtCenter});
}

}  // namespace

void ClearSlotBar() { state = {}; }

// Lays frame, picture, cooldown shade and count over each other, so their order matters. It binds
// the icon sheet itself; callers need not.
void DrawSlotIcon(int32_t x, int32_t y, int32_t skill, uint8_t tint, int32_t alpha, bool noCooldown, uint8_t count) {
  // A tint past the table, such as 9, gets alpha 0: the frame is invisible while the picture still
  // draws.
  const Tint frame = tint < Tints.size() ? Tints[tint] : Tint{0, 0, 0, 0};
  BindTexture(IconSheet);
  cell(x, y, 0, FrameCellY, frame.a, frame.r, frame.g, frame.b);
  // A number from the server outside the table has no picture or cooldown.
  if (!inSkillTable(skill)) return;
  const SkillDefRec& def = SkillDef(skill);
  if (tint != 0)
    cell(x, y, static_cast<float>(def.IconX), static_cast<float>(def.IconY), static_cast<uint8_t>(alpha), 255, 255,
         255);
  // The shade is the frame cell again, in black at alpha 150, until the tick count reaches
  // CooldownEnd.
  if (!noCooldown && platform::signedTickCount() < def.CooldownEnd) cell(x, y, 0, FrameCellY, 150, 0, 0, 0);
  if (count > 0) {
    const std::string shown = std::to_string(count);
    DrawD3DTextShadow(TextArgs{.X = x + 23,
                               .Y = y + 17,
                               .Text = shown,
                               .Face = Arial,
                               .Colour = White,
                               .Size = 8,
                               .Width = 170,
                               .Height = 30},
                      {{-1, -1}, {1, 1}});
  }
}

// Slots holding items are skipped and not counted, so a bar of items alone returns 0, which
// DrawSlotBar takes as a bar without skills.
uint8_t DrawSkillBar() {
  uint8_t drawn = 0;
  for (int i = 1; i <= BarSlots; ++i) {
    const SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
    if (s.Id <= 0) continue;
    DrawSlotIcon(s.X, s.Y, s.Id, static_cast<uint8_t>(s.Kind), 255, false, 0);
    ++drawn;
    if (s.HoverAlpha > 0) cell(s.X, s.Y, 0, HighlightCellY, s.HoverAlpha, 255, 255, 255);
  }
  return drawn;
}

void DrawSlotBar() {
  const int32_t bx = GuiX + 575, by = GuiY + 622;
  BindTexture(IconSheet);
  cell(bx, by, 0, ButtonCellY, 255, 255, 255, 255);
  // The hint shows while the first list entry holds a skill and the bar has none; item shortcuts
  // do not end it.
  if (DrawSkillBar() == 0 && SkillList[1].Id > 0) {
    BindTexture(IconSheet);
    cell(bx, by, 0, ButtonHintCellY, HintBlinkAlpha, 255, 0, 0);
  }
  itemShortcuts();
  effectRow();
  if (CityWarBonus) cityWarLine();
  if (CurrentEvent > 0) eventBanner();
}

void DrawDraggedIcon() {
  if (DragId > 0) {
    const SkillDefRec& d = SkillDef(DragId);
    // Half of the icon's 32 pixels comes off each way: a pointer at 300, 200 draws from 284, 184.
    DrawSlotIcon(d.DragX - 16, d.DragY - 16, DragId, 1, 255, true, 0);
  } else if (DragId < 0) {
    const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, -DragId);
    if (item <= 0) return;
    // The position lies in the table entry with the same negative number, where moveDraggedIcon
    // put it, so the table has to reach down to minus the highest bag slot.
    const SkillDefRec& d = SkillDef(DragId);
    int32_t rotation = 0;
    DrawItemIcon(d.DragX - 16, d.DragY - 16, item, 255, 255, 255, 255, rotation);
  }
}

std::string GetEventName(uint8_t event) {
  static const std::array<std::string, 6> names = {"",
                                                   platform::cp("Wydarzenie: Podwójne doświadczenie!"),
                                                   platform::cp("Wydarzenie: Większe szczęście!"),
                                                   platform::cp("Wydarzenie: Więcej złota!"),
                                                   platform::cp("Wydarzenie: Atak Demonów Chaosu!"),
                                                   platform::cp("Wydarzenie: Turniej na Arenie!")};
  // Event 0 gives the empty first name; from 6 up the check prevents a read past the array.
  return event < names.size() ? names[event] : std::string();
}

namespace gui {

// Slots the pointer misses keep the alpha they had. DrawSkillBar shows it as a white cell,
// itemShortcuts as a black copy of the icon.
void moveOverSkillBar(const Press& at) {
  for (int i = 1; i <= BarSlots; ++i) {
    SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
    if (s.Id != 0 && inCell(s.X, s.Y, at.X, at.Y)) s.HoverAlpha = 150;
  }
}

// The position is written into the table entry of the dragged number; with nothing dragged, entry
// 0 must stay untouched.
void moveDraggedIcon(const Press& at) {
  if (DragId == 0) return;
  SkillDef(DragId).DragX = whole(at.X);
  SkillDef(DragId).DragY = whole(at.Y);
}

// The sign of DragId picks one of the two branches, each tied to its source window being open. A
// hit sets the slot and sends it to the server, but DragId stays set and the result is GoesOn
// either way.
AfterPress dropOnSkillBar(const Press& at) {
  if (SkillWindow && DragId > 0) {
    for (int i = 1; i <= BarSlots; ++i) {
      SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
      // Emptied before the hit test, so the skill does not end up on two slots: skill 7 moved from
      // slot 2 to slot 5 clears 2 at i = 2 and fills 5 at i = 5. Dropped back on its own slot, it
      // is cleared and set again.
      if (s.Id == DragId) s.Id = 0;
      if (!inCell(s.X, s.Y, at.X, at.Y)) continue;
      s.Id = DragId;
      // DrawSkillBar passes Kind on as the tint, so it must change together with the Id.
      s.Kind = SkillDef(DragId).Kind;
      SendSaveSkill(i, DragId);
      PlaySound("Book.wav", false, false, false);
    }
  }
  if (DragId < 0 && InvWindow) {
    for (int i = 1; i <= BarSlots; ++i) {
      SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
      if (!inCell(s.X, s.Y, at.X, at.Y)) continue;
      // No other slot is cleared here, so one bag slot may stand on several shortcuts. Kind keeps
      // its old value, which itemShortcuts does not read.
      s.Id = DragId;
      SendSaveSkill(i, DragId);
      PlaySound("Book.wav", false, false, false);
    }
  }
  return AfterPress::GoesOn;
}

}  // namespace gui
