/*
 * Holds the one window that the server builds piece by piece, and turns presses on it into click
 * answers. OpenScriptedWindow loads the background and hides the old elements, then the Set
 * functions fill and show pictures, labels and fields by index. Positions are kept relative to the
 * window's corner, so drawing, pressing and hovering add CustomX and CustomY each time. The shown
 * flag and the name live outside this state, in CustomWindow and CustomWindowName. A second record
 * of the field texts is made on first use and answers for the fields while the window is not
 * shown.
 */
#include "gui/scripted_window.h"

#include <QLoggingCategory>
#include <algorithm>
#include <array>
#include <string_view>

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "gui/face.h"
#include "gui/tutorial_hints.h"
#include "net/dialog_packets.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"
#include "tarvolis_settings.h"

namespace {
// The scripted window's state: only this file writes it.
ScriptedWindowState state;

Q_LOGGING_CATEGORY(lcScripted, "tarvolis.gui.scripted", QtWarningMsg)
}  // namespace

namespace gui {

// Names such as CustomX are references into this object, so the state has to be changed in place.
const ScriptedWindowState& scriptedWindow() { return state; }
namespace testing {
ScriptedWindowState& scriptedWindow() { return state; }
}  // namespace testing

// The new corner is the pointer less the grab offset kept by pressScriptedWindow. Grabbed at
// offset (30, -10), a pointer at (20, 200) gives (-10, 210), and the limit turns that into (1,
// 210). The right and bottom edges have no limit here.
void dragScriptedWindow(const Press& at) {
  if (!CustomWindow || at.Button != 1 || !state.TrzymaOkienko) return;
  state.CustomX = std::max(whole(at.X - static_cast<float>(frmHalcyra::OdlegloscBelkiX)), 1);
  state.CustomY = std::max(whole(at.Y - static_cast<float>(frmHalcyra::OdlegloscBelkiY)), 1);
}

void letGoScriptedWindow() { state.TrzymaOkienko = false; }

// Appends one byte to the focused field. Typing changes the drawn text alone; the hidden copy
// keeps what the server loaded.
void typeIntoScriptedWindow(char c) {
  if (!CustomWindow) return;
  for (CustomTextBoxRec& box : state.CustomTextBox)
    if (box.Focused) box.Text += c;
}

// The empty test is needed because pop_back on an empty string is undefined.
void backspaceScriptedWindow() {
  if (!CustomWindow) return;
  for (CustomTextBoxRec& box : state.CustomTextBox)
    if (box.Focused && !box.Text.empty()) box.Text.pop_back();
}

namespace {

using gui::inside;
using gui::whole;


// Positions and sizes from the server, kept where sums of them stay in range.
int32_t coord(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, -(1 << 20), 1 << 20)); }

// The hidden copy is made on first use, its fields holding their design text.
CustomMirrorRec& mirror() {
  // Later calls return the record untouched. After a close with mode 1 it is blank again, so the
  // next call refills it with the design text.
  if (!CustomMirror.Loaded) {
    state.CustomMirror.Loaded = true;
    state.CustomMirror.TextBox.fill("Text1");
  }
  return state.CustomMirror;
}

}  // namespace

