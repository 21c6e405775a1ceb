/*
 * Draws the in-game HUD and advances its small animations by one step per call. DrawHud fixes the
 * order: the chat line marks the panel as expanded before the panel's background reads that, and
 * the log lines come last so that they lie on top of it. Plain rectangles expect texture 0 to be
 * bound, so each step that binds a sheet puts 0 back before the next rectangles. As the slides
 * move inside the drawing, calling it twice in a frame would double their speed.
 */
#include "gui/hud.h"

#include <algorithm>
#include <cmath>

#include "core/interface_state.h"
#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "gui/chat_panel.h"
#include "gui/face.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace gui {
HudState hud;
}  // namespace gui

namespace {

using platform::d3d::DtCenter;
using platform::d3d::DtRight;
using platform::d3d::DtWordBreak;

const std::string Arial = "Arial";
const int32_t White = PackArgb(255, 255, 255, 255);
const int32_t Black = PackArgb(255, 0, 0, 0);

constexpr int32_t BottomBarSlot = 22;
constexpr int32_t EmoticonSheetSlot = 36;
constexpr int32_t HudSheetSlot = 37;
constexpr int32_t EmoticonSlideFull = 360;
constexpr int32_t EmoticonSlideStep = 30;
constexpr int ShownLogLines = 7;
// The log holds 256 lines and the tall panel shows seven: scrolled further
// back the panel would show lines past the log's end.
constexpr int32_t OldestScroll = -(ChatLogLines - ShownLogLines);

// The text colour of a log line by the colour index of its first character.
struct LineColour {
  uint8_t r, g, b;
};
// Entry 0 only keeps the indices aligned: logLines looks up 1 to 15 and nothing else.
constexpr LineColour LineColours[16] = {{0, 0, 0},    {0, 0, 0},       {0, 0, 255},     {0, 255, 255},
                                        {150, 0, 0},  {236, 0, 140},   {175, 90, 40},   {200, 200, 200},
                                        {80, 80, 80}, {100, 100, 255}, {100, 255, 100}, {100, 255, 255},
                                        {255, 0, 0},  {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};

// Width and height are narrowed to 16 bits, so they must stay within that range.
void plainRect(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  DrawColorRect(static_cast<float>(x), static_cast<float>(y), static_cast<int16_t>(w), static_cast<int16_t>(h), a, r, g,
                b);
}

void text(int32_t x, int32_t y, const std::string& t, int32_t colour, int32_t size, bool bold, int32_t w, int32_t h,
          uint32_t format, bool italic = false) {
  DrawD3DText(TextArgs{.X = x,
                       .Y = y,
                       .Text = t,
                       .Face = Arial,
                       .Colour = colour,
                       .Size = size,
                       .Bold = bold,
                       .Italic = italic,
                       .Width = w,
                       .Height = h,
                       .Format = static_cast<int32_t>(format)});
}

// A tab's label and "Nazwa gracza:".
void tabLabel(int32_t x, int32_t y, const std::string& t) { text(x, y, t, White, 8, true, 250, 50, DtWordBreak); }

// A tab: its dark field, and the blue mark when chosen (the normal tab's mark
// sits five pixels to the right).
void tab(int32_t x, int32_t y, bool chosen, int32_t markShift = 0) {
  plainRect(x, y, 60, 15, 120, 0, 0, 0);
  if (chosen) plainRect(x + markShift, y, 60, 15, 200, 50, 50, 255);
}

void chatLine() {
  static const std::string normal = platform::cp("Zwykły");
  static const std::string guild = "Gildii";
  static const std::string global = "Globalny";
  static const std::string whisper = "Prywatny";
  static const std::string name = "Nazwa gracza:";
  plainRect(GuiX + 3, GuiY + 470, 450, 15, 180, 1, 1, 1);
  // panelBackground and logLines read this later in the same frame, so the panel is already tall
  // when the chat line first shows.
  ChatPanelExpanded = 1;
  text(GuiX + 8, GuiY + 470, MyText, White, 10, false, 443, 20, DtRight);
  tab(GuiX + 3, GuiY + 450, ChatChannelNormal, 5);
  tabLabel(GuiX + 13, GuiY + 450, normal);
  // The guild tab is left out for a player whose guild name is empty.
  if (!GetPlayerGuild(LocalPlayerIndex).empty()) {
    tab(GuiX + 3, GuiY + 430, ChatModeGuild);
    tabLabel(GuiX + 18, GuiY + 430, guild);
  }
  tab(GuiX + 73, GuiY + 450, ChatModeGlobal);
  tabLabel(GuiX + 78, GuiY + 450, global);
  tab(GuiX + 143, GuiY + 450, ChatModePrivate);
  // With none of the other three channels chosen the private one remains, and only that one needs
  // a player's name.
  if (!ChatModeGlobal && !ChatChannelNormal && !ChatModeGuild) {
    plainRect(GuiX + 223, GuiY + 450, 230, 15, 120, 0, 0, 0);
    if (WhisperNameEdit) plainRect(GuiX + 223, GuiY + 450, 230, 15, 200, 50, 50, 255);
    tabLabel(GuiX + 228, GuiY + 450, name);
    text(GuiX + 318, GuiY + 450, WhisperName, White, 8, true, 130, 50, DtRight);
  }
  tabLabel(GuiX + 148, GuiY + 450, whisper);
}

void panelBackground() {
  if (ChatPanelExpanded == 0) {
    plainRect(GuiX + 3, GuiY + 570, 450, 40, 180, 0, 0, 0);
    // Moves 7 pixels a frame and tests before moving, so it comes to rest just past the limit,
    // between 341 and 347; the expanded panel brings it back to between 213 and 219.
    if (AimPanelY <= 340) AimPanelY += 7;
    return;
  }
  plainRect(GuiX + 3, GuiY + 490, 450, 120, 180, 0, 0, ClipboardNoticeAlpha);
  if (ChatLineOpen == 0) {
    plainRect(GuiX + 3, GuiY + 474, 100, 16, 180, 0, 0, ClipboardNoticeAlpha);
    text(55, 568, ClockText, White, 8, true, 220, 30, DtCenter);
  }
  if (AimPanelY >= 220) AimPanelY -= 7;
}

void emoticonWindow() {
  // The step divides the full slide evenly, so it takes 12 frames and stops at exactly 360 or 0.
  if (EmoticonWindow && EmoticonSlide < EmoticonSlideFull) EmoticonSlide += EmoticonSlideStep;
  if (!EmoticonWindow && EmoticonSlide > 0) EmoticonSlide -= EmoticonSlideStep;
  // The first step of 30 shows a strip 2 pixels wide with opacity 12; fully out it is 332 wide
  // with opacity 144. The test also keeps the width from going negative at 0.
  if (EmoticonSlide > 0)
    plainRect(GuiX + 504, GuiY + 502, EmoticonSlide - 28, 100,
              static_cast<uint8_t>(std::clamp(platform::roundHalfEven(EmoticonSlide / 2.5), 0.0, 255.0)), 0, 0, 0);
  BindTexture(EmoticonSheetSlot);
  for (int i = 1; i <= EmoticonCells; ++i) {
    const EmoticonCellRec& cell = EmoticonCell[static_cast<size_t>(i)];
    // Skips a cell whose picture would start left of GuiX + 503, so the cells seem to come out
    // from behind the panel's left edge at GuiX + 504.
    if (cell.X + EmoticonSlide - GuiX - 110 <= 390) continue;
    const uint8_t shade = cell.Hovered ? 150 : 255;
    // The pictures stand in one column of the sheet, 32 pixels apart: cell 3 is read from y 64. A
    // hovered cell is darkened through its vertex colour.
    DrawTexturedQuad(static_cast<float>(cell.X + EmoticonSlide + 2), static_cast<float>(cell.Y - 34), 32, 32, 129,
                     static_cast<float>(32 * (i - 1)), 32, 32, 255, shade, shade, shade, 1024, 1024, 0);
  }
  BindTexture(0);
}

void bottomBar() {
  plainRect(GuiX, GuiY + 610, 800, 20, 255, 1, 1, 1);
  BindTexture(BottomBarSlot);
  DrawTexturedQuad(0, 605, 1024, 200, 0, 0, 1024, 200, 255, 255, 255, 255, 1024, 256, 0);
  BindTexture(0);
  if (DragFadeAlpha > 0)
    for (size_t i = 1; i <= 9; ++i) plainRect(SkillBar[i].X, SkillBar[i].Y, 32, 32, DragFadeAlpha, 255, 255, 255);
  if (HoverQuestButton) plainRect(GuiX + 619, GuiY + 626, 23, 23, 100, 255, 255, 255);
  // Capped before the narrowing cast, as a glow of 300 would otherwise wrap to 44 and look dim.
  if (QuestNoticeGlow > 0)
    plainRect(GuiX + 619, GuiY + 626, 23, 23, static_cast<uint8_t>(std::min(QuestNoticeGlow, 255)), 255, 0, 0);
  if (HoverGuildButton) plainRect(GuiX + 647, GuiY + 626, 23, 23, 100, 255, 255, 255);
  if (HoverBagButton) plainRect(GuiX + 675, GuiY + 626, 23, 23, 100, 255, 255, 255);
  if (HoverPremiumButton) plainRect(GuiX + 703, GuiY + 612, 71, 23, 100, 255, 255, 255);
  if (HoverVoteButton) plainRect(GuiX + 703, GuiY + 639, 71, 23, 100, 255, 255, 255);
}

// One bar with its highlight along the top and its shade along the bottom.
void bar(int32_t y, int32_t length, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  plainRect(65, y, length, 7, a, r, g, b);
  plainRect(65, y, length, 2, 140, 255, 255, 255);
  plainRect(65, y + 6, length, 2, 140, 0, 0, 0);
}

void numbers(int32_t y, int32_t value, int32_t maximum) {
  DrawD3DTextRect(65, y, std::to_string(value) + " / " + std::to_string(maximum), Arial, White, 7, true, false, 100,
                  220, static_cast<int32_t>(DtCenter));
}

// The bars follow the gliding shown values while the numbers print the current ones, so a bar can
// lag behind its number for a while. The gliding itself is not done here; this only restarts
// values that are too high.
void statusBlock() {
  const int32_t me = LocalPlayerIndex;
  const int32_t maxHP = GetPlayerMaxHP(me);
  const int32_t maxMP = GetPlayerMaxMP(me);
  // A value above a lowered maximum starts again from nearly empty and glides up.
  if (ShownExp > ExpToNextLevel) ShownExp = 1;
  if (ShownHP > maxHP) ShownHP = 1;
  if (ShownMP > maxMP) ShownMP = 1;
  const int32_t hp = HudBarPixels(ShownHP, maxHP);
  const int32_t mp = HudBarPixels(ShownMP, maxMP);
  const int32_t exp = HudBarPixels(ShownExp, ExpToNextLevel);

  // The order matters: white backing, then the face, then the frame from the HUD sheet over both,
  // and the bars on top of the frame.
  plainRect(15, 28, 48, 48, 255, 255, 255, 255);
  DrawFace(me, 15, 28, 0);
  BindTexture(HudSheetSlot);
  DrawTexturedQuad(0, 10, 276, 82, 1, 371, 276, 82, 255, 255, 255, 255, 1024, 1024, 0);
  BindTexture(0);
  bar(39, hp, 220, 180, 0, 0);
  bar(54, mp, 255, 0, 0, 255);
  bar(69, exp, 255, 0, 150, 0);
  numbers(37, GetPlayerHP(me), maxHP);
  numbers(52, GetPlayerMP(me), maxMP);
  numbers(67, HudExp, ExpToNextLevel);
  const std::string name = GetPlayerName(me);
  text(71, 16, name, Black, 11, true, 150, 250, DtCenter, true);
  text(70, 15, name, White, 11, true, 150, 250, DtCenter, true);
}

void optionsLabel() {
  static const std::string label = "Opcje gry";
  text(GuiX + 631, GuiY + 653, label, Black, 7, true, 130, 150, 0);
  text(GuiX + 630, GuiY + 652, label, HoverOptionsButton ? PackArgb(255, 255, 250, 0) : White, 7, true, 130, 150, 0);
}

void logLines() {
  // The limited value is stored back, so scrolling past either end does not build up an excess
  // that would have to be scrolled back first.
  ChatScroll = std::clamp(ChatScroll, OldestScroll, 0);
  int32_t colour = 0;  // a line of colour index 0 keeps the colour of the line below it
  for (int i = 1; i <= ShownLogLines; ++i) {
    // Entry 1 is the newest. A scroll of -3 makes the seven rows show entries 4 to 10.
    const int32_t n = i - ChatScroll;
    if (n < 1 || n > ChatLogLines) break;
    const ChatLineRec& line = ChatLog[static_cast<size_t>(n)];
    // The first empty entry ends the list; nothing beyond it is drawn.
    if (line.Text.empty()) break;
    const int32_t index = line.Colours.empty() ? 0 : line.Colours.front();
    if (index >= 1 && index <= 15) {
      const LineColour& c = LineColours[index];
      colour = PackArgb(255, c.r, c.g, c.b);
    }
    // The collapsed background covers y 570 to 610, which has room for the two lines at 585 and
    // 570.
    if (ChatPanelExpanded == 0 && i > 2) continue;
    // Lines are stacked upwards from the bottom: the first stands at GuiY + 585 and the seventh at
    // GuiY + 495.
    const int32_t y = GuiY + 600 - 15 * i;
    text(124, y + 1, line.Text, Black, 8, true, 430, 30, 0);
    text(123, y, line.Text, colour, 8, true, 430, 30, 0);
  }
}

}  // namespace

// Scales a value to a bar length, with a quarter of the maximum giving a quarter of HudBarLength.
// A maximum of 0 or less gives an empty bar instead of a division by zero, and values outside the
// range are held at the bar's ends.
int32_t HudBarPixels(int32_t value, int32_t maximum) {
  if (maximum <= 0) return 0;
  const double length = platform::roundHalfEven(static_cast<double>(value) / maximum * HudBarLength);
  return static_cast<int32_t>(std::clamp(length, 0.0, static_cast<double>(HudBarLength)));
}

// Slides the bar of player actions down while another player is targeted and back up afterwards, 5
// pixels a frame between 40 and 70. It is still drawn on the way back, until it reaches 40.
void DrawPlayerActionBar() {
  static const std::string trade = "Handel";
  static const std::string party = platform::cp("Drużyna");
  static const std::string war = "Wojna Gildii";
  // A negative target stands for a player: -5 is player 5. The value is widened before the sign
  // change because the lowest 32-bit number has no positive counterpart.
  const bool otherPlayer = MyTarget < 0 && -static_cast<int64_t>(MyTarget) != LocalPlayerIndex;
  if (otherPlayer) {
    if (ActionBarOffset < 70) ActionBarOffset += 5;
  } else if (ActionBarOffset > 40) {
    ActionBarOffset -= 5;
  }
  // This exact comparison relies on the offset moving in whole steps of 5 from 40.
  if (ActionBarOffset == 40) return;
  ActionBarX = 10;
  BindTexture(0);
  plainRect(ActionBarX, ActionBarOffset, 210, 32, 120, 0, 0, 0);
  const std::string* labels[] = {&trade, &party, &war};
  const int32_t dx[] = {10, 75, 140};
  for (int k = 0; k < 3; ++k)
    text(ActionBarX + dx[k] + 1, ActionBarOffset + 14, *labels[k], Black, 8, true, 100, 30, 0);
  // ActionBarHover counts the labels from 1, so 2 lights up the middle one.
  for (int k = 0; k < 3; ++k)
    text(ActionBarX + dx[k], ActionBarOffset + 13, *labels[k],
         ActionBarHover == k + 1 ? PackArgb(255, 200, 200, 255) : White, 8, true, 100, 30, 0);
}

void DrawHud() {
  DrawPlayerActionBar();
  BindTexture(0);
  if (ChatLineOpen == 1) chatLine();
  panelBackground();
  emoticonWindow();
  bottomBar();
  statusBlock();
  optionsLabel();
  logLines();
}

// Resets the state in place, which keeps references to its members valid.
void ClearHud() { gui::hud = {}; }
