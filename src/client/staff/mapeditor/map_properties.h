// The map properties dialog "Map Properties": the header fields and the 100
// NPC slots of the map being edited, written back only by "Apply".
#pragma once

#include <string>

class QDialog;

// "Właściwości": shows the dialog, modeless, or brings the open one to the front.
void OpenMapProperties();

namespace frmMapProperties {
// The open dialog, nullptr when none.
QDialog* dialog();
// "Apply": writes the fields into the map the dialog opened for and closes;
// false (and a message) when refused, the dialog staying open.
bool cmdOk_Click();
void cmdCancel_Click();
void cmdClear_Click();
void cmdSetRand_Click();
// Row k from 0.
void cmdCopy_Click(int k);
void Command1_Click(int k);
// The dialog goes, whether shown or not (the client's reset).
void Unload();
}  // namespace frmMapProperties

// Up to, not including, the first character 0.
std::string TrimAtNul(const std::string& text);
// "None", then the folder's regular files in proper case, into lstMusic.
void ListMusicFiles(const std::string& folder);
