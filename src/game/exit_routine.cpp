/*
 * Ends the program; the save request must be sent before its connection closes.
 */
#include "game/exit_routine.h"

#include "net/modClientTCP.h"
#include "platform/process_exit.h"
#include "render/modDirect3D.h"

void SaveAndQuit() {
  SendData("savechar" + SEP + "1" + END);
  CloseGameConnection();
  ReleaseDirectX();
  platform::endProcess(0);
}
