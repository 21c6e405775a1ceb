// The twelve tile attribute dialogs: each edits the arguments of one attribute
// option and keeps them in the attribute globals (mapeditor/editor_options.h).
// They are modal to the editor and the game view but do not hold the caller:
// the option's click opens its dialog and returns.
#pragma once

#include <cstdint>
#include <string>

class QDialog;

// The click handler of the attribute option with this code: opens its
// argument dialog when it has one.
void OpenAttributeDialog(uint8_t code);
// The open (or kept hidden) dialog of that code, nullptr when none.
QDialog* AttributeDialog(uint8_t code);
// The server's description of a script number, shown in the scripted-tile
// dialog's label while it is open.
void ShowScriptDescription(const std::string& text);
// Every dialog goes, the two kept ones too (the client's reset).
void UnloadAttributeDialogs();
