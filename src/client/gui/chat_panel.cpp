/*
 * Keeps the typed chat line, whisper name, channel tab, scroll and panel height in one state
 * struct. Readers such as MyText and ChatScroll are constant references into that struct, and
 * changes go through the functions here. The chosen tab decides whether a typed character lands in
 * the line or in the whisper name.
 */
#include "gui/chat_panel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <iterator>

#include "core/modText.h"
#include "core/ui_flags.h"
#include "gui/hud.h"
#include "gui/screen_position.h"
#include "gui/slot_bar.h"
#include "gui/window_table.h"
#include "platform/codepage.h"

namespace {
// The chat panel's state: only this file writes it.
ChatPanelState state;
}  // namespace

namespace gui {

const ChatPanelState& chatPanel() { return state; }
namespace testing {
ChatPanelState& chatPanel() { return state; }
}  // namespace testing

void setWhisperName(const std::string& name) { state.WhisperName = name; }

void clearChatLine() { state.MyText.clear(); }

void chooseChatTab(int32_t tab) {
  bool* const flags[] = {&state.ChatChannelNormal, &state.ChatModeGuild, &state.ChatModeGlobal, &state.ChatModePrivate,
                         &state.WhisperNameEdit};
  if (tab < 0 || tab >= static_cast<int32_t>(std::size(flags))) return;
  // Clearing all five flags first leaves one tab set; a number outside 0 to 4 has returned by now
  // and keeps the old choice.
  for (bool* f : flags) *f = false;
  *flags[tab] = true;
}

void expandChatPanel() { state.ChatPanelExpanded = 1; }
void collapseChatPanel() { state.ChatPanelExpanded = 0; }

void scrollChatLog(int32_t lines) { state.ChatScroll += lines; }
// `oldest` must be 0 or below, since std::clamp needs ordered bounds: with -20, a scroll of -23
// becomes -20 and 3 becomes 0.
void keepChatScrollWithin(int32_t oldest) { state.ChatScroll = std::clamp(ChatScroll, oldest, 0); }
void scrollChatToNewest() { state.ChatScroll = 0; }

void startChatPanel() { state.ChatChannelNormal = true; }

void typeIntoChatLine(char c) {
  if (ChatLineOpen == 1) (WhisperNameEdit ? state.WhisperName : state.MyText) += c;
}

void backspaceChatLine() {
  if (!MyText.empty()) state.MyText.pop_back();
}

void backspaceWhisperName() {
  if (WhisperNameEdit && !WhisperName.empty()) state.WhisperName.pop_back();
}

}  // namespace gui

// Assigns in place, so the references to the fields stay valid.
void ClearChatPanel() { state = {}; }

namespace frmHalcyra {

std::string chatCopyText() {
  std::string text;
  // Higher indexes are older, so counting down puts the oldest first; index 0 is not copied.
  for (int line = 7; line >= 1; --line) {
    const std::string& t = ChatLog[static_cast<size_t>(line)].Text;
    if (!t.empty()) text += t + "\r\n";
  }
  return text;
}

void CzatDoSchowka() {
  // Without a clipboard (no display) the copy is lost; the panel still flashes.
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard) clipboard->clear();
  const std::string text = chatCopyText();
  gui::flashClipboardNotice();
  if (clipboard) clipboard->setText(platform::toUnicode(text));
}

}  // namespace frmHalcyra

namespace gui {

void moveOverChatPanel(const Press& at) {
  // Written on each call, so it replaces what expandChatPanel or collapseChatPanel set before.
  state.ChatPanelExpanded =
      DragId == 0 && inside(at.X, GuiX, GuiX + 468) && inside(at.Y, GuiY + 564, GuiY + 610) ? 1 : 0;
}

}  // namespace gui
