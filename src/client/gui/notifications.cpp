/*
 * Keeps short messages in a fixed set of slots and draws the live ones as stacked plates. A slot
 * is in use while its Life is above 0; AddNotification fills a free one, and DrawNotifications
 * only reads them. Slots count from 1, so the array needs MaxNotifications + 1 entries.
 */
#include "gui/notifications.h"

#include "core/modTypes.h"
#include "gui/item_icon.h"
#include "render/modQuads.h"
#include "render/modText.h"
#include "render/modTextures.h"

namespace {

constexpr int32_t HudSheetSlot = 37;
constexpr int32_t NotificationLife = 22000;

// Text colour by colour type; 0 for a type that shows no text.
int32_t typeColour(int32_t type, uint8_t alpha) {
  switch (type) {
    case 1: return PackArgb(alpha, 0, 255, 0);
    case 2: return PackArgb(alpha, 255, 0, 0);
    case 3: return PackArgb(alpha, 255, 255, 255);
    default: return 0;
  }
}

}  // namespace

void AddNotification(const std::string& text, uint8_t icon, int32_t colourType) {
  for (size_t k = 1; k <= MaxNotifications; ++k) {
    NotificationRec& n = Notification[k];
    // An expired slot is reused as it stands, so every field set below must be renewed or the old
    // message's value would show.
    if (n.Life > 0) continue;
    n.Life = NotificationLife;
    n.Icon = icon;
    n.Text = text;
    n.ColourType = colourType;
    n.Alpha = 255;
    // The row follows from the slot, not from age: slot 2 sits at 128, and a later message can
    // appear above an older one.
    n.Y = 64 * static_cast<int32_t>(k);
    n.SlideIn = 10;
    return;
  }
}

void DrawNotificationIcon(uint8_t item, int32_t x, int32_t y, uint8_t alpha) {
  int32_t upright = 0;
  DrawItemIcon(x, y, item, 255, 255, 255, alpha, upright);
}

void DrawNotifications() {
  static const std::string arial = "Arial";
  for (size_t k = 1; k <= MaxNotifications; ++k) {
    const NotificationRec& n = Notification[k];
    if (n.Life <= 0) continue;
    // A fresh slot 1 has 64 + 10 = 74, which puts its plate at y 110.
    const int32_t b = n.Y + n.SlideIn;
    BindTexture(HudSheetSlot);
    DrawTexturedQuad(QuadArgs{.X = static_cast<float>(n.X + 5),
                              .Y = static_cast<float>(b + 36),
                              .W = 145,
                              .H = 60,
                              .SrcX = 188,
                              .SrcY = 290,
                              .SrcW = 145,
                              .SrcH = 60,
                              .Alpha = n.Alpha});
    if (n.Icon != 0) DrawNotificationIcon(n.Icon, n.X + 18, b + 49, n.Alpha);
    const int32_t colour = typeColour(n.ColourType, n.Alpha);
    // 0 stands for no text; the plate and icon are already drawn by then.
    if (colour == 0) continue;
    // The black copy, one pixel right and down, must come first so that the coloured one lies on
    // top.
    for (const auto& [dx, c] : {std::pair{1, PackArgb(n.Alpha, 0, 0, 0)}, std::pair{0, colour}})
      DrawD3DText(TextArgs{.X = n.X + 50 + dx,
                           .Y = b + 50 + dx,
                           .Text = n.Text,
                           .Face = arial,
                           .Colour = c,
                           .Size = 8,
                           .Bold = true,
                           .Width = 250,
                           .Height = 50,
                           .Format = static_cast<int32_t>(platform::d3d::DtWordBreak)});
  }
  BindTexture(0);
}
