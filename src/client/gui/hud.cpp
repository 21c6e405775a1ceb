/*
 * Draws the in-game overlay around the world view, animates it and answers the pointer over it,
 * all on the single `state` object that the header's references read. A drawn frame runs DrawHud,
 * which also advances the emoticon and action bar slides; stepHud, easeHud and stepDragHighlight
 * advance the fades and bars separately. Press handlers test fixed rectangles relative to GuiX and
 * GuiY, then send packets or open windows, and their AfterPress tells the cascade whether to go
 * on. Move handlers just set hover flags that the next drawing turns into highlights.
 * hidePlayerActionBar has to run before the first frame, because the cleared state does not count
 * as hidden.
 */
#include "gui/hud.h"

#include <QLoggingCategory>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "actions/skills_targeting.h"
#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "gui/aim_panel.h"
#include "gui/bag_window.h"
#include "gui/bank_window.h"
#include "gui/chat_panel.h"
#include "gui/craft_window.h"
#include "gui/face.h"
#include "gui/guild_window.h"
#include "gui/player_stall.h"
#include "gui/screen_position.h"
#include "gui/skill_window.h"
#include "gui/slot_bar.h"
#include "net/combat_packets.h"
#include "net/item_packets.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "platform/saturate.h"
#include "platform/text.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The HUD's state: only this file writes it.
HudState state;
}  // namespace

