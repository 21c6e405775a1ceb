// The pop-up notifications at the left edge of the game screen: at most five,
// each with an optional item picture. The slots (Notification) are core's; the
// game loop ages them.
#pragma once

#include <cstdint>
#include <string>

// Takes the first free slot; with all five busy the message is dropped.
void AddNotification(const std::string& text, uint8_t icon, int32_t colourType);
void DrawNotifications();
// The item's picture of a notification at (x, y) at the given opacity.
void DrawNotificationIcon(uint8_t item, int32_t x, int32_t y, uint8_t alpha);
