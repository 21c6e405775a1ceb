/*
 * Checks the waiting animation: the strip of nine frames it is drawn from, its timer and its
 * stored settings. The shared strip has a key colour as background, and each spinner makes a
 * working copy with its own back colour in that place. Every tick shows the next 16-pixel slice of
 * that copy; frames 0 to 7 turn, and frame 8 is shown at rest.
 */
#include "updater/ucWaitSpinner.h"

#include <gtest/gtest.h>

using platform::ColorRef;
using platform::pixelAt;
using platform::rgb;

namespace {

// Entry 0 is a filler, so that the shades count from 1, the darkest, to 8, the lightest.
constexpr ColorRef kShade[9] = {0,
                                rgb(65, 76, 88),
                                rgb(78, 89, 101),
                                rgb(91, 102, 114),
                                rgb(103, 114, 126),
                                rgb(116, 127, 139),
                                rgb(129, 140, 152),
                                rgb(142, 153, 165),
                                rgb(154, 165, 177)};
constexpr ColorRef kRest = rgb(178, 178, 178);
// Top left corners of the dots within a frame, clockwise from the top.
constexpr QPoint kDot[8] = {{6, 0}, {10, 2}, {12, 6}, {10, 10}, {6, 12}, {2, 10}, {0, 6}, {2, 2}};

// Outside the resting frame a dot's shade is 1 plus the steps it lies behind the leading dot,
// whose number equals the frame's. In frame 0, dot 7 is one step behind and has shade 2, while dot
// 1 is seven behind and has shade 8. The leading dot of frames 4 to 6 is the exception.
TEST(WaitSpinnerFrames, DotsCarryTheirShadesClockwise) {
  struct Row {
    int frame, dot;
    ColorRef shade;
  } rows[] = {
      {0, 0, kShade[1]}, {0, 7, kShade[2]}, {0, 1, kShade[8]}, {0, 4, kShade[5]}, {1, 1, kShade[1]},
      {1, 0, kShade[2]}, {3, 3, kShade[1]}, {4, 4, kShade[2]},  // leading dot a shade lighter in 4 to 6
      {5, 5, kShade[2]}, {6, 6, kShade[2]}, {6, 5, kShade[2]}, {7, 7, kShade[1]}, {7, 0, kShade[8]},
      {8, 0, kRest},     {8, 5, kRest},
  };
  const QImage& strip = ucWaitSpinner::frameStrip();
  ASSERT_EQ(strip.size(), QSize(144, 16));
  for (const Row& r : rows) {
    // Frames lie side by side, so frame 3 starts at x = 48; dot 3 at (10, 10) is then looked for
    // at (58, 10).
    const int x = 16 * r.frame + kDot[r.dot].x(), y = kDot[r.dot].y();
    // A dot is a 4 x 4 square without its corners.
    EXPECT_EQ(pixelAt(strip, x + 1, y), r.shade) << r.frame << "/" << r.dot;
    EXPECT_EQ(pixelAt(strip, x, y + 1), r.shade) << r.frame << "/" << r.dot;
    EXPECT_EQ(pixelAt(strip, x + 3, y + 2), r.shade) << r.frame << "/" << r.dot;
    EXPECT_EQ(pixelAt(strip, x, y), ucWaitSpinner::KeyColour) << r.frame << "/" << r.dot;
    EXPECT_EQ(pixelAt(strip, x + 3, y + 3), ucWaitSpinner::KeyColour) << r.frame << "/" << r.dot;
  }
  for (int frame = 0; frame < 9; ++frame) {
    int dots = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) dots += pixelAt(strip, 16 * frame + x, y) != ucWaitSpinner::KeyColour;
    // A 4 x 4 square without its corners has 12 pixels, so 96 in a frame also proves that the dots
    // do not overlap and nothing else is drawn.
    EXPECT_EQ(dots, 8 * 12) << frame;
  }
}

TEST(WaitSpinnerFrames, BackColourReplacesOnlyTheKeyColour) {
  ucWaitSpinner spinner;
  spinner.setBackColor(0xFFFFFF);
  const QImage& strip = ucWaitSpinner::frameStrip();
  const QImage& working = spinner.workingStrip();
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 144; ++x) {
      // Comparing with the shared strip shows both that the dots kept their shades and that the
      // new colour went only where the key colour was.
      const ColorRef original = pixelAt(strip, x, y);
      ASSERT_EQ(pixelAt(working, x, y), original == ucWaitSpinner::KeyColour ? 0xFFFFFFu : original) << x << "," << y;
    }
  // Writing BackColor shows the resting frame.
  EXPECT_EQ(spinner.picture(), working.copy(128, 0, 16, 16));
}

TEST(WaitSpinnerFrames, NegativeBackColourGivesTheDefault) {
  ucWaitSpinner spinner;
  spinner.setBackColor(0xFFFFFF);
  // With its top bit set the value is negative as a 32-bit number. The white set before it shows
  // that the default really replaces an earlier colour.
  spinner.setBackColor(static_cast<int32_t>(0x8000000F));
  EXPECT_EQ(spinner.BackColor(), platform::sysColor(platform::ColorBtnFace));
  EXPECT_EQ(spinner.BackColor(), spinner.defaultColour());
  EXPECT_EQ(pixelAt(spinner.picture(), 0, 0), spinner.defaultColour());
}