// Handles the first button in a fixed order: title bar, fields, "Ok" buttons, close mark. Fields
// and "Ok" buttons end the press; the title bar and the close mark let it go on.
AfterPress pressScriptedWindow(const Press& p) {
  if (!CustomWindow || p.Button != 1) return AfterPress::GoesOn;
  // The title bar is the 15 pixels above the corner. The press is not ended here because the close
  // mark overlaps the bar's right end and is still to be tested.
  if (inside(p.X, CustomX, CustomX + CustomWidth) && inside(p.Y, CustomY - 15, CustomY)) {
    state.OdlegloscBelkiX = whole(p.X - static_cast<float>(CustomX));
    // This offset is negative, since the bar lies above the corner: a press 5 pixels above it
    // keeps -5, and dragging then adds 5 to the pointer's height.
    state.OdlegloscBelkiY = whole(p.Y - static_cast<float>(CustomY));
    state.TrzymaOkienko = true;
  }
  // Focus is dropped from every field before one can take it, so a press leaves at most one
  // focused, and a press elsewhere leaves none.
  for (CustomTextBoxRec& box : state.CustomTextBox) box.Focused = false;
  for (CustomTextBoxRec& box : state.CustomTextBox) {
    const int32_t x = CustomX + box.X, y = CustomY + box.Y;
    if (box.Shown && inside(p.X, x, x + box.Width) && inside(p.Y, y, y + 16)) {
      box.Focused = true;
      // Taking focus empties the field, even one that was focused already, so typing starts afresh
      // instead of extending the server's text.
      box.Text.clear();
      return AfterPress::Ends;
    }
  }
  for (int32_t k = 0; k < CustomTextBoxes; ++k) {
    const CustomTextBoxRec& box = CustomTextBox[static_cast<size_t>(k)];
    const int32_t x = CustomX + box.X, y = CustomY + box.Y;
    // The button starts 7 pixels inside the field's Width. With Width 100 the field covers 0 to
    // 100 and the button 93 to 125; in the shared strip the field wins, because its loop runs
    // first.
    if (box.Shown && inside(p.X, x + box.Width - 7, x + box.Width + 25) && inside(p.Y, y, y + 32)) {
      frmHalcyra::txtcustomOK_Click(k);
      return AfterPress::Ends;
    }
  }
  // Closing by the mark only hides the window. The name, the elements and the hidden copy stay,
  // and no answer is sent from here.
  if (inside(p.X, CustomX + CustomWidth - 26, CustomX + CustomWidth + 4) && inside(p.Y, CustomY - 21, CustomY))
    CustomWindow = false;
  return AfterPress::GoesOn;
}

// Pictures are tested before labels and low indices before high ones, and the first hit ends the
// press, so overlapping elements send one answer. A window that the close mark has just hidden is
// refused by the first test.
AfterPress pressScriptedLists(const Press& p) {
  if (!CustomWindow || p.Button != 1) return AfterPress::GoesOn;
  for (int32_t k = 0; k < CustomPictures; ++k) {
    const CustomPictureRec& pic = CustomPicture[static_cast<size_t>(k)];
    const int32_t x = CustomX + pic.X, y = CustomY + pic.Y;
    if (pic.Shown && inside(p.X, x, x + pic.Width) && inside(p.Y, y, y + pic.Height)) {
      frmHalcyra::picCustom_Click(k);
      return AfterPress::Ends;
    }
  }
  for (int32_t k = 0; k < CustomLabels; ++k) {
    const CustomLabelRec& l = CustomLabel[static_cast<size_t>(k)];
    const int32_t x = CustomX + l.X, y = CustomY + l.Y;
    if (l.Shown && inside(p.X, x, x + l.Width) && inside(p.Y, y, y + l.Height)) {
      CustomMenuButtonClick(k);
      return AfterPress::Ends;
    }
  }
  return AfterPress::GoesOn;
}

std::optional<std::string> scriptedPictureName(const std::string& name) {
  std::string n = name;
  // Slashes are unified first so that the tests below see one kind of separator: "GUI/x.PNG" is
  // checked as "GUI\x.PNG".
  std::replace(n.begin(), n.end(), '/', '\\');
  if (n.empty() || n.find("..") != n.npos || n.find(':') != n.npos || n.find("\\\\") != n.npos) return std::nullopt;
  const size_t dot = n.find_last_of('.');
  const size_t slash = n.find_last_of('\\');
  // The last dot must belong to the file name. In "a.b\c" the dot is at 1 and the separator at 3,
  // so the name has no extension and is refused.
  if (dot == n.npos || (slash != n.npos && dot < slash)) return std::nullopt;
  static constexpr std::array<std::string_view, 5> Pictures = {".png", ".bmp", ".jpg", ".jpeg", ".gif"};
  // Lower case lets ".PNG" match; the piece compared includes the dot.
  const std::string extension = platform::lcase(std::string_view(n).substr(dot));
  if (std::find(Pictures.begin(), Pictures.end(), extension) == Pictures.end()) return std::nullopt;
  // Doubled separators were refused above, so at most one leads the name, and removing it makes
  // the name relative.
  if (n.front() == '\\') n.erase(n.begin());
  return n;
}

}  // namespace gui

