#include "core/frmDebug.h"

#include <fstream>

#include "platform/paths.h"

namespace frmDebug {

DebugWindowState state;

void cmdClear_Click() { txtDebug = TextBoxText{}; }

bool cmdSave_Click() {
  std::ofstream out(platform::programPath("Debug.txt"), std::ios::binary | std::ios::app);
  if (!out) return false;
  out << '"' << txtDebug.Text << "\r\n\r\n" << '"' << "\r\n";
  return static_cast<bool>(out);
}

void clearState() { state = {}; }

}  // namespace frmDebug