namespace gui {
// The header's references are bound to fields of this object, so it must stay in place for the
// whole run; new values are assigned into it and the object is not replaced.
const HudState& hud() { return state; }
namespace testing {
// The one writable way in from outside, for tests that need to set up a state.
HudState& hud() { return state; }
}  // namespace testing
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
// 360 in steps of 30 makes the slide 12 drawn frames long. The full length must stay a multiple of
// the step, as the slide is compared with the ends and not clamped to them.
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
// Entry 0 is a placeholder: logLines looks up indexes 1 to 15 and treats the others as "keep the
// colour".
constexpr LineColour LineColours[16] = {{0, 0, 0},    {0, 0, 0},       {0, 0, 255},     {0, 255, 255},
                                        {150, 0, 0},  {236, 0, 140},   {175, 90, 40},   {200, 200, 200},
                                        {80, 80, 80}, {100, 100, 255}, {100, 255, 100}, {100, 255, 255},
                                        {255, 0, 0},  {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};

// Width and height are narrowed to 16 bits, so callers must keep them within that range.
void plainRect(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  DrawColorRect(static_cast<float>(x), static_cast<float>(y), static_cast<int16_t>(w), static_cast<int16_t>(h), a, r, g,
                b);
}

// A tab's label and "Nazwa gracza:".
void tabLabel(int32_t x, int32_t y, const std::string& t) {
  DrawD3DText(TextArgs{.X = x,
                       .Y = y,
                       .Text = t,
                       .Face = Arial,
                       .Colour = White,
                       .Size = 8,
                       .Bold = true,
                       .Width = 250,
                       .Height = 50,
                       .Format = DtWordBreak});
}

// A tab: its dark field, and the blue mark when chosen (the normal tab's mark
// sits five pixels to the right).
void tab(int32_t x, int32_t y, bool chosen, int32_t markShift = 0) {
  plainRect(x, y, 60, 15, 120, 0, 0, 0);
  if (chosen) plainRect(x + markShift, y, 60, 15, 200, 50, 50, 255);
}

// Drawn before panelBackground, so that the expandChatPanel call below comes before that function
// reads ChatPanelExpanded in the same frame.
void chatLine() {
  static const std::string normal = platform::cp("Zwykły");
  static const std::string guild = "Gildii";
  static const std::string global = "Globalny";
  static const std::string whisper = "Prywatny";
  static const std::string name = "Nazwa gracza:";
  plainRect(GuiX + 3, GuiY + 470, 450, 15, 180, 1, 1, 1);
  gui::expandChatPanel();
  // Right-aligned, the typed text ends at GuiX + 451, two pixels inside the field, which ends at
  // GuiX + 453.
  DrawD3DText(TextArgs{.X = GuiX + 8,
                       .Y = GuiY + 470,
                       .Text = MyText,
                       .Face = Arial,
                       .Colour = White,
                       .Size = 10,
                       .Width = 443,
                       .Height = 20,
                       .Format = DtRight});
  tab(GuiX + 3, GuiY + 450, ChatChannelNormal, 5);
  tabLabel(GuiX + 13, GuiY + 450, normal);
  // The guild tab appears just for a player who is in a guild; the other three tabs do not depend
  // on it.
  if (!GetPlayerGuild(LocalPlayerIndex).empty()) {
    tab(GuiX + 3, GuiY + 430, ChatModeGuild);
    tabLabel(GuiX + 18, GuiY + 430, guild);
  }
  tab(GuiX + 73, GuiY + 450, ChatModeGlobal);
  tabLabel(GuiX + 78, GuiY + 450, global);
  tab(GuiX + 143, GuiY + 450, ChatModePrivate);
  // The name field belongs to the whisper channel, recognised here by none of the other three
  // being chosen. While the name is edited, the blue field is laid over the dark one.
  if (!ChatModeGlobal && !ChatChannelNormal && !ChatModeGuild) {
    plainRect(GuiX + 223, GuiY + 450, 230, 15, 120, 0, 0, 0);
    if (WhisperNameEdit) plainRect(GuiX + 223, GuiY + 450, 230, 15, 200, 50, 50, 255);
    tabLabel(GuiX + 228, GuiY + 450, name);
    DrawD3DText(TextArgs{.X = GuiX + 318,
                         .Y = GuiY + 450,
                         .Text = WhisperName,
                         .Face = Arial,
                         .Colour = White,
                         .Size = 8,
                         .Bold = true,
                         .Width = 130,
                         .Height = 50,
                         .Format = DtRight});
  }
  tabLabel(GuiX + 148, GuiY + 450, whisper);
}

// Both heights end at GuiY + 610: the low panel is 40 high from 570, the tall one 120 high from
// 490. followChatPanel is told which of the two was drawn.
void panelBackground() {
  if (ChatPanelExpanded == 0) {
    plainRect(GuiX + 3, GuiY + 570, 450, 40, 180, 0, 0, 0);
    gui::followChatPanel(false);
    return;
  }
  // The copy flash is used as the blue part of the colour, not as alpha: 200 right after a copy,
  // then back down to black.
  plainRect(GuiX + 3, GuiY + 490, 450, 120, 180, 0, 0, ClipboardNoticeAlpha);
  // The clock's tab covers the strip where chatLine puts the input field, so it is left out while
  // that line is open.
  if (ChatLineOpen == 0) {
    plainRect(GuiX + 3, GuiY + 474, 100, 16, 180, 0, 0, ClipboardNoticeAlpha);
    DrawD3DText(TextArgs{.X = 55,
                         .Y = 568,
                         .Text = ClockText,
                         .Face = Arial,
                         .Colour = White,
                         .Size = 8,
                         .Bold = true,
                         .Width = 220,
                         .Height = 30,
                         .Format = DtCenter});
  }
  gui::followChatPanel(true);
}

void emoticonWindow() {
  // The slide moves one step per drawn frame, so its speed follows the frame rate. Closing midway
  // turns it around from where it stands.
  if (EmoticonWindow && EmoticonSlide < EmoticonSlideFull) state.EmoticonSlide += EmoticonSlideStep;
  if (!EmoticonWindow && EmoticonSlide > 0) state.EmoticonSlide -= EmoticonSlideStep;
  // The slide is a multiple of 30, so the smallest width drawn is 30 - 28 = 2. The alpha grows
  // with it, from 12 at a slide of 30 to 144 at 360.
  if (EmoticonSlide > 0)
    plainRect(GuiX + 504, GuiY + 502, EmoticonSlide - 28, 100,
              static_cast<uint8_t>(std::clamp(platform::roundHalfEven(EmoticonSlide / 2.5), 0.0, 255.0)), 0, 0, 0);
  BindTexture(EmoticonSheetSlot);
  for (int i = 1; i <= EmoticonCells; ++i) {
    const EmoticonCellRec& cell = EmoticonCell[static_cast<size_t>(i)];
    // A cell is drawn once it has slid past GuiX + 500, near the panel's left edge. The rightmost
    // column, at GuiX + 430, appears at a slide of 90, the leftmost, at GuiX + 142, only at 360.
    // At a slide of 0 no laid-out cell passes, which is what hides a closed window.
    if (cell.X + EmoticonSlide - GuiX - 110 <= 390) continue;
    const uint8_t shade = cell.Hovered ? 150 : 255;
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(cell.X + EmoticonSlide + 2),
                              .Y = static_cast<float>(cell.Y - 34),
                              .W = 32,
                              .H = 32,
                              .SrcX = 129,
                              .SrcY = static_cast<float>(32 * (i - 1)),
                              .SrcW = 32,
                              .SrcH = 32,
                              .Red = shade,
                              .Green = shade,
                              .Blue = shade});
  }
  BindTexture(0);
}

