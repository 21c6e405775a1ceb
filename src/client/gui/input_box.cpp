#include "gui/input_box.h"

#include <QGuiApplication>
#include <QScreen>

#include "gui/gui_buttons.h"
#include "platform/codepage.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace gui {

InputBoxState inputBox;

void typeIntoInputBox(char c) {
  if (InputBoxOpen && InputBoxText.size() < 8) InputBoxText += c;
}

void backspaceInputBox() {
  if (InputBoxOpen && !InputBoxText.empty()) InputBoxText.pop_back();
}

}  // namespace gui

void OpenInputBox(const std::string& caption, const std::string& prompt, int32_t mode, bool textField,
                  int32_t parameter) {
  InputBoxCaption = caption;
  InputBoxPrompt = prompt;
  InputBoxMode = mode;
  InputBoxHasField = textField;
  InputBoxParam = parameter;
  InputBoxText.clear();
  InputBoxOpen = true;
}

void CloseInputBox() {
  // The box fades out from where it is, and the parameter outlives it.
  InputBoxState closed;
  closed.InputBoxAlpha = InputBoxAlpha;
  closed.InputBoxParam = InputBoxParam;
  gui::inputBox = closed;
}

void ClearInputBox() { gui::inputBox = {}; }

namespace {

constexpr int32_t LoginSheetSlot = 118;  // GUI\login.png, 512 x 1024
constexpr int32_t WindowSheetSlot = 37;  // gui\okna.png, 1024 x 1024

// A text first in black one pixel right of and below its place, then in its colour.
void shadowed(int32_t x, int32_t y, const std::string& text, const std::string& face, int32_t colour, int32_t size,
              int32_t w, int32_t h, int32_t format) {
  DrawD3DText({.X = x + 1,
               .Y = y + 1,
               .Text = text,
               .Face = face,
               .Colour = PackArgb(255, 0, 0, 0),
               .Size = size,
               .Width = w,
               .Height = h,
               .Format = format});
  DrawD3DText({.X = x,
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
  if (!InputBoxOpen) return;
  BindTexture(LoginSheetSlot);
  DrawTexturedQuad(QuadArgs{.X = 280, .Y = 230, .W = 513, .H = 195, .SrcW = 512, .SrcH = 195, .TexW = 512});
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
  shadowed(x + 10, y + 10, caption, "Arial", PackArgb(255, yellow, yellow, 0), 7, 100, 30, 1);
}

int32_t PixelsToTwips(int32_t pixels, int32_t vertical) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  double perInch = 96;
  if (screen) perInch = vertical != 0 ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
  if (perInch <= 0) return 0;
  return platform::clampInt32(platform::roundHalfEven(pixels / perInch * 1440));
}
