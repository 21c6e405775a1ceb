#include "net/dialog_packets.h"

#include "core/modTypes.h"
#include "net/compose.h"
#include "net/modClientTCP.h"

using net::bare;
using net::num;

void SendBuySprite() { bare("buysprite"); }
void SendBuyHouse() { bare("buyhouse"); }
void SendPromptAnswer(int32_t answer, const std::string& key) { SendData(net::packet("prompt", {num(answer), key})); }

void SendQueryBoxAnswer(const std::string& answer, const std::string& key) {
  SendData(net::packet("querybox", {answer, key}));
}

void SendScriptedBoxAnswer(const std::string& text) { SendData(net::packet("returningcustomboxmsg", {text})); }

void SendScriptedWindowClick(int32_t index, const std::string& windowName, int32_t kind, const std::string& text) {
  SendData(net::packet("custommenuclick", {num(LocalPlayerIndex), num(index), windowName, num(kind), text, ""}));
}
