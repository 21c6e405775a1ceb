// The start map's hints: panels in the top middle of the screen that teach
// a new character to walk, talk, pick up and attack, and after the first
// level to spend points and put a skill on the bar. Each shows while its
// condition holds and goes by itself once the player has done what it asks.
#pragma once

#include <cstdint>
#include <string>

struct TutorialHintsState {
  // Bounce offset 0 to 29 of the start-map tutorial arrows, and whether it is growing.
  uint8_t TutorialArrowBounce = 0;
  bool TutorialArrowRising = false;
  // A movement key has been held during play; never cleared.
  bool MoveHintDone = false;
  // 2 once a server-scripted window (a conversation) was opened (also called
  // TutorialStage).
  uint8_t TalkHintStep = 0;
  // The start map's hint on picking items up: 0 until an item was seen on a
  // map, 1 while it may show, 2 after the first pick-up.
  uint8_t PickUpHintState = 0;
  bool operator==(const TutorialHintsState&) const = default;
};

namespace gui {
// Read-only: only tutorial_hints.cpp writes it.
const TutorialHintsState& tutorialHints();
}  // namespace gui

inline const uint8_t& TutorialArrowBounce = gui::tutorialHints().TutorialArrowBounce;
inline const bool& TutorialArrowRising = gui::tutorialHints().TutorialArrowRising;
inline const bool& MoveHintDone = gui::tutorialHints().MoveHintDone;
inline const uint8_t& TalkHintStep = gui::tutorialHints().TalkHintStep;
inline const uint8_t& PickUpHintState = gui::tutorialHints().PickUpHintState;
// Also called TutorialArrowOffset and PickUpHintStep.
inline const uint8_t& TutorialArrowOffset = TutorialArrowBounce;
inline const uint8_t& PickUpHintStep = PickUpHintState;

// The map where new characters start and the hints show.
inline constexpr int32_t TutorialMap = 6;

namespace gui {
// An item was seen on a map: the pick-up hint may show from now on, unless it already did.
void noteMapItemSeen();
// A pick-up was asked for: the pick-up hint, if showing, is done.
void notePickUpAsked();
// A conversation (a scripted window) was opened: the talking hint is done.
void noteConversationOpened();
// The arrows start bouncing as the game is entered.
void startTutorialArrows();
// Each pass of the game loop: a movement key held finishes the walking hint.
void stepTutorialHints();
}  // namespace gui

void DrawTutorialHints();
// One keyboard key with its letter at (x, y).
void DrawKeyCap(const std::string& text, int32_t x, int32_t y);
void ClearTutorialHints();