TEST(WaitSpinnerPlay, TicksRunThroughFramesOneToSevenThenZero) {
  ucWaitSpinner spinner;
  spinner.setBackColor(0xFFFFFF);
  const QImage rest = spinner.picture();
  spinner.PlayWait();
  EXPECT_TRUE(spinner.IsPlaying());
  EXPECT_TRUE(spinner.tmrPlay().isActive());
  EXPECT_EQ(spinner.tmrPlay().interval(), 100);
  EXPECT_EQ(spinner.picture(), rest);  // unchanged until the first tick
  // Calling the tick handler directly keeps the test free of real time. The counter moves before
  // the picture is drawn, so frame 1 comes first, and 7 wraps to 0 without passing through the
  // resting frame.
  const int expected[] = {1, 2, 3, 4, 5, 6, 7, 0, 1};
  for (int frame : expected) {
    spinner.tmrPlay_Timer();
    EXPECT_EQ(spinner.frameCounter(), frame);
    EXPECT_EQ(spinner.picture(), spinner.workingStrip().copy(16 * frame, 0, 16, 16)) << frame;
  }
  // A second PlayWait changes nothing: one timer, the counter goes on.
  spinner.PlayWait();
  spinner.tmrPlay_Timer();
  EXPECT_EQ(spinner.frameCounter(), 2);

  spinner.StopWait();
  EXPECT_FALSE(spinner.tmrPlay().isActive());
  EXPECT_EQ(spinner.frameCounter(), 0);
  EXPECT_EQ(spinner.picture(), rest);
  // After a stop the count starts over: the first tick gives frame 1, not 3.
  spinner.PlayWait();
  spinner.tmrPlay_Timer();
  EXPECT_EQ(spinner.frameCounter(), 1);
}

TEST(WaitSpinnerPlay, StopWhileRestingKeepsTheCounter) {
  ucWaitSpinner spinner;
  spinner.PlayWait();
  spinner.tmrPlay_Timer();
  spinner.tmrPlay_Timer();
  spinner.setIsPlaying(false);  // the flag alone touches no timer
  EXPECT_TRUE(spinner.tmrPlay().isActive());
  // With the flag already down StopWait returns without its reset, so the two ticks stay counted.
  spinner.StopWait();
  EXPECT_EQ(spinner.frameCounter(), 2);
}

TEST(WaitSpinnerPlay, SpeedChangesTakeEffectAtOnce) {
  ucWaitSpinner spinner;
  // A speed set at rest is only stored in the timer; it must not start the animation.
  spinner.setAnimationSpeed(70);
  EXPECT_EQ(spinner.tmrPlay().interval(), 70);
  EXPECT_FALSE(spinner.tmrPlay().isActive());
  spinner.PlayWait();
  spinner.setAnimationSpeed(50);
  EXPECT_EQ(spinner.tmrPlay().interval(), 50);
  EXPECT_TRUE(spinner.tmrPlay().isActive());
  spinner.setAnimationSpeed(0);  // no interval, no ticks
  EXPECT_FALSE(spinner.tmrPlay().isActive());
  // The spinner still counts as playing after the speed of 0, so a usable interval starts the
  // ticks again without another PlayWait.
  spinner.setAnimationSpeed(40);
  EXPECT_TRUE(spinner.tmrPlay().isActive());
}

TEST(WaitSpinnerControl, StaysSixteenBySixteen) {
  ucWaitSpinner spinner;
  spinner.show();
  for (QSize s : {QSize(40, 40), QSize(1, 1), QSize(16, 100)}) {
    // The sizes cover one too large, one too small and one wrong in height alone.
    spinner.resize(s);
    EXPECT_EQ(spinner.size(), QSize(16, 16));
  }
}

TEST(WaitSpinnerControl, SettingsKeepOnlyWhatDiffers) {
  ucWaitSpinner spinner;
  platform::PropertyBag bag;
  // A fresh spinner has only defaults, so none of the three settings is written.
  spinner.UserControl_WriteProperties(bag);
  EXPECT_FALSE(bag.contains("AnimationSpeed"));
  EXPECT_FALSE(bag.contains("BackColor"));
  EXPECT_FALSE(bag.contains("IsPlaying"));

  // Unreadable text must leave the default speed of 100 and not stop the next setting from being
  // read.
  bag.set("AnimationSpeed", "not a number");  // passed over
  bag.set("BackColor", 16777215);
  ucWaitSpinner read;
  read.UserControl_ReadProperties(bag);
  EXPECT_EQ(read.AnimationSpeed(), 100);
  EXPECT_EQ(read.BackColor(), 0xFFFFFFu);
  EXPECT_FALSE(read.IsPlaying());
  platform::PropertyBag written;
  read.UserControl_WriteProperties(written);
  // The colour now differs from the default, so it is written, and as the same number that was
  // read.
  EXPECT_EQ(written.ReadProperty("BackColor").toLongLong(), 16777215);
  // Shown, it rebuilds its frames in the colour just read.
  read.show();
  EXPECT_EQ(pixelAt(read.picture(), 0, 0), 0xFFFFFFu);
}

}  // namespace
