/*
 * Runs one modal question box. OpenInputBox fills a single shared state, typing edits its text,
 * and accepting, rejecting or hiding ends the question. Reads by bare field name go through
 * constant references in the header that point into `state`, while writes name `state` itself. The
 * opener's action decides whether an accepted answer closes the box. Dimming moves apart from
 * opening and closing, one step per fadeInputBox call, so DrawInputBox can still darken the screen
 * after the box is gone.
 */
#include "gui/input_box.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <algorithm>
#include <cctype>

#include "gui/gui_buttons.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The input box's state: only this file writes it.
InputBoxState state;
}  // namespace

// Warnings and above are on by default, so the info line from acceptedAmount appears only when
// logging rules enable this category.
Q_LOGGING_CATEGORY(lcInputBox, "tarvolis.gui.input_box", QtWarningMsg)

namespace gui {

const InputBoxState& inputBox() { return state; }
namespace testing {
InputBoxState& inputBox() { return state; }
}  // namespace testing

void typeIntoInputBox(char c) {
  if (InputBoxOpen && InputBoxText.size() < 8) state.InputBoxText += c;
}

void backspaceInputBox() {
  if (InputBoxOpen && !InputBoxText.empty()) state.InputBoxText.pop_back();
}

void rejectInputBox() {
  state.InputBoxCaption.clear();
  state.InputBoxPrompt.clear();
  state.InputBoxAccept = nullptr;
  state.InputBoxOpen = false;
}

void acceptInputBox() {
  // hideInputBox leaves the action in place, so the open check is what stops a hidden box from
  // being accepted.
  if (!InputBoxOpen || !InputBoxAccept) return;
  // The action may close the box or open another in its place, which would
  // destroy the routine while it runs: it runs from a copy.
  const InputBoxAction accept = InputBoxAccept;
  // The argument is the live text field: an action must take what it needs from it before it
  // closes or reopens the box.
  accept(InputBoxText);
}

void hideInputBox() { state.InputBoxOpen = false; }

void fadeInputBox() {
  if (InputBoxOpen && InputBoxAlpha < 160) state.InputBoxAlpha = static_cast<uint8_t>(InputBoxAlpha + 10);
  // The subtraction is done in int, so the lower bound works before narrowing; 5 - 10 would
  // otherwise wrap to 251.
  if (!InputBoxOpen && InputBoxAlpha > 0) state.InputBoxAlpha = static_cast<uint8_t>(std::max(InputBoxAlpha - 10, 0));
}

std::optional<int32_t> typedAmount(const std::string& text) {
  const std::string t = platform::trim(text);
  // INT32_MAX has ten digits, and any ten digits fit in 64 bits, so std::stoll below cannot
  // overflow. Leading zeros count towards the ten.
  if (t.empty() || t.size() > 10) return std::nullopt;
  for (const char c : t)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  const int64_t n = std::stoll(t);
  if (n < 1 || n > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(n);
}

std::optional<int32_t> acceptedAmount(const std::string& text) {
  const std::optional<int32_t> amount = typedAmount(text);
  if (!amount) qCInfo(lcInputBox) << "input box keeps waiting: not a whole amount of 1 or more";
  return amount;
}

}  // namespace gui

void OpenInputBox(const std::string& caption, const std::string& prompt, bool textField, int32_t parameter,
                  InputBoxAction accept) {
  state.InputBoxCaption = caption;
  state.InputBoxPrompt = prompt;
  state.InputBoxAccept = std::move(accept);
  state.InputBoxHasField = textField;
  state.InputBoxParam = parameter;
  state.InputBoxText.clear();
  state.InputBoxOpen = true;
}

void CloseInputBox() {
  // The box fades out from where it is, and the parameter outlives it.
  InputBoxState closed;
  closed.InputBoxAlpha = InputBoxAlpha;
  closed.InputBoxParam = InputBoxParam;
  // Assigning into the same object keeps the header's references valid. A field added to the
  // struct falls back to its default here unless it is copied above.
  state = closed;
}

// Unlike CloseInputBox this also drops the parameter and the dimming, which vanishes at once
// instead of fading.
void ClearInputBox() { state = {}; }

namespace {

constexpr int32_t LoginSheetSlot = 118;  // GUI\login.png, 512 x 1024

// A text first in black one pixel right of and below its place, then in its colour.
void shadowed(int32_t x, int32_t y, const std::string& text, const std::string& face, int32_t colour, int32_t size,
              int32_t w, int32_t h, int32_t format) {
  DrawD3DTextShadow(TextArgs{.X = x,
                             .Y = y,
                             .Text = text,
                             .Face = face,
                             .Colour = colour,
                             .Size = size,
                             .Width = w,
                             .Height = h,
                             .Format = format});
}

}  // namespace

void DrawInputBox() {
  if (InputBoxAlpha > 0) {
    BindTexture(0);
    DrawColorRect(0, 0, 1024, 768, InputBoxAlpha, 0, 0, 0);
  }
  // The dimming is drawn before this test so that it can fade out behind a closed box.
  if (!InputBoxOpen) return;
  BindTexture(LoginSheetSlot);
  DrawTexturedQuad(QuadArgs{.X = 280, .Y = 230, .W = 513, .H = 195, .SrcW = 512, .SrcH = 195, .TexW = 512});
  // This lower strip starts at y 380 and overlaps the first piece, which reaches 425, so it has to
  // be drawn second.
  DrawTexturedQuad(
      QuadArgs{.X = 280, .Y = 380, .W = 512, .H = 100, .SrcY = 488, .SrcW = 512, .SrcH = 100, .TexW = 512});
  if (InputBoxHasField) {
    BindTexture(0);
    DrawBevelBox(410, 350, 200, 32, 100, 0, 0, 0);
    shadowed(420, 358, InputBoxText, "Arial", PackArgb(255, 255, 255, 255), 10, 180, 50, 2);
  }
  shadowed(360, 250, InputBoxCaption, "Georgia", PackArgb(255, 255, 255, 0), 12, 300, 30, 1);
  shadowed(340, 290, InputBoxPrompt, "Arial", PackArgb(255, 255, 255, 255), 10, 340, 90, 17);
  DrawGuiButton(340, 400, platform::cp("Odrzuć"), 21);
  DrawGuiButton(550, 400, "Zaakceptuj", 22);
}

int32_t PixelsToTwips(int32_t pixels, int32_t vertical) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  double perInch = 96;
  if (screen) perInch = vertical != 0 ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
  // Guards the division. At 96 pixels per inch, 100 pixels give 100 / 96 * 1440 = 1500.
  if (perInch <= 0) return 0;
  return platform::clampInt32(platform::roundHalfEven(pixels / perInch * 1440));
}
