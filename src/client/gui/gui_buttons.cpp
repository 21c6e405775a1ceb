/*
 * Holds the button slots that link drawing to the mouse. Once a frame the slots are reset, then
 * each window that draws a button registers its place, and the mouse handlers test those places
 * until the next reset. A press marks the first shown slot under the pointer and runs the command
 * with the same number, so drawing and input agree through the slot number alone. Hover and
 * pressed outlive the reset, because they change with mouse events and not with frames.
 */
#include "gui/gui_buttons.h"

#include <cstdint>

#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The buttons' slots: only this file writes them.
GuiButtonsState state;
}  // namespace

namespace gui {
const GuiButtonsState& guiButtons() { return state; }
namespace testing {
GuiButtonsState& guiButtons() { return state; }
}  // namespace testing
}  // namespace gui

namespace {

constexpr int32_t WindowSheetSlot = 37;  // gui\okna.png, 1024 x 1024

// The active area of a button, bounds included.
bool overButton(const GuiButtonRec& b, float x, float y) {
  // Smaller than the picture: a button at (100, 200) takes x from 103 to 220 and y from 203 to
  // 230.
  return b.X + 3 <= x && x <= b.X + 120 && b.Y + 3 <= y && y <= b.Y + 30;
}

}  // namespace

void ResetGuiButtons() {
  for (GuiButtonRec& b : state.GuiButton) {
    b.X = 0;
    b.Y = 0;
    b.Shown = false;
  }
}

void DrawButtonFace(int32_t x, int32_t y, const std::string& caption, bool bright) {
  BindTexture(WindowSheetSlot);
  const uint8_t shade = bright ? 255 : 100;
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(x),
                            .Y = static_cast<float>(y + 2),
                            .W = 119,
                            .H = 30,
                            .SrcX = 29,
                            .SrcY = 819,
                            .SrcW = 119,
                            .SrcH = 30,
                            .Red = shade,
                            .Green = shade,
                            .Blue = shade});
  const uint8_t yellow = bright ? 255 : 200;
  DrawD3DTextShadow(x + 10, y + 10, caption, "Arial", PackArgb(255, yellow, yellow, 0), 7, true, false, false, 100, 30,
                    1);
}

void DrawGuiButton(int32_t x, int32_t y, const std::string& caption, int32_t number) {
  // Slot 0 exists in the array but is not used, so that slot numbers and indexes are the same.
  if (number < 1 || number > GuiButtonCount) return;
  GuiButtonRec& b = state.GuiButton[static_cast<size_t>(number)];
  b.X = x;
  b.Y = y;
  b.Shown = true;
  // Hover wins over pressed here: the bright face gets a faint white veil. A press clears hover
  // first, so a button just pressed is drawn dim.
  if (b.Hover) {
    DrawButtonFace(x, y, caption, true);
    BindTexture(0);
    DrawColorRect(static_cast<float>(x + 4), static_cast<float>(y + 5), 113, 20, 50, 255, 255, 255);
  } else {
    DrawButtonFace(x, y, caption, !b.Pressed);
  }
}

void HandleGuiCommand(int32_t number) {
  // The search does not stop at a match: rows that share a number all run, in table order.
  for (const gui::GuiCommandRow& command : gui::guiCommands())
    if (command.number == number) command.run();
}

// Unlike ResetGuiButtons, this drops hover and pressed too.
void ClearGuiButtons() { state = {}; }

namespace gui {

AfterPress pressGuiButtons(const Press& press) {
  if (!guiButtonsLive()) return AfterPress::GoesOn;
  for (int i = 1; i <= GuiButtonCount; ++i) {
    GuiButtonRec& b = state.GuiButton[static_cast<size_t>(i)];
    b.Hover = false;
    b.Pressed = false;
    if (b.Shown && overButton(b, press.X, press.Y)) {
      // Marked before the command runs, so the mark is already set for whatever the command does.
      b.Pressed = true;
      HandleGuiCommand(i);
      return AfterPress::Ends;
    }
  }
  return AfterPress::GoesOn;
}

void moveOverGuiButtons(const Press& at) {
  if (!guiButtonsLive()) return;
  for (int i = 1; i <= GuiButtonCount; ++i) {
    GuiButtonRec& b = state.GuiButton[static_cast<size_t>(i)];
    b.Hover = false;
    if (!b.Pressed && b.Shown && overButton(b, at.X, at.Y)) {
      b.Hover = true;
      return;
    }
  }
}

// Lets go of every slot even while the buttons are not live, so none stays pressed, and passes the
// release on to the other handlers.
AfterPress releaseGuiButtons(const Press&) {
  for (GuiButtonRec& b : state.GuiButton) {
    b.Hover = false;
    b.Pressed = false;
  }
  return AfterPress::GoesOn;
}

}  // namespace gui
