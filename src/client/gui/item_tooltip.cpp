/*
 * Paints an item's description box from back to front: the window picture, dark panels, the icon,
 * then the texts. Table values come through itemDefinition, the stat line and the durability rule
 * come from the item rules, and the caller supplies what belongs to the concrete copy. Positions
 * inside the box are offsets from one corner, which the Line helper adds to each text. The
 * description is put together before drawing starts, because its being empty or not decides
 * whether its panel and heading appear.
 */
#include "gui/item_tooltip.h"

#include "core/modTypes.h"
#include "gui/item_icon.h"
#include "gui/item_rules.h"
#include "platform/codepage.h"
#include "platform/d3dx_font.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {

constexpr int32_t WindowSheet = 37;
constexpr int32_t BoxWidth = 180;
constexpr int32_t BoxHeight = 350;
constexpr int32_t AnchorToBoxX = 281;
constexpr int32_t AnchorToBoxY = 175;
// Centred and broken at words, clipped to the box.
constexpr int32_t TooltipFormat = platform::d3d::DtCenter | platform::d3d::DtWordBreak;

const std::string Georgia = "Georgia";
const int32_t Black = PackArgb(255, 0, 0, 0);
const int32_t White = PackArgb(255, 255, 255, 255);
const int32_t Red = PackArgb(255, 255, 0, 0);
const int32_t Yellow = PackArgb(255, 255, 255, 0);
const int32_t Green = PackArgb(255, 0, 255, 0);
const int32_t PaleBlue = PackArgb(255, 200, 255, 255);

// Holds the box's corner so that the texts can be placed by offsets. Each text is centred in a
// column 140 wide, and the shadow goes first so that the coloured text covers it.
struct Line {
  int32_t x0, y0;  // the box's corner
  void at(int32_t x, int32_t y, const std::string& t, int32_t colour, int32_t size, bool bold = true,
          int32_t height = 40) const {
    DrawD3DText(TextArgs{.X = x0 + x,
                         .Y = y0 + y,
                         .Text = t,
                         .Face = Georgia,
                         .Colour = colour,
                         .Size = size,
                         .Bold = bold,
                         .Width = 140,
                         .Height = height,
                         .Format = TooltipFormat});
  }
  // The black shadow at (sx, sy), then the text at (x, y).
  void shadowed(int32_t x, int32_t y, int32_t sx, int32_t sy, const std::string& t, int32_t colour, int32_t size,
                bool bold = true, int32_t height = 40) const {
    at(sx, sy, t, Black, size, bold, height);
    at(x, y, t, colour, size, bold, height);
  }
  void shadowed(int32_t x, int32_t y, const std::string& t, int32_t colour, int32_t size = 8) const {
    shadowed(x, y, x + 1, y + 1, t, colour, size);
  }
};

const std::string& weightWord(uint8_t weight) {
  // Converted once, on the first call; the returned reference stays valid because the words are
  // static. The index is unchecked, so callers must pass 0 to 2.
  static const std::string words[] = {platform::cp("lekki"), platform::cp("średni"), platform::cp("ciężki")};
  return words[weight];
}

}  // namespace

void DrawItemTooltip(int32_t item, const std::string& name, int32_t upgrade, uint8_t rarity, int32_t amount,
                     const std::string& attribute1, const std::string& attribute2, const std::string& description,
                     int32_t anchorX, int32_t anchorY, int32_t premiumPrice, int32_t goldPrice) {
  const ItemRec* def = itemDefinition(item);
  if (!def) return;
  static const std::string crlf = "\r\n";
  std::string desc = description;
  // This test keeps weightWord within its three words; a heavier code simply gets no weight line.
  if (def->Weight <= 2) desc = platform::cp("Waga: ") + weightWord(def->Weight) + crlf + desc;
  // Data1 is also the power of a potion, so the item kind has to be checked before it is shown as
  // durability.
  if (def->Data1 > 1 && ItemShowsDurability(item))
    desc += platform::cp("Wytrzymałość: ") + std::to_string(def->Data1) + crlf;
  // Taken after the weight and durability lines are added: an item with no description of its own
  // still gets the panel when either is present.
  const bool hasDescription = !desc.empty();

  // An anchor of (100, 50) puts the corner at (381, 225).
  const Line box{anchorX + AnchorToBoxX, anchorY + AnchorToBoxY};
  const auto x0 = static_cast<float>(box.x0), y0 = static_cast<float>(box.y0);
  BindTexture(WindowSheet);
  // Has to come before DrawItemIcon, which binds the icon sheet in place of this one.
  DrawTexturedQuad(QuadArgs{
      .X = x0, .Y = y0, .W = BoxWidth, .H = BoxHeight, .SrcX = 1, .SrcY = 1, .SrcW = BoxWidth, .SrcH = BoxHeight});
  DrawColorRect(x0 + 25, y0 + 88, 140, 42, 100, 0, 0, 0);
  DrawColorRect(x0 + 25, y0 + 155, 140, 42, 100, 0, 0, 0);
  if (hasDescription) DrawColorRect(x0 + 25, y0 + 220, 140, 76, 100, 0, 0, 0);
  // DrawItemIcon takes the angle by non-const reference, so a literal 0 cannot be passed.
  int32_t rotation = 0;
  DrawItemIcon(box.x0 + 79, box.y0 + 298, item, 255, 255, 255, 255, rotation);

  if (upgrade > 0)
    box.shadowed(23, 15, 24, 16, name + " +" + std::to_string(upgrade), Red, 11);
  else
    box.shadowed(23, 15, 24, 16, name, Red, 9);
  if (amount > 0) box.shadowed(23, 55, platform::cp("Ilość: ") + std::to_string(amount), White);
  box.shadowed(23, 70, GetItemStatLine(item, upgrade, rarity), Yellow);
  box.shadowed(23, 90, 25, 91, "Wymagania:", White, 8);
  box.shadowed(23, 110, "Poziom: " + std::to_string(def->LevelReq), PaleBlue);
  box.shadowed(23, 135, "Dodatkowe atrybuty:", White);
  // Both attribute shadows go before both attribute texts.
  box.at(24, 161, attribute1, Black, 8);
  box.at(24, 178, attribute2, Black, 8);
  // With both shadows already down, neither can darken the other line's coloured text where
  // wrapped lines meet.
  box.at(23, 160, attribute1, Green, 8);
  box.at(23, 177, attribute2, Yellow, 8);
  if (hasDescription) {
    box.shadowed(23, 200, "Opis przedmiotu:", White);
    // The height of 70 keeps a long description within the 76-pixel panel behind it.
    box.shadowed(23, 220, 24, 221, desc, White, 7, false, 70);
  }
  // The three price lines share one place; each whose condition holds is drawn.
  if (premiumPrice == 0 && goldPrice == 0)
    box.shadowed(23, 330, platform::cp("Wartość: ") + std::to_string(def->Price) + platform::cp(" zł."), PaleBlue);
  if (premiumPrice > 0) box.shadowed(23, 330, "Cena: " + std::to_string(premiumPrice) + " AM.", Yellow);
  if (goldPrice > 0) box.shadowed(23, 330, "Cena: " + std::to_string(goldPrice) + platform::cp(" zł."), PaleBlue);
}