void bottomBar() {
  plainRect(GuiX, GuiY + 610, 800, 20, 255, 1, 1, 1);
  BindTexture(BottomBarSlot);
  DrawTexturedQuad(QuadArgs{.Y = 605, .W = 1024, .H = 200, .SrcW = 1024, .SrcH = 200, .TexH = 256});
  BindTexture(0);
  if (DragFadeAlpha > 0)
    for (size_t i = 1; i <= 9; ++i) plainRect(SkillBar[i].X, SkillBar[i].Y, 32, 32, DragFadeAlpha, 255, 255, 255);
  if (HoverQuestButton) plainRect(GuiX + 619, GuiY + 626, 23, 23, 100, 255, 255, 255);
  // The glow is a plain int that flashQuestNotice sets unchecked. Without the cap, 300 would wrap
  // to 44 in the 8-bit alpha and look faint instead of full.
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
  // The shade starts on the bar's last row and reaches one pixel below it, as the bar is 7 high.
  plainRect(65, y + 6, length, 2, 140, 0, 0, 0);
}

void numbers(int32_t y, int32_t value, int32_t maximum) {
  DrawD3DTextRect(65, y, std::to_string(value) + " / " + std::to_string(maximum), Arial, White, 7, true, false, 100,
                  220, static_cast<int32_t>(DtCenter));
}

void statusBlock() {
  const int32_t me = LocalPlayerIndex;
  const int32_t maxHP = GetPlayerMaxHP(me);
  const int32_t maxMP = GetPlayerMaxMP(me);
  // A value above a lowered maximum starts again from nearly empty and glides up.
  if (ShownExp > ExpToNextLevel) state.ShownExp = 1;
  // The reset writes to the shown value itself, so easeHud continues from 1. With 500 shown and a
  // maximum lowered to 300, the bar drops to 1 and climbs again.
  if (ShownHP > maxHP) state.ShownHP = 1;
  if (ShownMP > maxMP) state.ShownMP = 1;
  // The lengths come from the eased values, while the numbers below print the real ones, so after
  // a hit the text changes at once and the bar catches up.
  const int32_t hp = HudBarPixels(ShownHP, maxHP);
  const int32_t mp = HudBarPixels(ShownMP, maxMP);
  const int32_t exp = HudBarPixels(ShownExp, ExpToNextLevel);

  plainRect(15, 28, 48, 48, 255, 255, 255, 255);
  DrawFace(me, 15, 28, 0);
  // The frame from the sheet goes over the face, and the bars and their numbers go over the frame;
  // another order would hide some of them.
  BindTexture(HudSheetSlot);
  DrawTexturedQuad(QuadArgs{.Y = 10, .W = 276, .H = 82, .SrcX = 1, .SrcY = 371, .SrcW = 276, .SrcH = 82});
  BindTexture(0);
  bar(39, hp, 220, 180, 0, 0);
  bar(54, mp, 255, 0, 0, 255);
  bar(69, exp, 255, 0, 150, 0);
  numbers(37, GetPlayerHP(me), maxHP);
  numbers(52, GetPlayerMP(me), maxMP);
  numbers(67, HudExp, ExpToNextLevel);
  const std::string name = GetPlayerName(me);
  DrawD3DTextShadow(TextArgs{.X = 70,
                             .Y = 15,
                             .Text = name,
                             .Face = Arial,
                             .Colour = White,
                             .Size = 11,
                             .Bold = true,
                             .Italic = true,
                             .Width = 150,
                             .Height = 250,
                             .Format = DtCenter});
}

void optionsLabel() {
  static const std::string label = "Opcje gry";
  DrawD3DTextShadow(TextArgs{.X = GuiX + 630,
                             .Y = GuiY + 652,
                             .Text = label,
                             .Face = Arial,
                             .Colour = HoverOptionsButton ? PackArgb(255, 255, 250, 0) : White,
                             .Size = 7,
                             .Bold = true,
                             .Width = 130,
                             .Height = 150});
}

