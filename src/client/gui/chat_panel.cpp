#include "gui/chat_panel.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/modText.h"
#include "core/ui_flags.h"
#include "gui/hud.h"
#include "gui/screen_position.h"
#include "gui/slot_bar.h"
#include "gui/window_table.h"
#include "platform/codepage.h"

namespace gui {

void setWhisperName(const std::string& name) { WhisperName = name; }

ChatPanelState chatPanel;

void typeIntoChatLine(char c) {
  if (ChatLineOpen == 1) (WhisperNameEdit ? WhisperName : MyText) += c;
}

void backspaceChatLine() {
  if (!MyText.empty()) MyText.pop_back();
}

void backspaceWhisperName() {
  if (WhisperNameEdit && !WhisperName.empty()) WhisperName.pop_back();
}

}  // namespace gui

void ClearChatPanel() { gui::chatPanel = {}; }

namespace frmHalcyra {

std::string chatCopyText() {
  std::string text;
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
  ClipboardNoticeAlpha = 200;
  if (clipboard) clipboard->setText(platform::toUnicode(text));
}

}  // namespace frmHalcyra

namespace gui {

void moveOverChatPanel(const Press& at) {
  ChatPanelExpanded = DragId == 0 && inside(at.X, GuiX, GuiX + 468) && inside(at.Y, GuiY + 564, GuiY + 610) ? 1 : 0;
}

}  // namespace gui