// Assigning over the state keeps the references to its members valid. The shown flag and the name
// are outside it and need their own reset.
void ClearScriptedWindow() {
  state = {};
  CustomWindow = false;
  CustomWindowName.clear();
}

bool OpenScriptedWindow(const std::string& name, const std::string& background, int32_t closeMode) {
  int32_t width = 0, height = 0;
  // The load comes before any change to the state, so a failure leaves the present window as it
  // was.
  if (!LoadPictureIntoSlot(background, CustomBackgroundSlot, width, height)) return false;
  gui::mirror();
  // Only the shown flags are cleared; an element's other values wait until its Set function
  // replaces them.
  for (CustomPictureRec& p : state.CustomPicture) p.Shown = false;
  for (CustomLabelRec& l : state.CustomLabel) l.Shown = false;
  for (CustomTextBoxRec& t : state.CustomTextBox) t.Shown = false;
  CustomWindowName = name;
  state.CustomCloseMode = closeMode;
  state.CustomWidth = width;
  state.CustomHeight = height;
  // A 400 by 200 background gets the corner (300, 235). Dividing by 2.0 keeps the half of an odd
  // size for the rounding to settle: 301 wide gives 349.5 before it.
  state.CustomX = static_cast<int32_t>(platform::roundHalfEven(500.0 - width / 2.0));
  state.CustomY = static_cast<int32_t>(platform::roundHalfEven(335.0 - height / 2.0));
  CustomWindow = true;
  gui::noteConversationOpened();
  return true;
}

void SetScriptedPicture(int32_t i, const std::optional<std::string>& file, int32_t x, int32_t y) {
  if (i < 0 || i >= CustomPictures) return;
  gui::mirror();
  CustomPictureRec& p = state.CustomPicture[static_cast<size_t>(i)];
  int32_t width = 0, height = 0;
  // The order matters: the name is read only when there is one, and the load is tried only on a
  // file that exists. Success also fills width and height.
  if (!file || !FileExistsRel(*file) || !LoadPictureIntoSlot(*file, CustomPictureSlot + i, width, height)) {
    p.Shown = false;
    return;
  }
  // The whole record is replaced, with the size taken from the loaded picture.
  p = {.Shown = true, .X = gui::coord(x), .Y = gui::coord(y), .Width = width, .Height = height};
}

void SetScriptedLabel(int32_t i, const std::string& text, int32_t x, int32_t y, int32_t fontSize, int32_t colour,
                      int32_t align, int32_t width, int32_t height) {
  if (i < 0 || i >= CustomLabels) return;
  // Called only for its effect of making the hidden copy; labels keep nothing in it.
  gui::mirror();
  CustomLabelRec& l = state.CustomLabel[static_cast<size_t>(i)];
  l.Text = text;
  l.X = gui::coord(x);
  l.Y = gui::coord(y);
  l.FontSize = fontSize;
  l.Colour = colour;
  l.Shown = true;
  l.Width = gui::coord(width);
  l.Height = gui::coord(height);
  // The stored codes swap the server's 1 and 2, and any other value counts as left.
  l.Align = align == 1 ? "2" : align == 2 ? "1" : "0";
}

// The width stands between x and y in the parameters. The text goes to both the drawn field and
// the hidden copy, which differ once the player types.
void SetScriptedTextBox(int32_t i, int32_t x, int32_t width, int32_t y, const std::string& text) {
  if (i < 0 || i >= CustomTextBoxes) return;
  gui::mirror().TextBox[static_cast<size_t>(i)] = text;
  CustomTextBoxRec& t = state.CustomTextBox[static_cast<size_t>(i)];
  t.Text = text;
  t.Y = gui::coord(y);
  t.X = gui::coord(x);
  // The subtraction is done in 64 bits so that the smallest int32_t cannot overflow before coord
  // limits it. A width of 132 is kept as 100, the rest being the button.
  t.Width = gui::coord(int64_t{width} - 32);
  t.Shown = true;
}

