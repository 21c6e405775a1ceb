/*
 * Composes the staff commands: the admin panel, warps, player control, the server's settings and
 * the editors. Commands with arguments go through net::packet, which cleans each field, and those
 * without pass just their name to bare; both ways end in a single packet. The functions return
 * nothing, so a caller learns of a result only from what the server sends later.
 */
#include "net/staff_packets.h"

#include "net/compose.h"
#include "net/modClientTCP.h"

using net::bare;
using net::num;

// The meaning of the nine texts is left to the caller; unused ones must still be passed so that
// the later fields keep their positions.
void SendAdminPanelCommand(const std::string& t1, const std::string& t2, const std::string& t3, const std::string& t4,
                           const std::string& t5, const std::string& t6, const std::string& t7, const std::string& t8,
                           const std::string& t9) {
  // The server reads a tenth, empty field.
  SendData(net::packet("paneladmina", {t1, t2, t3, t4, t5, t6, t7, t8, t9, ""}));
}

void SendWarpMeTo(const std::string& name) { SendData(net::packet("warpmeto", {name})); }
void SendWarpToMe(const std::string& name) { SendData(net::packet("warptome", {name})); }
void SendWarpTo(int32_t map, int32_t x, int32_t y) { SendData(net::packet("warpto", {num(map), num(x), num(y)})); }
void SendLocalWarp(int32_t x, int32_t y) { SendData(net::packet("localwarp", {num(x), num(y)})); }
// The access level is a uint8_t, so larger values are cut before they get here: 256 would arrive
// as 0.
void SendSetAccess(const std::string& name, uint8_t access) { SendData(net::packet("setaccess", {name, num(access)})); }
// The kick carries a reason as its second field, while the ban below sends only the name.
void SendKickPlayer(const std::string& name, const std::string& reason) {
  SendData(net::packet("kickplayer", {name, reason}));
}
void SendBanPlayer(const std::string& name) { SendData(net::packet("banplayer", {name})); }
// The sprite number is limited to 0 to 255 by its type, unlike the 32-bit numbers of the editor
// requests below.
void SendSetPlayerSprite(const std::string& name, uint8_t sprite) {
  SendData(net::packet("setplayersprite", {name, num(sprite)}));
}
void SendSetMotd(const std::string& text) { SendData(net::packet("setmotd", {text})); }
void SendScriptTile(const std::string& script) { SendData(net::packet("scripttile", {script})); }
void SendSetWeather(const std::string& kind) { SendData(net::packet("weather", {kind})); }
void SendToggleInvisible(const std::string& name) { SendData(net::packet("niewidzialnosc", {name})); }

// These requests name one numbered entry, whereas the "requestedit" group further down carries no
// number.
void SendEditItem(int32_t n) { SendData(net::packet("edititem", {num(n)})); }
void SendEditNpc(int32_t n) { SendData(net::packet("editnpc", {num(n)})); }
void SendEditShop(int32_t n) { SendData(net::packet("editshop", {num(n)})); }
void SendEditSpell(int32_t n) { SendData(net::packet("editspell", {num(n)})); }
void SendEditEmoticon(int32_t n) { SendData(net::packet("editemoticon", {num(n)})); }
void SendEditElement(int32_t n) { SendData(net::packet("editelement", {num(n)})); }
void SendEditArrow(int32_t n) { SendData(net::packet("editarrow", {num(n)})); }

void SendBanDestroy() { bare("bandestroy"); }
void SendReloadScripts() { bare("reloadscripts"); }
void SendMapRespawn() { bare("maprespawn"); }
void SendMapReport() { bare("mapreport"); }
void SendReboot() { bare("reboot"); }
void SendToggleDayNight() { bare("daynight"); }
// From here on the requests concern a whole editor, so no entry number is sent; a single entry is
// asked for with the numbered "edit" packets above.
void SendRequestEditMap() { bare("requesteditmap"); }
void SendRequestEditItem() { bare("requestedititem"); }
void SendRequestEditNpc() { bare("requesteditnpc"); }
void SendRequestEditShop() { bare("requesteditshop"); }
void SendRequestEditSpell() { bare("requesteditspell"); }
void SendRequestEditEmoticon() { bare("requesteditemoticon"); }
void SendRequestEditElement() { bare("requesteditelement"); }
void SendRequestEditArrow() { bare("requesteditarrow"); }
