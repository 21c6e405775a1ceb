#include "game/game_loop.h"

#include "mainwindow/frame_driver.h"
#include "render/modDirect3D.h"

void MenuLoop() { mainwindow::frameDriver().start(); }

void GameLoop() { mainwindow::frameDriver().start(); }

// Stand-in until the menu screens are drawn: a menu frame shows the cleared screen.
void MenuFrame() {
  if (!D3DDevice) return;
  D3DDevice->Clear(0xFF000000u);
  D3DDevice->BeginScene();
  D3DDevice->EndScene();
  D3DDevice->Present();
}

// Stand-in until the game frame is built.
void GameFrame() {}
