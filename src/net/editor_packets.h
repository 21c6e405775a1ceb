// The content editors' save packets: each sends one whole definition record
// back to the server, in the field order the server reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Each sends its packet for record n. A number outside its table sends
// nothing (logged): the editors only pass the record they show.
void SendSaveItem(int32_t n);
void SendSaveNpc(int32_t n);
void SendSaveShop(int32_t n);
void SendSaveSpell(int32_t n);
void SendSaveEmoticon(int32_t n);  // 0-based, as the emoticon table
void SendSaveElement(int32_t n);   // 0-based, as the element table
void SendSaveArrow(int32_t n);     // 1 to 100

namespace net {

// The packets the senders above send; nothing for a number outside the table.
std::optional<std::string> saveItemPacket(int32_t n);
std::optional<std::string> saveNpcPacket(int32_t n);
std::optional<std::string> saveShopPacket(int32_t n);
std::optional<std::string> saveSpellPacket(int32_t n);
std::optional<std::string> saveEmoticonPacket(int32_t n);
std::optional<std::string> saveElementPacket(int32_t n);
std::optional<std::string> saveArrowPacket(int32_t n);

}  // namespace net
