// frmProcesses: the hidden window that ends the running programs which hold
// a file about to be replaced. It is loaded for one job and unloads itself.
#pragma once

#include <sys/types.h>

#include <QWidget>
#include <optional>
#include <string>

class QLabel;
class QTreeWidget;

class frmProcesses : public QWidget {
  Q_OBJECT

 public:
  // The mark left for the wizard when a process was ended for the file.
  static constexpr const char* KillProcessMark = "killprocess=true";

  // Loads the window, which lists the processes, ends every one whose program
  // name equals frmMainTag exactly, writes the mark into lvDataTag for each
  // one really ended, and unloads again before this returns.
  static void Load(const std::string& frmMainTag, std::string& lvDataTag);

  explicit frmProcesses(QWidget* parent = nullptr);

  void Form_Load(const std::string& frmMainTag, std::string& lvDataTag);
  void ListProcesses();
  static std::string GetUserName(std::optional<uid_t> user);

  QTreeWidget* lvProcesses = nullptr;
  QLabel* lblInfo = nullptr;

  // Columns of lvProcesses.
  enum Column { SessionID = 0, ProcessID = 1, ProcessName = 2, UserID = 3 };
};
