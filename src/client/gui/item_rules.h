// The numbers and texts an item's description box shows, from its definition
// and one concrete item's upgrade level, bonus codes and rarity grade. They
// compute only; the bag, bank, trade, stall and shop windows all use them.
#pragma once

#include <cstdint>
#include <string>

// A bonus-attribute code: the hundreds pick the attribute, the rest below 100
// is the amount ("15 Krytycznych" for 215). Empty for 0 or less, 1000 or more
// and the round hundreds.
std::string GetBonusAttributeText(int32_t code);
// 1.2, 1.4 and 1.6 for grades 1 to 3 (as single-precision values), 1 for any other.
float GetQualityMultiplier(uint8_t rarity);
// The attack or defence an item really has: 5 % more per upgrade level, times
// the rarity multiplier, to the nearest integer (halves to even). A level
// outside 0 to 255 is clamped into it.
int32_t CalcItemStat(int32_t base, int32_t upgrade, uint8_t rarity);
// "Atak: 30", "Obrona: 12" and the like by the item's type; empty for types
// that have no stat and for an item number outside 1 to MaxItems.
std::string GetItemStatLine(int32_t item, int32_t upgrade, uint8_t rarity);
// Whether the description box may show the durability line: equipment that
// is not one of the two kinds of ammunition (items 3 and 6).
bool ItemShowsDurability(int32_t item);
// The item's definition when its number lies in 1 to MaxItems and in the
// table, else nullptr; item numbers come from the server.
struct ItemRec;
const ItemRec* itemDefinition(int32_t item);
