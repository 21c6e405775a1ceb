// The one description box of an item that every item window draws for the
// item under the pointer, after its own contents, at its own anchor.
#pragma once

#include <cstdint>
#include <string>

// The 180 x 350 box with its top-left corner at (anchorX + 281, anchorY + 175):
// icon, name and upgrade level, amount, stat line, required level, the two
// attribute texts, the description with weight and durability, and the value
// or the prices. Nothing for an item number outside 1 to MaxItems.
void DrawItemTooltip(int32_t item, const std::string& name, int32_t upgrade, uint8_t rarity, int32_t amount,
                     const std::string& attribute1, const std::string& attribute2, const std::string& description,
                     int32_t anchorX, int32_t anchorY, int32_t premiumPrice, int32_t goldPrice);
