#include "gui/exit_routine.h"

#include "net/modClientTCP.h"
#include "platform/process_exit.h"
#include "quest/quest_file.h"
#include "render/modDirect3D.h"

void SaveAndQuit() {
  // Downloaded quest keys still waiting go into the quest file before the end.
  quest::writeQueuedKeys();
  SendSaveChar();
  CloseGameConnection();
  ReleaseDirectX();
  platform::endProcess(0);
}

namespace gui {

void acceptQuit(const std::string&) { SaveAndQuit(); }

}  // namespace gui
