// Checks that hold for every window of the programs: what Enter, Return and
// Esc do in each of its text boxes, lists and combo boxes, and whether each
// caption fits its control in the control's font.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace testsupport {

// The names, sizes and times of every file below a folder, as one text, so
// that two readings differ when a file was written, made or deleted.
std::string folderState(const std::filesystem::path& folder);

// What a key did to the program folder and to the count of message boxes
// since the last call: "a file written or deleted", "a message box" or empty.
class FolderAndBoxes {
 public:
  FolderAndBoxes(std::filesystem::path folder, std::function<size_t()> boxes);
  std::string operator()();

 private:
  std::filesystem::path folder_;
  std::function<size_t()> boxes_;
  std::string files_;
  size_t seen_ = 0;
};

// Focuses each text box, list and combo box of the window in turn (the
// window itself when it has none), on every page and in every frame, each
// brought into sight for its keys and put back after them, and presses
// Enter, Return and Esc on it. After each key, `outcome` names what the key
// did beyond the window (a packet sent, a file written, a box shown; empty
// for nothing); a window that opened or closed is added. Each fault reads
// "<control> <key>: <what happened>".
std::vector<std::string> keyFaults(QWidget& window, const std::function<std::string()>& outcome);

// Every label, button, check box, option and frame caption of the window
// that does not fit inside what is in sight of its control (within its
// frames and the window) in the control's own font, as
// "<control> \"<caption>\" needs W x H in w x h"; a check box's or option's
// square cut the same way ("... indicator needs W x H in w x h"); and, of the
// controls shown, a caption or square that a sibling drawn above the control
// or above one of its frames covers, as
// "<control> \"<caption>\" caption is covered by <sibling>" (text, title, indicator).
std::vector<std::string> captionsThatDoNotFit(const QWidget& window);

}  // namespace testsupport
