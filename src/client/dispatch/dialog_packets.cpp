/*
 * Puts the server's questions to the player and sends back the answers. Handlers that need fields
 * read them first and show nothing when the packet does not read well. The answers come later
 * through callbacks, which hold their own copies of what the reply needs instead of the packet
 * reader. Typed questions share the queryBox flag, which lets one box wait at a time.
 */
#include "dispatch/dialog_packets.h"

#include <QUrl>

#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "dispatch/server_boxes.h"
#include "game/game_loop.h"
#include "gui/exit_routine.h"
#include "gui/input_box.h"
#include "gui/request_dialogs.h"
#include "net/dialog_packets.h"
#include "platform/codepage.h"
#include "platform/msgbox.h"
#include "platform/query_box.h"
#include "platform/shell.h"
#include "platform/text.h"

namespace dispatch {

QueryBoxState queryBox;

void clearQueryBox() { queryBox = {}; }

namespace {

// Yes sends the reply; a purchase the server does not ask about is replied to at once.
void purchase(PacketReader& f, const char* title, const char* question, void (*reply)()) {
  const double ask = f.number(1);
  if (!f.ok()) return;
  if (ask != 1) {
    reply();
    return;
  }
  // The lambda copies the function pointer, as the answer may come after this call has returned.
  // An answer other than MbYes sends nothing.
  showServerBox(question, title, platform::MbYesNo, [reply](int answer) {
    if (answer == platform::MbYes) reply();
  });
}

}  // namespace

void onQuestionQuit(PacketReader&) {
  OpenInputBox(platform::cp("Wyjście z gry"), platform::cp("Czy na pewno chcesz opuścić Tarvolis?"), false, 0,
               &gui::acceptQuit);
}

void onInvitation(PacketReader& f) {
  const double kind = f.strictNumber(1);
  if (!f.ok()) return;
  // Kind 4 shows no name, so field 2 is left unread and its absence does not spoil the packet.
  if (kind == 4) {
    gui::openRequestDialog(4, "");
    return;
  }
  // The comparison is made on the double, so 2.5 is dropped here and not cut to 2 by the cast
  // below.
  if (kind != 1 && kind != 2 && kind != 3) return;
  const std::string name = f.text(2);
  if (!f.ok()) return;
  gui::openRequestDialog(static_cast<int32_t>(kind), name);
}

void onSpriteChange(PacketReader& f) {
  purchase(f, "Buying Sprite", "Would you like to buy this sprite?", &SendBuySprite);
}

void onHouseBuy(PacketReader& f) { purchase(f, "Buying House", "Would you like to buy this house?", &SendBuyHouse); }

void onPrompt(PacketReader& f) {
  const std::string question = f.trimmedText(1);
  const double key = f.number(2);
  if (!f.ok()) return;
  const std::string keyText = platform::str(key);
  // Unlike a purchase, No is sent as well: the server gets the answer together with its own key as
  // text.
  showServerBox(question, GameName, platform::MbYesNo, [keyText](int answer) { SendPromptAnswer(answer, keyText); });
}

void onQueryBox(PacketReader& f) {
  const std::string question = f.trimmedText(1);
  const std::string key = f.text(2);
  if (!f.ok()) return;
  // One box at a time: a question while one waits for its answer is dropped.
  if (queryBox.open) {
    qCWarning(lcDispatch).noquote() << "query box dropped, one is open -"
                                    << platform::toUnicode(question.substr(0, 80));
    return;
  }
  // Set before the box is asked for, so that the callback's reset comes after it whenever the
  // callback runs.
  queryBox.open = true;
  platform::queryBoxAsync({question, "Query Box"}, [key](const std::optional<std::string>& answer) {
    // The flag falls even when the box gave no answer; otherwise later questions would go on being
    // dropped.
    queryBox.open = false;
    if (answer) SendQueryBoxAnswer(*answer, key);
  });
}

bool isWebAddress(const std::string& text) {
  // StrictMode makes QUrl reject malformed text where its tolerant mode would try to correct it.
  // The host test then turns away a text that has the right scheme but names no host.
  const QUrl url(platform::toUnicode(text), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

void onLoadInternetWindow(PacketReader& f) {
  const std::string address = f.trimmedText(1);
  if (!f.ok()) return;
  if (!isWebAddress(address)) {
    qCWarning(lcDispatch).noquote() << "web window refused, not an http or https address -"
                                    << platform::toUnicode(address.substr(0, 80));
    return;
  }
  platform::shellOpen(address);
}

}  // namespace dispatch
