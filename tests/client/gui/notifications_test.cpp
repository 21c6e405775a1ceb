// The notifications as the recording renderer sees them: box, icon and text.
#include "gui/notifications.h"

#include <vector>

#include "core/modTypes.h"
#include "gui/drawing_fixture.h"  // tests/gui

namespace {

using render::DrawnQuad;
using render::DrawnText;
using windowtest::Hud;
using worldtest::argb;

TEST_F(Hud, NotificationsDrawTheirBoxIconAndTextByColourType) {
  AddNotification("zielony", 0, 1);
  AddNotification("bez tekstu", 0, 4);
  clear();
  DrawNotifications();
  const std::vector<DrawnQuad> boxes = on(37);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].y, 110) << "the first box top, before it slides into place";
  EXPECT_EQ(boxes[1].y, 174);
  EXPECT_TRUE(drewText("zielony"));
  EXPECT_FALSE(drewText("bez tekstu"));
  for (const DrawnText& t : texts)
    if (t.left == 50) EXPECT_EQ(static_cast<uint32_t>(t.colour), argb(255, 0, 255, 0));
}

TEST_F(Hud, ANotificationShowsItsItemIconAtItsAlphaAndAnUnknownItemNone) {
  MaxItems = 10;
  core::createLimitTables();
  Item[3].Pic = 8;  // column 2, row 1 of the icon sheet
  AddNotification("z przedmiotem", 3, 1);
  AddNotification("bez przedmiotu", 42, 1);
  Notification[1].Alpha = 120;
  clear();
  DrawNotifications();
  const std::vector<DrawnQuad> icons = on(291);
  ASSERT_EQ(icons.size(), 1u) << "item 42 lies outside the item table";
  EXPECT_EQ(icons[0].x, Notification[1].X + 18);
  EXPECT_EQ(icons[0].y, 64 + 10 + 49);
  EXPECT_EQ(icons[0].srcX, 64);
  EXPECT_EQ(icons[0].srcY, 32);
  EXPECT_EQ(static_cast<uint32_t>(icons[0].argb) >> 24, 120u);
}

}  // namespace
