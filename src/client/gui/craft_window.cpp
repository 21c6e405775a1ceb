/*
 * Runs the crafting grid, whose cells hold bag slot numbers rather than items. A drop from the bag
 * fills a cell, and GetCraftResult then matches the grid against upgrading, repairing and the
 * fixed recipes to produce the caption. The create button asks for the same match in number form,
 * sends it with the mode that the match left in the state, and empties the grid. Item numbers are
 * looked up in the local player's bag each time, so the grid follows what those slots hold now.
 */
#include "gui/craft_window.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "gui/bag_window.h"
#include "gui/gui_buttons.h"
#include "gui/item_icon.h"
#include "gui/screen_position.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "net/item_packets.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The crafting window's state: only this file writes it.
CraftWindowState state;
}  // namespace

namespace gui {
const CraftWindowState& craftWindow() { return state; }
namespace testing {
CraftWindowState& craftWindow() { return state; }
}  // namespace testing

void closeCraftWindow() { state.CraftWindow = false; }

// The flags only change how the buttons are drawn; the work was done at the press.
void releaseCraftButtons() {
  state.CraftCreatePressed = false;
  state.CraftClearPressed = false;
}
}  // namespace gui

namespace {

constexpr int32_t CraftSheet = 37;  // 1024 x 1024
// Cells are numbered 1 to 18, so CraftSlot needs a valid index 18 and the loops skip index 0.
constexpr int CraftCells = 18;

}  // namespace

void ClearCraftWindow() { state = {}; }

void ToggleCraftWindow() { state.CraftWindow = !state.CraftWindow; }

void StepDragGlow() {
  // Moves by 10 a call and stops at 0 and 150, which keeps the sum inside a uint8_t; a full rise
  // takes 15 calls.
  state.DragGlow = static_cast<uint8_t>(DragId != 0 ? std::min(DragGlow + 10, 150) : std::max(DragGlow - 10, 0));
}