void logLines() {
  // With 256 log lines the limit is -249: the seventh shown line is then 7 + 249 = 256, the last
  // in the log.
  gui::keepChatScrollWithin(OldestScroll);
  int32_t colour = 0;  // a line of colour index 0 keeps the colour of the line below it
  for (int i = 1; i <= ShownLogLines; ++i) {
    const int32_t n = i - ChatScroll;
    // Keeps n inside the log whatever the scroll is; a positive ChatScroll, for one, would make n
    // 0 or less.
    if (n < 1 || n > ChatLogLines) break;
    const ChatLineRec& line = ChatLog[static_cast<size_t>(n)];
    if (line.Text.empty()) break;
    const int32_t index = line.Colours.empty() ? 0 : line.Colours.front();
    if (index >= 1 && index <= 15) {
      const LineColour& c = LineColours[index];
      colour = PackArgb(255, c.r, c.g, c.b);
    }
    if (ChatPanelExpanded == 0 && i > 2) continue;
    const int32_t y = GuiY + 600 - 15 * i;
    DrawD3DTextShadow(TextArgs{.X = 123,
                               .Y = y,
                               .Text = line.Text,
                               .Face = Arial,
                               .Colour = colour,
                               .Size = 8,
                               .Bold = true,
                               .Width = 430,
                               .Height = 30});
  }
}

}  // namespace

namespace {

// Each row: the largest distance that takes the step. The step never exceeds
// a distance of 1 or more, so a shown value never passes its target.
struct EasingRow {
  // 64 bits wide to compare with the distance, which for two int32 values can reach 4294967295.
  int64_t upTo;
  int32_t step;
};
// Must stay sorted by upTo, since the first row that fits wins. When changing a step, keep it no
// larger than the smallest distance its row can get: the row up to 4000 begins at 501, so its 200
// fits.
constexpr std::array<EasingRow, 14> EasingSteps{{{10, 1},
                                                 {20, 2},
                                                 {30, 3},
                                                 {40, 4},
                                                 {50, 5},
                                                 {100, 10},
                                                 {200, 20},
                                                 {300, 30},
                                                 {500, 50},
                                                 {4000, 200},
                                                 {10000, 400},
                                                 {20000, 1000},
                                                 {100000, 2000},
                                                 {500000, 10000}}};
constexpr int32_t LargestEasingStep = 50000;

}  // namespace

int32_t GetEasingStep(int32_t target, int32_t shown) {
  // Widened before subtracting, as the difference of two int32 values can overflow. A distance of
  // 250 passes the rows up to 200 and takes 30 from the row up to 300.
  const int64_t distance = std::llabs(int64_t{target} - shown);
  for (const EasingRow& row : EasingSteps)
    if (distance <= row.upTo) return row.step;
  return LargestEasingStep;
}

int32_t HudBarPixels(int32_t value, int32_t maximum) {
  if (maximum <= 0) return 0;
  // Dividing as double keeps the fraction: 50 of 200 gives 38.25 and so 38 pixels, and 50 of 100
  // gives 76.5, which goes to the even 76. The clamp catches negative values and values above the
  // maximum.
  const double length = platform::roundHalfEven(static_cast<double>(value) / maximum * HudBarLength);
  return static_cast<int32_t>(std::clamp(length, 0.0, static_cast<double>(HudBarLength)));
}

