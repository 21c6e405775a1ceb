#include "game/exit_routine.h"

#include "net/modClientTCP.h"
#include "platform/process_exit.h"
#include "platform/seam_log.h"
#include "render/modDirect3D.h"

void SaveAndQuit() {
  // Noted for the tests that follow a packet's effects through the seam log.
  platform::noteSeamCall("SaveAndQuit");
  SendData("savechar" + SEP + "1" + END);
  CloseGameConnection();
  ReleaseDirectX();
  platform::endProcess(0);
}
