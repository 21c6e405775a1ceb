// The start map's hints: panels in the top middle of the screen that teach
// a new character to walk, talk, pick up and attack, and after the first
// level to spend points and put a skill on the bar. Each shows while its
// condition holds and goes by itself once the player has done what it asks.
#pragma once

#include <cstdint>
#include <string>

#include "core/interface_state.h"  // TutorialArrowBounce, the arrows' offset
#include "gui/ingame_windows.h"    // PickUpHintState

struct TutorialHintsState {
  bool TutorialArrowRising = false;  // the arrows' offset is growing
  // A movement key has been held during play; never cleared.
  bool MoveHintDone = false;
  // 2 once a server-scripted window (a conversation) was opened (also called
  // TutorialStage).
  uint8_t TalkHintStep = 0;
  bool operator==(const TutorialHintsState&) const = default;
};

namespace gui {
extern TutorialHintsState tutorialHints;
}  // namespace gui

inline bool& TutorialArrowRising = gui::tutorialHints.TutorialArrowRising;
inline bool& MoveHintDone = gui::tutorialHints.MoveHintDone;
inline uint8_t& TalkHintStep = gui::tutorialHints.TalkHintStep;
// Also called TutorialArrowOffset and PickUpHintStep.
inline uint8_t& TutorialArrowOffset = TutorialArrowBounce;
inline uint8_t& PickUpHintStep = PickUpHintState;

// The map where new characters start and the hints show.
inline constexpr int32_t TutorialMap = 6;

void DrawTutorialHints();
// One keyboard key with its letter at (x, y).
void DrawKeyCap(const std::string& text, int32_t x, int32_t y);
void ClearTutorialHints();
