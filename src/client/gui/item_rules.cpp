/*
 * Turns an item's table entry and one copy's upgrade, rarity and bonus codes into the numbers and
 * Polish texts shown to the player. The functions that take an item number go through
 * itemDefinition, so a bad number yields an empty text or false. The stat line gets its equipment
 * values from CalcItemStat, which in turn applies GetQualityMultiplier.
 */
#include "gui/item_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/modTypes.h"
#include "platform/codepage.h"
#include "platform/text.h"

namespace {

// The attribute of each hundred of a bonus code, 0 to 900.
const std::array<const char*, 10> AttributeWords = {
    " Regeneracji HP", " Regeneracji MP", " Krytycznych", " Obrony fizycznej", " Siły",
    " Magii",          " Antymagii",      " Celności",    " Uników",           " Witalności"};

// The values are compared with the table's Type, and ItemShowsDurability tests them as ranges, so
// 1 to 7 and 18 to 20 must stay equipment.
enum ItemType : uint8_t {
  Weapon = 1,
  Armor = 2,
  Helmet = 3,
  Shield = 4,
  Legs = 5,
  Ring = 6,
  Necklace = 7,
  PotionAddHP = 8,
  PotionAddMP = 9,
  Back = 18,
  Glove = 19,
  Boots = 20,
};
// A weapon of this arrow kind fights with magic.
constexpr int32_t MagicWeaponKind = 2;
// The arrows and the bullets of the ranged weapons.
constexpr int32_t Arrows = 3;
constexpr int32_t Bullets = 6;

}  // namespace

const ItemRec* itemDefinition(int32_t item) {
  if (item < 1 || item > MaxItems || static_cast<size_t>(item) >= Item.size()) return nullptr;
  return &std::as_const(Item)[static_cast<size_t>(item)];
}

std::string GetBonusAttributeText(int32_t code) {
  // The upper bound keeps code / 100 within the ten words: 407 gives "7 Siły", and 1 to 99 use the
  // first word.
  if (code <= 0 || code >= 1000 || code % 100 == 0) return {};
  static const auto words = [] {
    std::array<std::string, 10> w;
    for (size_t i = 0; i < w.size(); ++i) w[i] = platform::cp(AttributeWords[i]);
    return w;
  }();
  return std::to_string(code % 100) + words[static_cast<size_t>(code / 100)];
}

float GetQualityMultiplier(uint8_t rarity) {
  switch (rarity) {
    case 1: return 1.2f;
    case 2: return 1.4f;
    case 3: return 1.6f;
    default: return 1.0f;
  }
}

int32_t CalcItemStat(int32_t base, int32_t upgrade, uint8_t rarity) {
  const double level = std::clamp(upgrade, 0, 255);
  const double m = GetQualityMultiplier(rarity);
  // The level is a double, so level / 20 keeps its fraction. Base 3 at level 5 and rarity 1 gives
  // 1.25 * 3 * 1.2f, just over 4.5, hence 5; a double 1.2 would give 4.
  const double v = ((level / 20) + 1) * base * m;
  // Halves go to the even neighbour; a large base at a high upgrade level
  // stops at the 32-bit limits rather than wrapping.
  return platform::clampInt32(v);
}

std::string GetItemStatLine(int32_t item, int32_t upgrade, uint8_t rarity) {
  const ItemRec* def = itemDefinition(item);
  if (!def) return {};
  const auto stat = [&](const char* label, int32_t base) {
    return std::string(label) + std::to_string(CalcItemStat(base, upgrade, rarity));
  };
  switch (def->Type) {
    case Weapon: return def->Data3 == MagicWeaponKind ? stat("Magia: ", def->AddMagi) : stat("Atak: ", def->Data2);
    case Armor:
    case Helmet:
    case Shield:
    case Legs:
    case Back:
    case Glove:
    case Boots: return stat("Obrona: ", def->Data2);
    case Ring:
    case Necklace: return stat("Magiczna obrona: ", def->Data2);
    case PotionAddHP:
    // A potion's power is shown as stored, without upgrade or rarity.
    case PotionAddMP: return "Moc: " + std::to_string(def->Data1);
    default: return {};
  }
}

bool ItemShowsDurability(int32_t item) {
  // These are item numbers, not the ItemType values 3 and 6.
  if (item == Arrows || item == Bullets) return false;
  const ItemRec* def = itemDefinition(item);
  if (!def) return false;
  return (def->Type >= Weapon && def->Type <= Necklace) || (def->Type >= Back && def->Type <= Boots);
}
