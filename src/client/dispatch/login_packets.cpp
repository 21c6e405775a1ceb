/*
 * Takes the client from the login menu into play. Handlers that carry data read their numbered
 * fields first and, apart from the character list, change nothing once a read has failed. A good
 * login sets LocalPlayerIndex, which other handlers compare against, and "ingame" then runs the
 * game loop from inside its handler.
 */
#include "dispatch/login_packets.h"

#include <array>
#include <utility>

#include "core/main_window_state.h"
#include "core/modConfig.h"
#include "core/modTypes.h"
#include "dispatch/server_boxes.h"
#include "game/frmSendGetData.h"
#include "game/game_loop.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "gui/exit_routine.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace dispatch {
void onCheckNameOk(PacketReader&) { SetMenuScreen("Menu_CreateChar2"); }

void onAccCreated(PacketReader&) {
  SetMenuStatus(platform::cp("Twoje konto zostało pomyślnie założone!"));
  game::accountCreated();
}

void onAlertMsg(PacketReader& f) {
  const std::string text = f.text(1);
  if (!f.ok()) return;
  HideMainWindow();
  frmSendGetData::Hide();
  // The program ends once the box is closed; there is no other way out of it.
  showLastServerBox(text, GameName, platform::MbOkOnly, [](int) { SaveAndQuit(); });
}

void onPlainMsg(PacketReader& f) {
  const std::string text = f.text(1);
  // In the menu the text alone is enough and goes to the status line; outside it, a failed read of
  // field 2 also drops the message.
  if (MenuRunning) {
    if (f.ok()) SetMenuStatus(text);
    return;
  }
  f.number(2);  // read, not used
  if (!f.ok()) return;
  frmSendGetData::Hide();
  showServerBox(text, GameName, platform::MbOkOnly);
}

void onAllChars(PacketReader& f) {
  std::array<CharacterListRec, CharacterSlots + 1> carried;
  int read = 0;
  // Slot i takes fields 3i-2 to 3i, so slot 2 reads 4, 5 and 6. The first bad slot ends the loop
  // but the earlier ones are still shown: if slot 3 fails, read stays 2.
  for (int i = 1; i <= CharacterSlots; ++i) {
    const size_t n = static_cast<size_t>(3 * i - 2);
    CharacterListRec slot{f.text(n), f.text(n + 1), f.int32(n + 2)};
    if (!f.ok()) break;
    carried[static_cast<size_t>(i)] = std::move(slot);
    read = i;
  }
  game::showCharacterList(carried, read);
}

void onLoginOk(PacketReader& f) {
  // Only a slot of the player table can be ours; anything else is dropped.
  const int32_t index = f.int32In(1, 1, MaxPlayers);
  if (!f.ok() || static_cast<size_t>(index) >= Player.size()) return;
  LocalPlayerIndex = index;
  frmSendGetData::Show();
  // A limit of 4 gives entries 0 to 4, all zero; a negative limit still gives one entry.
  Player[static_cast<size_t>(index)].Party.Members.assign(static_cast<size_t>(std::max(MaxPartyMembers, 0)) + 1, 0);
  SetMenuStatus(platform::cp("Pobieram dane gry..."));
}

void onNews(PacketReader& f) {
  const std::string news = f.text(1);
  const int16_t red = f.strictInt16(2);
  const int16_t green = f.strictInt16(3);
  const int16_t blue = f.strictInt16(4);
  const std::string desc = f.text(5);
  // All five fields are checked before the first write, so a bad colour leaves the stored news
  // untouched.
  if (!f.ok()) return;
  // A failed write is not reported.
  const auto file = platform::programPath("News.ini");
  IniWrite("DATA", "News", news, file);
  IniWrite("DATA", "Desc", desc, file);
  IniWrite("COLOR", "Red", platform::str(static_cast<long long>(red)), file);
  IniWrite("COLOR", "Green", platform::str(static_cast<long long>(green)), file);
  IniWrite("COLOR", "Blue", platform::str(static_cast<long long>(blue)), file);
}

void onInGame(PacketReader&) {
  EnterGame();
  GameLoop();
}

}  // namespace dispatch
