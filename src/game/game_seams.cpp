#include "game/game_seams.h"

#include "core/modGeneral.h"
#include "core/modTypes.h"
#include "game/menu_screens_pending.h"
#include "platform/codepage.h"
#include "platform/seam_log.h"

void SetMenuStatus(const std::string& text) {
  platform::noteSeamCall("SetMenuStatus:" + text);
  MenuStatusText = text;
  MenuStatusAlpha = 255;
}

void SetMenuScreen(const std::string& name) {
  platform::noteSeamCall("SetMenuScreen:" + name);
  struct Screen {
    const char* name;
    bool* flag;
    int32_t target;
    const char* title;
  };
  static const Screen screens[] = {
      {"Menu_SelectChar", &OnMenuSelectChar, 200, "Wybierz postać"},
      {"Menu_Begin", &OnMenuBegin, 0, "      Logowanie"},
      {"Menu_CreateChar", &OnMenuCreateChar, 0, "Nadanie nazwy postaci"},
      {"Menu_CreateChar2", &OnMenuCreateChar2, 250, "Wybór miasta"},
      {"Menu_CreateChar3", &OnMenuCreateChar3, 250, "Profesja postaci"},
      {"Menu_CreateChar4", &OnMenuCreateChar4, 250, "Profesja postaci"},
      {"Menu_CreateChar5", &OnMenuCreateChar5, 280, "Wygląd postaci"},
      {"Menu_CreateAcc", &OnMenuCreateAcc, 130, "Tworzenie nowego konta"},
  };
  for (const Screen& s : screens) *s.flag = false;
  for (const Screen& s : screens)
    if (name == s.name) {
      *s.flag = true;
      MenuPanelTarget = s.target;
      MenuTitle = platform::cp(s.title);
      return;
    }
}

void EnterGame() {
  GameRunning = true;
  platform::noteSeamCall("EnterGame");
}

void GameLoop() { platform::noteSeamCall("GameLoop"); }