void DrawPlayerActionBar() {
  static const std::string trade = "Handel";
  static const std::string party = platform::cp("Drużyna");
  static const std::string war = "Wojna Gildii";
  // A negative MyTarget is a player's index negated, and the local player does not count as
  // another player. The negation is done in 64 bits because the lowest int32 has no positive
  // counterpart.
  const bool otherPlayer = MyTarget < 0 && -static_cast<int64_t>(MyTarget) != LocalPlayerIndex;
  if (otherPlayer) {
    // From 40 to 70 in steps of 5 takes six frames, and as many back. Offsets must be multiples of
    // 5, or the test for exactly 40 below would be missed and the bar would stay on screen.
    if (ActionBarOffset < 70) state.ActionBarOffset += 5;
  } else if (ActionBarOffset > 40) {
    state.ActionBarOffset -= 5;
  }
  if (ActionBarOffset == 40) return;
  state.ActionBarX = 10;
  BindTexture(0);
  plainRect(ActionBarX, ActionBarOffset, 210, 32, 120, 0, 0, 0);
  // The labels are drawn twice: first in black, one pixel to the right and below, as a shadow,
  // then in their colour on top.
  const std::string* labels[] = {&trade, &party, &war};
  const int32_t dx[] = {10, 75, 140};
  for (int k = 0; k < 3; ++k)
    DrawD3DText(TextArgs{.X = ActionBarX + dx[k] + 1,
                         .Y = ActionBarOffset + 14,
                         .Text = *labels[k],
                         .Face = Arial,
                         .Colour = Black,
                         .Size = 8,
                         .Bold = true,
                         .Width = 100,
                         .Height = 30});
  for (int k = 0; k < 3; ++k)
    DrawD3DText(TextArgs{.X = ActionBarX + dx[k],
                         .Y = ActionBarOffset + 13,
                         .Text = *labels[k],
                         .Face = Arial,
                         .Colour = ActionBarHover == k + 1 ? PackArgb(255, 200, 200, 255) : White,
                         .Size = 8,
                         .Bold = true,
                         .Width = 100,
                         .Height = 30});
}

// The order is the layering: later parts cover earlier ones. The log lines come last so that their
// text lies over the chat panel's background.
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

// Leaves ActionBarOffset at 0, which is neither hidden (40) nor moving, so DrawPlayerActionBar
// would draw the bar at the top edge until hidePlayerActionBar is called.
void ClearHud() { state = {}; }

