/*
 * Unpacks the server's answers to the staff windows and passes each one to its form. The handlers
 * finish reading before they touch a window and test the reader first, so a packet that is too
 * short leaves the old contents alone.
 */
#include "dispatch/staff_panel_packets.h"

#include <array>
#include <string>
#include <vector>

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "mapeditor/frmScript.h"
#include "quest/frmAdmin.h"
#include "quest/frmMapReport.h"
#include "quest/frmPanelPomocnika.h"

namespace dispatch {

void onPlayersOnline(PacketReader& f) {
  std::vector<std::string> names;
  // Fields count from 1 and the vector from 0, so the name in field 1 becomes names[0].
  for (int32_t k = 1; k <= MaxPlayers; ++k) names.push_back(f.text(static_cast<size_t>(k)));
  if (!f.ok()) {
    qCWarning(lcDispatch) << "graczeonline refused: fewer than" << MaxPlayers << "names";
    return;
  }
  frmAdmin::AddOnlinePlayers(names);
  frmPanelPomocnika::AddOnlinePlayers(names);
}

void onAdminPanelData(PacketReader& f) {
  const std::string command = f.text(1);
  // Only this sub-command is known, compared exactly; any other does nothing.
  if (!f.ok() || command != "nowestaty") return;
  std::array<std::string, 7> stats;
  // Field 1 held the command, so the statistics start one later: stats[0] takes field 2 and
  // stats[6] takes field 8.
  for (size_t k = 0; k < stats.size(); ++k) stats[k] = f.text(k + 2);
  if (!f.ok()) {
    qCWarning(lcDispatch) << "sendpaneladminadata refused: fewer than seven statistics";
    return;
  }
  frmAdmin::SetStats(stats);
}

void onMapReport(PacketReader& f) {
  std::vector<std::string> names;
  for (int32_t k = 1; k <= MaxMaps; ++k) names.push_back(f.trimmedText(static_cast<size_t>(k)));
  if (!f.ok()) {
    qCWarning(lcDispatch) << "mapreport refused: fewer than" << MaxMaps << "map names";
    return;
  }
  frmMapReport::ShowMapList(names);
}

void onScriptTile(PacketReader& f) {
  const std::string text = f.text(1);
  if (!f.ok()) return;
  frmScript::SetScriptDescription(text);
}

}  // namespace dispatch
