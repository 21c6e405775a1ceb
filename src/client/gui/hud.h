// The head-up display: the chat panel with its log, tabs and clock, the
// emoticon window's slide, the bottom bar and its buttons, the status block
// with the face and the three bars, and the player action bar drawn first.
// The game loop eases the bars and fades the flashes; the mouse handlers set
// the hover flags.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gui/window_table.h"

// One emoticon's cell of the emoticon window, laid out when it opens.
struct EmoticonCellRec {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Unused = 0;
  bool Hovered = false;
  bool operator==(const EmoticonCellRec&) const = default;
};

inline constexpr int EmoticonCells = 30;
// The full length of each status bar, in pixels.
inline constexpr int32_t HudBarLength = 153;

struct HudState {
  // The values the bars show, eased toward the real ones by the game loop.
  int32_t ShownHP = 0;
  int32_t ShownMP = 0;
  int32_t ShownSP = 0;
  int32_t ShownExp = 0;
  // Experience needed for the next level, from the stats packet.
  int32_t ExpToNextLevel = 0;
  // Alpha of the red flash over the quest-log button (also called QuestButtonFlash
  // and QuestAlert); a new quest sets 200, the game loop fades it.
  int32_t QuestNoticeGlow = 0;
  // Blue of the tall chat panel after a copy to the clipboard (also called ChatCopyFlash).
  uint8_t ClipboardNoticeAlpha = 0;
  // Alpha of the white highlight over the slot bar while something is dragged
  // (also called DropHighlight).
  uint8_t DragFadeAlpha = 0;
  std::string ClockText;  // also called GameClockText
  // The emoticon window: open, the width of its slide (0 to 360), its cells 1 to 30.
  bool EmoticonWindow = false;
  int32_t EmoticonSlide = 0;
  std::array<EmoticonCellRec, EmoticonCells + 1> EmoticonCell{};
  // The pointer lies over a button of the bottom bar or the "Opcje gry" label.
  bool HoverQuestButton = false;
  bool HoverGuildButton = false;
  bool HoverBagButton = false;
  bool HoverPremiumButton = false;
  bool HoverVoteButton = false;
  bool HoverOptionsButton = false;
  // The player action bar: left edge, top edge (40 hidden, 70 shown; also
  // called ActionBarY) and the entry under the pointer (1 to 3, 0 none).
  int32_t ActionBarX = 0;
  int32_t ActionBarOffset = 0;
  uint8_t ActionBarHover = 0;
  bool operator==(const HudState&) const = default;
};

namespace gui {
// Read-only: only hud.cpp writes it.
const HudState& hud();

// Row 3 of the press cascade after the bag's rows: the chat log's scroll
// arrows and the bag and guild buttons; the press goes on.
AfterPress pressHudBarButtons(const Press& press);
// Row 11: "Handel", "Drużyna" and "Wojna Gildii" of the player action bar.
AfterPress pressActionBar(const Press& press);
// Row 12: the chat panel's copy, the skill bar's slots, the skill window's
// button, and the drags from the skill window, the bar and the bag.
AfterPress pressHudAndSkills(const Press& press);
// Move steps 3 and 24: the action bar's entry and the bottom bar's buttons under the pointer.
void moveOverActionBar(const Press& at);
void moveOverHudButtons(const Press& at);
// Row 21: a cell of the emoticon window picks its emoticon (also the own
// stall's) and ends; move step 14: the cell under the pointer.
AfterPress pressEmoticonWindow(const Press& p);
void moveOverEmoticons(const Press& at);

// Each pass of the game loop the quest notice fades by 5; each frame the copy
// flash fades by 5 and the bars ease toward the local player's values.
void stepHud();
void easeHud();
// The player action bar hidden, as the game loop starts.
void hidePlayerActionBar();
// The chat panel's flash after a copy to the clipboard; the quest button's at `alpha`.
void flashClipboardNotice();
void flashQuestNotice(int32_t alpha);
// Each world frame the slot bar's highlight grows while something is dragged and fades after.
void stepDragHighlight();
// From the stats packet.
void setExpToNextLevel(int32_t exp);
// The game clock's text under the chat panel.
void showClockText(const std::string& text);
}  // namespace gui

// Closes the emoticon window, or lays its cells out anew and opens it.
void ToggleEmoticonWindow();

inline const int32_t& ShownHP = gui::hud().ShownHP;
inline const int32_t& ShownMP = gui::hud().ShownMP;
inline const int32_t& ShownSP = gui::hud().ShownSP;
inline const int32_t& ShownExp = gui::hud().ShownExp;
inline const int32_t& ExpToNextLevel = gui::hud().ExpToNextLevel;
inline const int32_t& QuestNoticeGlow = gui::hud().QuestNoticeGlow;
inline const int32_t& QuestAlert = gui::hud().QuestNoticeGlow;
inline const uint8_t& ClipboardNoticeAlpha = gui::hud().ClipboardNoticeAlpha;
inline const uint8_t& DragFadeAlpha = gui::hud().DragFadeAlpha;
inline const std::string& ClockText = gui::hud().ClockText;
inline const bool& EmoticonWindow = gui::hud().EmoticonWindow;
inline const int32_t& EmoticonSlide = gui::hud().EmoticonSlide;
inline const std::array<EmoticonCellRec, EmoticonCells + 1>& EmoticonCell = gui::hud().EmoticonCell;
inline const bool& HoverQuestButton = gui::hud().HoverQuestButton;
inline const bool& HoverGuildButton = gui::hud().HoverGuildButton;
inline const bool& HoverBagButton = gui::hud().HoverBagButton;
inline const bool& HoverPremiumButton = gui::hud().HoverPremiumButton;
inline const bool& HoverVoteButton = gui::hud().HoverVoteButton;
inline const bool& HoverOptionsButton = gui::hud().HoverOptionsButton;
inline const int32_t& ActionBarX = gui::hud().ActionBarX;
inline const int32_t& ActionBarOffset = gui::hud().ActionBarOffset;
inline const uint8_t& ActionBarHover = gui::hud().ActionBarHover;

// Draws the HUD once, and steps its slides: the emoticon window, the aiming
// panel's height with the chat panel, the player action bar.
void DrawHud();
// One step of the player action bar's slide and, unless hidden, its drawing.
void DrawPlayerActionBar();
// The step by which a shown bar value moves toward its target: it grows with
// the distance, from 1 (a distance of 10 or less, also 0) to 50 000.
int32_t GetEasingStep(int32_t target, int32_t shown);
// A bar's length in pixels: value / maximum of the full length, rounded half
// to even, within 0 and the full length; empty for a maximum of 0 or less.
int32_t HudBarPixels(int32_t value, int32_t maximum);
// Back to program start.
void ClearHud();
