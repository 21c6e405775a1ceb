// What the server asks the player: the quit question, the invitations, the
// purchase confirmations, yes-or-no and typed questions, and a web page to
// open. No dialog holds the event loop: the answers are sent when they come.
#pragma once

#include <string>

#include "dispatch/packet_reader.h"

namespace dispatch {

void onQuestionQuit(PacketReader& f);        // "question_quit": the in-game quit question
void onInvitation(PacketReader& f);          // "okno": a party, trade, guild-war or arena invitation
void onSpriteChange(PacketReader& f);        // "spritechange": buying a sprite
void onHouseBuy(PacketReader& f);            // "housebuy": buying a house
void onPrompt(PacketReader& f);              // "prompt": a yes-or-no question
void onQueryBox(PacketReader& f);            // "querybox": a question with a typed answer
void onLoadInternetWindow(PacketReader& f);  // "loadinternetwindow": a web page in the browser

// Whether a text from the server is a web address the browser may open:
// http or https with a host, nothing else.
bool isWebAddress(const std::string& text);

// The query box shown, whose answer is still to come.
struct QueryBoxState {
  bool open = false;
  bool operator==(const QueryBoxState&) const = default;
};
extern QueryBoxState queryBox;
// No box counts as open; the answer of one still shown is sent all the same.
void clearQueryBox();

}  // namespace dispatch
