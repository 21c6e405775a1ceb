#include "mainwindow/text_entry.h"

#include <string>

#include "actions/chat_commands.h"
#include "core/modConfig.h"
#include "core/modGameLogic.h"
#include "core/modText.h"
#include "core/modTypes.h"
#include "core/saved_login.h"
#include "game/menu_layout.h"
#include "game/menu_requests.h"
#include "gui/chat_panel.h"
#include "gui/guild_window.h"
#include "gui/input_box.h"
#include "gui/player_stall.h"
#include "gui/scripted_window.h"
#include "mainwindow/menu_clicks.h"
#include "net/modClientTCP.h"
#include "platform/codepage.h"
#include "platform/text.h"

namespace {

constexpr int16_t KeyBackspace = 8;
constexpr int16_t KeyTab = 9;
constexpr int16_t KeyEnter = 13;
constexpr int16_t KeyEsc = 27;
constexpr int16_t KeyDelete = 127;
// The end-of-packet byte: a field that holds it would cut its packet short.
constexpr uint8_t WireEnd = 0xED;
// A sign on the map, read by facing it from below.
constexpr uint8_t TileSign = 14;

// Windows-1250 for the bullet a password field shows per character.
const std::string Bullet = "\x95";

// A focus flag lives on after its screen is left (only the current screen's
// entries are cleared by a press): a hidden field takes no keys, so a name
// typed later never lands in the login password behind it.
bool onItsScreen(int element) {
  if (element <= menu::LoginLast) return OnMenuBegin;
  if (element == menu::CharName) return OnMenuCreateChar;
  return OnMenuCreateAcc;
}

bool focused(int element) { return GuiElement[static_cast<size_t>(element)].Focused && onItsScreen(element); }

void moveFocus(int from, int to) {
  GuiElement[static_cast<size_t>(from)].Focused = false;
  GuiElement[static_cast<size_t>(to)].Focused = true;
}

void dropLast(std::string& text) {
  if (!text.empty()) text.pop_back();
}

void backspaceMenuFields() {
  for (const game::MenuTextField& f : game::menuTextFields()) {
    GuiElementRec& e = GuiElement[static_cast<size_t>(f.element)];
    if (!focused(f.element) || e.Caption.empty()) continue;
    e.Caption.pop_back();
    if (f.realText) dropLast(*f.realText);
  }
}

const textEntry::TypingStep TypingOrder[] = {
    {"guild window", &gui::typeIntoGuildWindow},
    {"chat line", &gui::typeIntoChatLine},
    {"player stall", &gui::typeIntoStallTitle},
    {"input box", &gui::typeIntoInputBox},
    {"scripted window", &gui::typeIntoScriptedWindow},
};

const textEntry::BackspaceStep BackspaceOrder[] = {
    {"menu fields", &backspaceMenuFields},
    {"player stall", &gui::backspaceStallTitle},
    {"chat line", &gui::backspaceChatLine},
    {"input box", &gui::backspaceInputBox},
    {"whisper name", &gui::backspaceWhisperName},
    {"guild window", &gui::backspaceGuildWindow},
    {"scripted window", &gui::backspaceScriptedWindow},
};

void backspace() {
  for (const textEntry::BackspaceStep& step : BackspaceOrder) step.backspace();
}

void type(char c) {
  if (MenuRunning) {
    for (const game::MenuTextField& f : game::menuTextFields()) {
      GuiElementRec& e = GuiElement[static_cast<size_t>(f.element)];
      if (!focused(f.element) || e.Caption.size() > f.appendWhileAtMost) continue;
      if (f.realText) {
        e.Caption += Bullet;
        *f.realText += c;
      } else {
        e.Caption += c;
      }
    }
    return;  // in the menus nothing else takes typing
  }
  for (const textEntry::TypingStep& step : TypingOrder) step.type(c);
}

void escape() {
  if (OnMenuSelectChar) {
    SetMenuScreen("Menu_Begin");
    CloseGameConnection();
  }
  if (OnMenuCreateChar) SetMenuScreen("Menu_SelectChar");
}

bool startsWith(const std::string& text, char c) { return !text.empty() && text.front() == c; }

// Facing a sign from the tile below it reads the sign instead of talking.
bool facingSign() {
  const int32_t me = LocalPlayerIndex;
  if (GetPlayerY(me) == 0 || GetPlayerDir(me) != 0) return false;
  const int32_t m = GetPlayerMap(me);
  if (m < 0 || static_cast<size_t>(m) >= Map.size()) return false;
  return Map[static_cast<size_t>(m)].Tile(GetPlayerX(me), GetPlayerY(me) - 1).Type == TileSign;
}

// "!name text": a private line; false when the line holds no text after the name.
void sendPrivateLine(const std::string& rest) {
  const size_t space = rest.find(' ');
  if (space == std::string::npos || space + 1 >= rest.size()) {
    AddText(platform::cp("Sposób użycia: !nickgracza wiadomość"), 15, true);
    return;
  }
  SendPlayerMsg(rest.substr(space + 1), rest.substr(0, space));
}

void sendSlashLine() {
  const std::string line = platform::trim(MyText);
  for (size_t i = 0; i < Emoticons.size() && static_cast<int32_t>(i) <= MaxEmoticons; ++i) {
    const std::string command = platform::trim(Emoticons[i].Command);
    if (command == "/") continue;
    if (command == line) {
      SendShowEmoticon(static_cast<int32_t>(i));
      return;
    }
  }
  SendServerCommand(MyText);
}

// Sends the open chat line by its channel; false when the line is kept.
bool sendChatLine() {
  if (MyText.empty()) return true;
  if (ChatModeGuild || ChatModeGlobal || ChatModePrivate) {
    // Commands belong to the normal channel; elsewhere the line waits.
    if (startsWith(MyText, '/')) return false;
    if (ChatModeGuild)
      SendGuildMsg(MyText);
    else if (ChatModeGlobal)
      SendBroadcastMsg(MyText);
    else
      SendPlayerMsg(MyText, WhisperName);
    return true;
  }
  gui::scrollChatToNewest();
  if (facingSign()) {
    AddText("The Sign Reads:", 0, true);
    return false;
  }
  const std::string rest = MyText.substr(1);
  switch (MyText.front()) {
    case '\'':
      if (!platform::trim(rest).empty()) SendBroadcastMsg(rest);
      return true;
    case '-':
      if (!platform::trim(rest).empty()) SendEmoteMsg(rest);
      return true;
    case '!': sendPrivateLine(rest); return true;
    default: break;
  }
  bool keepLine = false;
  if (actions::runChatCommand(MyText, keepLine)) return !keepLine;
  const std::string trimmed = platform::trim(MyText);
  if (!startsWith(trimmed, '/')) {
    if (!trimmed.empty()) SendSayMsg(MyText);
  } else {
    sendSlashLine();
  }
  return true;
}

void enter() {
  if (MenuRunning) {
    if (focused(menu::LoginPassword)) {
      frmHalcyra::AcceptLogin();
      frmHalcyra::rememberLogin();
    }
    if (focused(menu::LoginName)) moveFocus(menu::LoginName, menu::LoginPassword);
    if (focused(menu::CharName) &&
        frmHalcyra::checkCharacterName(
            "Nie możesz korzystać z wysokich znaków ASCII w nazwie postaci. Proszę spróbować ponownie.") ==
            frmHalcyra::NameCheck::Refused)
      return;
  }
  gui::leaveStallTitle();
  if (ChatLineOpen == 0) {
    ChatLineOpen = 1;
    SendShowEmoticon(7);
    return;
  }
  ChatLineOpen = 0;
  if (sendChatLine()) gui::clearChatLine();
}

}  // namespace

namespace textEntry {
std::span<const TypingStep> typingOrder() { return TypingOrder; }
std::span<const BackspaceStep> backspaceOrder() { return BackspaceOrder; }
}  // namespace textEntry

void HandleKeyPresses(int16_t KeyAscii) {
  switch (KeyAscii) {
    case KeyEsc: escape(); return;
    case KeyBackspace: backspace(); return;
    case KeyTab:
      if (focused(menu::LoginName))
        moveFocus(menu::LoginName, menu::LoginPassword);
      else if (focused(menu::LoginPassword))
        moveFocus(menu::LoginPassword, menu::LoginName);
      return;
    case KeyEnter: enter(); return;
    default: break;
  }
  if (KeyAscii < 32 || KeyAscii == KeyDelete || KeyAscii > 255) return;
  // No field may hold the end-of-packet byte: every one of them is sent.
  if (KeyAscii == WireEnd) return;
  type(static_cast<char>(KeyAscii));
}
