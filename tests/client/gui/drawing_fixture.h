// The drawing fixtures that the windows' tests share: the world's recording
// device with the GUI at its design origin, and what each family of windows
// looks for among the recorded quads and texts.
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/modTypes.h"
#include "game/world_fixture.h"  // tests/game
#include "gui/aim_panel.h"
#include "gui/chat_panel.h"
#include "gui/gui_buttons.h"
#include "gui/hud.h"
#include "gui/input_box.h"
#include "gui/screen_position.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "platform/codepage.h"
#include "support/gui_state.h"

namespace windowtest {

using render::DrawnQuad;
using render::DrawnText;

// The skill icons' sheet.
constexpr int32_t Icons = 155;

inline uint32_t colour(int32_t argb) { return static_cast<uint32_t>(argb); }

// The shop, its sell list, the bank, the stall, the crafting window, the premium
// shop and the trade request, with a few items defined.
class ItemWindows : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
    Shop.assign(3, ShopRec{});
    MaxShops = 2;
    Item[1].Name = platform::cp("Złoto");
    Item[1].Type = 15;
    Item[3].Name = "Miecz";
    Item[3].Price = 40;
    Item[4].Name = "Tarcza";
    Item[5].Name = "Kamień";
  }
  template <typename Draw>
  void draw(Draw d) {
    clear();
    ResetGuiButtons();
    d();
  }
  // A text drawn at (x, y): DrawD3DText lays it out one pixel lower (lift 1), the Arial primitives at y.
  bool textAt(const std::string& text, int32_t x, int32_t y, int32_t lift = 0) const {
    return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
      return t.text == text && t.left == x && t.top - lift == y;
    });
  }
  std::vector<DrawnQuad> rectsAt(int32_t x, int32_t y) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : quads)
      if (!q.textured && q.x == static_cast<float>(x) && q.y == static_cast<float>(y)) out.push_back(q);
    return out;
  }
};

// The statistics, request, city-war, options and quest windows.
class WindowDrawing : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
  }
  void draw(void (*routine)()) {
    clear();
    routine();
  }
  std::vector<std::string> textsDrawn() const {
    std::vector<std::string> out;
    for (const DrawnText& t : texts) out.push_back(t.text);
    return out;
  }
  const DrawnText* textOf(const std::string& s) const {
    for (const DrawnText& t : texts)
      if (t.text == s) return &t;
    return nullptr;
  }
  std::vector<DrawnQuad> plainAt(float x, float y) const {
    std::vector<DrawnQuad> out;
    for (const DrawnQuad& q : quads)
      if (!q.textured && q.x == x && q.y == y) out.push_back(q);
    return out;
  }
};

// The input box and the push buttons it draws.
class InputBoxDrawing : public worldtest::World {
 protected:
  void draw() {
    clear();
    ResetGuiButtons();
    DrawInputBox();
  }
};

// The slot bar and the skill window, with the skill table made and laid out.
class SlotBar : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
    InitSkillTable();
    LayoutSkillSlots(GuiX, GuiY);
  }
  // Source corner and colour of each quad on the icon sheet.
  std::vector<std::tuple<float, float, float, float, uint32_t>> iconQuads() const {
    std::vector<std::tuple<float, float, float, float, uint32_t>> out;
    for (const DrawnQuad& q : on(Icons)) out.emplace_back(q.x, q.y, q.srcX, q.srcY, static_cast<uint32_t>(q.argb));
    return out;
  }
  std::vector<DrawnText> textsOf(const std::string& t) const {
    std::vector<DrawnText> out;
    for (const DrawnText& d : texts)
      if (d.text == t) out.push_back(d);
    return out;
  }
};

// The HUD and what it draws with it.
class Hud : public worldtest::World {
 protected:
  void SetUp() override {
    World::SetUp();
    gui::testing::screenPosition().GuiX = 113;
    gui::testing::screenPosition().GuiY = 94;
    gui::testing::aimPanel().AimPanelY = 310;
    gui::testing::chatPanel().ChatChannelNormal = true;
  }
  // The texts drawn with their left edge at x.
  std::vector<DrawnText> textsAt(int32_t left) const {
    std::vector<DrawnText> out;
    for (const DrawnText& t : texts)
      if (t.left == left) out.push_back(t);
    return out;
  }
  // The plain rectangle drawn at (x, y) of height h, if any.
  const DrawnQuad* rectAt(float x, float y, int h) const {
    for (const DrawnQuad& q : quads)
      if (q.slot == 0 && q.x == x && q.y == y && q.h == h) return &q;
    return nullptr;
  }
  void draw() {
    clear();
    DrawHud();
  }
};

}  // namespace windowtest
