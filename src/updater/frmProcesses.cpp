/*
 * Ends the running processes whose name equals a given one and reports success through a string.
 * Load creates a window that it never shows, and Form_Load sets up the table, has ListProcesses
 * fill it with one row per process, then walks those rows. The table is the only link between the
 * two steps: name and id are read back from the cell text, so a change to what a cell shows also
 * changes what is matched and ended.
 */
#include "updater/frmProcesses.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <array>

#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/processes.h"
#include "platform/text.h"
#include "updater/modMain.h"

namespace {

struct ColumnDef {
  const char* key;
  const char* header;
};

// Entry order must follow the Column enum, because the index here serves as the column number:
// entry 2 heads ProcessName, which is 2.
constexpr std::array<ColumnDef, 4> Columns = {{
    {"SessionID", "Session ID"},
    {"ProcessID", "Process ID"},
    {"ProcessName", "Process Name"},
    {"UserID", "User ID"},
}};

}  // namespace

frmProcesses::frmProcesses(QWidget* parent) : QWidget(parent) {
  setObjectName("frmProcesses");
  setWindowTitle("Processes");
  resize(308, 69);
  lvProcesses = new QTreeWidget(this);
  lvProcesses->setObjectName("lvProcesses");
  lvProcesses->setRootIsDecorated(false);
  // Far outside the window: nobody is meant to see it.
  lvProcesses->setGeometry(-10000, -10000, 300, 100);
  lvProcesses->setVisible(false);
  lblInfo = new QLabel(this);
  lblInfo->setObjectName("lblInfo");
  lblInfo->setWordWrap(true);
  lblInfo->setGeometry(4, 4, 300, 61);
  lblInfo->setText(
      "Hidden helper window: lists the running processes and ends those that hold a file "
      "which the updater is about to replace.");
}

void frmProcesses::Load(const std::string& frmMainTag, std::string& lvDataTag) {
  // A local object, so the window and its rows are gone on return and only lvDataTag carries the
  // result out.
  frmProcesses window;
  window.Form_Load(frmMainTag, lvDataTag);
}

std::string frmProcesses::GetUserName(std::optional<uid_t> user) { return platform::accountName(user); }

void frmProcesses::Form_Load(const std::string& frmMainTag, std::string& lvDataTag) {
  lvProcesses->clear();
  lvProcesses->setColumnCount(static_cast<int>(Columns.size()));
  QStringList headers;
  for (const auto& column : Columns) headers << column.header;
  lvProcesses->setHeaderLabels(headers);
  for (int i = 0; i < static_cast<int>(Columns.size()); ++i)
    lvProcesses->headerItem()->setData(i, Qt::UserRole, QString(Columns[i].key));
  lvProcesses->setColumnWidth(UserID, lvProcesses->width() - 3 * lvProcesses->columnWidth(SessionID) - 20);

  ListProcesses();

  for (int row = 0; row < lvProcesses->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = lvProcesses->topLevelItem(row);
    // The match is exact and case-sensitive, and the loop goes on after a hit, so several
    // processes of one name are each tried. With no hit lvDataTag keeps its old value, so a caller
    // must reset it beforehand.
    if (platform::fromUnicode(item->text(ProcessName)) != frmMainTag) continue;
    lvProcesses->setCurrentItem(item);
    const auto processId = platform::toInt32(platform::val(platform::fromUnicode(item->text(ProcessID))));
    // The wizard starts the program again only when it really was ended.
    if (processId && KillProcess(*processId)) lvDataTag = KillProcessMark;
  }
}

void frmProcesses::ListProcesses() {
  lvProcesses->clear();
  int error = 0;
  const auto processes = platform::enumerateProcesses(&error);
  if (!processes) {
    platform::messageBox(
        "Error occurred calling WTSEnumerateProcesses.  Check the Platform SDK error codes in the MSDN "
        "Documentation for more information.",
        "Error " + std::to_string(error), platform::MbCritical);
    // The table was cleared above, so Form_Load then finds no rows and ends nothing.
    return;
  }
  for (const auto& process : *processes) {
    // Passing the tree as parent appends the row and gives the tree ownership; clear() deletes it.
    auto* item = new QTreeWidgetItem(lvProcesses);
    item->setText(SessionID, QString::number(process.sessionId));
    item->setText(ProcessID, QString::number(process.processId));
    item->setText(ProcessName,
                  process.processId == 0 ? QString("System Idle Process") : platform::toUnicode(process.name));
    item->setText(UserID, platform::toUnicode(GetUserName(process.user)));
  }
}