namespace gui {

namespace {

// With a warning threshold, the info message in pressActionBar stays silent unless logging rules
// enable this category.
Q_LOGGING_CATEGORY(lcPointer, "tarvolis.gui.pointer", QtWarningMsg)

}  // namespace

AfterPress pressHudBarButtons(const Press& p) {
  if (within(p.X, GuiX + 452, GuiX + 465) && within(p.Y, GuiY + 588, GuiY + 601)) scrollChatLog(1);
  if (within(p.X, GuiX + 452, GuiX + 465) && within(p.Y, GuiY + 572, GuiY + 584)) scrollChatLog(-1);
  if (within(p.X, GuiX + 676, GuiX + 696) && within(p.Y, GuiY + 631, GuiY + 652)) {
    if (InvWindow) {
      closeBagWindow();
      closeCraftWindow();
    } else {
      openBagWindow();
    }
  }
  if (within(p.X, GuiX + 646, GuiX + 668) && within(p.Y, GuiY + 633, GuiY + 653)) {
    // Closing is local, but opening just asks the server; the window appears when its answer
    // arrives.
    if (GuildWindow)
      closeGuildWindow();
    else
      SendShowGuild();
  }
  return AfterPress::GoesOn;
}

AfterPress pressActionBar(const Press& p) {
  if (ActionBarOffset <= 40 || !inside(p.Y, ActionBarOffset, ActionBarOffset + 30)) return AfterPress::GoesOn;
  // The bar is there for a targeted player only; a press as it slides away asks for nobody.
  if (MyTarget >= 0) {
    qCInfo(lcPointer) << "action bar press asks nothing: no player is the target";
    return AfterPress::GoesOn;
  }
  const std::string name = GetPlayerName(-MyTarget);
  // "Handel" ends where the hover shade of "Drużyna" begins.
  if (p.X > 11 && p.X <= 70) SendTradeRequest(name);
  if (inside(p.X, 70, 140)) SendPartyInvite(name);
  if (inside(p.X, 140, 220)) {
    // The invitation takes the index, not the name, so it must be sent before the target is
    // cleared. With no target left, the bar slides away from the next frame on.
    SendGuildWarInvite(-MyTarget);
    MyTarget = 0;
  }
  return AfterPress::GoesOn;
}

AfterPress pressHudAndSkills(const Press& p) {
  if (inside(p.X, GuiX, GuiX + 448) && inside(p.Y, GuiY + 564, GuiY + 610)) {
    frmHalcyra::CzatDoSchowka();
    ChatLineOpen = ChatLineOpen == 1 ? 0 : 1;
  }
  // With the skill window closed, a press on a slot uses it and ends the cascade. With the window
  // open, the same press reaches the drag code below instead.
  if (!SkillWindow)
    for (int i = 1; i <= BarSlots; ++i) {
      const SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
      if (inCell(s.X, s.Y, p.X, p.Y)) {
        frmHalcyra::Use_Skill(i);
        return AfterPress::Ends;
      }
    }
  if (inside(p.X, GuiX + 583, GuiX + 597) && inside(p.Y, GuiY + 622, GuiY + 654)) {
    if (SkillWindow) {
      closeSkillWindow();
    } else {
      // The ids are emptied before the request, so that entries from an earlier opening are not
      // offered while the server's answer is on its way.
      for (int i = 1; i <= MaxSkillSlots; ++i) SkillList[static_cast<size_t>(i)].Id = 0;
      SendOpenSkillWindow();
      openSkillWindow();
    }
  }
  if (SkillWindow)
    for (int i = 1; i <= std::min(MaxPlayerSkills, MaxSkillSlots); ++i) {
      const SkillSlotRec& s = SkillList[static_cast<size_t>(i)];
      // Cells of the skill list are stored relative to the panel, hence the added PanelX and
      // PanelY; slots of the bar hold screen positions.
      if (!inCell(s.X + PanelX, s.Y + PanelY, p.X, p.Y)) continue;
      startDrag(s.Id);
      if (DragId > 0) {
        SkillDef(DragId).DragX = whole(p.X);
        SkillDef(DragId).DragY = whole(p.Y);
      }
    }
  if (SkillWindow || InvWindow)
    for (int i = 1; i <= BarSlots; ++i) {
      SkillSlotRec& s = SkillBar[static_cast<size_t>(i)];
      if (!inCell(s.X, s.Y, p.X, p.Y)) continue;
      // Dragging takes the entry out of the slot. startDrag has to read the id before it is
      // zeroed. A skill has a positive id, and its removal is also reported to the server; a
      // negative id is lifted just while the bag is open, without a message from here.
      if (SkillWindow && s.Id > 0) {
        startDrag(s.Id);
        s.Id = 0;
        SendSaveSkill(i, 0);
        SkillDef(DragId).DragX = whole(p.X);
        SkillDef(DragId).DragY = whole(p.Y);
      } else if (InvWindow && s.Id < 0) {
        startDrag(s.Id);
        s.Id = 0;
      }
    }
  return pressBagToDrag(p);
}

void moveOverActionBar(const Press& at) {
  // Leaves the old hover value standing while the bar is hidden, which does no harm as nothing is
  // drawn then.
  if (ActionBarOffset <= 40) return;
  state.ActionBarHover = 0;
  if (!inside(at.Y, ActionBarOffset, ActionBarOffset + 30)) return;
  if (inside(at.X, 11, 71)) state.ActionBarHover = 1;
  // The first two ranges overlap between 70 and 71. The later test wins, so 70.5 marks the second
  // entry, the same one pressActionBar picks there.
  if (inside(at.X, 70, 140)) state.ActionBarHover = 2;
  if (inside(at.X, 140, 220)) state.ActionBarHover = 3;
}

void moveOverHudButtons(const Press& at) {
  const float x = at.X, y = at.Y;
  state.HoverQuestButton = inside(x, GuiX + 619, GuiX + 641) && inside(y, GuiY + 628, GuiY + 651);
  state.HoverGuildButton = inside(x, GuiX + 647, GuiX + 669) && inside(y, GuiY + 628, GuiY + 651);
  state.HoverBagButton = inside(x, GuiX + 675, GuiX + 697) && inside(y, GuiY + 628, GuiY + 651);
  state.HoverPremiumButton = inside(x, GuiX + 701, GuiX + 772) && inside(y, GuiY + 615, GuiY + 635);
  state.HoverVoteButton = inside(x, GuiX + 701, GuiX + 772) && inside(y, GuiY + 644, GuiY + 664);
  state.HoverOptionsButton = inside(x, GuiX + 620, GuiX + 678) && inside(y, GuiY + 652, GuiY + 666);
}

void stepHud() {
  // The glow may end slightly below zero, for example 3 becomes -2; it stops there, and bottomBar
  // draws it just above 0.
  if (QuestNoticeGlow > 0) state.QuestNoticeGlow -= 5;
}

namespace {
// A step is at most the distance, so the first line cannot overshoot and set off the second. From
// 100 toward 137 the distance is 37 and the step 4, giving 104.
void easeBar(int32_t& shown, int32_t actual) {
  if (actual > shown) shown = platform::saturateInt32(int64_t{shown} + GetEasingStep(actual, shown));
  if (actual < shown) shown = platform::saturateInt32(int64_t{shown} - GetEasingStep(actual, shown));
}
}  // namespace

void easeHud() {
  // The subtraction is done as int and held at 0; stored directly in 8 bits, 3 - 5 would wrap to
  // 254 and flash the panel again.
  if (ClipboardNoticeAlpha > 0)
    state.ClipboardNoticeAlpha = static_cast<uint8_t>(std::max(ClipboardNoticeAlpha - 5, 0));
  easeBar(state.ShownHP, GetPlayerHP(LocalPlayerIndex));
  easeBar(state.ShownMP, GetPlayerMP(LocalPlayerIndex));
  easeBar(state.ShownSP, GetPlayerSP(LocalPlayerIndex));
  easeBar(state.ShownExp, GetPlayerExp(LocalPlayerIndex));
}

void hidePlayerActionBar() { state.ActionBarOffset = 40; }

void flashClipboardNotice() { state.ClipboardNoticeAlpha = 200; }

void flashQuestNotice(int32_t alpha) { state.QuestNoticeGlow = alpha; }

void stepDragHighlight() {
  // A nonzero DragId means a drag, negative ids included. The alpha climbs by 10 to 150 and falls
  // back to 0; as it moves in tens from 0, the subtraction cannot wrap below zero.
  if (DragId != 0) {
    if (DragFadeAlpha < 150) state.DragFadeAlpha = static_cast<uint8_t>(DragFadeAlpha + 10);
  } else if (DragFadeAlpha > 1) {
    state.DragFadeAlpha = static_cast<uint8_t>(DragFadeAlpha - 10);
  }
}

void setExpToNextLevel(int32_t exp) { state.ExpToNextLevel = exp; }

void showClockText(const std::string& text) { state.ClockText = text; }

namespace {
bool overEmoticonCell(const EmoticonCellRec& c, float x, float y) {
  // Uses the current slide, as emoticonWindow does, so the hit area moves along with the pictures.
  return inside(x, static_cast<float>(c.X + EmoticonSlide), static_cast<float>(c.X + EmoticonSlide + 32)) &&
         inside(y, static_cast<float>(c.Y - 34), static_cast<float>(c.Y - 2));
}
}  // namespace

AfterPress pressEmoticonWindow(const Press& p) {
  if (!EmoticonWindow) return AfterPress::GoesOn;
  for (int i = 1; i <= EmoticonCells; ++i) {
    EmoticonCellRec& c = state.EmoticonCell[static_cast<size_t>(i)];
    // Cleared before the test, so the picked cell is not drawn dimmed while the window slides
    // shut.
    c.Hovered = false;
    if (!overEmoticonCell(c, p.X, p.Y)) continue;
    // Cells count from 1, but the emoticon number sent and given to the stall counts from 0.
    SendShowEmoticon(i - 1);
    state.EmoticonWindow = false;
    setStallEmoticon(i - 1);
    return AfterPress::Ends;
  }
  return AfterPress::GoesOn;
}

void moveOverEmoticons(const Press& at) {
  if (!EmoticonWindow) return;
  for (int i = 1; i <= EmoticonCells; ++i) {
    EmoticonCellRec& c = state.EmoticonCell[static_cast<size_t>(i)];
    c.Hovered = overEmoticonCell(c, at.X, at.Y);
  }
}

}  // namespace gui

void ToggleEmoticonWindow() {
  if (EmoticonWindow) {
    state.EmoticonWindow = false;
    return;
  }
  static constexpr int32_t RowY[3] = {536, 568, 600};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 10; ++c) {
      // Fills cells 1 to 30 and leaves element 0 unused. Cell 12 is row 1, column 1: X is GuiX +
      // 174 and Y is GuiY + 568, drawn 34 higher. These are screen positions taken at opening, so
      // a later change of GuiX or GuiY does not move them.
      EmoticonCellRec& cell = state.EmoticonCell[static_cast<size_t>(10 * r + c + 1)];
      cell.X = GuiX + 142 + 32 * c;
      cell.Y = GuiY + RowY[r];
    }
  state.EmoticonWindow = true;
}
