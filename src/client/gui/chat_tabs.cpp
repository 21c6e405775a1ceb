/*
 * Turns presses into chat tab choices, top-100 list requests and the emoticon window's toggle.
 * Each handler first checks whether its part can take the press, then compares the pointer with
 * fixed rectangles. The tab and list handlers let the press go on, while a hit on the emoticon
 * button ends it.
 */
#include "gui/chat_tabs.h"

#include <iterator>
#include <string>

#include "core/ui_flags.h"
#include "gui/chat_panel.h"
#include "gui/hud.h"
#include "gui/screen_position.h"
#include "net/item_packets.h"

namespace {
// The top-100 list's state: only this file writes it.
Top100ListState state;
}  // namespace

namespace gui {
const Top100ListState& top100List() { return state; }
namespace testing {
Top100ListState& top100List() { return state; }
}  // namespace testing
}  // namespace gui

namespace {

using gui::inside;
bool strictlyIn(const gui::Press& p, int32_t left, int32_t right, int32_t top, int32_t bottom) {
  return inside(p.X, left, right) && inside(p.Y, top, bottom);
}

}  // namespace

// Leaves the list kind at 0 and the page at 1; startTop100List then sets the kind to 1.
void ClearTop100List() { state = {}; }

void gui::closeTop100List() { state.Top100Window = false; }
void gui::startTop100List() { state.Top100ListKind = 1; }

namespace gui {

AfterPress pressChatTabs(const Press& p) {
  if (ChatLineOpen != 1) return AfterPress::GoesOn;
  // An entry's index is the number chooseChatTab expects, so the order here must match its flags;
  // index 4 is the whisper name's field.
  const struct {
    int32_t left, right, top, bottom;
  } tabs[] = {{0, 60, 450, 464}, {0, 60, 430, 444}, {70, 130, 450, 464}, {140, 200, 450, 464}, {220, 338, 450, 464}};
  for (size_t i = 0; i < std::size(tabs); ++i) {
    if (!strictlyIn(p, GuiX + tabs[i].left, GuiX + tabs[i].right, GuiY + tabs[i].top, GuiY + tabs[i].bottom)) continue;
    // The guild tab answers also for a player without a guild, where it is not drawn.
    chooseChatTab(static_cast<int32_t>(i));
  }
  return AfterPress::GoesOn;
}

AfterPress pressTop100List(const Press& p) {
  if (!Top100Window) return AfterPress::GoesOn;
  // The page guards keep Top100Page within 1 to 10, and a press at either limit sends nothing. The
  // page moves before the request, so going back from 3 asks for 2.
  if (strictlyIn(p, 360, 390, 470, 485) && Top100Page > 1) {
    --state.Top100Page;
    SendTop100Request(Top100Page, Top100ListKind);
  }
  if (strictlyIn(p, 360, 450, 485, 510)) state.Top100Window = false;
  if (strictlyIn(p, 420, 450, 470, 485) && Top100Page < 10) {
    ++state.Top100Page;
    SendTop100Request(Top100Page, Top100ListKind);
  }
  // Changing the kind keeps the current page: on page 4 the other list is asked for at page 4 too.
  if (strictlyIn(p, 370, 420, 100, 460)) {
    state.Top100ListKind = 1;
    SendTop100Request(Top100Page, 1);
  }
  if (strictlyIn(p, 420, 490, 100, 460)) {
    state.Top100ListKind = 2;
    SendTop100Request(Top100Page, 2);
  }
  return AfterPress::GoesOn;
}

AfterPress pressEmoticonButton(const Press& p) {
  if (p.Button != 1) return AfterPress::GoesOn;
  // Both edges count, so the button answers on 33 by 33 pixels.
  const bool on = p.X >= GuiX + 470 && p.X <= GuiX + 502 && p.Y >= GuiY + 568 && p.Y <= GuiY + 600;
  if (!on) return AfterPress::GoesOn;
  ToggleEmoticonWindow();
  return AfterPress::Ends;
}

}  // namespace gui
