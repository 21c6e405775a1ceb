/*
 * Builds the window the server designs: one packet opens it, others each fill one picture, label
 * or text field by index, and the last two send a field's text back and close it. Indexes count
 * from 0 and are checked against their tables before the window's functions are called.
 */
#include "dispatch/scripted_window_packets.h"

#include "core/modConfig.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "dispatch/server_boxes.h"
#include "gui/scripted_window.h"
#include "net/dialog_packets.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "render/modQuads.h"

namespace dispatch {

void onShowCustomMenu(PacketReader& f) {
  const std::string name = f.text(1);
  const std::string background = f.text(2);
  const int32_t closeMode = f.int32(3);
  if (!f.ok()) return;
  const std::optional<std::string> file = gui::scriptedPictureName(background);
  // The tests run in this order because the name may be absent and must not be used then.
  // Whichever fails, the player sees the same box.
  if (!file || !FileExistsRel(*file) || !OpenScriptedWindow(name, *file, closeMode)) {
    showServerBox(background + " not found. Menu loading aborted. Please contact a GM to fix this problem.", GameName,
                  platform::MbOkOnly | platform::MbExclamation);
  }
}

void onLoadPicCustomMenu(PacketReader& f) {
  const int32_t i = f.strictInt32(1);
  const std::string file = f.text(2);
  const int32_t x = f.int32(3);
  const int32_t y = f.int32(4);
  // A missing or unreadable index reads as 0 and passes this test, so the ok() check after it is
  // still needed.
  if (!f.require(i >= 0 && i < CustomPictures)) return;
  if (!f.ok()) return;
  // An unusable name does not stop the packet here, as it does for the background: the empty
  // result is passed on with the position.
  SetScriptedPicture(i, gui::scriptedPictureName(file), x, y);
}

void onLoadLabelCustomMenu(PacketReader& f) {
  const int32_t i = f.strictInt32(1);
  const std::string caption = f.text(2);
  const int32_t x = f.int32(3);
  const int32_t y = f.int32(4);
  const int32_t size = f.int32(5);
  // Limited to 0..15 before ColorIndexToARGB() gets it; anything else drops the label.
  const int32_t colour = f.int32In(6, 0, 15);
  const int32_t align = f.strictInt32(7);
  const int32_t width = f.strictInt32(8);
  const int32_t height = f.strictInt32(9);
  if (!f.require(i >= 0 && i < CustomLabels && align >= 0 && align <= 2)) return;
  if (!f.ok()) return;
  SetScriptedLabel(i, caption, x, y, size, ColorIndexToARGB(colour), align, width, height);
}

void onLoadTextBoxCustomMenu(PacketReader& f) {
  const int32_t i = f.strictInt32(1);
  const int32_t x = f.strictInt32(2);
  // Width comes before y in this packet, unlike the picture and label packets, where y follows x.
  const int32_t width = f.int32(3);
  const int32_t y = f.int32(4);
  const std::string text = f.text(5);
  if (!f.require(i >= 0 && i < CustomTextBoxes)) return;
  if (!f.ok()) return;
  SetScriptedTextBox(i, x, width, y, text);
}

void onReturnCustomBoxMsg(PacketReader& f) {
  const int32_t i = f.strictInt32(1);
  if (!f.require(i >= 0 && i < CustomTextBoxes)) return;
  if (!f.ok()) return;
  // Only what the field holds is handed to the sender; the index is not passed along.
  SendScriptedBoxAnswer(ScriptedTextBoxAnswer(i));
}

void onCloseCustomMenu(PacketReader&) { CloseScriptedWindow(); }

}  // namespace dispatch
