// The answers to what the server asks: the purchases it offers, its
// yes-or-no prompt, the query box, and the scripted window's presses and
// text boxes.
#pragma once

#include <cstdint>
#include <string>

// "buysprite" and "buyhouse": the offered sprite or house taken.
void SendBuySprite();
void SendBuyHouse();
// "prompt": the box's answer (its button's number) and the key the server gave.
void SendPromptAnswer(int32_t answer, const std::string& key);
// "querybox": the typed answer and the key the server gave.
void SendQueryBoxAnswer(const std::string& answer, const std::string& key);
// "returningcustomboxmsg": a scripted window text box's text.
void SendScriptedBoxAnswer(const std::string& text);
// "custommenuclick": the local player's slot, the pressed element, the
// window's name, the element's kind and its text, with one more separator
// before the end.
void SendScriptedWindowClick(int32_t index, const std::string& windowName, int32_t kind, const std::string& text);
