// The player table's accessors, ClearPlayer and the small inventory helpers.
// Every accessor guards its indices: a player slot outside 0 to MaxPlayers, an
// inventory slot outside 1 to 48 or a bank slot outside 1 to 30 gives the empty
// value, and a setter then changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/modTypes.h"

void ClearPlayer(int32_t n);

std::string GetPlayerName(int32_t n);
void SetPlayerName(int32_t n, const std::string& name);
std::string GetPlayerGuild(int32_t n);
void SetPlayerGuild(int32_t n, const std::string& guild);
uint8_t GetPlayerGuildAccess(int32_t n);
void SetPlayerGuildAccess(int32_t n, int32_t value);
int32_t GetPlayerClass(int32_t n);
void SetPlayerClass(int32_t n, int32_t value);
int32_t GetPlayerSprite(int32_t n);
void SetPlayerSprite(int32_t n, int32_t value);
int32_t GetPlayerLevel(int32_t n);
void SetPlayerLevel(int32_t n, int32_t value);
int32_t GetPlayerExp(int32_t n);
void SetPlayerExp(int32_t n, int32_t value);
uint8_t GetPlayerAccess(int32_t n);
void SetPlayerAccess(int32_t n, int32_t value);
uint8_t GetPlayerStatusFlag(int32_t n);
void SetPlayerStatusFlag(int32_t n, int32_t value);
int32_t GetPlayerHP(int32_t n);
void SetPlayerHP(int32_t n, int32_t value);
int32_t GetPlayerMP(int32_t n);
void SetPlayerMP(int32_t n, int32_t value);
int32_t GetPlayerSP(int32_t n);
void SetPlayerSP(int32_t n, int32_t value);
int32_t GetPlayerMaxHP(int32_t n);
int32_t GetPlayerMaxMP(int32_t n);
int32_t GetPlayerMaxSP(int32_t n);
int32_t GetPlayerPoints(int32_t n);
int32_t GetPlayerMap(int32_t n);
void SetPlayerMap(int32_t n, int32_t value);
uint8_t GetPlayerX(int32_t n);
void SetPlayerX(int32_t n, int32_t x);
uint8_t GetPlayerY(int32_t n);
void SetPlayerY(int32_t n, int32_t y);
uint8_t GetPlayerDir(int32_t n);
void SetPlayerDir(int32_t n, int32_t dir);
// A step of n along player p's facing: DirOffsetX gives -n facing left, +n
// facing right, DirOffsetY -n facing up, +n facing down; the other axis 0.
int32_t DirOffsetX(int32_t p, int32_t n);
int32_t DirOffsetY(int32_t p, int32_t n);

int32_t GetPlayerInvItemNum(int32_t n, int32_t s);
void SetPlayerInvItemNum(int32_t n, int32_t s, int32_t value);
int32_t GetPlayerInvItemValue(int32_t n, int32_t s);
void SetPlayerInvItemValue(int32_t n, int32_t s, int32_t value);
void SetPlayerInvItemField3(int32_t n, int32_t s, int32_t value);
int32_t GetPlayerInvItemBonus1(int32_t n, int32_t s);
void SetPlayerInvItemBonus1(int32_t n, int32_t s, int32_t value);
int32_t GetPlayerInvItemBonus2(int32_t n, int32_t s);
void SetPlayerInvItemBonus2(int32_t n, int32_t s, int32_t value);
int32_t GetPlayerInvItemBonus3(int32_t n, int32_t s);
void SetPlayerInvItemBonus3(int32_t n, int32_t s, int32_t value);
uint8_t GetPlayerInvItemRarity(int32_t n, int32_t s);
void SetPlayerInvItemRarity(int32_t n, int32_t s, int32_t value);

int32_t GetPlayerEquipSlot1(int32_t n);
void SetPlayerEquipSlot1(int32_t n, int32_t slot);
int32_t GetPlayerWeaponSlot(int32_t n);
void SetPlayerWeaponSlot(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot3(int32_t n);
void SetPlayerEquipSlot3(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot4(int32_t n);
void SetPlayerEquipSlot4(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot5(int32_t n);
void SetPlayerEquipSlot5(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot6(int32_t n);
void SetPlayerEquipSlot6(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot7(int32_t n);
void SetPlayerEquipSlot7(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot8(int32_t n);
void SetPlayerEquipSlot8(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot9(int32_t n);
void SetPlayerEquipSlot9(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot10(int32_t n);
void SetPlayerEquipSlot10(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot11(int32_t n);
void SetPlayerEquipSlot11(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot12(int32_t n);
void SetPlayerEquipSlot12(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot13(int32_t n);
void SetPlayerEquipSlot13(int32_t n, int32_t slot);
int32_t GetPlayerEquipSlot14(int32_t n);
void SetPlayerEquipSlot14(int32_t n, int32_t slot);

int32_t GetPlayerBankItemNum(int32_t n, int32_t s);
void SetPlayerBankItemNum(int32_t n, int32_t s, int32_t value);
int32_t GetPlayerBankItemValue(int32_t n, int32_t s);
void SetPlayerBankItemValue(int32_t n, int32_t s, int32_t value);
void SetPlayerBankItemField3(int32_t n, int32_t s, int32_t value);
void SetPlayerBankItemBonus1(int32_t n, int32_t s, int32_t value);
int32_t GetPlayerBankItemBonus2(int32_t n, int32_t s);
void SetPlayerBankItemBonus2(int32_t n, int32_t s, int32_t value);
void SetPlayerBankItemBonus3(int32_t n, int32_t s, int32_t value);
uint8_t GetPlayerBankItemRarity(int32_t n, int32_t s);
void SetPlayerBankItemRarity(int32_t n, int32_t s, int32_t value);

void SetPlayerExtra1(int32_t n, int32_t value);
void SetPlayerExtra2(int32_t n, int32_t value);
void SetPlayerExtra3(int32_t n, int32_t value);
uint8_t GetPlayerExtraByte(int32_t n);
void SetPlayerExtraByte(int32_t n, int32_t value);

// Name with its rarity prefix and, for item 229, the skill it names.
std::string GetItemDisplayName(int32_t itemNum, int32_t rarity, int32_t bonus);
bool HasActiveEffect(int32_t code);
int32_t GetInventorySize();

// RandomInt and FillRange are the game's program-wide utilities, kept in core so
// that every layer may call them.
// low + floor(r * (high - low)) for the next random r in [0, 1): low to high - 1
// for high > low, low for high = low.
int32_t RandomInt(int32_t low, int32_t high);
// Elements first to last (inclusive; none when first > last) set to value; a
// copy of the whole array comes back. Indices outside the array are left out.
std::vector<int32_t> FillRange(std::vector<int32_t> values, int32_t value, int32_t first, int32_t last);

namespace core {
// Sizes DoorOpen to the local player's current map, all doors shut, when the
// map or its size differs from what the table was made for.
void fitDoorOpen();
// The record of slot n, or nullptr outside 0 to MaxPlayers or the table.
PlayerRec* playerSlot(int32_t n);
// The local player's map in the store, or nullptr when its number is outside it.
MapRec* currentMap();
}  // namespace core