void DrawCraftWindow() {
  if (!CraftWindow) return;
  gui::placeSkillPanel();
  const auto fx = [](int32_t dx) { return static_cast<float>(PanelX + dx); };
  const auto fy = [](int32_t dy) { return static_cast<float>(PanelY + dy); };
  BindTexture(CraftSheet);
  DrawTexturedQuad(QuadArgs{.X = fx(0), .Y = fy(0), .W = 257, .H = 281, .SrcX = 369, .SrcW = 257, .SrcH = 281});
  // Scales the glow down for the cells: the full 150 gives 100.
  const auto glow = static_cast<uint8_t>(platform::roundHalfEven(DragGlow / 1.5));
  for (int i = 1; i <= CraftCells; ++i) {
    const SkillSlotRec& c = CraftSlot[static_cast<size_t>(i)];
    // Bound again for each cell, because the sheet is still bound at the first one and an icon may
    // have been drawn since.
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

void ClearCraftGrid() {
  // Only the bag slot numbers go; the cells keep their positions. The caption is not touched, so
  // callers renew it themselves.
  for (SkillSlotRec& slot : CraftSlot) slot.Id = 0;
}

void RemoveCraftIngredient(int32_t slot) {
  for (SkillSlotRec& c : CraftSlot)
    if (c.Id == slot) c.Id = 0;
}

namespace {

constexpr int32_t UpgradeStone = 179;
constexpr int32_t RepairStone = 200;

// The fixed recipes, tested in this order: the result item and its
// ingredients (0 ends a list).
struct CraftRecipe {
  int32_t result;
  std::array<int32_t, 5> ingredients;
};
// Ingredient order within a recipe does not matter, and amounts are not counted beyond one. The
// ingredient sets all differ, so at most one recipe fits a grid; if two had the same set, the
// later entry would win.
constexpr std::array<CraftRecipe, 13> CraftRecipes{{
    {165, {183, 180, 201, 0, 0}},
    {166, {183, 180, 201, 185, 0}},
    {167, {183, 180, 201, 185, 193}},
    {168, {182, 180, 201, 0, 0}},
    {169, {182, 180, 201, 184, 0}},
    {170, {182, 180, 201, 184, 195}},
    {203, {186, 201, 183, 187, 0}},
    {205, {181, 201, 188, 194, 0}},
    {206, {181, 201, 188, 196, 0}},
    {204, {182, 201, 189, 191, 192}},
    {207, {185, 201, 181, 189, 0}},
    {208, {185, 201, 186, 191, 0}},
    {209, {185, 201, 196, 181, 0}},
}};

// A bag slot number, not an item number; 0 or below means the cell is empty.
int32_t cellBagSlot(int i) { return CraftSlot[static_cast<size_t>(i)].Id; }

// Some cell holds a bag slot with `item` and at least `amount` of it (one slot alone).
bool CraftGridHasItem(int32_t item, int32_t amount) {
  for (int i = 1; i <= CraftCells; ++i) {
    const int32_t slot = cellBagSlot(i);
    if (slot > 0 && GetPlayerInvItemNum(LocalPlayerIndex, slot) == item &&
        GetPlayerInvItemValue(LocalPlayerIndex, slot) >= amount)
      return true;
  }
  return false;
}

// Every filled cell holds one of `items` (an empty grid holds none of them).
bool CraftGridOnlyItems(std::initializer_list<int32_t> items) {
  bool any = false;
  for (int i = 1; i <= CraftCells; ++i) {
    const int32_t slot = cellBagSlot(i);
    if (slot <= 0) continue;
    any = true;
    const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, slot);
    if (std::find(items.begin(), items.end(), item) == items.end()) return false;
  }
  return any;
}

// The first cell whose bag item is a piece of equipment; 0 for none.
int FindCraftEquipmentSlot() {
  for (int i = 1; i <= CraftCells; ++i) {
    const int32_t slot = cellBagSlot(i);
    if (slot <= 0) continue;
    const int32_t item = GetPlayerInvItemNum(LocalPlayerIndex, slot);
    // An item number outside the table is passed over before it can index Item.
    if (item < 1 || static_cast<size_t>(item) >= Item.size()) continue;
    const int type = Item[static_cast<size_t>(item)].Type;
    if ((type >= 1 && type <= 7) || (type >= 18 && type <= 20)) return i;
  }
  return 0;
}

}  // namespace

std::string GetCraftResult(bool asNumber) {
  std::string result;
  // Only an upgrade or a repair sets a mode; a recipe or nothing leaves none,
  // so a recipe is never sent as an upgrade or repair.
  state.CraftMode = 0;
  // The first piece of equipment is the target. A second one with the same item number is accepted
  // but not chosen, while a different one fails the only-items test in mend.
  const int e = FindCraftEquipmentSlot();
  const int32_t equipSlot = e > 0 ? cellBagSlot(e) : 0;
  const int32_t equip = e > 0 ? GetPlayerInvItemNum(LocalPlayerIndex, equipSlot) : 0;
  const auto mend = [&](int32_t stone, const char* verb, uint8_t mode) {
    if (e == 0 || !CraftGridHasItem(stone, 1) || !CraftGridOnlyItems({stone, equip})) return;
    // The number form gives the bag slot, not the item, since the same item can lie in several
    // slots. Equipment in bag slot 5 beside stone 179 gives "5" with mode 1.
    result = asNumber
                 ? std::to_string(equipSlot)
                 : platform::cp(verb) + GetItemDisplayName(equip, GetPlayerInvItemRarity(LocalPlayerIndex, equipSlot),
                                                           GetPlayerInvItemBonus2(LocalPlayerIndex, equipSlot));
    state.CraftMode = mode;
  };
  mend(UpgradeStone, "Ulepsz ", 1);
  mend(RepairStone, "Napraw ", 2);
  for (const CraftRecipe& r : CraftRecipes) {
    // The list stops at its first 0, or at the array's end when all five places are used. Keeping
    // the padding out of the search also stops a bag slot with item 0 from passing as an
    // ingredient.
    const auto end = std::find(r.ingredients.begin(), r.ingredients.end(), 0);
    bool all = true;
    for (auto it = r.ingredients.begin(); it != end; ++it) all = all && CraftGridHasItem(*it, 1);
    bool only = true;
    for (int i = 1; i <= CraftCells && only; ++i) {
      const int32_t slot = cellBagSlot(i);
      if (slot > 0) only = std::find(r.ingredients.begin(), end, GetPlayerInvItemNum(LocalPlayerIndex, slot)) != end;
    }
    // Both tests together demand exactly the recipe's set: 183, 180 and 201 make 165, and adding
    // 185 fails `only` there but fits 166.
    if (!all || !only) continue;
    const size_t n = static_cast<size_t>(r.result);
    result = asNumber ? std::to_string(r.result) : (n < Item.size() ? platform::trim(Item[n].Name) : std::string());
    state.CraftMode = 0;
  }
  return result;
}

namespace gui {

AfterPress pressCraftButtons(const Press& p) {
  if (!CraftWindow) return AfterPress::GoesOn;
  if (inside(p.X, 396, 511) && inside(p.Y, 538, 560)) {
    state.CraftClearPressed = true;
    ClearCraftGrid();
    // The grid is already empty here, so the caption becomes empty as well.
    state.CraftResultText = GetCraftResult(false);
    state.CraftMode = 0;
  }
  if (inside(p.X, 396, 511) && inside(p.Y, 569, 591)) {
    state.CraftCreatePressed = true;
    // Must run as its own step before SendCraft, because it sets the CraftMode sent along, and
    // before the grid is cleared, because it reads the cells.
    const std::string result = GetCraftResult(true);
    SendCraft(result, CraftMode);
    ClearCraftGrid();
    state.CraftResultText.clear();
    state.CraftMode = 0;
  }
  return AfterPress::GoesOn;
}

AfterPress dropOnCraftGrid(const Press& at) {
  // A negative DragId is a dragged bag slot: -7 stands for slot 7. Zero or a positive value is not
  // taken by the grid.
  if (DragId >= 0 || !InvWindow || !CraftWindow) return AfterPress::GoesOn;
  for (int i = 1; i <= CraftCells; ++i) {
    SkillSlotRec& c = CraftSlot[static_cast<size_t>(i)];
    if (!inCell(c.X + PanelX, c.Y + PanelY, at.X, at.Y)) continue;
    // Removing the slot from its old cell first keeps it in one cell at a time; done after the
    // assignment, it would empty the new cell too. A different slot already in the target cell is
    // replaced.
    RemoveCraftIngredient(-DragId);
    c.Id = -DragId;
    state.CraftResultText = GetCraftResult(false);
    PlaySound("Book.wav", false, false, false);
  }
  return AfterPress::GoesOn;
}

}  // namespace gui
