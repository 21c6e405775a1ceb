// The definition records' packets: the update packets store a record (or part
// of one), the edit packets store it and open its editor, the chooser packets
// fill the index chooser with one kind's records. What they fill is core's
// tables; what they open is the editors' (editors/frmIndex.h,
// editors/editor_windows.h).
#pragma once

#include "dispatch/packet_reader.h"

namespace dispatch {

// The chooser packets, one per kind.
void onItemChooser(PacketReader& fields);
void onNpcChooser(PacketReader& fields);
void onShopChooser(PacketReader& fields);
void onSpellChooser(PacketReader& fields);
void onElementChooser(PacketReader& fields);
void onEmoticonChooser(PacketReader& fields);
void onArrowChooser(PacketReader& fields);

// "17" and "20" store what they can read and skip the rest; every other
// record packet stores only a whole, well-formed record of its table.
void onUpdateItem(PacketReader& fields);  // "17"
void onEditItem(PacketReader& fields);
void onUpdateNpc(PacketReader& fields);  // "19", a summary
void onEditNpc(PacketReader& fields);
void onUpdateShop(PacketReader& fields);  // "20"
// 200 goods, or the short form of 25 (the rest then empty).
void onEditShop(PacketReader& fields);
void onUpdateSpell(PacketReader& fields);  // "21", the name only
void onEditSpell(PacketReader& fields);
void onUpdateElement(PacketReader& fields);
void onEditElement(PacketReader& fields);
void onUpdateEmoticon(PacketReader& fields);
void onEditEmoticon(PacketReader& fields);
void onUpdateArrow(PacketReader& fields);  // "18"
void onEditArrow(PacketReader& fields);    // the name only

// "editmap": the map editor on the current map.
void onEditMap(PacketReader& fields);

}  // namespace dispatch