void CloseScriptedWindow() {
  CustomWindowName = "CLOSED";
  if (CustomCloseMode == 1) {
    // This drops the loaded texts, so a field asked for afterwards answers "Text1".
    state.CustomMirror = {};
  } else if (CustomMirror.Loaded) {
    // The hidden copy refuses to go and would show itself on the desktop; it
    // stays hidden here, and its fields keep what the server loaded.
    qCInfo(lcScripted) << "scripted window closed with close mode" << CustomCloseMode
                       << "- its hidden copy is kept, not shown";
  }
  CustomWindow = false;
}

// If the server loaded "abc" and the player typed "xyz", the answer is "xyz" while the window is
// shown and "abc" once it is hidden with its copy kept. An index out of range answers an empty
// string. Asking while hidden makes the copy if there is none.
std::string ScriptedTextBoxAnswer(int32_t i) {
  if (i < 0 || i >= CustomTextBoxes) return {};
  if (CustomWindow) return CustomTextBox[static_cast<size_t>(i)].Text;
  return gui::mirror().TextBox[static_cast<size_t>(i)];
}

namespace {

// The name is read at the moment of the click, so the answer carries the window's current one.
void sendClick(int32_t index, int32_t kind, const std::string& text) {
  SendScriptedWindowClick(index, CustomWindowName, kind, text);
}

}  // namespace

namespace frmHalcyra {
void picCustom_Click(int32_t index) { sendClick(index, 1, " "); }
// The text sent is the drawn field's, with the player's typing. An unknown index still sends a
// click, with empty text.
void txtcustomOK_Click(int32_t index) {
  const bool known = index >= 0 && index < CustomTextBoxes;
  sendClick(index, 2, known ? CustomTextBox[static_cast<size_t>(index)].Text : std::string());
}
}  // namespace frmHalcyra

void CustomMenuButtonClick(int32_t index) { sendClick(index, 3, " "); }

namespace {

const std::string Tahoma = "Tahoma";

// The colour is given alpha first. Callers here bind texture 0 beforehand.
void rect(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  DrawColorRect(static_cast<float>(x), static_cast<float>(y), static_cast<int16_t>(w), static_cast<int16_t>(h), a, r, g,
                b);
}

// The colour is a parameter, not read from the label, so that one label can be drawn again as its
// shadow or highlight.
void label(const CustomLabelRec& l, int32_t x, int32_t y, int32_t colour) {
  DrawD3DText({.X = x,
               .Y = y,
               .Text = l.Text,
               .Face = Tahoma,
               .Colour = colour,
               .Size = std::min(l.FontSize, settings::ScriptedLabelMaxPoints),
               .Bold = true,
               .Width = l.Width,
               .Height = l.Height,
               .Format = 17});
}

void drawTextBox(const CustomTextBoxRec& t, int32_t cx, int32_t cy) {
  const int32_t p = cx + t.X, q = cy + t.Y, w = t.Width;
  BindTexture(0);
  // Focus shows as a denser white fill, alpha 200 instead of 150.
  rect(p, q, w - 10, 16, t.Focused ? 200 : 150, 255, 255, 255);
  rect(p, q + 14, w - 10, 2, 150, 255, 255, 255);
  rect(p + w - 12, q, 2, 16, 150, 255, 255, 255);
  rect(p, q, w, 2, 150, 0, 0, 0);
  rect(p, q, 2, 16, 150, 0, 0, 0);
  // The button's left edge and width match the press test: from w - 7, 32 pixels wide.
  rect(p + w - 7, q + 1, 32, 16, 150, 255, 255, 255);
  rect(p + w - 7, q + 1, 32, 2, 150, 255, 255, 255);
  rect(p + w - 7, q + 1, 2, 16, 150, 255, 255, 255);
  rect(p + w - 7, q + 15, 32, 2, 150, 0, 0, 0);
  rect(p + w + 23, q + 1, 2, 16, 150, 0, 0, 0);
  DrawD3DTextAutoWidth(p + w + 2, q + 2, "Ok", "Georgia", PackArgb(255, 0, 0, 0), 8, true, false, 0);
  // One line of Tahoma 8 fits in 14 pixels.
  DrawD3DText({.X = p + 4,
               .Y = q + 1,
               .Text = t.Text,
               .Face = Tahoma,
               .Colour = PackArgb(255, 0, 0, 0),
               .Size = 8,
               .Width = w - 15,
               .Height = 14,
               .Format = 2});
}

}  // namespace

