#include "gui/chat_tabs.h"

#include <iterator>
#include <string>

#include "core/ui_flags.h"
#include "gui/chat_panel.h"
#include "gui/hud.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"

namespace gui {
Top100ListState top100List;
}  // namespace gui

namespace {

using gui::inside;
bool strictlyIn(const gui::Press& p, int32_t left, int32_t right, int32_t top, int32_t bottom) {
  return inside(p.X, left, right) && inside(p.Y, top, bottom);
}

}  // namespace

void ToggleEmoticonWindow() {
  if (EmoticonWindow) {
    EmoticonWindow = false;
    return;
  }
  static constexpr int32_t RowY[3] = {536, 568, 600};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 10; ++c) {
      EmoticonCellRec& cell = EmoticonCell[static_cast<size_t>(10 * r + c + 1)];
      cell.X = GuiX + 142 + 32 * c;
      cell.Y = GuiY + RowY[r];
    }
  EmoticonWindow = true;
}

void ClearTop100List() { gui::top100List = {}; }

namespace gui {

AfterPress pressChatTabs(const Press& p) {
  if (ChatLineOpen != 1) return AfterPress::GoesOn;
  bool* const flags[] = {&ChatChannelNormal, &ChatModeGuild, &ChatModeGlobal, &ChatModePrivate, &WhisperNameEdit};
  const struct {
    int32_t left, right, top, bottom;
  } tabs[] = {{0, 60, 450, 464}, {0, 60, 430, 444}, {70, 130, 450, 464}, {140, 200, 450, 464}, {220, 338, 450, 464}};
  for (size_t i = 0; i < std::size(tabs); ++i) {
    if (!strictlyIn(p, GuiX + tabs[i].left, GuiX + tabs[i].right, GuiY + tabs[i].top, GuiY + tabs[i].bottom)) continue;
    // The guild tab answers also for a player without a guild, where it is not drawn.
    for (bool* f : flags) *f = false;
    *flags[i] = true;
  }
  return AfterPress::GoesOn;
}

AfterPress pressTop100List(const Press& p) {
  if (!Top100Window) return AfterPress::GoesOn;
  if (strictlyIn(p, 360, 390, 470, 485) && Top100Page > 1) {
    --Top100Page;
    SendTop100Request(Top100Page, Top100ListKind);
  }
  if (strictlyIn(p, 360, 450, 485, 510)) Top100Window = false;
  if (strictlyIn(p, 420, 450, 470, 485) && Top100Page < 10) {
    ++Top100Page;
    SendTop100Request(Top100Page, Top100ListKind);
  }
  if (strictlyIn(p, 370, 420, 100, 460)) {
    Top100ListKind = 1;
    SendTop100Request(Top100Page, 1);
  }
  if (strictlyIn(p, 420, 490, 100, 460)) {
    Top100ListKind = 2;
    SendTop100Request(Top100Page, 2);
  }
  return AfterPress::GoesOn;
}

AfterPress pressEmoticonWindow(const Press& p) {
  if (!EmoticonWindow) return AfterPress::GoesOn;
  for (int i = 1; i <= EmoticonCells; ++i) {
    EmoticonCellRec& c = EmoticonCell[static_cast<size_t>(i)];
    c.Hovered = false;
    if (!strictlyIn(p, c.X + EmoticonSlide, c.X + EmoticonSlide + 32, c.Y - 34, c.Y - 2)) continue;
    SendShowEmoticon(i - 1);
    EmoticonWindow = false;
    StallEmoticon = i - 1;
    return AfterPress::Ends;
  }
  return AfterPress::GoesOn;
}

AfterPress pressEmoticonButton(const Press& p) {
  if (p.Button != 1) return AfterPress::GoesOn;
  const bool on = p.X >= GuiX + 470 && p.X <= GuiX + 502 && p.Y >= GuiY + 568 && p.Y <= GuiY + 600;
  if (!on) return AfterPress::GoesOn;
  ToggleEmoticonWindow();
  return AfterPress::Ends;
}

}  // namespace gui

namespace gui {

void moveOverEmoticons(const Press& at) {
  if (!EmoticonWindow) return;
  for (int i = 1; i <= EmoticonCells; ++i) {
    EmoticonCellRec& c = EmoticonCell[static_cast<size_t>(i)];
    c.Hovered = inside(at.X, static_cast<float>(c.X + EmoticonSlide), static_cast<float>(c.X + EmoticonSlide + 32)) &&
                inside(at.Y, static_cast<float>(c.Y - 34), static_cast<float>(c.Y - 2));
  }
}

}  // namespace gui
