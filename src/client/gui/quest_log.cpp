/*
 * Keeps ten quest entries and draws them as a stack of cards that rise under the pointer. The
 * server's quests fill, mark and empty entries 1 to 8, while pointer moves and presses set Hovered
 * and Selected over all ten. Each drawn frame writes the corners that those pointer tests read, so
 * a test uses the places of the last frame drawn. Drawing also moves Slide, so a card rises per
 * drawn frame and stands still while the log is closed or CustomWindow is set.
 */
#include "gui/quest_log.h"

#include "core/ui_flags.h"
#include "gui/hud.h"
#include "gui/screen_position.h"
#include "net/item_packets.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {
// The quest log's state: only this file writes it.
QuestLogState state;
}  // namespace

namespace gui {
const QuestLogState& questLog() { return state; }
namespace testing {
QuestLogState& questLog() { return state; }
}  // namespace testing

void toggleQuestLog() { state.QuestLogOpen = !state.QuestLogOpen; }
}  // namespace gui

namespace {

constexpr int32_t CardSheet = 37;  // 1024 x 1024
constexpr int32_t SlideTop = 80;
constexpr int32_t SlideStep = 10;

void shadowed(int32_t x, int32_t y, const std::string& text, int32_t colour, int32_t size, bool bold, int32_t w,
              int32_t h, int32_t format) {
  static const std::string face = "Georgia";
  DrawD3DTextShadow(x, y, text, face, colour, size, true, bold, false, w, h, format);
}

using gui::inside;

}  // namespace

void DrawQuestLog() {
  if (CustomWindow || !QuestLogOpen) return;
  for (int i = 1; i <= QuestLogEntries; ++i) {
    QuestLogRec& q = state.QuestLog[static_cast<size_t>(i)];
    q.X = GuiX + 600;
    // Entry 1 stands lowest: with GuiY at 0 its strip is at 570 and entry 10's at 300.
    q.Y = GuiY + 600 - 30 * i;
  }
  // Lower entries last, so that their strips lie over the higher cards.
  for (int i = QuestLogEntries; i >= 1; --i) {
    QuestLogRec& q = state.QuestLog[static_cast<size_t>(i)];
    if (q.Title.empty()) continue;
    // Only the picture rises. Y stays at the resting place, which the pointer test reads, so a
    // card does not lose its hover by moving up.
    const int32_t top = q.Y - q.Slide;
    const uint8_t shade = q.Selected ? 255 : 180;
    BindTexture(CardSheet);
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(q.X),
                              .Y = static_cast<float>(top),
                              .W = 188,
                              .H = 350,
                              .SrcX = 1,
                              .SrcY = 1,
                              .SrcW = 188,
                              .SrcH = 350,
                              .Red = shade,
                              .Green = shade,
                              .Blue = static_cast<uint8_t>(q.Selected ? 225 : 180)});
    if (q.Hovered) {
      shadowed(q.X + 20, top + 18, q.Title, PackArgb(255, 255, 255, 0), 8, true, 150, 15, 0);
      shadowed(q.X + 19, top + 42, q.Description, PackArgb(255, 255, 255, 255), 7, false, 150, 160, 16);
      // Eight drawn frames take the card from 0 to 80; both limits are multiples of the step, so
      // Slide lands on them exactly.
      if (q.Slide < SlideTop) q.Slide += SlideStep;
    } else {
      shadowed(q.X + 20, top + 18, q.Title, PackArgb(255, 255, 255, 255), 8, true, 150, 15, 0);
      if (q.Slide > 0) q.Slide -= SlideStep;
    }
  }
}

void ClearQuestLog() { state = {}; }

namespace gui {

namespace {
// The alert's alpha when a quest arrives; the game loop fades it by 5 a pass.
constexpr int32_t QuestAlertStart = 200;
}  // namespace

void receiveQuest(int32_t number, const std::string& title, const std::string& description) {
  // The alert shows for every quest sent, also one the log does not take.
  flashQuestNotice(QuestAlertStart);
  addQuest(number, title, description);
}

void addQuest(int32_t number, const std::string& title, const std::string& description) {
  // The whole range is searched for the title before a slot is taken, since a free slot may come
  // before the one holding the duplicate.
  for (int i = 1; i <= QuestLogFilled; ++i)
    if (!title.empty() && QuestLog[static_cast<size_t>(i)].Title == title) return;
  for (int i = 1; i <= QuestLogFilled; ++i) {
    QuestLogRec& q = state.QuestLog[static_cast<size_t>(i)];
    // A quest stored with an empty title leaves its slot counted as free, so the next quest
    // overwrites it.
    if (!q.Title.empty()) continue;
    q.Description = description;
    q.Title = title;
    q.QuestNumber = number;
    return;
  }
}

void resetQuests() {
  for (int i = 1; i <= QuestLogFilled; ++i) {
    QuestLogRec& q = state.QuestLog[static_cast<size_t>(i)];
    q.Title.clear();
    q.Description.clear();
    q.QuestNumber = 0;
  }
}

void markQuest(double number) {
  if (number < 0) return;
  for (int i = 1; i <= QuestLogFilled; ++i) {
    QuestLogRec& q = state.QuestLog[static_cast<size_t>(i)];
    // Emptied entries hold number 0, so without the test for above 0 a call with 0 would mark
    // them. The comparison is made in double: 2.5 matches no entry and only clears the marks.
    q.Selected = number > 0 && q.QuestNumber == number;
  }
}

AfterPress pressQuestLog(const Press& p) {
  if (!QuestLogOpen) return AfterPress::GoesOn;
  for (int i = 1; i <= QuestLogEntries; ++i) {
    const QuestLogRec& q = QuestLog[static_cast<size_t>(i)];
    if (!(inside(p.X, q.X, q.X + 188) && inside(p.Y, q.Y, q.Y + 30)) || q.Title.empty()) continue;
    for (QuestLogRec& other : state.QuestLog) other.Selected = false;
    state.QuestLog[static_cast<size_t>(i)].Selected = true;
    if (CustomWindow) return AfterPress::Ends;
    SendActivateQuest(q.QuestNumber);
  }
  return AfterPress::GoesOn;
}

}  // namespace gui

namespace gui {

void moveOverQuestLog(const Press& at) {
  if (!QuestLogOpen) return;
  for (int i = 1; i <= 10; ++i) {
    QuestLogRec& e = state.QuestLog[static_cast<size_t>(i)];
    e.Hovered = inside(at.X, e.X, e.X + 188) && inside(at.Y, e.Y, e.Y + 30);
  }
}

}  // namespace gui