// Later calls paint over earlier ones: frame, background, pictures, face, labels, then fields.
void DrawScriptedWindow() {
  if (!CustomWindow) return;
  const int32_t cx = CustomX, cy = CustomY, cw = CustomWidth, ch = CustomHeight;
  BindTexture(0);
  // The frame reaches 5 pixels past the sides and the bottom and 20 above, where the title bar is:
  // cy - 20 plus ch + 25 ends at cy + ch + 5.
  rect(cx - 5, cy - 20, cw + 10, ch + 25, 155, 0, 0, 0);
  DrawD3DTextAutoWidth(cx + cw - 7, cy - 17, "X", "Georgia", PackArgb(255, 255, 0, 0), 8, true, false, 0);
  BindTexture(CustomBackgroundSlot);
  DrawTexturedQuad(QuadArgs{.X = static_cast<float>(cx),
                            .Y = static_cast<float>(cy),
                            .W = static_cast<int16_t>(cw),
                            .H = static_cast<int16_t>(ch),
                            .SrcW = static_cast<float>(cw),
                            .SrcH = static_cast<float>(ch),
                            .TexW = cw,
                            .TexH = ch});
  for (int32_t i = 0; i < CustomPictures; ++i) {
    const CustomPictureRec& p = CustomPicture[static_cast<size_t>(i)];
    if (!p.Shown) continue;
    BindTexture(CustomPictureSlot + i);
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(cx + p.X),
                              .Y = static_cast<float>(cy + p.Y),
                              .W = static_cast<int16_t>(p.Width - 1),
                              .H = static_cast<int16_t>(p.Height - 1),
                              .SrcW = static_cast<float>(p.Width),
                              .SrcH = static_cast<float>(p.Height),
                              .TexW = p.Width,
                              .TexH = p.Height});
  }
  // A window of this name also gets the player's face, label shadows and the hover highlight;
  // other windows draw each label once.
  const bool conversation = CustomWindowName == "Rozmowa";
  if (conversation) DrawFace(LocalPlayerIndex, static_cast<float>(cx + 20), static_cast<float>(cy + 137), 0);
  for (const CustomLabelRec& l : CustomLabel) {
    if (!l.Shown) continue;
    // The black copy, one pixel right and down, must come before the coloured text to lie beneath
    // it.
    if (conversation) label(l, cx + l.X + 1, cy + l.Y + 1, PackArgb(255, 0, 0, 0));
    label(l, cx + l.X, cy + l.Y, l.Colour);
    if (conversation && l.Hovered) label(l, cx + l.X, cy + l.Y, PackArgb(255, 255, 255, 255));
  }
  for (const CustomTextBoxRec& t : CustomTextBox)
    if (t.Shown) drawTextBox(t, cx, cy);
}

namespace gui {

// Each shown label is set both ways, so one the pointer has left loses its mark on the next move.
// Hidden labels keep their old value.
void moveOverScriptedLabels(const Press& at) {
  if (!CustomWindow) return;
  for (int i = 0; i < CustomHoverLabels; ++i) {
    CustomLabelRec& l = state.CustomLabel[static_cast<size_t>(i)];
    if (!l.Shown) continue;
    l.Hovered = inside(at.X, static_cast<float>(CustomX + l.X), static_cast<float>(CustomX + l.X + l.Width)) &&
                inside(at.Y, static_cast<float>(CustomY + l.Y), static_cast<float>(CustomY + l.Y + l.Height));
  }
}

}  // namespace gui
