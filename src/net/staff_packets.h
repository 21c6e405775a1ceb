// The staff's requests: commands that act on players and the world, and the
// requests that open an editor. The callers decide who may send them; the
// server decides whether they take effect.
#pragma once

#include <cstdint>
#include <string>

// "paneladmina" with a sub-command word and its eight arguments, sent as given,
// with one more separator before the end.
void SendAdminPanelCommand(const std::string& t1, const std::string& t2, const std::string& t3, const std::string& t4,
                           const std::string& t5, const std::string& t6, const std::string& t7, const std::string& t8,
                           const std::string& t9);
void SendWarpMeTo(const std::string& name);
void SendWarpToMe(const std::string& name);
void SendWarpTo(int32_t map, int32_t x, int32_t y);
void SendLocalWarp(int32_t x, int32_t y);
void SendSetAccess(const std::string& name, uint8_t access);
void SendKickPlayer(const std::string& name, const std::string& reason);
void SendBanPlayer(const std::string& name);
void SendSetPlayerSprite(const std::string& name, uint8_t sprite);
void SendSetMotd(const std::string& text);
void SendScriptTile(const std::string& script);
// "weather": the kind as given ("0" none, "1" rain, "2" snow, "3" storm).
void SendSetWeather(const std::string& kind);
// "niewidzialnosc": the named player hidden or shown again.
void SendToggleInvisible(const std::string& name);

// A record of the kind for its editor, by number.
void SendEditItem(int32_t n);
void SendEditNpc(int32_t n);
void SendEditShop(int32_t n);
void SendEditSpell(int32_t n);
void SendEditEmoticon(int32_t n);
void SendEditElement(int32_t n);
void SendEditArrow(int32_t n);

// Bare requests: the name and the end.
void SendBanDestroy();
void SendReloadScripts();
void SendMapRespawn();
void SendMapReport();
void SendReboot();
// "daynight": day turned to night or back.
void SendToggleDayNight();
void SendRequestEditMap();
void SendRequestEditItem();
void SendRequestEditNpc();
void SendRequestEditShop();
void SendRequestEditSpell();
void SendRequestEditEmoticon();
void SendRequestEditElement();
void SendRequestEditArrow();
