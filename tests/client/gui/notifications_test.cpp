// The notifications: the slots "questinfo" fills, and the box, icon and text
// as the recording renderer sees them.
#include "gui/notifications.h"

#include <string>
#include <vector>

#include "core/modSound.h"
#include "core/modTypes.h"
#include "dispatch/modHandleData.h"
#include "dispatch/packet_fixtures.h"  // tests/dispatch
#include "gui/drawing_fixture.h"       // tests/gui
#include "platform/sound_device.h"
#include "support/recording_sound.h"
#include "support/temp_folder.h"

namespace {

using dispatchtest::ChatPackets;
using dispatchtest::inbound;
using render::DrawnQuad;
using render::DrawnText;
using windowtest::Hud;
using worldtest::argb;

// Checks notifications from two sides: the slots that "questinfo" packets fill, and the quads and
// texts drawn from those slots. The packet test goes through HandleData and reads the Notification
// table directly. The drawing tests call AddNotification, then clear the recording and draw once,
// so they see a notification at its starting place, before any movement.
TEST_F(ChatPackets, ANotificationTakesTheFirstFreeSlotPlaysItsSoundAndASixthIsDropped) {
  testsupport::TempProgramFolder folder;
  platform::RecordingSoundDevice* device = nullptr;
  testsupport::startRecordingSound(device, folder, {"Item1.wav"});
  ASSERT_NE(device, nullptr);

  HandleData(inbound("questinfo", {"Zadanie 1", "0", "1"}));
  HandleData(inbound("questinfo", {"Zadanie 2", "7", "2"}));
  bool played = false;
  // The sound may sit in any of the buffers 0 to 7, so all of them are searched.
  for (int b = 0; b <= 7; ++b) played = played || device->holds(b).find("Item1.wav") != std::string::npos;
  EXPECT_TRUE(played);
  Notification[1].Y = 20;  // moved by the loop; a later one starts from its own slot's place
  HandleData(inbound("questinfo", {"Zadanie 3", "0", "3"}));
  // The slots start 64 pixels apart, so the third begins at 3 * 64 = 192, whatever has become of
  // the first.
  EXPECT_EQ(Notification[3].Y, 192);
  EXPECT_EQ(Notification[3].Life, 22000);
  EXPECT_EQ(Notification[3].SlideIn, 10);
  EXPECT_EQ(Notification[3].Alpha, 255);
  EXPECT_EQ(Notification[2].Icon, 7);
  EXPECT_EQ(Notification[2].ColourType, 2);
  HandleData(inbound("questinfo", {"Zadanie 4", "0", "3"}));
  HandleData(inbound("questinfo", {"Zadanie 5", "0", "3"}));
  HandleData(inbound("questinfo", {"Zadanie 6", "0", "3"}));
  // Slot k must still hold the k-th text; had the sixth replaced an earlier one, its slot would no
  // longer match.
  for (size_t k = 1; k <= MaxNotifications; ++k) EXPECT_EQ(Notification[k].Text, "Zadanie " + std::to_string(k));
  HandleData(inbound("questinfo", {"ikona", "256", "3"}));  // not a byte: malformed
  core::resetSound();
  platform::setSoundDeviceFactory(nullptr);
}

TEST_F(Hud, NotificationsDrawTheirBoxIconAndTextByColourType) {
  AddNotification("zielony", 0, 1);
  // Colour type 4 still draws its box but no text.
  AddNotification("bez tekstu", 0, 4);
  clear();
  DrawNotifications();
  const std::vector<DrawnQuad> boxes = on(37);
  ASSERT_EQ(boxes.size(), 2u);
  // The top is the slot's 64 plus the starting slide of 10 plus 36; the second box lies 64 lower.
  EXPECT_EQ(boxes[0].y, 110) << "the first box top, before it slides into place";
  EXPECT_EQ(boxes[1].y, 174);
  EXPECT_TRUE(hasText("zielony"));
  EXPECT_FALSE(hasText("bez tekstu"));
  for (const DrawnText& t : texts)
    if (t.left == 50) EXPECT_EQ(static_cast<uint32_t>(t.colour), argb(255, 0, 255, 0));
}

TEST_F(Hud, ANotificationShowsItsItemIconAtItsAlphaAndAnUnknownItemNone) {
  // With a limit of ten, item 3 can have an icon and item 42 cannot.
  MaxItems = 10;
  core::createLimitTables();
  Item[3].Pic = 8;  // column 2, row 1 of the icon sheet
  AddNotification("z przedmiotem", 3, 1);
  AddNotification("bez przedmiotu", 42, 1);
  // A new notification starts at alpha 255, so 120 shows that the icon takes its alpha from the
  // slot.
  Notification[1].Alpha = 120;
  clear();
  DrawNotifications();
  const std::vector<DrawnQuad> icons = on(291);
  ASSERT_EQ(icons.size(), 1u) << "item 42 lies outside the item table";
  EXPECT_EQ(icons[0].x, Notification[1].X + 18);
  // The slot's place, the slide that is still to go, and the icon's own offset.
  EXPECT_EQ(icons[0].y, 64 + 10 + 49);
  EXPECT_EQ(icons[0].srcX, 64);
  EXPECT_EQ(icons[0].srcY, 32);
  EXPECT_EQ(static_cast<uint32_t>(icons[0].argb) >> 24, 120u);
}

}  // namespace
