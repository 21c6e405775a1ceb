// The window the server designs: opened with its background, filled one
// picture, label and text field at a time, asked for a field's text, closed.
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

void onShowCustomMenu(PacketReader& f);         // "showcustommenu"
void onLoadPicCustomMenu(PacketReader& f);      // "loadpiccustommenu": picture i
void onLoadLabelCustomMenu(PacketReader& f);    // "loadlabelcustommenu": label i
void onLoadTextBoxCustomMenu(PacketReader& f);  // "loadtextboxcustommenu": field i
void onReturnCustomBoxMsg(PacketReader& f);     // "returncustomboxmsg": field i's text sent back
void onCloseCustomMenu(PacketReader& f);        // "closecustommenu"

}  // namespace dispatch
