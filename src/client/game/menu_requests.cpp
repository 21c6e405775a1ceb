/*
 * Shows the menus' progress text, asks the server to create or delete an account, and starts the
 * in-game interface. An account request puts up the loading window, connects, and sends its packet
 * only once the connection stands; whether the server accepts it is not known here. The status
 * text lives in two places, the loading window's label and the state the drawn menu reads, and
 * SetMenuStatus keeps them the same.
 */
#include "game/menu_requests.h"

#include <QLoggingCategory>

#include "actions/action_timers.h"
#include "core/background_pages.h"
#include "core/main_window_state.h"
#include "core/modGameLogic.h"
#include "core/modSound.h"
#include "core/modTypes.h"
#include "core/ui_flags.h"
#include "game/frmDeleteAccount.h"
#include "game/frmNewAccount.h"
#include "game/frmSendGetData.h"
#include "gui/aim_panel.h"
#include "gui/chat_panel.h"
#include "gui/chat_tabs.h"
#include "gui/player_stall.h"
#include "gui/screen_flash.h"
#include "gui/tutorial_hints.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "render/modTextures.h"

Q_LOGGING_CATEGORY(lcMenu, "tarvolis.menu", QtWarningMsg)

namespace game {
MenuRequestsState menuRequests;
}

void SetMenuStatus(const std::string& text) {
  QLabel& label = frmSendGetData::form().lblStatus;
  label.setText(platform::toUnicode(text));
  // Painted now, without delivering events: a packet handler may be the caller.
  if (label.isVisible()) label.repaint();
  MenuStatusText = text;
  // Back to fully opaque, so a new text shows in full however far the last one had faded.
  MenuStatusAlpha = 255;
}

namespace {

void refused(const char* what) {
  qCWarning(lcMenu) << what << "not sent: the name or password holds a byte the wire cannot carry";
}

}  // namespace

void DoMenuAction(int32_t action) {
  SetMenuStatus(platform::cp("Łączenie z serwerem .."));
  if (action == 0) {
    frmSendGetData::Show();
    frmNewAccount::Hide();
    if (ConnectGameServer()) {
      SetMenuStatus(platform::cp("Połączony! Tworzenie konta..."));
      const frmNewAccount::Window& w = frmNewAccount::form();
      // The window was hidden just above, so isVisible() would be false for its boxes as well;
      // isHidden() tells whether the e-mail box itself was hidden.
      const std::string email = w.txtEmail.isHidden() ? "NOMAIL" : game::boxText(w.txtEmail);
      if (!SendNewAccount(game::boxText(w.txtName), game::boxText(w.txtPassword), email)) refused("newaccount");
    }
  } else if (action == 1) {
    frmSendGetData::Show();
    frmDeleteAccount::Hide();
    if (ConnectGameServer()) {
      SetMenuStatus(platform::cp("Połączony! Usuwanie konta..."));
      const frmDeleteAccount::Window& w = frmDeleteAccount::form();
      if (!SendDelAccount(game::boxText(w.txtName), game::boxText(w.txtPassword))) refused("delaccount");
    }
  }
  // Reached after every action, so an unknown number just changes the status and reports a missing
  // connection.
  if (!IsConnected())
    platform::messageBox(platform::cp("Serwer jest aktualnie w trybie offline. Prosimy spróbować ponownie za kilka "
                                      "minut, lub odwiedzić "),
                         GameName, platform::MbOkOnly);
}

void EnterGame() {
  gui::startTutorialArrows();
  GameRunning = true;
  frmSendGetData::Unload();
  ActivateMainWindow();
}

void InitGameGui() {
  // The hidden browser's page: asked for, its answer dropped unread.
  core::requestStartPage();
  // The chat tab, the list kind, the own stall, the aiming panel and the start flash.
  gui::startWindows();
  Effect66End = 0;
  ShowHud = true;
  ShowBlocks = true;
  PlaySound("", true, false, false);
  for (int32_t slot : {32, 33, 34}) LoadTextureSlot(slot);
  // walk() obeys the movement keys only while this is 0.
  ChatLineOpen = 0;
}

// Assigned in place, so the references in the header stay valid.
void ClearMenuRequests() { game::menuRequests = {}; }
